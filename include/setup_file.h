// Readers of the setup file: each reads one setting from the open stream,
// echoes it and the rest of its line to standard output, and moves the
// stream past that line.
#ifndef NEURON_SETUP_FILE_H
#define NEURON_SETUP_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "constants.h"

// Reads a name up to the first of: a zero byte, a token delimiter, the end
// of the file, or max_delka - 1 stored characters; the stopping character is
// consumed. Writes the name to s and the name without its last full stop and
// what follows it to s_bez_pripony (both of capacity max_delka >= 1). Prints
// "Precteno <name><stopping character>", the rest of the line unless the
// stopping character ended it, and a newline.
void cti_string_ze_souboru(std::FILE* fr, std::size_t max_delka, char* s,
                           char* s_bez_pripony);

// Reads a whole number as "%d" does. A number outside the int range gives
// INT_MAX or INT_MIN; a missing one prints "Chybi hodnota v souboru!" and
// gives 0. Prints "Precteno <value>" and the rest of the line. Returns the
// value.
int cti_int_ze_souboru(std::FILE* fr);

// As cti_int_ze_souboru for a real read with "%lf", echoed with "%g".
double cti_double_ze_souboru(std::FILE* fr);

// Reads a real as glibc's "%lf" reads it, with one character of push-back:
// skips white space, then takes the longest start of a decimal or
// hexadecimal number (a sign, digits, one point, an exponent with its
// sign), "nan", "inf" or "infinity", appending every character it consumes
// to *vzato and leaving the first that cannot continue the number in the
// stream. The value is strtod's of the characters taken. Returns false,
// *hodnota unchanged, when no number begins there, when the characters are
// only a sign or only "0x" with one, and when "nan" or "infinity" is begun
// but broken off: then the character that broke it is consumed too.
bool cti_realne_cislo(std::FILE* fr, double* hodnota, std::string* vzato);

// Writes s without its last full stop and what follows it (the base name)
// to s_bez_pripony, which has room for s.
void odeber_priponu(const char* s, char* s_bez_pripony);

// Reads the five settings of a run from fr in their order, as the readers
// above do, with their echo and messages written to ozvena (stdout for the
// trainer), or nowhere when it is null: the data file's name (buffers of
// DELKA_JMENA), the activation, the learning rate, the precision and the
// pass limit. A setup file that cannot be read is no setup file: returns 1
// after the open-failure message on stdout as soon as a read fails, echoing
// nothing when the first one does and never going on with a setting that
// was not read. Returns 0 otherwise, whatever the settings hold.
int precti_nastaveni(std::FILE* fr, std::FILE* ozvena, char* jmeno_souboru,
                     char* jmeno_souboru_bez_pripony, int* aktivacni_funkce,
                     double* parametr_rychlosti_uceni, double* presnost,
                     int* max_pocet_pruchodu);

// Whether fr can be read at all: false when its first read fails (a folder
// opened as a file, a read error), true at the end of an empty file. Reads
// nothing away.
bool lze_cist(std::FILE* fr);

#endif
