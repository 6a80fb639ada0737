# SPDX-License-Identifier: GPL-3.0-or-later
# Wraps the build into its Debian package and checks the package as a
# distribution would: lintian finds no error and no hardening tag, and every warning it still has
# is explained in NOTES (one line each: the tag, then why it stays); the
# licence travels with it (copyright file, AppStream licences), the manual
# page is there, and the dependencies name the libraries dpkg-shlibdeps found,
# the fonts and no wrong platform-plug-in package.
#   cmake -D BUILD_DIR=... -D OUT=... -D NOTES=... -D LINTIAN=... -D HARDENED=ON|OFF -P CheckPackage.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
  WORKING_DIRECTORY "${BUILD_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not make one package:\n${output}")
endif()
set(deb "${packages}")
set(problems "")

function(deb_field name out)
  execute_process(COMMAND dpkg-deb -f "${deb}" ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

deb_field(Depends depends)
deb_field(Recommends recommends)
message("Depends: ${depends}\nRecommends: ${recommends}")
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libstdc\\+\\+6
        fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-liberation2 qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    string(APPEND problems "Depends lacks ${library}\n")
  endif()
endforeach()
if(depends MATCHES "qt6-qpa-plugins")
  string(APPEND problems "Depends names qt6-qpa-plugins (VNC and TUIO only on Debian 12)\n")
endif()
if(NOT recommends MATCHES "qt6-wayland")
  string(APPEND problems "Recommends lacks qt6-wayland\n")
endif()

# The files a distribution looks at, unpacked.
set(tree "${OUT}/tree")
execute_process(COMMAND dpkg-deb -x "${deb}" "${tree}" RESULT_VARIABLE result)
set(doc "${tree}/usr/share/doc/quorvane")
foreach(file usr/share/doc/quorvane/copyright usr/share/man/man1/quorvane.1.gz)
  if(NOT EXISTS "${tree}/${file}")
    string(APPEND problems "package lacks /${file}\n")
  endif()
endforeach()
if(EXISTS "${doc}/copyright")
  file(READ "${doc}/copyright" copyright)
  if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     OR NOT copyright MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3.0-or-later\n")
    string(APPEND problems "copyright is not a machine-readable file licensing everything GPL-3.0-or-later\n")
  endif()
endif()
file(GLOB metainfo "${tree}/usr/share/metainfo/*.metainfo.xml")
file(READ "${metainfo}" component)
foreach(element "<project_license>GPL-3.0-or-later</project_license>" "<metadata_license>CC0-1.0</metadata_license>")
  string(FIND "${component}" "${element}" at)
  if(at LESS 0)
    string(APPEND problems "metainfo lacks ${element}\n")
  endif()
endforeach()

# lintian, every tag down to the pedantic ones shown: errors fail, and so does
# any hardening tag of a build made with Debian's hardening flags (HARDENED;
# sanitizer builds go without them); a warning fails unless the notes explain
# its tag.
execute_process(
  COMMAND "${LINTIAN}" --tag-display-limit 0 --display-level ">=pedantic" "${deb}"
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
message("lintian:\n${report}")
file(STRINGS "${NOTES}" notes REGEX "^[a-z0-9-]+ ")
set(explained "")
foreach(note IN LISTS notes)
  string(REGEX MATCH "^[a-z0-9-]+" tag "${note}")
  list(APPEND explained "${tag}")
endforeach()
string(REPLACE "\n" ";" lines "${report}")
foreach(line IN LISTS lines)
  if(HARDENED AND line MATCHES "^[EWIP]: [^:]+: (hardening-[a-z0-9-]+)")
    string(APPEND problems "lintian hardening tag: ${line}\n")
  elseif(line MATCHES "^E: [^:]+: ([a-z0-9-]+)")
    string(APPEND problems "lintian error: ${line}\n")
  elseif(line MATCHES "^W: [^:]+: ([a-z0-9-]+)")
    if(NOT CMAKE_MATCH_1 IN_LIST explained)
      string(APPEND problems "lintian warning not explained in the notes: ${line}\n")
    endif()
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
