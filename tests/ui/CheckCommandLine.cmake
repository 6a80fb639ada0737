# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program with one command line and no display at all (no
# DISPLAY, no WAYLAND_DISPLAY or Wayland socket, no QT_QPA_PLATFORM) and checks
# its exit status and what it wrote: help and version on standard output alone,
# a mistake as exactly one line on standard error alone. STDOUT=full writes
# standard output to /dev/full, STDOUT=closed starts the program with it closed.
#   cmake -D PROGRAM=... -D "ARGS=--help" -D STATUS=0 -D "OUT=regex" -D "ERR=regex"
#         [-D STDOUT=full|closed] -P CheckCommandLine.cmake
set(command ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET
            --unset=QT_QPA_PLATFORM --unset=XDG_RUNTIME_DIR --unset=XDG_SESSION_TYPE)
if(STDOUT STREQUAL "closed")
  list(APPEND command sh -c "exec \"$0\" \"$@\" >&-" ${PROGRAM} ${ARGS})
else()
  list(APPEND command ${PROGRAM} ${ARGS})
endif()
set(out "")
if(STDOUT STREQUAL "full")
  set(output OUTPUT_FILE /dev/full)
else()
  set(output OUTPUT_VARIABLE out)
endif()
execute_process(
  COMMAND ${command}
  RESULT_VARIABLE status
  ${output}
  ERROR_VARIABLE err
  TIMEOUT 20)

set(problems "")
if(NOT status STREQUAL STATUS)
  string(APPEND problems "exit status ${status}, expected ${STATUS}\n")
endif()
if(OUT STREQUAL "")
  if(NOT out STREQUAL "")
    string(APPEND problems "standard output should be empty\n")
  endif()
elseif(NOT out MATCHES "${OUT}")
  string(APPEND problems "standard output does not match '${OUT}'\n")
endif()
if(ERR STREQUAL "")
  if(NOT err STREQUAL "")
    string(APPEND problems "standard error should be empty\n")
  endif()
else()
  if(NOT err MATCHES "${ERR}")
    string(APPEND problems "standard error does not match '${ERR}'\n")
  endif()
  if(NOT err MATCHES "^[^\n]+\n$")
    string(APPEND problems "standard error is not exactly one line\n")
  endif()
endif()
if(problems)
  message(FATAL_ERROR "quorvane ${ARGS}:\n${problems}--- stdout:\n${out}--- stderr:\n${err}")
endif()
