# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under STAGE with the prefix the Debian package uses and
# checks what a desktop looks for there: the program, the menu entry, the
# AppStream component and each icon at the size its folder promises.
# The curve plug-in (CURVE_PLUGIN, a path under the prefix) must sit where the
# program looks for it relative to its own folder.
#   cmake -D BUILD_DIR=... -D STAGE=... -D APP_ID=... -D EXECUTABLE=... -D CURVE_PLUGIN=...
#         -D "ICON_SIZES=16;24;..." -D APPSTREAMCLI=... -P CheckInstallTree.cmake
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(root "${STAGE}/usr")
set(problems "")
foreach(file
    bin/${EXECUTABLE}
    ${CURVE_PLUGIN}
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/${EXECUTABLE}.1.gz)
  if(NOT EXISTS "${root}/${file}")
    string(APPEND problems "missing /usr/${file}\n")
  endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS ICON_SIZES)
  set(icon "${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    string(APPEND problems "missing icon ${size}x${size}\n")
    continue()
  endif()
  file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${expected}" 2 -1 expected)
  string(LENGTH "${expected}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(word "${zeros}${expected}")
  if(NOT header STREQUAL "${word}${word}")
    string(APPEND problems "icon in ${size}x${size} is not ${size} x ${size} pixels (IHDR ${header})\n")
  endif()
endforeach()

# The validator's tree mode checks the component against the desktop entry
# and the icons it finds beside it.
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain "${STAGE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  string(APPEND problems "appstreamcli validate-tree failed\n")
endif()

file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT installed)
list(JOIN installed "\n  " listing)
message("installed:\n  ${listing}")
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
