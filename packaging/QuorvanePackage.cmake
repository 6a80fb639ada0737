# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cmake --build <build> --target package` writes
# quorvane_<version>_<arch>.deb into the build folder. dpkg-shlibdeps finds the
# libraries the executable links (Qt, libjpeg, the C++ runtime); what the
# program loads or looks up at run time is declared here by hand.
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb and Wayland platform plug-ins are a separate package from Qt's
# libraries, and the layout's faces map to these fonts (UFonts).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-arphic-gbsn00lp, fonts-arphic-gkai00mp, fonts-liberation2")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvane computes the monthly salary tax (seven brackets, threshold 3500 or
4800 yuan) and the tax on a year-end bonus, forwards from the pre-tax amount
or backwards from the tax or the after-tax amount, and explains every result
with lines of plain arithmetic. Its user interface is Simplified Chinese.")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")
include(CPack)
