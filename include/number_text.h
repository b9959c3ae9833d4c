// Fast conversions between text and doubles that give exactly what strtod
// and printf("%.15g") give, or say that they cannot.
#ifndef NEURON_NUMBER_TEXT_H
#define NEURON_NUMBER_TEXT_H

#include <cstddef>

// Room for one number as "%.15g" writes it, with its zero byte, and for the
// fixed-size copies of the fast path.
constexpr std::size_t DELKA_CISLA = 48;

// Converts the token [a, b) when strtod would read all of it, without a
// range error, to the same value; returns true and sets *cislo then. Returns
// false, leaving *cislo alone, for every other token: a leading '+', white
// space, hexadecimal forms, infinities and not-a-numbers, results that are
// subnormal, DBL_MIN or zero from non-zero digits, characters left over. Those are
// for strtod to judge.
bool precti_cislo_rychle(const char* a, const char* b, double* cislo);

// Bytes that must be readable behind konec for precti_cislo_presne.
constexpr std::size_t PRESAH_CTENI = 8;

// The quickest part of precti_cislo_rychle: reads a number from p on up to
// the first character that cannot continue it, or konec (with PRESAH_CTENI
// readable bytes behind it), when it is a plain
// decimal of at most 19 digits whose value one exact operation gives. Sets
// *cislo and returns where the number ended; returns null, leaving *cislo
// alone, for any other number. The caller must still see that the token
// ends where the number does.
const char* precti_cislo_presne(const char* p, const char* konec, double* cislo);

// Whether formatuj_cislo's fast path writes what this platform's printf
// writes; checked on values that show the layout of each form.
bool rychle_formatovani_plati();

// Writes v at out (room for DELKA_CISLA bytes) as printf("%.15g") does,
// without a zero byte, and returns the end. With rychle false it calls
// snprintf; with rychle true it uses the shortest round-trip digits when
// they number 15 or fewer and the precision-15 conversion otherwise.
char* formatuj_cislo(char* out, double v, bool rychle);

// Writes the n values x[0..n) at out as formatuj_cislo does, each followed
// by a tab, and returns the end; out has room for n * (DELKA_CISLA + 1)
// bytes.
char* formatuj_cisla(char* out, const double* x, std::size_t n, bool rychle);

#endif
