# Included by run_case.cmake in its update mode, after the program has run:
# rewrites EXPECTED from the run in WORK/run. The variables are
# run_case.cmake's.

file(SIZE "${WORK}/stderr" stderr_size)
if(NOT stderr_size EQUAL 0)
  file(READ "${WORK}/stderr" got)
  message(FATAL_ERROR "standard error is not empty, nothing rewritten:\n${got}")
endif()

file(WRITE "${EXPECTED}/status" "${status}\n")
# The folder the program ran in stands as @SLOZKA@, as the comparison reads it.
stdout_with_folder(got)
file(WRITE "${EXPECTED}/stdout" "${got}")

# Every file the run created or changed. An input may change only where
# the case already says it does (an old output replaced); any other input
# changed is a fault of the program, which the update does not take for
# the truth.
set(wanted "")
if(IS_DIRECTORY "${EXPECTED}/files")
  file(GLOB_RECURSE wanted RELATIVE "${EXPECTED}/files" LIST_DIRECTORIES false "${EXPECTED}/files/*")
endif()
set(written "")
file(GLOB_RECURSE produced RELATIVE "${run}" LIST_DIRECTORIES false "${run}/*")
foreach(f IN LISTS produced)
  if(IS_SYMLINK "${run}/${f}")
    continue()
  endif()
  if(f IN_LIST inputs AND NOT f IN_LIST wanted)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${run}/${f}" "${INPUT}/${f}"
      RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
    if(differs)
      message(FATAL_ERROR "the run changed its input ${f}; the case stays as it was")
    endif()
    continue()
  endif()
  list(APPEND written "${f}")
endforeach()
file(REMOVE_RECURSE "${EXPECTED}/files")
foreach(f IN LISTS written)
  get_filename_component(folder "${EXPECTED}/files/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${run}/${f}" "${EXPECTED}/files/${f}")
endforeach()
