# Turns one of the project's Markdown documents into a plain HTML page, for
# the Windows .zip: Windows opens a web page with a double click, a .md file
# with nothing it brings along.
#   cmake -DINPUT=<file.md> -DOUTPUT=<file.html> [-DLANGUAGE=en|cs] [-DCRLF=ON]
#         -P markdown_to_html.cmake
#
# It knows what the documents use, and no more: headings (#), paragraphs,
# lists of "- " and "1. " items with their lines indented under them and
# lists nested in them, code blocks indented by four blanks, tables of "|"
# rows under a "|---|" line, and within text `code`, **strong**, *emphasis*,
# [links](target) and ![pictures](file). Links to a .md file go to the .html
# made of it. A "|" inside code in a table, and a blank line inside a list or
# a code block, are not understood. The same document always gives the same
# bytes.
cmake_minimum_required(VERSION 3.20)
foreach(var INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "markdown_to_html.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED LANGUAGE)
  set(LANGUAGE en)
endif()

# CMake's lists take ";" and brackets for their own: in the text they stand
# in for control characters, which no document holds, until the page is
# written. Two more mark where the code spans of a text go.
string(ASCII 2 semicolon)
string(ASCII 3 open)
string(ASCII 4 close)
string(ASCII 5 code_start)
string(ASCII 6 code_end)

file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "[" "${open}" text "${text}")
string(REPLACE "]" "${close}" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# <text> with &, <, > and " as HTML writes them, into <out>.
function(escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The HTML of a text within a block, into <out>. Code spans are taken out
# first, so that nothing in them counts as markup.
function(inline text out)
  set(rest "${text}")
  set(marked "")
  set(n 0)
  while(rest MATCHES "^([^`]*)`([^`]*)`")
    string(LENGTH "${CMAKE_MATCH_0}" length)
    escape("${CMAKE_MATCH_2}" code_${n})
    string(APPEND marked "${CMAKE_MATCH_1}${code_start}${n}${code_end}")
    string(SUBSTRING "${rest}" ${length} -1 rest)
    math(EXPR n "${n} + 1")
  endwhile()
  escape("${marked}${rest}" html)
  string(REGEX REPLACE "!${open}([^${close}]*)${close}\\(([^)]*)\\)"
         "<img src=\"\\2\" alt=\"\\1\">" html "${html}")
  string(REGEX REPLACE "${open}([^${close}]*)${close}\\(([^)]*)\\)"
         "<a href=\"\\2\">\\1</a>" html "${html}")
  string(REGEX REPLACE "href=\"([^\":#]*)\\.md\"" "href=\"\\1.html\"" html "${html}")
  string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "<strong>\\1</strong>" html "${html}")
  string(REGEX REPLACE "\\*([^*]+)\\*" "<em>\\1</em>" html "${html}")
  set(i 0)
  while(i LESS n)
    string(REPLACE "${code_start}${i}${code_end}" "<code>${code_${i}}</code>" html "${html}")
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "${html}" PARENT_SCOPE)
endfunction()

# The blocks. A paragraph and a list item gather their lines until the
# block ends; the open lists are a stack of their kinds (ul, ol) and of the
# indents of their items' markers.
set(body "")
set(paragraph "")
set(code "")
set(kinds "")
set(markers "")
set(item "")
set(title "")

macro(end_paragraph)
  if(NOT paragraph STREQUAL "")
    inline("${paragraph}" html)
    string(APPEND body "<p>${html}</p>\n")
    set(paragraph "")
  endif()
endmacro()
macro(end_code)
  if(NOT code STREQUAL "")
    string(APPEND body "<pre><code>${code}</code></pre>\n")
    set(code "")
  endif()
endmacro()
macro(end_item_text)
  if(NOT item STREQUAL "")
    inline("${item}" html)
    string(APPEND body "${html}")
    set(item "")
  endif()
endmacro()
macro(close_list)
  end_item_text()
  list(POP_BACK kinds kind)
  list(POP_BACK markers marker)
  string(APPEND body "</li>\n</${kind}>\n")
endmacro()
macro(end_lists)
  while(NOT kinds STREQUAL "")
    close_list()
  endwhile()
endmacro()
macro(end_blocks)
  end_paragraph()
  end_code()
  end_lists()
endmacro()

