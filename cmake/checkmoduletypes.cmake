# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The media module takes the program's own types (the player's interface,
# Failure, the beat and its timer, the logging category) from the program
# that loads it. This fails when the module defines any of them itself: a
# second definition is a second type that a cast or a catch would not know.
#   cmake -DMODULE=<the module's file> -P checkmoduletypes.cmake
execute_process(COMMAND nm -C --defined-only "${MODULE}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm cannot read ${MODULE}: ${error}")
endif()
set(types "(MediaPlayer|Failure|Beat|BeatTimer)")
string(REGEX MATCHALL "[^\n]* (typeinfo|typeinfo name|vtable) for ${types}\n" found "${symbols}")
string(REGEX MATCHALL "[^\n]* ${types}::staticMetaObject\n" metaObjects "${symbols}")
string(REGEX MATCHALL "[^\n]* lcOmbrano\\(\\)\n" categories "${symbols}")
list(APPEND found ${metaObjects} ${categories})
list(JOIN found "" found)
if(found)
  message(FATAL_ERROR "The media module defines the program's own types:\n${found}")
endif()
