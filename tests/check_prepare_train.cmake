# A spreadsheet's export prepared by neuron-prepare with a setup file, and
# the trainer run on it as it stands: it must load every row and column and
# train to its closing sentence.
#
#   cmake -DPREPARE=<neuron-prepare> -DNEURON=<neuron> -DINPUT=<export>
#         -DWORK=<folder> [-DEMULATOR=<command>] -P check_prepare_train.cmake

cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${INPUT}" NAME)
get_filename_component(base "${INPUT}" NAME_WLE)
file(COPY "${INPUT}" DESTINATION "${WORK}")

execute_process(COMMAND ${EMULATOR} "${PREPARE}" --nastaveni 0 "${name}"
  WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE prepared RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/setup_Kalvorin.txt")
  message(FATAL_ERROR "neuron-prepare failed (status ${status}):\n${prepared}")
endif()
string(REGEX MATCH "Radku s daty: ([0-9]+)" rows "${prepared}")
set(rows ${CMAKE_MATCH_1})

execute_process(COMMAND ${EMULATOR} "${NEURON}"
  WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE trained RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "neuron did not train on the prepared file (status ${status}):\n${trained}")
endif()
# The echo holds the rows as prepared, and the result file its closing
# sentence and the weights, one per input and the bias.
file(STRINGS "${WORK}/${base}_pripraveno_vystup.txt" echo)
list(LENGTH echo echoed)
file(READ "${WORK}/${base}_pripraveno_vysledek_Kalvorin.txt" result)
if(NOT echoed EQUAL rows OR NOT result MATCHES "pruchod[^\n]*trenovaci davkou"
   OR NOT result MATCHES "vahy jiz nezmenily")
  message(FATAL_ERROR "neuron's run on the prepared file is not whole (${echoed} rows echoed "
                      "of ${rows}):\n${trained}\n${result}")
endif()
