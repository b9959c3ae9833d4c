# Runs an example folder as its README tells the user to, in a copy, and
# checks what the README promises of the result file.
#
#   cmake -DNEURON=<program> -DEXAMPLE=<folder> -DWORK=<folder> -DRESULT=<name>
#         -DSENTENCE=<closing sentence> [-DSUMS=<the error sums, blank-separated>]
#         [-DWEIGHTS=<the weights, blank-separated>] [-DEVERY_SUM=<value>]
#         [-DFIRST_ABOVE=<n>] [-DLAST_BELOW=<n>] [-DFALLING=ON]
#         [-DAPPLY=<neuron-apply> [-DDIGITS=<n>]] [-DEMULATOR=<command>]
#         -P check_example.cmake
#
# With APPLY, neuron-apply then applies the trained neuron to the training
# data, and its error sum must be the last one of the result file, byte for
# byte; with DIGITS in its first DIGITS characters only, for the sigmoid,
# whose weights the result file holds to 15 digits.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${EXAMPLE}/" DESTINATION "${WORK}")
execute_process(COMMAND ${EMULATOR} "${NEURON}" WORKING_DIRECTORY "${WORK}"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "neuron ended with status ${status}")
endif()

file(STRINGS "${WORK}/${RESULT}" lines)
list(LENGTH lines n)
math(EXPR passes "${n} - 2")
list(GET lines -2 sentence)
list(GET lines -1 weights)
list(SUBLIST lines 0 ${passes} sums)

set(faults "")
if(NOT sentence STREQUAL SENTENCE)
  list(APPEND faults "closing sentence \"${sentence}\", promised \"${SENTENCE}\"")
endif()
if(DEFINED SUMS)
  string(REPLACE ";" " " got "${sums}")
  if(NOT got STREQUAL SUMS)
    list(APPEND faults "error sums ${got}, promised ${SUMS}")
  endif()
endif()
if(DEFINED WEIGHTS AND NOT weights STREQUAL "Vektor vah je (${WEIGHTS} )")
  list(APPEND faults "weights \"${weights}\", promised (${WEIGHTS})")
endif()
if(DEFINED EVERY_SUM)
  foreach(sum IN LISTS sums)
    if(NOT sum STREQUAL EVERY_SUM)
      list(APPEND faults "an error sum of ${sum}, promised ${EVERY_SUM} in every pass")
      break()
    endif()
  endforeach()
endif()
list(GET sums 0 first)
list(GET sums -1 last)
if(DEFINED FIRST_ABOVE AND NOT first GREATER FIRST_ABOVE)
  list(APPEND faults "first error sum ${first}, promised above ${FIRST_ABOVE}")
endif()
if(DEFINED LAST_BELOW AND NOT last LESS LAST_BELOW)
  list(APPEND faults "last error sum ${last}, promised below ${LAST_BELOW}")
endif()
if(FALLING)
  set(previous "")
  foreach(sum IN LISTS sums)
    if(NOT previous STREQUAL "" AND NOT sum LESS previous)
      list(APPEND faults "the error sum rose or stayed: ${previous} then ${sum}")
      break()
    endif()
    set(previous ${sum})
  endforeach()
endif()

if(DEFINED APPLY)
  execute_process(COMMAND ${EMULATOR} "${APPLY}" WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE report RESULT_VARIABLE status)
  string(REGEX MATCH "Soucet chyb: ([^\r\n]*)" found "${report}")
  set(found "${CMAKE_MATCH_1}")
  set(expected "${last}")
  if(DEFINED DIGITS)
    string(SUBSTRING "${found}" 0 ${DIGITS} found)
    string(SUBSTRING "${expected}" 0 ${DIGITS} expected)
  endif()
  if(NOT status EQUAL 0 OR NOT found STREQUAL expected)
    list(APPEND faults "neuron-apply (status ${status}) gives the error sum '${found}', "
                       "the result file's last is '${expected}':\n${report}")
  endif()
endif()

if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
