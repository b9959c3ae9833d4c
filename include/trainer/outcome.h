// How a stage that reads or writes a file ended, for the stages that report
// it to their caller instead of printing, and the one message of each
// failure.
#ifndef NEURON_OUTCOME_H
#define NEURON_OUTCOME_H

// The outcome of a stage; the failures in the order of the files' life.
enum class Stav {
  hotovo,       // done
  neotevren,    // the file could not be opened, or not read
  neuzavren,    // a write to it or its close failed
  malo_pameti,  // an allocation failed or a size does not fit the counts
};

// Prints the message of a failed stav for the file jmeno to standard
// output: "Soubor ... se nepodarilo otevrit.", "... uzavrit." or "Malo
// pameti!". Prints nothing for Stav::hotovo.
void ohlas_stav(Stav stav, const char* jmeno);

// The failure of an open that gave no stream, read from errno right after
// it: Stav::malo_pameti when the C library's memory for the stream failed
// (ENOMEM), Stav::neotevren for any other reason.
Stav stav_neotevreni();

// Makes a write that a limit on the size of files stops fail as a write to
// a full disk fails, so that the program tells of it: the signal that such a
// write raises where the system has one (SIGXFSZ), which would end the
// process without a word, is ignored from then on.
void zapis_nad_limit_selze();

#endif
