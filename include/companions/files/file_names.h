// The names of the files the companions write, and whether two names are
// one file.
#ifndef NEURON_FILE_NAMES_H
#define NEURON_FILE_NAMES_H

#include <string>

// The name of a file that a companion writes for the file jmeno: in
// jmeno's folder, jmeno's name without the suffix odebrat when it ends with
// it (and is longer), else without its extension (its last full stop and
// what follows, when the full stop is not the name's first character), and
// pripona after it. Without memory, bad_alloc.
std::string jmeno_vedle_dat(const char* jmeno, const char* pripona, const char* odebrat = nullptr);

// Whether the names a and b are one file, or would be once created, as
// porovnej_soubory ("trainer/file_identity.h") judges it. Without memory,
// bad_alloc.
bool tentyz_soubor(const char* a, const char* b);

#endif
