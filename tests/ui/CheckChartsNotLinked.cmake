# SPDX-License-Identifier: GPL-3.0-or-later
# The dynamic section's NEEDED entries, as readelf lists them: the program
# must not need Qt Charts (it would be read at every start), the curve
# plug-in must.
#   cmake -D PROGRAM=... -D PLUGIN=... -P CheckChartsNotLinked.cmake
find_program(READELF readelf REQUIRED)
foreach(file PROGRAM PLUGIN)
  execute_process(COMMAND ${READELF} --dynamic ${${file}}
                  OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${${file}}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
  string(FIND "${needed}" "libQt6Charts" at)
  if(file STREQUAL PROGRAM AND NOT at EQUAL -1)
    message(FATAL_ERROR "the program links Qt Charts:\n${needed}")
  elseif(file STREQUAL PLUGIN AND at EQUAL -1)
    message(FATAL_ERROR "the curve plug-in does not link Qt Charts:\n${needed}")
  endif()
endforeach()
