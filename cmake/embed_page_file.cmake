# Turns one of the report page's files into a C++ source holding it as the
# string constant NAME, which the page embeds:
#
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<constant> -P embed_page_file.cmake
#
# A script (.js) or style sheet (.css) goes in as it reads, less the lines
# that hold a comment alone (// in the script, /* */ on one line in the
# styles), blank lines and every line's indentation, which only a reader of
# the file needs; so neither file may hold a string that spans lines. The
# ids of page_ids.h (.h) go in as a script that defines each constant
# ID_X[] = "x" of that file as a constant of the same name.

foreach(var INPUT OUTPUT NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_page_file.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${INPUT}" text)
string(REPLACE "\r" "" text "${text}")
get_filename_component(kind "${INPUT}" LAST_EXT)

if(kind STREQUAL ".h")
  # One constant a line; the pattern leaves out the line's semicolon, which
  # CMake's lists would split at.
  string(REGEX MATCHALL "constexpr const char ID_[A-Z0-9_]+\\[\\] = \"[a-z0-9_]*\"" ids "${text}")
  if(NOT ids)
    message(FATAL_ERROR "${INPUT} defines no id")
  endif()
  set(text "'use strict';\n")
  foreach(id IN LISTS ids)
    string(REGEX REPLACE "^constexpr const char (ID_[A-Z0-9_]+)\\[\\] = \"([a-z0-9_]*)\"$" "const \\1 = '\\2';" line "${id}")
    string(APPEND text "${line}\n")
  endforeach()
elseif(kind STREQUAL ".js" OR kind STREQUAL ".css")
  if(kind STREQUAL ".js")
    set(comment "//[^\n]*")
  else()
    set(comment "/\\*[^\n]*\\*/")
  endif()
  # Every line after a line end, the first too; a comment line goes with
  # the line end before it.
  set(text "\n${text}")
  string(REGEX REPLACE "\n[ \t]*${comment}" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
else()
  message(FATAL_ERROR "embed_page_file.cmake: ${INPUT} is no .js, .css or .h file")
endif()

# The page's script and style elements end at the first </script or </style.
string(TOLOWER "${text}" lower)
if(lower MATCHES "</(script|style)")
  message(FATAL_ERROR "${INPUT} holds \"</${CMAKE_MATCH_1}\", which would end its element in the page")
endif()

# A C++ string literal a line.
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Made at build time from ${source} by cmake/embed_page_file.cmake.\n"
  "extern const char ${NAME}[];\n"
  "const char ${NAME}[] =\n    \"${text}\\n\";\n")
