# Installs the build into a fresh prefix and runs the installed program on
# an example in a folder of its own.
#   cmake -DBUILD=<build folder> -DBIN_DIR=<folder> -DPROGRAM=<file name>
#         -DEXAMPLE=<folder> -DWORK=<folder> [-DEXTRA=<files>]
#         [-DEMULATOR=<command>] -P check_install.cmake
# EXTRA lists further files that must be installed, relative to the prefix.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(installed "${WORK}/prefix/${BIN_DIR}/${PROGRAM}")
foreach(f IN ITEMS "${BIN_DIR}/${PROGRAM}" LISTS EXTRA)
  if(NOT EXISTS "${WORK}/prefix/${f}")
    message(FATAL_ERROR "${f} was not installed")
  endif()
endforeach()
file(COPY "${EXAMPLE}/" DESTINATION "${WORK}/run")
execute_process(COMMAND ${EMULATOR} "${installed}" WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_QUIET RESULT_VARIABLE status)
file(GLOB results "${WORK}/run/*_vysledek_Kalvorin.txt")
if(NOT status EQUAL 0 OR NOT results)
  message(FATAL_ERROR "the installed program did not complete a run (status ${status})")
endif()
