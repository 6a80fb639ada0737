# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cmake --build <build> --target package` writes
# quorvane_<version>_<arch>.deb into the build folder. dpkg-shlibdeps finds the
# libraries the executable links (Qt, libjpeg, the C++ runtime); what the
# program loads or looks up at run time is declared here by hand. lintian
# checks the result (test packaging_lintian, packaging/lintian-notes.txt).
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_HOME_PAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calculator for the Chinese individual income tax on salaries and bonuses")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvane)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# dpkg-shlibdeps turns every library the program links into a dependency
# (libqt6gui6 among them, which on Debian 12 also carries the xcb platform
# plug-in). It reads the libraries' symbols files through dpkg, so it needs
# no folder of its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout's faces map to these fonts (UFonts); without them the Chinese
# captions draw as boxes. Qt's own menus and buttons (a field's 复制 / 粘贴,
# a box's 确定) take their Chinese words from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-gbsn00lp, fonts-arphic-gkai00mp, fonts-liberation2, qt6-translations-l10n")
# A Wayland session runs the window natively with this plug-in, and through
# XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvane computes the monthly salary tax (seven brackets, threshold 3500 or
4800 yuan) and the tax on a year-end bonus, forwards from the pre-tax amount
or backwards from the tax or the after-tax amount, and explains every result
with lines of plain arithmetic. Its user interface is Simplified Chinese.")

if(UNIX AND NOT APPLE)
  # Where Debian looks for the licence and the history of a package; the
  # changelog is gzipped without name or time, as the manual page is. Its
  # newest entry takes the version and date of this build (changelog.in); an
  # entry for a new version goes on top, the older ones stay as written.
  set(QUORVANE_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  set(QUORVANE_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${QUORVANE_CHANGELOG}
                     COMMAND ${QUORVANE_GZIP} -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${QUORVANE_CHANGELOG}
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
                     VERBATIM)
  add_custom_target(quorvane_changelog ALL DEPENDS ${QUORVANE_CHANGELOG})
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${QUORVANE_CHANGELOG} DESTINATION ${QUORVANE_PACKAGE_DOCDIR})
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")
include(CPack)
