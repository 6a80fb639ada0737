# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the tree differs from what clang-format makes of it
# with the committed .clang-format. Run as: cmake -DSOURCE_DIR=<top> -P CheckFormat.cmake
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
set(folders bench calc fuzz platform tests tools ui)
set(sources)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Reformat with: clang-format -i $(git ls-files '*.cpp' '*.h')")
endif()
