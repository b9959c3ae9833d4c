// The wiring that every companion shares, so that the same mistake gets the
// same answer from each: its command line read from one table of options,
// the setup file of the working folder, the memory frame and the guard that
// an output is none of the files read; and the messages of what the
// library finds that more than one companion tells.
#ifndef NEURON_COMPANION_H
#define NEURON_COMPANION_H

#include <initializer_list>
#include <string>

#include "companions/apply.h"
#include "companions/files/weights.h"
#include "companions/files/whole_file.h"
#include "trainer/setup_file.h"

// One option of a companion, given as "--name VALUE" or "--name=VALUE", at
// most once.
struct Volba {
  const char* jmeno;      // with its dashes: "--test"
  const char** hodnota;   // where its text goes; the caller sets it to null
  int* cele = nullptr;    // when not null, the value must be a whole number,
                          //   which goes here
};

// Which file names a companion takes after its options.
enum class Soubory {
  zadne,           // none
  jeden,           // exactly one: the data file
  zadne_nebo_dva,  // none (the run of the working folder) or two, the result
                   //   file and the data file
};

// What a companion takes of the setup file of the working folder, which
// nacti_setup then reads, for every companion in the one way the need says.
enum class Setup {
  zadny,     // nothing (neuron-prepare, neuron-scale)
  nutny,     // the run's settings, without which it stops (neuron-report)
  aktivace,  // only the activation, which a command line naming both files
             //   leaves open (neuron-apply; with --pruchod it needs all)
  posudek,   // the file as it stands, to be judged (neuron-check)
};

// What a companion takes on its command line, and of the setup file.
struct Prikaz {
  const char* program;      // its name, as the messages give it
  const char* pouziti;      // its usage line, without "Pouziti: "
  const char* napoveda;     // the text of --help
  const Volba* volby;       // its options, pocet_voleb of them
  int pocet_voleb;
  Soubory soubory;          // the files it takes, into soubor[0], soubor[1]
  Setup setup;              // what the run takes of the setup file: for
                            //   neuron-apply what it takes without files
};

// The file names read from a command line, null where none was given.
struct Argumenty {
  const char* soubor[2] = {nullptr, nullptr};
  int souboru = 0;
};

// Reads argv[1, argc) as the table p says, setting the values of its
// options and *a. "--help" or "-h" as an argument of its own (not an
// option's value) prints p.napoveda and wins over every mistake; "--" ends
// the options. Every mistake gets one line on standard output, the
// mistake and the usage: an argument that is no option of p (or a file
// more than p takes), an option given twice, an option without its value,
// a value that is not the whole number the option wants, a file missing.
// Returns -1 when the run may go on, else the exit status: 0 after the
// help, 1 after a mistake.
int precti_prikaz(const Prikaz& p, int argc, char** argv, Argumenty* a);

// Runs beh(kontext) in the companions' memory frame: an allocation that
// fails with bad_alloc, or inside the standard library where it ends the
// program, ends it with "Malo pameti!" and status 1; anything else that
// ends it stays an abort. A write stopped by a limit on the size of files
// fails as on a full disk, told as such. Returns beh's result, the exit
// status.
int spust_s_pameti(int (*beh)(void* kontext), void* kontext);

// Reads the setup file of the working folder into *z as the trainer reads
// it, for the need potreba; Setup::zadny reads nothing. Returns
// Stav::hotovo, or the failure after one message, the same for every
// companion of one need: that it could not be opened (or read), or closed,
// or "Malo pameti!" when there was no memory to open or read it; for
// Setup::aktivace, that the activation is missing where the file is; for
// Setup::posudek, that it could not be checked without memory, and where
// it was looked for when it is not there.
Stav nacti_setup(Setup potreba, ZaznamNastaveni* z);

// Whether the output vystup is none of the files vstupy (null or empty
// entries are left out) by name or by identity (tentyz_soubor); false
// after the message that names the input it is. Without memory, bad_alloc.
bool vystup_neni_vstupem(const std::string& vystup, std::initializer_list<const char*> vstupy);

// Begins the set *s of the pocet outputs vystupy of a run that reads
// vstupy (zacni_sadu). Returns true; or false after the message of what stands in
// the way: an output that is an input (the message of vystup_neni_vstupem)
// or another output, a lock that stays taken (naming it, and how to remove
// it when no run holds it), an output that cannot be created or "Malo
// pameti!"; no lock is then left.
bool zacni_sadu_behu(Sada* s, const char* const* vystupy, int pocet,
                     std::initializer_list<const char*> vstupy);

// Prints the message of the fault in c, the reading of the weights of the
// result file jmeno_souboru, as neuron-apply and neuron-report tell it;
// nothing when there is none.
void ohlas_vadu_vah(const CteniVah& c, const char* jmeno_souboru);

#endif
