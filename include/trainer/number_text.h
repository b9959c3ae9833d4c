// Writing doubles as text exactly as printf("%.15g") writes them, faster.
#ifndef NEURON_NUMBER_TEXT_H
#define NEURON_NUMBER_TEXT_H

#include <cstddef>
#include <cstdint>

#include "trainer/constants.h"

// Whether formatuj_cislo's fast path writes what this platform's printf
// writes; checked on values that show the layout of each form.
bool rychle_formatovani_plati();

// Writes v at out (room for DELKA_CISLA bytes) as printf("%.15g") does,
// without a zero byte, and returns the end. With rychle false it calls
// snprintf; with rychle true it writes its own digits for every finite v,
// those of zaokrouhli_na_15, and calls snprintf for infinities and
// not-a-numbers.
char* formatuj_cislo(char* out, double v, bool rychle);

// Writes v as formatuj_cislo does and returns the end, when that text
// reads back as v, sign included; otherwise returns null, what it wrote
// not to be used. Null for infinities and not-a-numbers.
char* formatuj_cislo_vratne(char* out, double v);

// Writes the n values x[0..n) at out as formatuj_cislo does, each followed
// by a tab, and returns the end; out has room for n * (DELKA_CISLA + 1)
// bytes.
char* formatuj_cisla(char* out, const double* x, std::size_t n, bool rychle);

// --- The rounding itself, for the tests ----------------------------------

// The 15 significant digits of finite a > 0 as printf("%.15g") rounds
// them (to nearest, ties to even, on a's exact binary value): returns m,
// 10^14 <= m < 10^15, and sets *e so that the rounding is m * 10^(*e - 14).
// With jen_presne every decision between two neighbours is taken by the
// exact integer comparison that otherwise only the closest cases need.
std::uint64_t zaokrouhli_na_15(double a, int* e, bool jen_presne);

#endif
