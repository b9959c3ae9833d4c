// File names as the programs hold them, in UTF-8, and as the standard
// library's filesystem calls take them: one conversion each way, so that a
// folder made, a status asked, a rename and the C library's fopen of one
// name all mean one file.
#ifndef NEURON_FILE_PATH_H
#define NEURON_FILE_PATH_H

#include <filesystem>
#include <string>

// The path of the file named jmeno, a name in UTF-8 as a setup file saved
// as UTF-8 and the command line give it, and as fopen, std::rename and
// std::remove take it (on Windows through the programs' UTF-8 code page).
// On Windows the name in the system's wide characters, each byte sequence
// that is no UTF-8 as U+FFFD, as the system reads such a narrow name; a
// name the system cannot take at all, an empty path, which names no file.
// Elsewhere the bytes as they are. Without memory, bad_alloc.
std::filesystem::path cesta_souboru(const std::string& jmeno);

// The name of the path p in UTF-8, as fopen takes it and as the programs
// print it. On Windows a wide character that stands for none (half of a
// surrogate pair) as U+FFFD, as the system gives such a name to a narrow
// call; elsewhere the bytes as they are. Without memory, bad_alloc.
std::string jmeno_cesty(const std::filesystem::path& p);

#endif
