// Fast conversions between text and doubles that give exactly what strtod
// and printf("%.15g") give, or say that they cannot.
#ifndef NEURON_NUMBER_TEXT_H
#define NEURON_NUMBER_TEXT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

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
// ends where the number does. Defined below: the loader's common case is
// read in line.
inline const char* precti_cislo_presne(const char* p, const char* konec, double* cislo);

// What precti_cislo_presne does, for every number.
const char* precti_cislo_presne_vse(const char* p, const char* konec, double* cislo);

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

// The common case of precti_cislo_presne, read in line: [-]digits, then
// maybe a point and at most seven digits, and no exponent. Everything else
// goes to precti_cislo_presne_vse.
namespace cteni_v_radku {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
inline constexpr bool MALY_KONEC = false;
#else
inline constexpr bool MALY_KONEC = true;  // x86 and ARM, as Linux and Windows run them
#endif

// Powers of ten up to 10^8, exact as doubles and as integers; inline, so
// that every file that reads numbers in line shares them.
inline constexpr double MOCNINY[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
inline constexpr std::uint64_t CELE_MOCNINY[] = {1, 10, 100, 1000, 10000, 100000,
                                                 1000000, 10000000, 100000000};

// Integers up to 2^53 convert to double exactly.
inline constexpr std::uint64_t NEJVETSI_PRESNA_MANTISA = std::uint64_t{1} << 53;

// The number that the first n digit values of t make (one per byte, the
// first in the lowest byte; 1 <= n <= 8, the other bytes do not count):
// the digits are moved to the high bytes behind leading zeros and joined
// in pairs, then fours, then all eight.
inline std::uint64_t cislo_z_bajtu(std::uint64_t t, int n) {
  std::uint64_t v = t << (8 * (8 - n));
  v = v * 10 + (v >> 8);
  return (((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
          (((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >> 32;
}

// For the eight bytes of w: each byte's digit value, and in *jine the top
// bit of every byte that is no digit. Borrows and carries only disturb the
// bytes after the first that is no digit.
inline std::uint64_t hodnoty_cislic(std::uint64_t w, std::uint64_t* jine) {
  const std::uint64_t t = w - 0x3030303030303030;
  *jine = (t | (t + 0x7676767676767676)) & 0x8080808080808080;
  return t;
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

}  // namespace cteni_v_radku

inline const char* precti_cislo_presne(const char* p, const char* konec, double* cislo) {
  using namespace cteni_v_radku;
  if (!MALY_KONEC) return precti_cislo_presne_vse(p, konec, cislo);
  const char* const token = p;
  // The sign is as likely as not, so it is taken without a branch (the
  // byte at konec is readable).
  const bool zaporne = (*p == '-') & (p < konec);
  p += zaporne ? 1 : 0;
  // The whole part is mostly a digit or two, read one at a time.
  const char* const zacatek = p;
  std::uint64_t m = 0;
  for (; p < konec && static_cast<unsigned char>(*p - '0') <= 9; ++p)
    m = m * 10 + static_cast<std::uint64_t>(*p - '0');
  std::ptrdiff_t cislic = p - zacatek;
  int desetinnych = 0;
  if (p < konec && *p == '.') {
    ++p;
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    std::uint64_t jine;
    const std::uint64_t t = hodnoty_cislic(w, &jine);
    if (jine == 0) return precti_cislo_presne_vse(token, konec, cislo);  // eight or more
    std::ptrdiff_t n = prvni_oznaceny_bajt(jine);
    if (n > konec - p) n = konec - p;
    if (n > 0) m = m * CELE_MOCNINY[n] + cislo_z_bajtu(t, static_cast<int>(n));
    p += n;
    cislic += n;
    desetinnych = static_cast<int>(n);
  }
  // Up to 19 digits cannot overflow m; more, or an exponent, are for the
  // whole reading.
  if (cislic == 0 || cislic > 19 || m > NEJVETSI_PRESNA_MANTISA ||
      (p < konec && (*p == 'e' || *p == 'E')))
    return precti_cislo_presne_vse(token, konec, cislo);
  // m and 10^desetinnych are exact, and the division is correctly rounded,
  // as strtod is; 0 gives +0.0.
  *cislo = se_znamenkem(static_cast<double>(m) / MOCNINY[desetinnych], zaporne);
  return p;
}

#endif
