# What `cmake --install` puts where, and the packages that CPack makes of
# it: a Debian package on Linux, a .zip from the Windows build.
#   cpack --config <build>/CPackConfig.cmake
include(GNUInstallDirs)

# Windows users get one folder with the programs at the top and the text
# files beside them; Linux gets the usual tree under the prefix.
if(WIN32)
  set(NEURON_BIN_DIR .)
  set(NEURON_DOC_DIR .)
else()
  set(NEURON_BIN_DIR ${CMAKE_INSTALL_BINDIR})
  set(NEURON_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
endif()

# Installs the text file <source>/<file> under <destination>/<file>; for
# Windows with CR LF line ends, so that Notepad shows its lines, and a
# Markdown document also as a web page beside it (<name>.html), which a
# double click opens in the browser. What a document says of the Linux
# package or of a source tree alone stands between "<!-- linux -->" and
# "<!-- /linux -->" and is left out for Windows, so that it speaks of what
# the .zip holds and every command it prints runs in the prompt that
# neuron-prompt.cmd opens. A step whose Linux form stands in such a block
# gives its Windows form beside it, unmarked and said to be Windows', so
# that the source tree and the Linux install show both forms; a command that
# runs alike in sh and in cmd (echo ... >> setup_Kalvorin.txt) is printed
# once, for both. NEURON_PAGES gathers the pages.
set(NEURON_PAGES "")
function(neuron_install_text source file destination)
  get_filename_component(subdir ${file} DIRECTORY)
  set(path ${source}/${file})
  if(WIN32)
    file(READ ${path} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    while(TRUE)
      string(FIND "${text}" "<!-- linux -->" start)
      string(FIND "${text}" "<!-- /linux -->" end)
      if(start EQUAL -1 OR end LESS start)
        break()
      endif()
      string(SUBSTRING "${text}" 0 ${start} before)
      math(EXPR end "${end} + 15")
      string(SUBSTRING "${text}" ${end} -1 after)
      set(text "${before}${after}")
    endwhile()
    set(windows_text ${CMAKE_BINARY_DIR}/windows/${destination}/${file})
    file(WRITE ${windows_text} "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    set(path ${CMAKE_BINARY_DIR}/crlf/${destination}/${file})
    file(WRITE ${path} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/${file})
    if(file MATCHES "^(.*)\\.md$")
      set(page ${CMAKE_BINARY_DIR}/html/${destination}/${CMAKE_MATCH_1}.html)
      set(language en)
      if(file MATCHES "_cs\\.md$")
        set(language cs)
      endif()
      add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${windows_text} -DOUTPUT=${page}
                -DLANGUAGE=${language} -DCRLF=ON
                -P ${PROJECT_SOURCE_DIR}/cmake/markdown_to_html.cmake
        DEPENDS ${windows_text} ${PROJECT_SOURCE_DIR}/cmake/markdown_to_html.cmake
        VERBATIM)
      install(FILES ${page} DESTINATION ${destination}/${subdir})
      set(NEURON_PAGES ${NEURON_PAGES} ${page} PARENT_SCOPE)
    endif()
  endif()
  install(FILES ${path} DESTINATION ${destination}/${subdir})
endfunction()

install(TARGETS neuron neuron-apply neuron-check neuron-report neuron-scale neuron-prepare RUNTIME DESTINATION ${NEURON_BIN_DIR})

neuron_install_text(${PROJECT_SOURCE_DIR} README.md ${NEURON_DOC_DIR})
neuron_install_text(${PROJECT_SOURCE_DIR} docs/guide_en.md ${NEURON_DOC_DIR})
neuron_install_text(${PROJECT_SOURCE_DIR} docs/navod_cs.md ${NEURON_DOC_DIR})
# Every picture of docs/, so that each one the README, the guides and the
# examples' READMEs show is there beside them (the package test holds the
# packaged documents to that).
file(GLOB doc_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${doc_pictures} DESTINATION ${NEURON_DOC_DIR}/docs)
file(GLOB_RECURSE example_files RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/examples/*)
foreach(f IN LISTS example_files)
  neuron_install_text(${PROJECT_SOURCE_DIR} ${f} ${NEURON_DOC_DIR})
endforeach()

# At the top of the Windows folder: how to start a console program there,
# and the licence, both for Notepad.
if(WIN32)
  add_custom_target(neuron_pages ALL DEPENDS ${NEURON_PAGES})
  configure_file(packaging/QUICKSTART.txt.in ${CMAKE_BINARY_DIR}/QUICKSTART.txt
                 @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  # A command prompt with the programs on its PATH, so that the commands the
  # guides and the hints print run as printed.
  configure_file(packaging/neuron-prompt.cmd ${CMAKE_BINARY_DIR}/neuron-prompt.cmd
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/QUICKSTART.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
                ${CMAKE_BINARY_DIR}/neuron-prompt.cmd
          DESTINATION ${NEURON_DOC_DIR})
endif()

# Files installed compressed as Debian wants them: gzip's best compression,
# and neither the name nor a time in the header, so that the same file
# always gives the same bytes. Each <file> in the build folder gets a
# <file>.gz beside it.
if(NOT WIN32)
  find_program(NEURON_GZIP gzip REQUIRED)
endif()
set(NEURON_GZIPPED "")
function(neuron_gzip file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${NEURON_GZIP} -9nkf ${file}
    DEPENDS ${file}
    VERBATIM)
  set(NEURON_GZIPPED ${NEURON_GZIPPED} ${file}.gz PARENT_SCOPE)
endfunction()

# The manual pages carry the project's version; `man ./neuron.1` in the
# build folder shows one before it is installed. Windows has no man.
set(NEURON_MAN_PAGES neuron.1 neuron-apply.1 neuron-check.1 neuron-report.1 neuron-scale.1
    neuron-prepare.1
    plot_learning_curve.1 plot_decision_line.1)
foreach(page IN LISTS NEURON_MAN_PAGES)
  configure_file(docs/${page}.in ${CMAKE_BINARY_DIR}/${page} @ONLY)
  if(NOT WIN32)
    neuron_gzip(${CMAKE_BINARY_DIR}/${page})
    install(FILES ${CMAKE_BINARY_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# Debian's copyright file: LICENSE in Debian's machine-readable format (the
# licence's text indented by a blank, "." for an empty line), and the
# changelog beside it.
if(NOT WIN32)
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
  set(NEURON_LICENSE_TEXT "")
  foreach(line IN LISTS license_lines)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(NEURON_COPYRIGHT ${CMAKE_MATCH_1})
    elseif(DEFINED NEURON_COPYRIGHT)
      if(line STREQUAL "")
        set(line ".")
      endif()
      string(APPEND NEURON_LICENSE_TEXT " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "^ \\.\n|\n$" "" NEURON_LICENSE_TEXT "${NEURON_LICENSE_TEXT}")
  configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
  configure_file(packaging/changelog ${CMAKE_BINARY_DIR}/changelog COPYONLY)
  neuron_gzip(${CMAKE_BINARY_DIR}/changelog)
  install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION ${NEURON_DOC_DIR})
  add_custom_target(neuron_compressed ALL DEPENDS ${NEURON_GZIPPED})
endif()

# The plot tools are shell scripts around gnuplot, for Linux.
if(NOT WIN32)
  install(PROGRAMS tools/plot_learning_curve tools/plot_decision_line
          DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_PACKAGE_NAME neuron)
set(CPACK_PACKAGE_VENDOR "The neuron developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trains one artificial neuron on labelled patterns")
# Debian shows the description as it stands: lines of at most 80
# characters, an empty line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "neuron trains a threshold or sigmoid unit with the error-correction rule
on a text matrix of patterns named in its setup file, and writes the
matrix as it was read, the error sum of every pass and the final weights.

neuron-prepare makes a spreadsheet's CSV or text export into a data file,
neuron-check tells before a run how neuron will read the files,
neuron-apply applies the trained weights to a data file, neuron-report
writes one self-contained HTML page of a run, and plot_learning_curve and
plot_decision_line draw a run with gnuplot.")
set(CPACK_PACKAGE_CHECKSUM SHA256)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME neuron-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # Debian wants a mail address beside the name; the project has none to
  # give, and .invalid is the domain that is never anyone's.
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The neuron developers <neuron@neuron.invalid>")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  # The libraries the programs link come from dpkg-shlibdeps; gnuplot only
  # draws the plots.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnuplot-nox | gnuplot")
endif()
include(CPack)
