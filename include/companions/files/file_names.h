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

// Whether the names a and b are one file, or would be once created: the
// same text; two names of one existing file (links, hard or symbolic, or
// paths); or, for a name of no file yet, the same place once the folders on
// the way are resolved (through links too, "./d" and "d" alike), where
// Windows without regard to case. Without memory, bad_alloc.
bool tentyz_soubor(const char* a, const char* b);

#endif
