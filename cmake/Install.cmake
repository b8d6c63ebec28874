# Install rules: the program, its desktop entry, icons, metainfo, manual page and licences.
include(GNUInstallDirs)

set(EMK_PACKAGING_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(EMK_PACKAGING_BINARY_DIR ${PROJECT_BINARY_DIR}/packaging)
set(EMK_LICENCE_FILES LICENSE GPL-3.0.txt CC-BY-SA-4.0.txt)
# Where the program carries Liberation Sans, its licence goes along.
if(EMK_EMBED_FONTS)
  list(APPEND EMK_LICENCE_FILES LICENSES/OFL-1.1)
endif()
list(TRANSFORM EMK_LICENCE_FILES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE emk_licence_paths)

# The .rpm's contact: the team at EMK_AUTHOR_EMAIL, or an address under the reserved .invalid
# domain, which can reach no one by mistake, where none is configured.
if(EMK_AUTHOR_EMAIL)
  set(EMK_MAINTAINER_EMAIL ${EMK_AUTHOR_EMAIL})
else()
  set(EMK_MAINTAINER_EMAIL emkostnik@emkostnik.invalid)
endif()
set(EMK_MAINTAINER "${EMK_TEAM} <${EMK_MAINTAINER_EMAIL}>")

# AppStream 1.0 names the developer in <developer id="…"> and calls <developer_name> deprecated;
# Debian 12's 0.16 knows only <developer_name>. The metainfo takes the form of the AppStream the
# build meets (each release's .deb is built on that release), the current one where there is none.
find_program(EMK_APPSTREAMCLI appstreamcli)
set(EMK_APPSTREAM_VERSION 1.0)
if(EMK_APPSTREAMCLI)
  execute_process(COMMAND ${EMK_APPSTREAMCLI} --version OUTPUT_VARIABLE version_text
                  ERROR_QUIET RESULT_VARIABLE result)
  if(result EQUAL 0 AND version_text MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
    set(EMK_APPSTREAM_VERSION ${CMAKE_MATCH_1})
  endif()
endif()
set(names "<name>The Ёмкостник team</name>" "<name xml:lang=\"ru\">${EMK_TEAM}</name>")
if(EMK_APPSTREAM_VERSION VERSION_LESS 1.0)
  list(TRANSFORM names REPLACE "<(/?)name" "<\\1developer_name")
  list(JOIN names "\n  " names)
  set(EMK_METAINFO_DEVELOPER "  ${names}")
else()
  list(JOIN names "\n    " names)
  set(EMK_METAINFO_DEVELOPER "  <developer id=\"ru.emkostnik\">\n    ${names}\n  </developer>")
endif()
message(STATUS "Metainfo for AppStream ${EMK_APPSTREAM_VERSION}")

# Writes the metainfo for the web address WEB: the home page and the screenshots there only when
# it is set. The tests write it for a sample address too, since a default build has none.
function(emk_write_metainfo output web)
  set(EMK_METAINFO_WEB "")
  if(web)
    string(REPLACE "&" "&amp;" EMK_WEB_XML "${web}")
    string(REGEX REPLACE "/+$" "" EMK_WEB_XML "${EMK_WEB_XML}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${EMK_PACKAGING_SOURCE_DIR}/metainfo_web.xml.in)
    file(READ ${EMK_PACKAGING_SOURCE_DIR}/metainfo_web.xml.in EMK_METAINFO_WEB)
    string(CONFIGURE "${EMK_METAINFO_WEB}" EMK_METAINFO_WEB @ONLY)
  endif()
  configure_file(${EMK_PACKAGING_SOURCE_DIR}/emkostnik.metainfo.xml.in ${output} @ONLY)
endfunction()

# The program links no library of its own, so the installed one needs none of the RUNPATH that
# Qt's project set-up gives every target: the loader finds Qt where the system keeps it.
set_target_properties(emkostnik PROPERTIES INSTALL_RPATH "")
install(TARGETS emkostnik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  configure_file(${EMK_PACKAGING_SOURCE_DIR}/emkostnik.desktop.in
                 ${EMK_PACKAGING_BINARY_DIR}/${EMK_APP_ID}.desktop @ONLY)
  emk_write_metainfo(${EMK_PACKAGING_BINARY_DIR}/${EMK_APP_ID}.metainfo.xml "${EMK_AUTHOR_WEB}")

  set(EMK_MAN_AUTHOR "${EMK_TEAM}")
  foreach(address IN ITEMS "${EMK_AUTHOR_EMAIL}" "${EMK_AUTHOR_WEB}")
    if(address)
      string(APPEND EMK_MAN_AUTHOR "\n.br\n${address}")
    endif()
  endforeach()
  configure_file(${EMK_PACKAGING_SOURCE_DIR}/emkostnik.6.in ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6
                 @ONLY)

  install(FILES ${EMK_PACKAGING_BINARY_DIR}/${EMK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${EMK_PACKAGING_BINARY_DIR}/${EMK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN LISTS EMK_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/emkostnik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${EMK_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/art/icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${EMK_APP_ID}.svg)

  install(FILES ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  # Where RPM distributions keep the licences; Debian's build, whose debian/copyright holds them,
  # leaves this folder out.
  install(FILES ${emk_licence_paths} DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME})
endif()
