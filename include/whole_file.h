// Writing a file whole or not at all: the companions write through a new
// file beside the one they replace, which takes its name once complete.
#ifndef NEURON_WHOLE_FILE_H
#define NEURON_WHOLE_FILE_H

#include "outcome.h"

// Writes the file named docasne, given kontext; returns Stav::hotovo or the
// failure.
using Zapisovac = Stav (*)(const char* docasne, void* kontext);

// Has zapis write the file jmeno_souboru whole or not at all: zapis writes
// a new file of an unused name beside it, which then takes the name
// (through a symbolic link, the place it points to) and the permissions of
// the file it replaces. After any failure the new file is removed and a
// file of the name jmeno_souboru stays as it was. Returns what zapis
// returns, Stav::neotevren when no unused name is found or the new file
// cannot take the name, or Stav::malo_pameti without memory for the names.
Stav zapis_cely(const char* jmeno_souboru, Zapisovac zapis, void* kontext);

#endif
