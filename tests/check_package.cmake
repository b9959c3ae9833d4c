# Builds the package of a build with CPack, unpacks it into a fresh folder
# as a user would, checks what it holds, and runs the packaged program on
# the packaged AND example in a folder of its own, as the golden case
# EXPECTED says, then each packaged companion on that run.
#   cmake -DBUILD=<build folder> -DGENERATOR=DEB|ZIP -DVERSION=<version>
#         -DEXPECTED=<folder> -DWORK=<folder> -DLICENSE=<file>
#         [-DLINTIAN=<lintian> [-DHARDENING_HINTS=<regex>]]
#         [-DEMULATOR=<command>] [-DIGNORE_EOL=ON] -P check_package.cmake
# LICENSE is the project's licence, which the package must carry. With
# LINTIAN the Debian package must give lintian no error and no warning, and
# none of the hints that HARDENING_HINTS matches, which tell of a program
# without some of its hardening.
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
               "${root}/usr/bin/neuron-scale"
               "${root}/usr/bin/plot_learning_curve"
               "${root}/usr/bin/plot_decision_line")
  set(docs "${root}/usr/share/doc/neuron")
  set(contents "${docs}/copyright" "${docs}/changelog.gz"
               "${root}/usr/share/man/man1/neuron.1.gz" "${root}/usr/share/man/man1/neuron-apply.1.gz"
               "${root}/usr/share/man/man1/neuron-check.1.gz"
               "${root}/usr/share/man/man1/neuron-report.1.gz"
               "${root}/usr/share/man/man1/neuron-scale.1.gz"
               "${root}/usr/share/man/man1/neuron-prepare.1.gz")
  set(prepare "${root}/usr/bin/neuron-prepare")
else()
  file(GLOB package "${WORK}/out/neuron-${VERSION}-win64.zip")
  set(unpack unzip -q "${package}" -d "${root}")
  set(programs "${root}/neuron-${VERSION}-win64/neuron.exe"
               "${root}/neuron-${VERSION}-win64/neuron-apply.exe"
               "${root}/neuron-${VERSION}-win64/neuron-check.exe"
               "${root}/neuron-${VERSION}-win64/neuron-report.exe"
               "${root}/neuron-${VERSION}-win64/neuron-scale.exe")
  set(prepare "${root}/neuron-${VERSION}-win64/neuron-prepare.exe")
  set(docs "${root}/neuron-${VERSION}-win64")
  set(contents "${docs}/QUICKSTART.txt" "${docs}/LICENSE.txt" "${docs}/README.html"
               "${docs}/docs/guide_en.html" "${docs}/docs/navod_cs.html")
endif()
if(NOT package)
  file(GLOB made "${WORK}/out/*")
  message(FATAL_ERROR "no package named for version ${VERSION}; cpack made: ${made}")
endif()
execute_process(COMMAND ${unpack} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not unpack ${package}")
endif()

list(APPEND contents ${programs} "${prepare}" "${docs}/README.md" "${docs}/docs/guide_en.md"
     "${docs}/docs/navod_cs.md")
foreach(example and or nand xor iris iris_petals breast_cancer)
  list(APPEND contents "${docs}/examples/${example}/setup_Kalvorin.txt")
endforeach()
foreach(f IN LISTS contents)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "the package lacks ${f}")
  endif()
endforeach()

# What the packaged documents show and link to is in the package: every
# picture and every file or folder a link of theirs names, relative to the
# document, in the Markdown documents and in the web pages made of them.
# Links to elsewhere (with a scheme, or to a place on the same page) are
# not followed.
file(GLOB_RECURSE documents "${docs}/*.md" "${docs}/*.html")
set(pictures 0)
foreach(document IN LISTS documents)
  file(READ "${document}" text)
  get_filename_component(folder "${document}" DIRECTORY)
  if(document MATCHES "\\.md$")
    set(picture "^!")
    string(REGEX MATCHALL "!?\\[[^]]*\\]\\([^)]*\\)" references "${text}")
    list(TRANSFORM references REPLACE "^!?\\[[^]]*\\]\\(([^)#]*)[^)]*\\)$" "\\1"
         OUTPUT_VARIABLE targets)
  else()
    set(picture "^src=")
    string(REGEX MATCHALL "(src|href)=\"[^\"]*\"" references "${text}")
    list(TRANSFORM references REPLACE "^[a-z]+=\"([^\"#]*)[^\"]*\"$" "\\1"
         OUTPUT_VARIABLE targets)
  endif()
  foreach(reference target IN ZIP_LISTS references targets)
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()
    endif()
    if(NOT EXISTS "${folder}/${target}")
      file(RELATIVE_PATH name "${docs}" "${document}")
      message(FATAL_ERROR "${name} in the package shows or links to ${target}, which the package lacks")
    endif()
    if(reference MATCHES "${picture}")
      math(EXPR pictures "${pictures} + 1")
    endif()
  endforeach()
