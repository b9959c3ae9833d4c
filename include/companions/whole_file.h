// Writing files whole or not at all: the companions write through a new
// file beside the one they replace, which takes its name once complete.
#ifndef NEURON_WHOLE_FILE_H
#define NEURON_WHOLE_FILE_H

#include <filesystem>

#include "outcome.h"

// Writes the file named docasne, given kontext; returns Stav::hotovo or the
// failure.
using Zapisovac = Stav (*)(const char* docasne, void* kontext);

// A file written whole beside the file it is meant for, under a name that
// no file had, until it takes that file's name.
struct ZapisVedle {
  std::filesystem::path cil;      // the file meant; through a symbolic link,
                                  //   the place it points to
  std::filesystem::path docasne;  // the new file, or empty when none is left
};

// Has zapis write, for the file jmeno_souboru, a new file beside it, and
// fills *z for dokonci_zapis or zrus_zapis. Returns what zapis returns; or
// Stav::neotevren when no new file can be named, Stav::malo_pameti without
// memory for the names, Stav::neotevren also when jmeno_souboru is a folder
// (or a link to one), before anything is written; after a failure no new
// file is left (z->docasne empty). The file jmeno_souboru is not touched.
Stav zapis_vedle(const char* jmeno_souboru, Zapisovac zapis, void* kontext, ZapisVedle* z);

// Gives the new file of *z the name and the permissions of the file meant,
// replacing a file of that name. Returns Stav::hotovo, also when *z holds no
// new file; or Stav::neotevren when the new file cannot take the name,
// after removing it, the file meant staying as it was.
Stav dokonci_zapis(ZapisVedle* z);

// Removes the new file of *z, if any; the file meant stays as it was.
void zrus_zapis(ZapisVedle* z);

// zapis_vedle, then dokonci_zapis: the file jmeno_souboru written whole or
// not at all. After a failure no new file is left and a file of that name
// stays as it was.
Stav zapis_cely(const char* jmeno_souboru, Zapisovac zapis, void* kontext);

#endif
