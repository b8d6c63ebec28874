# Install rules: the program, its desktop entry, icons, metainfo, manual page and licences.
include(GNUInstallDirs)

set(EMK_TEAM "Команда «Ёмкостника»")
set(EMK_ICON_SIZES 16 32 48 64 128 256)
set(EMK_PACKAGING_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(EMK_PACKAGING_BINARY_DIR ${PROJECT_BINARY_DIR}/packaging)
set(EMK_LICENCE_FILES LICENSE GPL-3.0.txt CC-BY-SA-4.0.txt)
list(TRANSFORM EMK_LICENCE_FILES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE emk_licence_paths)

# The package's contact: the team at EMK_AUTHOR_EMAIL. Debian's format asks for an address even
# where none is configured; one under the reserved .invalid domain can reach no one by mistake.
if(EMK_AUTHOR_EMAIL)
  set(EMK_MAINTAINER_EMAIL ${EMK_AUTHOR_EMAIL})
else()
  set(EMK_MAINTAINER_EMAIL emkostnik@emkostnik.invalid)
endif()
set(EMK_MAINTAINER "${EMK_TEAM} <${EMK_MAINTAINER_EMAIL}>")

# Writes TEMPLATE with its @VARIABLES@ replaced and without its first line, the template's role
# comment, for formats that have no room for a comment.
function(emk_configure_without_comment template output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  file(READ ${template} text)
  string(FIND "${text}" "\n" end_of_comment)
  math(EXPR start "${end_of_comment} + 1")
  string(SUBSTRING "${text}" ${start} -1 text)
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
endfunction()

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

# The release date as Debian's changelog writes it (RFC 2822), from EMK_RELEASE_DATE.
function(emk_rfc2822_date iso_date out_var)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "EMK_RELEASE_DATE must be YYYY-MM-DD, not '${iso_date}'")
  endif()
  # Days since 1970-01-01 by the civil-calendar formula (March-based years, so leap days fall
  # last); string(TIMESTAMP) formats any moment given to it as SOURCE_DATE_EPOCH.
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${m} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR epoch "${days} * 86400")
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out_var} "${formatted}" PARENT_SCOPE)
endfunction()

install(TARGETS emkostnik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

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
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
  install(FILES ${EMK_PACKAGING_BINARY_DIR}/${EMK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
  foreach(size IN LISTS EMK_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/emkostnik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${EMK_APP_ID}.png COMPONENT program)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/art/icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${EMK_APP_ID}.svg COMPONENT program)

  # A plain install and the .rpm: the manual page as it is and the licences where RPM
  # distributions keep them.
  install(FILES ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT plain_docs)
  install(FILES ${emk_licence_paths}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME} COMPONENT plain_docs)

  # The .deb only: Debian wants the manual page and the changelog compressed, and the licences in
  # one machine-readable copyright file that points to the system's copy of the GPL.
  find_program(EMK_GZIP gzip REQUIRED)
  emk_rfc2822_date(${EMK_RELEASE_DATE} EMK_RELEASE_DATE_RFC2822)
  emk_configure_without_comment(${EMK_PACKAGING_SOURCE_DIR}/changelog.in
                                ${EMK_PACKAGING_BINARY_DIR}/changelog)
  set(EMK_COPYRIGHT_SOURCE "")
  if(EMK_AUTHOR_WEB)
    set(EMK_COPYRIGHT_SOURCE "Source: ${EMK_AUTHOR_WEB}\n")
  endif()
  # The licence's text as a copyright-file field: every line indented, empty ones as " .".
  file(READ ${PROJECT_SOURCE_DIR}/CC-BY-SA-4.0.txt EMK_CC_BY_SA_TEXT)
  string(STRIP "${EMK_CC_BY_SA_TEXT}" EMK_CC_BY_SA_TEXT)
  string(REPLACE "\n\n" "\n.\n" EMK_CC_BY_SA_TEXT "${EMK_CC_BY_SA_TEXT}")
  string(REPLACE "\n\n" "\n.\n" EMK_CC_BY_SA_TEXT "${EMK_CC_BY_SA_TEXT}")
  string(REPLACE "\n" "\n " EMK_CC_BY_SA_TEXT " ${EMK_CC_BY_SA_TEXT}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/CC-BY-SA-4.0.txt)
  emk_configure_without_comment(${EMK_PACKAGING_SOURCE_DIR}/copyright.in
                                ${EMK_PACKAGING_BINARY_DIR}/copyright)

  set(gzipped ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6.gz ${EMK_PACKAGING_BINARY_DIR}/changelog.gz)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND ${EMK_GZIP} -9nkf emkostnik.6 changelog
    DEPENDS ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6 ${EMK_PACKAGING_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${EMK_PACKAGING_BINARY_DIR}
    COMMENT "Compressing the manual page and the changelog for the .deb"
    VERBATIM)
  add_custom_target(emk_debian_docs ALL DEPENDS ${gzipped})
  install(FILES ${EMK_PACKAGING_BINARY_DIR}/emkostnik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT debian_docs EXCLUDE_FROM_ALL)
  install(FILES ${EMK_PACKAGING_BINARY_DIR}/copyright ${EMK_PACKAGING_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian_docs EXCLUDE_FROM_ALL)
endif()
