# neuron-check's hint followed as printed: in each case's folder (a case of
# neuron-check, or an export of neuron-prepare's cases with a setup file
# that names it) the neuron-prepare command that the check names is run as
# it stands, the file it writes named on the setup file's line 1, and then
# neuron-check must find nothing to warn of (after neuron-scale, where it
# names that) and neuron must load every row the preparation wrote.
#
#   cmake -DCHECK=<neuron-check> -DPREPARE=<neuron-prepare> -DSCALE=<neuron-scale>
#         -DNEURON=<neuron>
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
  list(FILTER inputs EXCLUDE REGEX "/(expected|args)$")
  file(COPY ${inputs} DESTINATION "${run}")
  # An export of neuron-prepare's cases, whose last argument names it: a
  # setup file that names the export, as a learner starts.
  if(NOT EXISTS "${run}/setup_Kalvorin.txt" AND EXISTS "${case}/args")
    file(STRINGS "${case}/args" arguments)
    list(GET arguments -1 export)
    file(WRITE "${run}/setup_Kalvorin.txt" "${export}\n0\n0.1\n0\n1000\n")
  endif()

  execute_process(COMMAND ${EMULATOR} "${CHECK}" WORKING_DIRECTORY "${run}"
                  OUTPUT_VARIABLE checked)
  if(NOT checked MATCHES "(Pripravi ho|Nebo ho pripravi) (neuron-prepare [^\n]*): zapise ([^ \n]+), to jmenujte")
    list(APPEND faults "${name}: the check names no neuron-prepare command:\n${checked}")
    continue()
  endif()
  set(command "${CMAKE_MATCH_2}")
  set(prepared "${CMAKE_MATCH_3}")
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
  # Inputs of very different scales: the scaling named, followed too, and
  # its file on line 1.
  if(status EQUAL 2 AND checked MATCHES "neuron-scale ([^ \n]+) zapise ([^ \n,]+), to jmenujte")
    set(scaled "${CMAKE_MATCH_2}")
    execute_process(COMMAND ${EMULATOR} "${SCALE}" "${CMAKE_MATCH_1}" WORKING_DIRECTORY "${run}"
                    OUTPUT_VARIABLE said RESULT_VARIABLE status)
    file(STRINGS "${run}/setup_Kalvorin.txt" setup)
    list(POP_FRONT setup)
    list(PREPEND setup "${scaled}")
    list(JOIN setup "\n" setup)
    file(WRITE "${run}/setup_Kalvorin.txt" "${setup}\n")
    set(prepared "${scaled}")
    execute_process(COMMAND ${EMULATOR} "${CHECK}" WORKING_DIRECTORY "${run}"
                    OUTPUT_VARIABLE checked RESULT_VARIABLE status)
  endif()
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
