# CPack: the .rpm that ./dev package builds from the install rules (debian/ makes the .deb).
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${EMK_TEAM}")
set(CPACK_PACKAGE_CONTACT "${EMK_MAINTAINER}")
# The summary and the long description, written once in debian/control: its lines lose their
# leading space, and " ." stands for an empty line.
set(emk_control ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${emk_control})
file(READ ${emk_control} emk_control_text)
if(NOT emk_control_text MATCHES "\nDescription: ([^\n]+)\n(( [^\n]*\n)+)")
  message(FATAL_ERROR "${emk_control} has no Description field")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" emk_description "${CMAKE_MATCH_2}")
string(REGEX REPLACE "(^|\n) " "\\1" emk_description "${emk_description}")
string(STRIP "${emk_description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR RPM)
set(CPACK_SOURCE_GENERATOR "")
if(EMK_AUTHOR_WEB)
  set(CPACK_RPM_PACKAGE_URL "${EMK_AUTHOR_WEB}")
endif()

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# A distribution's package, installed where its files say; and no /usr/lib/.build-id links, so
# that the .rpm holds the same files as the .deb.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later AND CC-BY-SA-4.0 AND OFL-1.1")
set(CPACK_RPM_PACKAGE_GROUP Education)
# The package owns only its own files; these folders belong to the system's packages.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps
    /usr/share/licenses /usr/share/man /usr/share/man/man6 /usr/share/metainfo)
foreach(size IN LISTS EMK_ICON_SIZES)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
       /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/${PROJECT_NAME}")

include(CPack)
