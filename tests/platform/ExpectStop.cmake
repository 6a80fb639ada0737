# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROBE on PICTURE and passes when the probe stops (any non-zero exit or
# signal) with EXPECTED in its error output; an abort cannot pass a plain test.
execute_process(COMMAND "${PROBE}" "${PICTURE}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result STREQUAL "0")
  message(FATAL_ERROR "the program went on with ${PICTURE} and printed: ${out}")
endif()
string(FIND "${err}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECTED}\" in the error output, got: ${err}")
endif()
