// Writing files whole or not at all: the companions write through a new
// file beside the one they replace, which takes its name once complete.
#ifndef NEURON_WHOLE_FILE_H
#define NEURON_WHOLE_FILE_H

#include <cstdio>
#include <filesystem>

#include "trainer/outcome.h"

// Writes the file's contents to the stream fw, given kontext, and leaves
// fw open; returns Stav::hotovo or the failure (Stav::neuzavren for a write
// that failed).
using Zapisovac = Stav (*)(std::FILE* fw, void* kontext);

// How the stream of a write is opened: as text (the matrices, whose line
// ends are the system's, as the trainer writes them) or byte for byte.
enum class Podoba { text, bajty };

// A file written whole beside the file it is meant for, under a name that
// nobody can guess and no file had, until it takes that file's name.
struct ZapisVedle {
  std::filesystem::path cil;      // the file meant; through symbolic links,
                                  //   the place they lead to
  std::filesystem::path docasne;  // the new file, or empty when none is left
  int misto = -1;                 // its place among the files that an
                                  //   interrupt removes, or -1
};

// Has zapis write, for the file jmeno_souboru, and fills *z for
// dokonci_zapis or zrus_zapis. A regular file or a name that no file has
// is written through a new file beside it, created so that nothing there
// is followed or written over, which an interrupt or a termination signal
// removes before the process ends by that signal; a device, a FIFO or any
// other node that is not a folder is written in place, as the trainer
// writes it (/dev/null stays a device, and /dev/full tells of a full disk).
// Symbolic links are followed to the place they lead to, and stay links.
// Returns what zapis returns, or the failure of the stream's close
// (Stav::neuzavren); or Stav::neotevren when the file cannot be created,
// also when jmeno_souboru is a folder (or leads to one), before anything is
// written; Stav::malo_pameti without memory for the names or the stream.
// After a failure no new file is left (z->docasne empty); a node written in
// place may hold part of the write. A regular file jmeno_souboru is not
// touched.
Stav zapis_vedle(const char* jmeno_souboru, Podoba podoba, Zapisovac zapis, void* kontext,
                 ZapisVedle* z);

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
Stav zapis_cely(const char* jmeno_souboru, Podoba podoba, Zapisovac zapis, void* kontext);

#endif
