// The setup file's readers that print as they read, one setting at a time:
// the reference that the tests and the fuzz target hold the quiet readers
// and their echo to. No program uses them.
#ifndef NEURON_TESTS_SETUP_READERS_H
#define NEURON_TESTS_SETUP_READERS_H

#include <cstddef>
#include <cstdio>

// As precti_jmeno, then prints on standard output, as vypis_nastaveni
// prints it, "Precteno <name><stopping character>", the rest of the line
// unless the stopping character ended it, and a newline.
void cti_string_ze_souboru(std::FILE* fr, std::size_t max_delka, char* s,
                           char* s_bez_pripony);

// As precti_cele; prints "Chybi hodnota v souboru!" for a missing value,
// then "Precteno <value>", the rest of the line and a newline. Returns the
// value.
int cti_int_ze_souboru(std::FILE* fr);

// As cti_int_ze_souboru for precti_realne, the value echoed with "%g".
double cti_double_ze_souboru(std::FILE* fr);

#endif
