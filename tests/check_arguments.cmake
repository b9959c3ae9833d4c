# Runs every row of a table of command lines against the companions, in an
# empty folder, and compares the exit status and what each prints: the same
# mistake must get the same answer from every companion.
#
#   cmake -DTABLE=<file> -DBIN=<folder of the programs> -DSUFFIX=<.exe or empty>
#         -DWORK=<folder> [-DEMULATOR=<command>] -P check_arguments.cmake

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${TABLE}" rows REGEX "^[a-z]")
set(faults 0)
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([a-z]+) \\| ([0-9]+) \\| ([^|]*)\\| (.*)$" matched "${row}")
  if(NOT matched)
    message(SEND_ERROR "a row of ${TABLE} that is not a row: ${row}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(name "neuron-${CMAKE_MATCH_1}")
  set(program "${BIN}/${name}${SUFFIX}")
  set(status "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" arguments)
  set(expected "${CMAKE_MATCH_4}")
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${EMULATOR} "${program}" ${arguments}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE got_status
    OUTPUT_VARIABLE got
    ERROR_VARIABLE got_error)
  string(REPLACE "\r\n" "\n" got "${got}")
  if(expected STREQUAL "HELP")
    # The help: the usage first, then more.
    string(REGEX MATCH "^Pouziti: neuron-[^\n]*\n\n." head "${got}")
    set(ok TRUE)
    if(NOT head)
      set(ok FALSE)
    endif()
  else()
    set(ok FALSE)
    if(got STREQUAL "${expected}\n")
      set(ok TRUE)
    endif()
  endif()
  if(NOT got_status STREQUAL status OR NOT ok OR NOT got_error STREQUAL "")
    message(SEND_ERROR "${name} ${arguments}: status ${got_status} (expected "
                       "${status}), printed:\n${got}${got_error}expected:\n${expected}")
    math(EXPR faults "${faults} + 1")
  endif()
  file(GLOB left "${WORK}/*")
  if(left)
    message(SEND_ERROR "${name} ${arguments}: wrote ${left}")
    file(REMOVE_RECURSE ${left})
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} command lines answered otherwise")
endif()
