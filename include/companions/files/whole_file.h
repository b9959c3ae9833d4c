// Writing files whole or not at all: the companions write through a new
// file beside the one they replace, which takes its name once complete.
#ifndef NEURON_WHOLE_FILE_H
#define NEURON_WHOLE_FILE_H

#include <cstdio>
#include <filesystem>
#include <string>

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

// A function that the handler of interrupts and termination signals calls
// once it has removed the new files (and put back the old ones of a set),
// right before it ends the process by the signal, where no exit handler
// runs: the programs give the console back its code page there. Null, as
// at first, for none.
using PredKoncem = void (*)();
void nastav_pred_koncem(PredKoncem f);

// --- Sets of files ----------------------------------------------------------

// The outputs of one run that stand or fall together: neuron-prepare's
// data file, its names and its setup file; neuron-scale's data file and
// test file. At most NEJVIC_V_SADE.
constexpr int NEJVIC_V_SADE = 3;

// What keeps a set from being written.
enum class VadaSady {
  zadna,       // nothing
  je_vstupem,  // the output is the input druhy
  dvakrat,     // the output is the earlier output druhy
  zamceno,     // the output's lock zamek stays taken: another run writes
               //   it, or one that was ended before it could remove its lock
               //   (by SIGKILL, a crash or a power cut) left it
};
struct NalezSady {
  VadaSady vada = VadaSady::zadna;
  int vystup = 0;     // the output (from 0) of the vada or of a failure
  int druhy = 0;      // the input or the other output, from 0
  std::string zamek;  // the lock of VadaSady::zamceno
};

// A set of outputs between zacni_sadu and dokonci_sadu or zrus_sadu; one
// that goes out of scope first, as when an exception passes, is dropped
// as zrus_sadu drops it.
struct Sada {
  int pocet = 0;                      // the outputs
  std::string jmena[NEJVIC_V_SADE];   // their names as given
  ZapisVedle z[NEJVIC_V_SADE];        // their new files
  int zamky[NEJVIC_V_SADE] = {-1, -1, -1};  // their locks' places, or -1
  Sada() = default;
  Sada(const Sada&) = delete;
  Sada& operator=(const Sada&) = delete;
  ~Sada();
};

// Begins the set *s of the pocet outputs vystupy of a run that reads the
// files vstupy (pocet_vstupu of them; null or empty entries are left out).
// Every output is compared with every input and every earlier output, by
// name and by identity with symbolic links followed (porovnej_soubory):
// one of them, Stav::neotevren with n->vada je_vstupem or dvakrat. Then
// every output that is a plain file or a name of no file (through links,
// the place they lead to) is locked, in the order given, as git locks its
// index: the file <place>.lock is created so that only one run can (a
// folder of that name where the C library cannot create a file so), and
// is removed by dokonci_sadu, zrus_sadu or an interrupt. A lock that
// another holds is waited for a second, then Stav::neotevren with
// n->vada zamceno and n->zamek its name; a lock that cannot be created
// for another reason (a missing folder, no permission), Stav::neotevren
// for n->vystup. Stav::malo_pameti without memory. After a failure no
// lock of the run is left; Stav::hotovo with n->vada zadna otherwise.
Stav zacni_sadu(Sada* s, const char* const* vystupy, int pocet, const char* const* vstupy,
                int pocet_vstupu, NalezSady* n);

// zapis_vedle for the output k of the set *s: its new file, written by
// zapis, replacing one written before. Returns what zapis_vedle returns.
Stav zapis_do_sady(Sada* s, int k, Podoba podoba, Zapisovac zapis, void* kontext);

// Gives the new files of the set *s their names as one step, as far as the
// system allows: in the order of the set, each file meant that is there is
// first renamed aside (<name>.<random>.old), then the new file takes its
// name. Only when every new file has its name are the old files removed.
// A rename that fails, and an interrupt or a termination signal before
// then, puts every file that took its name back as it was (the old file,
// or no file where there was none): the set is the old one, whole, or the
// new one, whole. Nodes written in place (a FIFO, a device) were written
// already. Releases the set's locks. Returns Stav::hotovo; or
// Stav::neotevren, *chybny the output whose rename failed, with no new
// file, old file aside or lock left.
Stav dokonci_sadu(Sada* s, int* chybny);

// Removes the new files and the locks of the set *s: its files stay as
// they were. Safe to call again, and after dokonci_sadu.
void zrus_sadu(Sada* s);

// --- For the tests ----------------------------------------------------------

// A function that dokonci_sadu calls before the rename of each new file of
// a set (k, from 0, of those renamed) and once more after the last (k the
// number of them), before the set counts as in place: the tests stop a run
// there, or end it by a signal. The programs set none.
using Zastavka = void (*)(int k);
void nastav_zastavku(Zastavka z);

#endif
