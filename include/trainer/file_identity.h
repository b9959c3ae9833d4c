// Whether two names are one file: the trainer and the companions never
// write over a file that they read.
#ifndef NEURON_FILE_IDENTITY_H
#define NEURON_FILE_IDENTITY_H

#include "trainer/outcome.h"

// Whether the names a and b are one file, or would be once created, into
// *tentyz: the same text; two names of one existing file (links, hard or
// symbolic, or paths); or, for a name of no file yet, the same place once
// a symbolic link at the name itself is followed (where it leads, there or
// not) and the folders on the way are resolved (through links too, "./d"
// and "d" alike), where Windows without regard to case. Returns
// Stav::hotovo, or Stav::malo_pameti without memory for the paths, *tentyz
// then untouched.
Stav porovnej_soubory(const char* a, const char* b, bool* tentyz);

#endif
