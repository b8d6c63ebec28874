# CPack: the .deb and the .rpm that ./dev package builds from the install rules.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${EMK_TEAM}")
set(CPACK_PACKAGE_CONTACT "${EMK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water-pouring puzzles for computer-science lessons")
# Lines as Debian's control file wants them, under 80 columns; an empty line parts the languages.
set(CPACK_PACKAGE_DESCRIPTION [[
Ёмкостник: eight water-pouring puzzles for 5th-form computer-science
lessons. Each puzzle tells a short story and asks the pupil to measure out
a given number of litres with vessels of given capacities; every move is
written into a table of steps, so that the pupil writes down a plan of
actions in tabular form. The interface is in Russian.

Ёмкостник: восемь задач на переливание для уроков информатики в 5 классе.
Каждая задача рассказывает короткую историю и просит отмерить нужное число
литров сосудами заданной вместимости; каждый ход записывается в таблицу
шагов, и ученик составляет план действий в табличной форме.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB RPM)
set(CPACK_SOURCE_GENERATOR "")
# Each format takes the program and its own kind of documentation (see Install.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingPerFormat.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The designs are measured in Arial; Liberation Sans stands in for it with the same metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
if(EMK_AUTHOR_WEB)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${EMK_AUTHOR_WEB}")
  set(CPACK_RPM_PACKAGE_URL "${EMK_AUTHOR_WEB}")
endif()

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# A distribution's package, installed where its files say; and no /usr/lib/.build-id links, so
# that the .rpm holds the same files as the .deb.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later AND CC-BY-SA-4.0")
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