endforeach()
if(pictures EQUAL 0)
  message(FATAL_ERROR "no packaged document shows a picture: are the documents packaged?")
endif()

# A text file for Notepad: every line ends in CR LF. CMake reads CR LF as
# LF, so the bytes are read, as hex pairs each followed by a blank.
function(check_crlf file)
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REPLACE "0d 0a " "" rest "${bytes}")
  if(rest MATCHES "(^| )0[ad] " OR NOT bytes MATCHES "0d 0a $")
    file(RELATIVE_PATH name "${docs}" "${file}")
    message(FATAL_ERROR "${name} in the package has not CR LF line ends")
  endif()
endfunction()

# A file compressed as Debian wants it: gzip's deflate, neither a name nor a
# time in the header, and the best compression (gzip -9n).
function(check_gzipped file)
  file(READ "${file}" header LIMIT 9 HEX)
  if(NOT header STREQUAL "1f8b08000000000002")
    message(FATAL_ERROR "${file} in the package is not compressed with gzip -9n (header ${header})")
  endif()
endfunction()

if(GENERATOR STREQUAL "DEB")
  execute_process(COMMAND dpkg-deb -f "${package}" Version Depends Recommends
    OUTPUT_VARIABLE fields RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT fields MATCHES "Version: ${VERSION}\n"
     OR NOT fields MATCHES "Depends: [^\n]*libc6" OR NOT fields MATCHES "Recommends: [^\n]*gnuplot")
    message(FATAL_ERROR "the package declares:\n${fields}")
  endif()

  # Every program has its manual page, and every compressed file is
  # compressed alike.
  file(GLOB installed_programs RELATIVE "${root}/usr/bin" "${root}/usr/bin/*")
  foreach(program IN LISTS installed_programs)
    if(NOT EXISTS "${root}/usr/share/man/man1/${program}.1.gz")
      message(FATAL_ERROR "the package holds ${program} without its manual page ${program}.1.gz")
    endif()
  endforeach()
  file(GLOB_RECURSE compressed "${root}/*.gz")
  foreach(file IN LISTS compressed)
    check_gzipped("${file}")
  endforeach()

  # The changelog names this version in its latest entry, and the
  # copyright file holds the licence from its copyright line on, line for
  # line.
  execute_process(COMMAND gzip -dc "${docs}/changelog.gz"
    OUTPUT_VARIABLE changelog RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT changelog MATCHES "^neuron \\(${VERSION}\\) ")
    string(REGEX REPLACE "\n.*" "" changelog "${changelog}")
    message(FATAL_ERROR "the latest entry of the packaged changelog is not ${VERSION}: ${changelog}")
  endif()
  file(READ "${docs}/copyright" copyright)
  file(STRINGS "${LICENSE}" license_lines)
  set(holder "")
  foreach(line IN LISTS license_lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
      set(holder "${CMAKE_MATCH_1}")
      set(line "Copyright: ${holder}")
    elseif(holder STREQUAL "" OR line STREQUAL "")
      continue()
    else()
      set(line " ${line}")
    endif()
    string(FIND "${copyright}" "\n${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the packaged copyright file lacks the licence's line \"${line}\"")
    endif()
  endforeach()
  if(holder STREQUAL "")
    message(FATAL_ERROR "${LICENSE} has no line \"Copyright (c) ...\"")
  endif()

  if(LINTIAN)
    execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${package}"
      OUTPUT_VARIABLE tags ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "lintian finds fault with the package (status ${status}):\n${tags}${errors}")
    endif()
    if(HARDENING_HINTS AND tags MATCHES "${HARDENING_HINTS}")
      message(FATAL_ERROR "lintian finds programs of the package without their hardening:\n${tags}")
    endif()
  endif()