list(LENGTH lines count)
set(i 0)
while(i LESS count)
  list(GET lines ${i} line)
  math(EXPR i "${i} + 1")
  set(next "")
  if(i LESS count)
    list(GET lines ${i} next)
  endif()
  string(REGEX REPLACE "^ +" "" unindented "${line}")
  string(LENGTH "${line}" indent)
  string(LENGTH "${unindented}" length)
  math(EXPR indent "${indent} - ${length}")

  if(line MATCHES "^ *$")
    end_blocks()
  elseif(NOT code STREQUAL "" AND indent GREATER_EQUAL 4)
    string(SUBSTRING "${line}" 4 -1 line)
    escape("${line}" html)
    string(APPEND code "${html}\n")
  elseif(line MATCHES "^(#+) +(.*)$")
    end_blocks()
    string(LENGTH "${CMAKE_MATCH_1}" level)
    inline("${CMAKE_MATCH_2}" html)
    if(title STREQUAL "")
      string(REGEX REPLACE "<[^>]*>" "" title "${html}")
    endif()
    string(APPEND body "<h${level}>${html}</h${level}>\n")
  elseif(line MATCHES "^ *([-*]|[0-9]+\\.) +(.*)$" AND paragraph STREQUAL ""
         AND (indent LESS 4 OR NOT kinds STREQUAL ""))
    # An item: of the innermost list, of a list nested in it, or of an
    # outer one, which closes the lists inside it.
    set(text "${CMAKE_MATCH_2}")
    set(kind ul)
    if(CMAKE_MATCH_1 MATCHES "^[0-9]")
      set(kind ol)
    endif()
    end_item_text()
    set(top -1)
    if(NOT markers STREQUAL "")
      list(GET markers -1 top)
    endif()
    while(NOT markers STREQUAL "" AND indent LESS top)
      close_list()
      set(top -1)
      if(NOT markers STREQUAL "")
        list(GET markers -1 top)
      endif()
    endwhile()
    if(indent EQUAL top)
      string(APPEND body "</li>\n")
    else()
      string(APPEND body "<${kind}>\n")
      list(APPEND kinds ${kind})
      list(APPEND markers ${indent})
    endif()
    string(APPEND body "<li>")
    set(item "${text}")
  elseif(NOT kinds STREQUAL "")
    # More text of the innermost item, however far it is indented.
    string(STRIP "${line}" line)
    if(item STREQUAL "")
      set(item "${line}")
    else()
      string(APPEND item "\n${line}")
    endif()
  elseif(line MATCHES "^\\|" AND next MATCHES "^\\|[-:| ]+\\|$" AND paragraph STREQUAL "")
    # A table: its head, the line under it, which is passed over, and the
    # rows that follow.
    end_blocks()
    string(APPEND body "<table>\n")
    set(cell th)
    math(EXPR i "${i} + 1")
    while(TRUE)
      string(REGEX REPLACE "^\\| *| *\\|$" "" row "${line}")
      string(REGEX REPLACE " *\\| *" ";" cells "${row}")
      string(APPEND body "<tr>")
      foreach(text IN LISTS cells)
        inline("${text}" html)
        string(APPEND body "<${cell}>${html}</${cell}>")
      endforeach()
      string(APPEND body "</tr>\n")
      set(cell td)
      if(NOT i LESS count)
        break()
      endif()
      list(GET lines ${i} line)
      if(NOT line MATCHES "^\\|")
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    string(APPEND body "</table>\n")
  elseif(indent GREATER_EQUAL 4 AND paragraph STREQUAL "")
    string(SUBSTRING "${line}" 4 -1 line)
    escape("${line}" html)
    set(code "${html}\n")
  else()
    end_code()
    string(STRIP "${line}" line)
    if(paragraph STREQUAL "")
      set(paragraph "${line}")
    else()
      string(APPEND paragraph "\n${line}")
    endif()
  endif()
endwhile()
end_blocks()

set(page "<!DOCTYPE html>
<html lang=\"${LANGUAGE}\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 50em; margin: 2em auto; padding: 0 1em; }
code, pre { font-family: Consolas, monospace; }
pre { background: #f4f4f4; padding: 0.5em 0.8em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #aaa; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
img { max-width: 100%; }
</style>
</head>
<body>
${body}</body>
</html>
")
string(REPLACE "${semicolon}" ";" page "${page}")
string(REPLACE "${open}" "[" page "${page}")
string(REPLACE "${close}" "]" page "${page}")
if(CRLF)
  string(REPLACE "\n" "\r\n" page "${page}")
endif()
file(WRITE "${OUTPUT}" "${page}")
