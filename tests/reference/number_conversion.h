// The conversion of one token that prints: the reference that the tests
// hold the loader's quiet conversion and its messages to. No program uses
// it.
#ifndef NEURON_TESTS_NUMBER_CONVERSION_H
#define NEURON_TESTS_NUMBER_CONVERSION_H

// Converts the token cislo_string with strtod and stores the result in
// *cislo. r and s are the 0-based row and column, shown plus one in the
// messages. Returns 1 after the invalid-number message when nothing was
// converted or the value is out of range; otherwise returns 0, after the
// "Zahozeno" message when characters are left over.
int preved_retezec_na_double(const char* jmeno_souboru, int r, int s,
                             const char* cislo_string, double* cislo);

#endif
