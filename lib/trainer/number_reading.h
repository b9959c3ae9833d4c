// Reading the data file's numbers: the chain that every token goes through,
// from the fastest exact reader to strtod, and the readers it is made of.
// Private to the library's sources.
#ifndef NEURON_NUMBER_READING_H
#define NEURON_NUMBER_READING_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "powers_of_ten.h"
#include "trainer/constants.h"
#include "trainer/platform.h"
#include "trainer/tokens.h"

// What preved_token found in a token.
enum class Prevod {
  prevedeno,    // *cislo holds its value, which strtod gives for the whole token
  se_zbytkem,   // *cislo holds the value of the number the token begins
                // with; what follows it is dropped (Posudek::zbytek)
  neplatne,     // no number, or one out of range (Posudek::chyba)
  malo_pameti,  // no memory for the token's copy
  pro_strtod,   // only strtod can judge it, and it was not asked to
};

// What strtod said of a token beyond its value, with the token's own
// zero-terminated copy that it needs. The caller keeps one from token to
// token (it starts zeroed) and releases it with uvolni_posudek; the texts
// stay readable until the next token.
struct Posudek {
  char* kopie;          // the token, zero-terminated
  std::size_t kapacita; // room in kopie
  const char* zbytek;   // se_zbytkem: what follows the number, inside kopie
  int chyba;            // neplatne: strtod's errno, 0 when nothing was converted
};

// Releases the copy of p and zeroes p.
void uvolni_posudek(Posudek* p);

// strtod on the zero-terminated cislo_string: the value into *cislo, what
// follows the number into *zbytek ("" when nothing does) and errno into
// *chyba. Returns Prevod::neplatne when nothing was converted or the value
// is out of range, Prevod::se_zbytkem when characters follow the number,
// and Prevod::prevedeno otherwise. Prints nothing.
Prevod rozeber_cislo(const char* cislo_string, double* cislo, const char** zbytek, int* chyba);

// --- The exact reader, in line in the loader's loop ------------------------

