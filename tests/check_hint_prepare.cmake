# neuron-check's hint followed as printed: in each case's folder the
# neuron-prepare command that the check names is run as it stands, the file
# it writes named on the setup file's line 1, and then neuron-check must
# find nothing to warn of and neuron must load every row the preparation
# wrote.
#
#   cmake -DCHECK=<neuron-check> -DPREPARE=<neuron-prepare> -DNEURON=<neuron>
#         -DCASES=<folder;folder...> -DWORK=<folder> [-DEMULATOR=<command>]
#         -P check_hint_prepare.cmake

cmake_minimum_required(VERSION 3.20)

set(faults "")
foreach(case IN LISTS CASES)
  get_filename_component(name "${case}" NAME)
  set(run "${WORK}/${name}")
  file(REMOVE_RECURSE "${run}")
  file(MAKE_DIRECTORY "${run}")
  file(GLOB inputs "${case}/*")
  list(FILTER inputs EXCLUDE REGEX "/expected$")
  file(COPY ${inputs} DESTINATION "${run}")

  execute_process(COMMAND ${EMULATOR} "${CHECK}" WORKING_DIRECTORY "${run}"
                  OUTPUT_VARIABLE checked)
  if(NOT checked MATCHES "Pripravi ho (neuron-prepare [^\n]*): zapise ([^ \n]+), to jmenujte")
    list(APPEND faults "${name}: the check names no neuron-prepare command:\n${checked}")
    continue()
  endif()
  set(command "${CMAKE_MATCH_1}")
  set(prepared "${CMAKE_MATCH_2}")
  separate_arguments(arguments UNIX_COMMAND "${command}")
  list(POP_FRONT arguments)
  execute_process(COMMAND ${EMULATOR} "${PREPARE}" ${arguments} WORKING_DIRECTORY "${run}"
                  OUTPUT_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${run}/${prepared}")
    list(APPEND faults "${name}: ${command} failed (status ${status}):\n${said}")
    continue()
  endif()
  string(REGEX MATCH "Radku s daty: ([0-9]+)" rows "${said}")
  set(rows ${CMAKE_MATCH_1})

  # Line 1 names the prepared file; the other settings stay.
  file(STRINGS "${run}/setup_Kalvorin.txt" setup)
  list(POP_FRONT setup)
  list(PREPEND setup "${prepared}")
  list(JOIN setup "\n" setup)
  file(WRITE "${run}/setup_Kalvorin.txt" "${setup}\n")

  execute_process(COMMAND ${EMULATOR} "${CHECK}" WORKING_DIRECTORY "${run}"
                  OUTPUT_VARIABLE checked RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND faults "${name}: neuron-check on ${prepared} (status ${status}):\n${checked}")
  endif()
  execute_process(COMMAND ${EMULATOR} "${NEURON}" WORKING_DIRECTORY "${run}"
                  OUTPUT_VARIABLE trained RESULT_VARIABLE status)
  string(REGEX REPLACE "\\.txt$" "_vystup.txt" echo_name "${prepared}")
  set(echoed -1)
  if(EXISTS "${run}/${echo_name}")
    file(STRINGS "${run}/${echo_name}" echo)
    list(LENGTH echo echoed)
  endif()
  if(NOT status EQUAL 0 OR NOT echoed EQUAL rows OR trained MATCHES "Zahozeno")
    list(APPEND faults "${name}: neuron on ${prepared} (status ${status}, ${echoed} rows echoed "
                       "of ${rows}):\n${trained}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