else()
  # At the top, for Notepad, the quick start and the licence, which is the
  # project's, line for line. Every Markdown document has its web page
  # beside it, for the browser.
  check_crlf("${docs}/examples/and/and.txt")
  check_crlf("${docs}/QUICKSTART.txt")
  check_crlf("${docs}/LICENSE.txt")
  file(READ "${docs}/LICENSE.txt" packaged)
  file(READ "${LICENSE}" license)
  if(NOT packaged STREQUAL license)
    message(FATAL_ERROR "LICENSE.txt in the package is not the project's LICENSE")
  endif()
  file(GLOB_RECURSE markdown RELATIVE "${docs}" "${docs}/*.md")
  foreach(document IN LISTS markdown)
    string(REGEX REPLACE "\\.md$" ".html" page "${document}")
    if(NOT EXISTS "${docs}/${page}")
      message(FATAL_ERROR "the package holds ${document} without its web page ${page}")
    endif()
    check_crlf("${docs}/${page}")
  endforeach()
  # The programs and the places the quick start names are in the package
  # (paths from an example's folder, ..\..\, aside).
  file(READ "${docs}/QUICKSTART.txt" quick_start)
  string(REGEX MATCHALL "[a-z-]+\\.exe|[a-z_]+\\\\[a-z_.\\]*[a-z_.]" named "${quick_start}")
  if(NOT named)
    message(FATAL_ERROR "QUICKSTART.txt in the package names no program")
  endif()
  foreach(name IN LISTS named)
    string(REPLACE "\\" "/" path "${name}")
    if(NOT EXISTS "${docs}/${path}")
      message(FATAL_ERROR "QUICKSTART.txt in the package names ${name}, which the package lacks")
    endif()
  endforeach()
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
list(GET programs 4 SCALE)
execute_process(COMMAND ${EMULATOR} "${REPORT}" WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/run/and_zprava.html")
  message(FATAL_ERROR "the packaged neuron-report did not report the run (status ${status}):\n${report}")
endif()
execute_process(COMMAND ${EMULATOR} "${SCALE}" and.txt WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT report MATCHES "sloupec 2: prumer 0.5, smerodatna odchylka 0.5"
   OR NOT EXISTS "${WORK}/run/and_skalovano.txt")
  message(FATAL_ERROR "the packaged neuron-scale did not scale the example (status ${status}):\n${report}")
endif()
file(WRITE "${WORK}/run/tabulka.csv" "a;b;trida\n0,5;1;ano\n1,5;0;ne\n")
execute_process(COMMAND ${EMULATOR} "${prepare}" tabulka.csv WORKING_DIRECTORY "${WORK}/run"
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
set(prepared "")
if(EXISTS "${WORK}/run/tabulka_pripraveno.txt")
  file(READ "${WORK}/run/tabulka_pripraveno.txt" prepared)
endif()
string(REPLACE "\r\n" "\n" prepared "${prepared}")
if(NOT status EQUAL 0 OR NOT prepared STREQUAL "0.5\t1\t0\n1.5\t0\t1\n")
  message(FATAL_ERROR "the packaged neuron-prepare did not prepare a table (status ${status}):\n${report}")
endif()

# The .zip's command prompt runs the programs by name, as the guides and the
# hints print them, also on a data file named with diacritics (which Wine
# maps to its Linux name in the locale's character set, UTF-8 here), and the
# guide's own Windows steps; its documents speak of nothing the .zip lacks.
if(GENERATOR STREQUAL "ZIP")
  if(NOT EXISTS "${docs}/neuron-prompt.cmd")
    message(FATAL_ERROR "the package holds no neuron-prompt.cmd")
  endif()
  # <command> typed into the prompt that neuron-prompt.cmd opens in <folder>
  # of the package; what the console shows, into <out>. One command a
  # prompt: Wine's prompt reads its input a block at a time.
  function(run_in_prompt folder command out)
    file(WRITE "${WORK}/prompt_input.txt" "${command}\r\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${EMULATOR} cmd /c
                            neuron-prompt.cmd ${folder}
      WORKING_DIRECTORY "${docs}"
      INPUT_FILE "${WORK}/prompt_input.txt"
      OUTPUT_VARIABLE console ERROR_VARIABLE console RESULT_VARIABLE status)
    set(${out} "(status ${status}):\n${console}" PARENT_SCOPE)
  endfunction()
  file(COPY "${docs}/examples/and/" DESTINATION "${docs}/zkouska/and")
  file(WRITE "${docs}/zkouska/vino/víno.txt" "0 0 0\n0 1 0\n1 0 0\n1 1 1\n")
  file(WRITE "${docs}/zkouska/vino/setup_Kalvorin.txt" "víno.txt\n0\n0.5\n0\n100\n")
  foreach(run IN ITEMS "and|neuron|and_vysledek_Kalvorin.txt"
                       "and|neuron-scale and.txt|and_skalovano.txt"
                       "vino|neuron|víno_vysledek_Kalvorin.txt")
    string(REPLACE "|" ";" run "${run}")
    list(GET run 0 folder)
    list(GET run 1 command)
    list(GET run 2 written)
    run_in_prompt(zkouska\\${folder} "${command}" out)
    if(NOT EXISTS "${docs}/zkouska/${folder}/${written}")
      message(FATAL_ERROR "in neuron-prompt.cmd, \"${command}\" in ${folder} wrote no ${written} ${out}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${docs}/zkouska")

  # The guide's Windows steps of section 10 as it prints them: the copy of
  # the breast cancer example made from the .zip's folder, and in it the
  # setup file written with one echo a line, which the trainer then reads
  # (cmd's echo keeps the blank before ">>", which the trainer takes for a
  # comment). The AND patterns stand in for train.txt: Wine's findstr finds
  # nothing, so the guide's split of the rows cannot run here.
  file(READ "${docs}/docs/guide_en.md" guide)
  string(REPLACE "\r\n" "\n" guide "${guide}")
  if(NOT guide MATCHES "\n    (mkdir ([a-z_-]+))\n    (copy examples\\\\breast_cancer [a-z_-]+)\n")
    message(FATAL_ERROR "the packaged guide_en.md no longer copies the breast cancer example in cmd")
  endif()
  set(copy_steps "${CMAKE_MATCH_1};${CMAKE_MATCH_3}")
  set(copy "${CMAKE_MATCH_2}")
  if(NOT guide MATCHES "\n    (echo train\\.txt > setup_Kalvorin\\.txt\n(    echo [^\n]* >> setup_Kalvorin\\.txt\n)+)")
    message(FATAL_ERROR "the packaged guide_en.md no longer writes train.txt's setup file with echo")
  endif()
  string(REGEX REPLACE "\n$" "" setup_steps "${CMAKE_MATCH_1}")
  string(REPLACE "\n    " ";" setup_steps "${setup_steps}")
  foreach(command IN LISTS copy_steps)
    run_in_prompt(. "${command}" out)
  endforeach()
  foreach(file IN ITEMS breast_cancer.txt setup_Kalvorin.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            "${docs}/examples/breast_cancer/${file}" "${docs}/${copy}/${file}"
      RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "in neuron-prompt.cmd, the guide's \"${copy_steps}\" did not copy "
                          "the example's ${file} into ${copy} ${out}")
    endif()
  endforeach()
  file(READ "${docs}/examples/and/and.txt" patterns)
  file(WRITE "${docs}/${copy}/train.txt" "${patterns}")
  foreach(command IN LISTS setup_steps ITEMS neuron)
    run_in_prompt(${copy} "${command}" out)
  endforeach()
  file(READ "${docs}/${copy}/setup_Kalvorin.txt" setup)
  string(REGEX REPLACE "[ \r]*\n" "\n" setup "${setup}")
  if(NOT setup STREQUAL "train.txt\n0\n0.1\n0\n1000\n"
     OR NOT EXISTS "${docs}/${copy}/train_vysledek_Kalvorin.txt")
    message(FATAL_ERROR "in neuron-prompt.cmd, the guide's echo lines wrote the setup file\n${setup}"
                        "and neuron after them ${out}")
  endif()
  file(REMOVE_RECURSE "${docs}/${copy}")

  # The README, the guides and the examples' pages speak of nothing the .zip
  # lacks: the plot tools, the build, the manual pages, Linux's paths and
  # browser command. Every command in their code blocks runs as printed in
  # the prompt of neuron-prompt.cmd: each command of a line (between &&, ||,
  # & and |) begins with a program of the .zip, by name or by its path with
  # backslashes (..\..\neuron.exe), or with one of cmd's own commands, findstr
  # or notepad; and holds no "#", which cmd passes on as an argument, and no
  # path with a slash, which cmd's own commands take for a switch. A line
  # is taken for no command when it begins with a blank, a digit, a sign, a
  # capital or "..." (what a program prints, a data or a result file), with
  # nan or inf (a result file's sum), with a file name ending in .txt (a
  # setup file's first line) or with "<words> =" (a formula).
  set(zip_programs "neuron|neuron-check|neuron-apply|neuron-report|neuron-scale|neuron-prepare")
  set(cmd_commands "cd|copy|del|dir|echo|for|md|mkdir|more|rem|ren|set|start|type|findstr|notepad")
  string(ASCII 2 semicolon)
  string(ASCII 3 open)
  string(ASCII 4 close)
  file(GLOB pages "${docs}/README.html" "${docs}/docs/*.html" "${docs}/examples/*/README.html")
  set(faults "")
  foreach(page IN LISTS pages)
    file(RELATIVE_PATH name "${docs}" "${page}")
    file(READ "${page}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open}" text "${text}")
    string(REPLACE "]" "${close}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(in_code OFF)
    foreach(line IN LISTS lines)
      if(line MATCHES "^<pre><code>(.*)$")
        set(in_code ON)
        set(line "${CMAKE_MATCH_1}")
      elseif(line STREQUAL "</code></pre>")
        set(in_code OFF)
      endif()
      set(fault "")
      if(line MATCHES "tools/|cmake|ctest|linux -->|<code>man |/usr/|xdg-open")
        set(fault "speaks of ${CMAKE_MATCH_0}")
      elseif(in_code AND NOT line MATCHES "^([ 0-9A-Z+-]|\\.\\.\\.|(nan|inf)( |$)|[^ ]+\\.txt( |$)|[a-z ]+ = )")
        string(REPLACE "&lt${semicolon}" "<" line "${line}")
        string(REPLACE "&gt${semicolon}" ">" line "${line}")
        string(REPLACE "&quot${semicolon}" "\"" line "${line}")
        string(REPLACE "&amp${semicolon}" "&" line "${line}")
        string(REGEX MATCHALL "[^&|]+" commands "${line}")
        foreach(command IN LISTS commands)
          string(REGEX REPLACE "^[ @(]+" "" command "${command}")
          if(NOT command MATCHES "^((\\.\\.\\\\)*(${zip_programs})(\\.exe)?|${cmd_commands})( |$)"
             OR command MATCHES "#|[^ ]/")
            set(fault "prints a command cmd.exe cannot run")
          endif()
        endforeach()
      endif()
      if(NOT fault STREQUAL "")
        string(REPLACE "${semicolon}" ";" line "${line}")
        string(REPLACE "${open}" "[" line "${line}")
        string(REPLACE "${close}" "]" line "${line}")
        string(APPEND faults "\n${name} ${fault}:\n    ${line}")
      endif()
    endforeach()
  endforeach()
  if(NOT faults STREQUAL "")
    message(FATAL_ERROR "the package's documents print what its prompt cannot run:${faults}")
  endif()
endif()

# The plot tools as the docs call them once installed: by name, on the
# PATH, on the run just made; without gnuplot they say it is missing.
if(GENERATOR STREQUAL "DEB")
  find_program(GNUPLOT gnuplot)
  set(ENV{PATH} "${root}/usr/bin:$ENV{PATH}")
  foreach(tool IN ITEMS "plot_learning_curve;and_vysledek_Kalvorin.txt;and_vysledek_Kalvorin.png"
                        "plot_decision_line;and_vysledek_Kalvorin.txt;and.txt;and_cara.png")
    list(POP_BACK tool picture)
    list(GET tool 0 name)
    execute_process(COMMAND ${tool} WORKING_DIRECTORY "${WORK}/run"
      OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(GNUPLOT AND (NOT status EQUAL 0 OR NOT EXISTS "${WORK}/run/${picture}"))
      message(FATAL_ERROR "the packaged ${name} did not draw ${picture} (status ${status}):\n${out}")
    elseif(NOT GNUPLOT AND NOT status EQUAL 3)
      message(FATAL_ERROR "the packaged ${name} without gnuplot ended with status ${status}:\n${out}")
    endif()
  endforeach()
endif()
