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
# Debian's summaries start in lower case, RPM's with a capital.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 emk_first)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 emk_rest)
string(TOUPPER "${emk_first}" emk_first)
set(CPACK_RPM_PACKAGE_SUMMARY "${emk_first}${emk_rest}")
# RPM distributions keep their manual pages compressed: gzip'd in the staged tree, without a
# name or time stamp in the header, so that the package stays the same from build to build.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/compress_manual.cmake)
# A distribution's package, installed where its files say; and no /usr/lib/.build-id links, so
# that the .rpm holds the same files as the .deb.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The packager is the team at its address, as in the Vendor and the contact.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none\n%define packager ${EMK_MAINTAINER}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later AND CC-BY-SA-4.0")
if(EMK_EMBED_FONTS)
  string(APPEND CPACK_RPM_PACKAGE_LICENSE " AND OFL-1.1")
endif()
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
