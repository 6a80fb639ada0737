# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the tree differs from what clang-format makes of it
# with the committed .clang-format, when shellcheck finds anything in a shell
# script of the tree (every *.sh, and the scripts of .ci), or when pyflakes3
# finds anything in the Python end-to-end test.
# Run as: cmake -DSOURCE_DIR=<top> -P CheckFormat.cmake
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
find_program(SHELLCHECK shellcheck REQUIRED)
find_program(PYFLAKES NAMES pyflakes3 REQUIRED)
set(problems "")

set(folders bench calc fuzz platform tests tools ui)
set(sources)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    string(APPEND problems "Reformat with: clang-format -i $(git ls-files '*.cpp' '*.h')\n")
endif()

# Every folder of the tree but the build folders (build*/, out/) and git's.
file(GLOB tops RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(scripts)
foreach(top IN LISTS tops)
    if(top MATCHES "^(build.*|out|\\.git)$")
        continue()
    endif()
    if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
        file(GLOB_RECURSE found "${SOURCE_DIR}/${top}/*.sh")
        list(APPEND scripts ${found})
    elseif(top MATCHES "\\.sh$")
        list(APPEND scripts "${SOURCE_DIR}/${top}")
    endif()
endforeach()
# The CI's scripts go without the .sh; their first line says what they are.
file(GLOB ci_files "${SOURCE_DIR}/.ci/*")
foreach(file IN LISTS ci_files)
    file(STRINGS "${file}" first LIMIT_COUNT 1)
    if(first MATCHES "^#!.*(/|env )(ba)?sh$")
        list(APPEND scripts "${file}")
    endif()
endforeach()
execute_process(COMMAND "${SHELLCHECK}" ${scripts}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    string(APPEND problems "shellcheck finds the above in the shell scripts\n")
endif()

file(GLOB python "${SOURCE_DIR}/tests/e2e/*.py")
execute_process(COMMAND "${PYFLAKES}" ${python}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    string(APPEND problems "pyflakes3 finds the above in the end-to-end test\n")
endif()

if(problems)
    message(FATAL_ERROR "${problems}")
endif()
