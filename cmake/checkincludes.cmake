# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Each library hands out only its own folder as an include path, and the link
# line decides whose headers a file may see. A folder holds other libraries'
# folders (src/platform holds qt/ and stores/), so a quoted include with a
# folder in it ("qt/web/qtwebbrowser.h") would reach past that line. This
# fails on any such include in the folders given.
#   cmake -DFOLDERS="src;tests;bench" -DROOT=<source dir> -P checkincludes.cmake
set(found "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
    foreach(line ${lines})
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include names a folder; link the library that owns the header and "
                      "include it by its name alone:${found}")
endif()