// The number that the first n digit values of t make (one per byte, the
// first in the lowest byte; 1 <= n <= 8, the other bytes do not count):
// the digits are moved to the high bytes behind leading zeros and joined in
// pairs, then fours, then all eight.
inline std::uint64_t cislo_z_bajtu(std::uint64_t t, int n) {
  std::uint64_t v = t << (8 * (8 - n));
  v = v * 10 + (v >> 8);
  return (((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
          (((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >> 32;
}

// For t, eight bytes less '0' each (their digit values, if digits): the top
// bit of every byte that was no digit. Borrows and carries only disturb
// bytes after the first of those.
inline std::uint64_t hodnoty_jine(std::uint64_t t) {
  return (t | (t + 0x7676767676767676)) & 0x8080808080808080;
}

// Index of the lowest byte of w != 0 that has its top bit set.
inline int prvni_oznaceny_bajt(std::uint64_t w) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(w) / 8;
#else
  return static_cast<int>((((w & (~w + 1)) >> 7) * 0x0001020304050607) >> 56);
#endif
}

// v, negated when zaporne: a sign bit set rather than a branch taken.
inline double se_znamenkem(double v, bool zaporne) {
  std::uint64_t bity;
  std::memcpy(&bity, &v, sizeof(bity));
  bity |= static_cast<std::uint64_t>(zaporne) << 63;
  std::memcpy(&v, &bity, sizeof(bity));
  return v;
}

// The digits of a decimal [-]digits[.digits] as one integer: what
// cti_mantisu reads.
struct Mantisa {
  std::uint64_t m;       // the digits, wrapped past NEJVICE_CISLIC of them
  std::ptrdiff_t cislic;  // how many digits, leading zeros among them
  int desetinnych;        // how many of them follow the point
  bool zaporne;           // a minus sign came first
};

// The one scanner of a number's sign, whole part and fraction, from p on up
// to the first character that cannot continue them or konec (with
// PRESAH_CTENI readable bytes behind konec); returns where it stopped. The
// fraction is read eight bytes at a time. With jen_kratke (the in-line
// reader's common case) a fraction of eight or more digits is not read on
// and null is returned.
template <bool jen_kratke>
NEURON_V_RADKU const char* cti_mantisu(const char* p, const char* konec, Mantisa* c) {
  // The sign is as likely as not, so it is taken without a branch (the byte
  // at konec is readable).
  c->zaporne = (*p == '-') & (p < konec);
  p += c->zaporne ? 1 : 0;
  // The whole part is mostly a digit or two, read one at a time.
  std::uint64_t m = 0;
  const char* const zacatek = p;
  for (; p < konec; ++p) {
    const unsigned cislice = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (cislice > 9) break;
    m = m * 10 + cislice;
  }
  std::ptrdiff_t cislic = p - zacatek;
  c->desetinnych = 0;
  if (p < konec && *p == '.') {
    ++p;
    const std::ptrdiff_t celych = cislic;
    std::ptrdiff_t n;
    do {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      const std::uint64_t t = w - 0x3030303030303030;
      const std::uint64_t jine = hodnoty_jine(t);
      if (jen_kratke && jine == 0) return nullptr;
      n = jine != 0 ? prvni_oznaceny_bajt(jine) : 8;
      if (n > konec - p) n = konec - p;
      if (n > 0) m = m * CELE_MOCNINY_DESETI[n] + cislo_z_bajtu(t, static_cast<int>(n));
      p += n;
      cislic += n;
    } while (!jen_kratke && n == 8);
    c->desetinnych = static_cast<int>(cislic - celych);
  }
  c->m = m;
  c->cislic = cislic;
  return p;
}

// What precti_presne does, for every number it takes: those with an
// exponent or a fraction of eight or more digits too. Out of line, as data
// files seldom hold them.
const char* precti_presne_vse(const char* p, const char* konec, double* cislo,
                              const char** dosah);

// Reads [-]digits[.digits][(e|E)[+|-]digits] from p on, up to the first
// character that cannot continue it or konec (with PRESAH_CTENI readable
// bytes behind konec), when its digits, at most NEJVICE_CISLIC, make an
// integer m <= NEJVETSI_PRESNA_MANTISA and its decimal exponent e is within
// NEJVETSI_PRESNA_MOCNINA of zero. Then m and 10^|e| are exact doubles, and
// the one multiplication or division that joins them is correctly rounded,
// as strtod is. Sets *cislo and returns where the number ended; returns
// null, leaving *cislo alone, for any other number; then *dosah, unless
// null, is where such a number of the same form but too many digits or too
// large an exponent ended, so that the token's end need not be looked for
// again, and null when there is none. Little-endian only. The common case,
// up to seven fraction digits and no exponent, is read here; the rest by
// precti_presne_vse.
NEURON_V_RADKU const char* precti_presne(const char* p, const char* konec, double* cislo,
                                         const char** dosah = nullptr) {
  Mantisa c;
  const char* e = cti_mantisu<true>(p, konec, &c);
  // Leading zeros count among the digits; more are for the library.
  if (e == nullptr || c.cislic == 0 || c.cislic > NEJVICE_CISLIC ||
      c.m > NEJVETSI_PRESNA_MANTISA || (e < konec && (*e == 'e' || *e == 'E')))
    return precti_presne_vse(p, konec, cislo, dosah);
  // desetinnych < 8; 0 gives +0.0.
  *cislo = se_znamenkem(static_cast<double>(c.m) / MOCNINY_DESETI[c.desetinnych], c.zaporne);
  return e;
}

// --- The chain ------------------------------------------------------------

// The library's reader for the token [a, b): std::from_chars, where it gives
// what strtod gives for the whole token without a range error. Returns
// false, leaving *cislo alone, for every other token.
bool precti_knihovnou(const char* a, const char* b, double* cislo);

// strtod on the token [a, b), judged quietly into *posudek.
Prevod preved_strtod(const char* a, const char* b, double* cislo, Posudek* posudek);

// The chain that converts the token starting at p, within the line
// [p, konec), which has PRESAH_CTENI readable bytes behind it; a token ends
// at a delimiter or at konec. Sets *b to the token's end. With posudek null
// (the counting read, which may not judge yet) a token that only strtod can
// judge is left alone as Prevod::pro_strtod; otherwise strtod judges it
// into *posudek. *cislo holds the value for Prevod::prevedeno and
// Prevod::se_zbytkem, and otherwise may hold anything. Prints nothing. In
// line, as the loader calls it for every token.
NEURON_V_RADKU Prevod preved_token(const char* p, const char* konec, double* cislo,
                                   const char** b, Posudek* posudek) {
  // 1. The exact reader: most tokens are plain decimals such as -0.311261,
  //    5.1 or 1, and it finds where they end by itself; of a decimal with
  //    more digits, such as 0.31126009923882025, it finds the end too.
  const char* dosah = nullptr;
  if (MALY_KONEC) {
    const char* e = precti_presne(p, konec, cislo, &dosah);
    if (e != nullptr && (e == konec || je_oddelovac(*e))) {
      *b = e;
      return Prevod::prevedeno;
    }
  }
  // 2. The token's end, which every later step needs.
  *b = dosah != nullptr && (dosah == konec || je_oddelovac(*dosah)) ? dosah
                                                                    : konec_tokenu(p, konec);
  // 3. The library's reader: more digits, larger exponents, subnormals.
  if (precti_knihovnou(p, *b, cislo)) return Prevod::prevedeno;
  // 4. strtod, for what only it can judge: hexadecimal forms, infinities and
  //    not-a-numbers, characters left over, what is no number or out of
  //    range.
  if (posudek == nullptr) return Prevod::pro_strtod;
  return preved_strtod(p, *b, cislo, posudek);
}

#endif
