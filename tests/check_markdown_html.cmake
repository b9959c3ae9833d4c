# Turns a small Markdown document of every construct the documents use into
# a web page, as the Windows package does, and compares it byte for byte
# with the page it must give; once more from the document with CR LF line
# ends, into a page with CR LF line ends.
#   cmake -DSCRIPT=<markdown_to_html.cmake> -DINPUT=<file.md> -DEXPECTED=<file.html>
#         -DWORK=<folder> -P check_markdown_html.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
# CMake reads CR LF as LF: the CR LF forms are written out, and every page
# compared as bytes.
file(READ "${INPUT}" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${WORK}/input_crlf.md" "${text}")
file(READ "${EXPECTED}" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${WORK}/expected_crlf.html" "${text}")

# <input> turned into a page, with CR LF line ends for <crlf> ON, must be
# the file <page>.
function(check input crlf page)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${WORK}/page.html
                          -DCRLF=${crlf} -P "${SCRIPT}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "markdown_to_html.cmake failed on ${input}:\n${errors}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/page.html" "${page}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${input} gave the page ${WORK}/page.html, not ${page}")
  endif()
endfunction()
check("${INPUT}" OFF "${EXPECTED}")
check("${WORK}/input_crlf.md" ON "${WORK}/expected_crlf.html")
