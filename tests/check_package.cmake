# Builds the package of a build with CPack, unpacks it into a fresh folder
# as a user would, and runs the packaged program on the packaged AND example
# in a folder of its own, as the golden case EXPECTED says.
#   cmake -DBUILD=<build folder> -DGENERATOR=DEB|ZIP -DVERSION=<version>
#         -DEXPECTED=<folder> -DWORK=<folder> [-DEMULATOR=<command>]
#         [-DIGNORE_EOL=ON] -P check_package.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
get_filename_component(cmake_dir "${CMAKE_COMMAND}" DIRECTORY)
find_program(CPACK cpack HINTS "${cmake_dir}" REQUIRED)
execute_process(COMMAND "${CPACK}" -G ${GENERATOR} --config "${BUILD}/CPackConfig.cmake"
                        -B "${WORK}/out"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()

set(root "${WORK}/root")
if(GENERATOR STREQUAL "DEB")
  file(GLOB package "${WORK}/out/neuron_${VERSION}_*.deb")
  set(unpack dpkg-deb -x "${package}" "${root}")
  set(programs "${root}/usr/bin/neuron" "${root}/usr/bin/neuron-apply"
               "${root}/usr/bin/neuron-check" "${root}/usr/bin/neuron-report"
               "${root}/usr/bin/plot_learning_curve"
               "${root}/usr/bin/plot_decision_line")
  set(docs "${root}/usr/share/doc/neuron")
  set(contents "${root}/usr/share/man/man1/neuron.1.gz" "${root}/usr/share/man/man1/neuron-apply.1.gz"
               "${root}/usr/share/man/man1/neuron-check.1.gz"
               "${root}/usr/share/man/man1/neuron-report.1.gz")
else()
  file(GLOB package "${WORK}/out/neuron-${VERSION}-win64.zip")
  set(unpack unzip -q "${package}" -d "${root}")
  set(programs "${root}/neuron-${VERSION}-win64/neuron.exe"
               "${root}/neuron-${VERSION}-win64/neuron-apply.exe"
               "${root}/neuron-${VERSION}-win64/neuron-check.exe"
               "${root}/neuron-${VERSION}-win64/neuron-report.exe")
  set(docs "${root}/neuron-${VERSION}-win64")
endif()
if(NOT package)
  file(GLOB made "${WORK}/out/*")
  message(FATAL_ERROR "no package named for version ${VERSION}; cpack made: ${made}")
endif()
execute_process(COMMAND ${unpack} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not unpack ${package}")
endif()

list(APPEND contents ${programs} "${docs}/README.md" "${docs}/docs/guide_en.md"
     "${docs}/docs/navod_cs.md")
foreach(example and or nand xor iris iris_petals breast_cancer)
  list(APPEND contents "${docs}/examples/${example}/setup_Kalvorin.txt")
endforeach()
foreach(f IN LISTS contents)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "the package lacks ${f}")
  endif()
endforeach()

if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-deb -f "${package}" Version Depends Recommends
    OUTPUT_VARIABLE fields RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT fields MATCHES "Version: ${VERSION}\n"
     OR NOT fields MATCHES "Depends: [^\n]*libc6" OR NOT fields MATCHES "Recommends: [^\n]*gnuplot")
    message(FATAL_ERROR "the package declares:\n${fields}")
  endif()
else()
  # Notepad wants CR LF: every line of the text files ends so.
  # The bytes as hex pairs, each followed by a blank.
  file(READ "${docs}/examples/and/and.txt" bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REPLACE "0d 0a " "" rest "${bytes}")
  if(rest MATCHES "(^| )0a " OR NOT bytes MATCHES "0d 0a $")
    message(FATAL_ERROR "examples/and/and.txt in the package has not CR LF line ends")
  endif()
endif()

list(GET programs 0 NEURON)
list(GET programs 1 APPLY)
list(GET programs 2 CHECK)
set(INPUT "${docs}/examples/and")
set(WORK "${WORK}/case")
include("${CMAKE_CURRENT_LIST_DIR}/run_case.cmake")

# The packaged companions on the run just made.
execute_process(COMMAND ${EMULATOR} "${CHECK}" WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT report MATCHES "Bez varovani")
  message(FATAL_ERROR "the packaged neuron-check did not check the example (status ${status}):\n${report}")
endif()
execute_process(COMMAND ${EMULATOR} "${APPLY}" WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT report MATCHES "Soucet chyb: 0" OR NOT EXISTS "${WORK}/run/and_aplikace.txt")
  message(FATAL_ERROR "the packaged neuron-apply did not apply the trained neuron (status ${status}):\n${report}")
endif()
list(GET programs 3 REPORT)
execute_process(COMMAND ${EMULATOR} "${REPORT}" WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/run/and_zprava.html")
  message(FATAL_ERROR "the packaged neuron-report did not report the run (status ${status}):\n${report}")
endif()
