# Runs one golden case against the built program and compares byte for byte.
#
#   cmake -DNEURON=<program> -DINPUT=<folder> -DEXPECTED=<folder> -DWORK=<folder>
#         -P run_case.cmake
#
# Everything in INPUT except a folder named "expected" and a file named
# "args" is copied into a fresh WORK/run, where the program runs with the
# arguments that "args" lists, one a line (in UTF-8, blanks and all), or
# with none. EXPECTED holds
#   status  the exit status,
#   stdout  the console output (standard error must stay empty), where
#           @SLOZKA@ stands for the absolute folder the program ran in,
#   files/  every file the run creates or changes, as it must read.
# Files of INPUT that EXPECTED/files does not name must come out unchanged,
# and the run must create no other file, nor any folder.
#
# With NEURON_UPDATE_GOLDEN=1 in the environment (scripts/update_golden),
# the case is not compared but rewritten: EXPECTED takes the run's status,
# console output and files, as the run left them. Standard error must still
# stay empty, and the inputs unchanged.
#
# With -DMEMCHECK=<valgrind> the program runs under valgrind's memcheck,
# which must find no invalid access and no lost memory. With
# -DEMULATOR=<command> it runs under that command (Wine for a Windows
# build), and -DIGNORE_EOL=ON compares what it writes line end aside, as a
# Windows program writes CR LF; its pages (*.html) are still compared byte
# for byte.

cmake_minimum_required(VERSION 3.20)

foreach(var NEURON INPUT EXPECTED WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_case.cmake needs -D${var}=...")
  endif()
endforeach()

set(run "${WORK}/run")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${run}")

file(GLOB entries RELATIVE "${INPUT}" "${INPUT}/*" "${INPUT}/.*")
set(inputs "")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "expected" OR entry STREQUAL "args")
    continue()
  endif()
  file(COPY "${INPUT}/${entry}" DESTINATION "${run}")
  if(IS_DIRECTORY "${INPUT}/${entry}" AND NOT IS_SYMLINK "${INPUT}/${entry}")
    file(GLOB_RECURSE nested RELATIVE "${INPUT}" LIST_DIRECTORIES false "${INPUT}/${entry}/*")
    list(APPEND inputs ${nested})
  else()
    list(APPEND inputs "${entry}")
  endif()
endforeach()

set(arguments "")
if(EXISTS "${INPUT}/args")
  file(STRINGS "${INPUT}/args" arguments ENCODING UTF-8)
endif()
set(command ${EMULATOR} "${NEURON}" ${arguments})
if(DEFINED MEMCHECK)
  set(command "${MEMCHECK}" -q --error-exitcode=99 --leak-check=full
      --errors-for-leak-kinds=definite,indirect --log-file=${WORK}/memcheck.log "${NEURON}"
      ${arguments})
endif()
execute_process(COMMAND ${command}
  WORKING_DIRECTORY "${run}"
  OUTPUT_FILE "${WORK}/stdout"
  ERROR_FILE "${WORK}/stderr"
  RESULT_VARIABLE status)

# The run's console output with the folder it ran in as @SLOZKA@: the real
# path, and for Wine on drive Z: with backslashes.
function(stdout_with_folder out)
  file(REAL_PATH "${run}" real_run)
  file(READ "${WORK}/stdout" got)
  foreach(folder IN ITEMS "${real_run}" "${run}")
    string(REPLACE "/" "\\" windows_folder "Z:${folder}")
    string(REPLACE "${windows_folder}" "@SLOZKA@" got "${got}")
    string(REPLACE "${folder}" "@SLOZKA@" got "${got}")
  endforeach()
  set(${out} "${got}" PARENT_SCOPE)
endfunction()

set(faults "")
if("$ENV{NEURON_UPDATE_GOLDEN}" STREQUAL "1" AND NOT DEFINED MEMCHECK AND NOT DEFINED EMULATOR)
  include("${CMAKE_CURRENT_LIST_DIR}/update_case.cmake")
  return()
endif()
file(READ "${EXPECTED}/status" expected_status)
string(STRIP "${expected_status}" expected_status)
if(NOT status STREQUAL expected_status)
  list(APPEND faults "exit status ${status}, expected ${expected_status}")
endif()

set(compare "${CMAKE_COMMAND}" -E compare_files)
if(IGNORE_EOL)
  list(APPEND compare --ignore-eol)
endif()
set(expected_stdout "${EXPECTED}/stdout")
set(got_stdout "${WORK}/stdout")
file(READ "${expected_stdout}" want)
string(FIND "${want}" "@SLOZKA@" placeholder)
if(NOT placeholder EQUAL -1)
  stdout_with_folder(got)
  set(got_stdout "${WORK}/stdout.folder")
  file(WRITE "${got_stdout}" "${got}")
endif()
execute_process(COMMAND ${compare} "${got_stdout}" "${expected_stdout}"
  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
if(differs)
  file(READ "${got_stdout}" got)
  list(APPEND faults "standard output differs:\n--- got ---\n${got}--- expected ---\n${want}---")
endif()

file(SIZE "${WORK}/stderr" stderr_size)
if(NOT stderr_size EQUAL 0)
  file(READ "${WORK}/stderr" got)
  list(APPEND faults "standard error is not empty:\n${got}")
endif()

set(wanted "")
if(IS_DIRECTORY "${EXPECTED}/files")
  file(GLOB_RECURSE wanted RELATIVE "${EXPECTED}/files" LIST_DIRECTORIES false "${EXPECTED}/files/*")
endif()
file(GLOB_RECURSE produced RELATIVE "${run}" LIST_DIRECTORIES false "${run}/*")

foreach(f IN LISTS produced)
  if(IS_SYMLINK "${run}/${f}")
    continue()
  endif()
  if(f IN_LIST wanted)
    set(reference "${EXPECTED}/files/${f}")
  elseif(f IN_LIST inputs)
    set(reference "${INPUT}/${f}")
  else()
    list(APPEND faults "unexpected file ${f}")
    continue()
  endif()
  # Inputs are compared byte for byte: the program must leave them alone;
  # and so are the report's pages, which every system writes byte for
  # byte, the same page on Windows as on Linux.
  if(f IN_LIST wanted AND NOT f MATCHES "\\.html$")
    set(how ${compare})
  else()
    set(how "${CMAKE_COMMAND}" -E compare_files)
  endif()
  execute_process(COMMAND ${how} "${run}/${f}" "${reference}"
    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(differs)
    list(APPEND faults "file ${f} differs from ${reference}")
  endif()
endforeach()
foreach(f IN LISTS wanted)
  if(NOT f IN_LIST produced)
    list(APPEND faults "missing file ${f}")
  endif()
endforeach()
# Nor any folder, empty or not, that neither INPUT nor EXPECTED/files has.
file(GLOB_RECURSE entries RELATIVE "${run}" LIST_DIRECTORIES true "${run}/*")
foreach(d IN LISTS entries)
  if(IS_DIRECTORY "${run}/${d}" AND NOT IS_SYMLINK "${run}/${d}" AND
     NOT IS_DIRECTORY "${INPUT}/${d}" AND NOT IS_DIRECTORY "${EXPECTED}/files/${d}")
    list(APPEND faults "unexpected folder ${d}")
  endif()
endforeach()

if(faults AND DEFINED MEMCHECK AND EXISTS "${WORK}/memcheck.log")
  file(READ "${WORK}/memcheck.log" log)
  list(APPEND faults "memcheck says:\n${log}")
endif()

if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
