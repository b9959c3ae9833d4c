# Trains on an example, applies the trained neuron to the training data with
# neuron-apply and checks that its error sum is the last one of the result
# file, byte for byte. With -DDIGITS=N only the first N characters must
# agree: the result file holds the weights to 15 digits only, and a
# sigmoid's error sum moves with the digits left out.
#   cmake -DNEURON=<program> -DAPPLY=<neuron-apply> -DEXAMPLE=<folder>
#         -DWORK=<folder> [-DDIGITS=<n>] [-DEMULATOR=<command>]
#         -P check_apply_sums.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
file(COPY "${EXAMPLE}/" DESTINATION "${WORK}")
execute_process(COMMAND ${EMULATOR} "${NEURON}" WORKING_DIRECTORY "${WORK}"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "neuron ended with status ${status}")
endif()
execute_process(COMMAND ${EMULATOR} "${APPLY}" WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "neuron-apply ended with status ${status}:\n${report}")
endif()
file(GLOB result "${WORK}/*_vysledek_Kalvorin.txt")
file(STRINGS "${result}" lines)
list(LENGTH lines n)
math(EXPR last_sum "${n} - 3")
list(GET lines ${last_sum} expected)
string(REGEX MATCH "Soucet chyb: ([^\r\n]*)" found "${report}")
set(found "${CMAKE_MATCH_1}")
if(DEFINED DIGITS)
  string(SUBSTRING "${found}" 0 ${DIGITS} found)
  string(SUBSTRING "${expected}" 0 ${DIGITS} expected)
endif()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "neuron-apply's error sum '${found}' is not the last one of "
                      "the result file, '${expected}':\n${report}")
endif()
