# SPDX-License-Identifier: GPL-3.0-or-later
# Constants of the build: the version (the project's), the application id, the product web site, the texts of the main window's
# two links and the date after which the salary panel reminds of a new
# version. The program has no settings at run time; change these with -D at
# configure time. They reach the code through the generated QuorvaneSettings.h
# (target quorvane::settings).

set(QUORVANE_HOME_PAGE_URL "https://quorvane.example/" CACHE STRING
    "Address the links and the new-version reminder open (http:// or https://)")
set(QUORVANE_HOME_PAGE_TEXT "www.quorvane.example" CACHE STRING
    "Address of the web site as the main window shows it")
set(QUORVANE_CONTACT "联系: quorvane.example" CACHE STRING
    "Contact shown after the version in the main window's bottom bar (242 px wide at 13 px)")
set(QUORVANE_NEW_VERSION_DATE "2015-08-18" CACHE STRING
    "The new-version reminder appears on days after this date (YYYY-MM-DD)")

# The desktop entry, the icon and the AppStream component are found by this
# one name, and start-up hands it to Qt as the Wayland app id; change it only
# together with every installed copy (packaging/).
set(QUORVANE_APP_ID "org.quorvane.Quorvane")

# The address goes to the desktop's URL handler: anything but a web address
# could start another program there.
if(NOT QUORVANE_HOME_PAGE_URL MATCHES "^https?://.")
  message(FATAL_ERROR
    "QUORVANE_HOME_PAGE_URL must be an http:// or https:// address, "
    "not \"${QUORVANE_HOME_PAGE_URL}\".")
endif()

if(NOT QUORVANE_NEW_VERSION_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR
    "QUORVANE_NEW_VERSION_DATE must be written YYYY-MM-DD, not \"${QUORVANE_NEW_VERSION_DATE}\".")
endif()
# Leading zeros would make octal literals in C++.
math(EXPR QUORVANE_NEW_VERSION_YEAR "${CMAKE_MATCH_1}")
math(EXPR QUORVANE_NEW_VERSION_MONTH "${CMAKE_MATCH_2}")
math(EXPR QUORVANE_NEW_VERSION_DAY "${CMAKE_MATCH_3}")
if(QUORVANE_NEW_VERSION_MONTH LESS 1 OR QUORVANE_NEW_VERSION_MONTH GREATER 12
   OR QUORVANE_NEW_VERSION_DAY LESS 1 OR QUORVANE_NEW_VERSION_DAY GREATER 31)
  message(FATAL_ERROR
    "QUORVANE_NEW_VERSION_DATE \"${QUORVANE_NEW_VERSION_DATE}\" is not a date.")
endif()

# Texts become C++ string literals: escape what would end or bend them.
function(quorvane_c_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
quorvane_c_string(QUORVANE_HOME_PAGE_URL_LITERAL "${QUORVANE_HOME_PAGE_URL}")
quorvane_c_string(QUORVANE_HOME_PAGE_TEXT_LITERAL "${QUORVANE_HOME_PAGE_TEXT}")
quorvane_c_string(QUORVANE_CONTACT_LITERAL "${QUORVANE_CONTACT}")
quorvane_c_string(QUORVANE_APP_ID_LITERAL "${QUORVANE_APP_ID}")
quorvane_c_string(QUORVANE_VERSION_LITERAL "${PROJECT_VERSION}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/QuorvaneSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/QuorvaneSettings.h @ONLY)
add_library(quorvane_settings INTERFACE)
add_library(quorvane::settings ALIAS quorvane_settings)
target_include_directories(quorvane_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
