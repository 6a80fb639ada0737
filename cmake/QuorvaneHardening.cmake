# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortified C library calls, the stack protector, format checks
# and relocations made read-only and bound at start. The build's own
# optimisation and debug flags stay the build type's, and source paths stay
# absolute (the tests find their data beside their sources). Sanitizer, fuzz
# and unoptimised builds go without: fortification needs optimisation and
# gets in the sanitizers' way.
find_program(QUORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
set(QUORVANE_HARDENED OFF)  # the package check looks for hardening only where it was asked
if(QUORVANE_DPKG_BUILDFLAGS AND NOT QUORVANE_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QUORVANE_HARDENED ON)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${QUORVANE_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O|^-ffile-prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
