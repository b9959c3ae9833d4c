// Writing doubles as text exactly as printf("%.15g") writes them, faster.
#ifndef NEURON_NUMBER_TEXT_H
#define NEURON_NUMBER_TEXT_H

#include <cstddef>

#include "constants.h"

// Whether formatuj_cislo's fast path writes what this platform's printf
// writes; checked on values that show the layout of each form.
bool rychle_formatovani_plati();

// Writes v at out (room for DELKA_CISLA bytes) as printf("%.15g") does,
// without a zero byte, and returns the end. With rychle false it calls
// snprintf; with rychle true it uses its own digits when they are exact,
// the shortest round-trip digits when they number 15 or fewer and the
// precision-15 conversion otherwise.
char* formatuj_cislo(char* out, double v, bool rychle);

// Writes the n values x[0..n) at out as formatuj_cislo does, each followed
// by a tab, and returns the end; out has room for n * (DELKA_CISLA + 1)
// bytes.
char* formatuj_cisla(char* out, const double* x, std::size_t n, bool rychle);

#endif
