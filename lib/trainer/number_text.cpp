// Writing doubles as text, equal byte for byte to printf("%.15g").
#include "number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "constants.h"
#include "powers_of_ten.h"
#include "platform.h"

namespace {

// Up to 15 digits of text, kept in two words rather than in memory, so that
// writing them out never waits on a store of their own; the first digit is
// the lowest byte of a (the order of text in memory on a little-endian
// machine), and bytes past the last digit are zero.
struct Cislice {
  std::uint64_t a;
  std::uint64_t b;
};

// Cislice from n <= 16 characters in memory.
inline Cislice cislice_z(const char* text, int n) {
  char bajty[16] = {};
  std::memcpy(bajty, text, static_cast<std::size_t>(n));
  Cislice c;
  std::memcpy(&c.a, bajty, 8);
  std::memcpy(&c.b, bajty + 8, 8);
  return c;
}

// Writes 16 bytes at out: those of c from byte k on (0 <= k < 16), zeros
// after them. The callers' buffers have room, and only the digits count.
inline void zapis_od(char* out, Cislice c, int k) {
  std::uint64_t x;
  std::uint64_t y;
  if (k == 0) {
    x = c.a;
    y = c.b;
  } else if (k < 8) {
    x = (c.a >> (8 * k)) | (c.b << (64 - 8 * k));
    y = c.b >> (8 * k);
  } else {
    x = c.b >> (8 * (k - 8));
    y = 0;
  }
  std::memcpy(out, &x, 8);
  std::memcpy(out + 8, &y, 8);
}

// Writes a value given by its 15-digit rounding without trailing zeros, the
// n digits c, and its decimal exponent e, in the layout of "%.15g": fixed
// notation for -4 <= e < 15, exponential otherwise.
inline char* rozloz(char* out, Cislice c, int n, int e) {
  if (e < -4 || e >= PRESNOST_VYPISU) {
    std::memcpy(out++, &c.a, 1);  // the first digit
    if (n > 1) {
      *out++ = '.';
      zapis_od(out, c, 1);
      out += n - 1;
    }
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    if (a >= 100) *out++ = static_cast<char>('0' + a / 100);
    *out++ = static_cast<char>('0' + a / 10 % 10);
    *out++ = static_cast<char>('0' + a % 10);
    return out;
  }
  if (e < 0) {
    // "0." and the -e - 1 zeros before the first digit (at most three),
    // written as one block and covered by the digits where they start.
    std::memcpy(out, "0.000000", 8);
    out += 1 - e;
    zapis_od(out, c, 0);
    return out + n;
  }
  int cela = e + 1;  // digits before the decimal point
  zapis_od(out, c, 0);
  if (n <= cela) {
    out += n;
    for (int k = n; k < cela; ++k) *out++ = '0';
    return out;
  }
  out += cela;
  *out++ = '.';
  zapis_od(out, c, cela);
  return out + (n - cela);
}

// The eight digits of v < 10^8, with leading zeros, as values one per byte,
// the first digit in the lowest byte (on a little-endian machine, the order
// of text in memory). The digits are split in 64-bit lanes: two halves of four digits in 32-bit
// lanes, then pairs in 16-bit lanes, then single digits in bytes; the
// multiplications by 5243 / 2^19 and 103 / 2^10 divide by 100 and by 10
// exactly for numbers below 10^4 and 10^2, and no lane overflows.
inline std::uint64_t cislice_8(std::uint32_t v) {
  const std::uint64_t ctverice = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t sta = ((ctverice * 5243) >> 19) & 0x0000007F0000007F;
  const std::uint64_t dvojice = sta | ((ctverice - sta * 100) << 16);
  const std::uint64_t desitky = ((dvojice * 103) >> 10) & 0x000F000F000F000F;
  return desitky | ((dvojice - desitky * 10) << 8);
}

// Number of zero bytes at the high end of w, which is not 0.
inline int nulove_horni_bajty(std::uint64_t w) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_clzll(w) / 8;
#else
  int n = 0;
  for (; (w >> 56) == 0; w <<= 8) ++n;
  return n;
#endif
}

// The 15 digits of 10^14 <= m < 10^15, and in *n how many are left when
// the trailing zeros go.
inline Cislice cislice_15(std::uint64_t m, int* n) {
  // Digit values one per byte, the first digit in the lowest byte; the
  // upper half has a leading zero, as it has seven digits.
  const std::uint64_t h = cislice_8(static_cast<std::uint32_t>(m / 100000000));
  const std::uint64_t d = cislice_8(static_cast<std::uint32_t>(m % 100000000));
  // The last digits are the high bytes; the upper half is never 0.
  *n = d != 0 ? PRESNOST_VYPISU - nulove_horni_bajty(d) : PRESNOST_VYPISU - 8 - nulove_horni_bajty(h);
  Cislice c;
  c.a = ((h >> 8) | (d << 56)) | 0x3030303030303030;
  c.b = (d >> 8) | 0x0030303030303030;
  return c;
}

// The eight digits of 10^7 <= m < 10^8, and in *n how many are left when
// the trailing zeros go.
inline Cislice cislice_8_bez_nul(std::uint32_t m, int* n) {
  const std::uint64_t d = cislice_8(m);
  *n = 8 - nulove_horni_bajty(d);  // the first digit is not 0
  return Cislice{d | 0x3030303030303030, 0};
}

// Adding and taking away 2^52 rounds a value below 2^52 to an integer, to
// nearest, without a call.
constexpr double DVE_NA_52 = 4503599627370496.0;
inline double zaokrouhli(double x) { return (x + DVE_NA_52) - DVE_NA_52; }

// The decimal exponent e of NEJMENSI_KRATKE = 1e-8 <= a < MEZ_KRATKYCH =
// 1e15, 10^e <= a < 10^(e+1), so -8 <= e <= 14. Below
// 1 it is only a guess, but a wrong guess puts the candidates of
// formatuj_kratke outside their range, and they are refused.
inline int desitkovy_rad(double a) {
  int e = 0;
  if (a >= 1.0) {
    while (e < 14 && a >= MOCNINY_DESETI[e + 1]) ++e;
  } else {
    e = -1;
    while (e > -8 && a * MOCNINY_DESETI[-e] < 1.0) --e;
  }
  return e;
}

// Writes the 15-digit rounding of v, for normal v with NEJMENSI_KRATKE <=
// |v| < MEZ_KRATKYCH,
// when that rounding is a decimal that reads back as v; returns null
// otherwise. A candidate m * 10^-k is taken from v * 10^k and checked by
// reading it back exactly (as precti_presne does): a normal double has only
// one decimal of 15 or fewer digits within half a unit in the last place,
// so a candidate that reads back is the rounding. Data files mostly hold
// short decimals, so a candidate of 8 digits is tried first, then one of 15.
NEURON_V_RADKU char* formatuj_kratke(char* out, double v) {
  double a = std::fabs(v);
  if (!(a >= NEJMENSI_KRATKE && a < MEZ_KRATKYCH)) return nullptr;
  const int e = desitkovy_rad(a);
  // The sign goes in without a branch: it is as likely as not.
  *out = '-';
  out += std::signbit(v) ? 1 : 0;
  int n;
  const int k8 = 7 - e;  // k8 <= 15
  if (k8 >= 0) {
    const double m = zaokrouhli(a * MOCNINY_DESETI[k8]);
    if (m >= 1e7 && m < 1e8 && m / MOCNINY_DESETI[k8] == a) {
      const Cislice c = cislice_8_bez_nul(static_cast<std::uint32_t>(m), &n);
      return rozloz(out, c, n, e);
    }
  }
  const int k = PRESNOST_VYPISU - 1 - e;  // 0 <= k <= 22
  if (k < 0 || k > NEJVETSI_PRESNA_MOCNINA) return nullptr;
  const double m = zaokrouhli(a * MOCNINY_DESETI[k]);
  if (m >= 1e15 || m < 1e14 || m / MOCNINY_DESETI[k] != a) return nullptr;
  const Cislice c = cislice_15(static_cast<std::uint64_t>(m), &n);
  return rozloz(out, c, n, e);
}

// The rest of the fast path of formatuj_cislo: a finite v that
// formatuj_kratke does not take. Out of line, so that formatuj_cislo
// stays small.
NEURON_MIMO_RADEK char* formatuj_dlouhe(char* out, double v) {
  if (v == 0.0) {
    if (std::signbit(v)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  // Below DBL_MIN a double has fewer than 53 significant bits, and its
  // shortest digits need not be its 15-digit rounding.
  if (std::fabs(v) < DBL_MIN)
    return std::to_chars(out, out + DELKA_CISLA, v, std::chars_format::general, PRESNOST_VYPISU).ptr;
  // Shortest scientific form: [-]d[.ddd]e(+|-)xx. For a normal double,
  // shortest digits numbering 15 or fewer are its 15-digit rounding: its
  // relative spacing is below a tenth of that of 15-digit decimals.
  char vedeni[DELKA_CISLA];
  char* konec = std::to_chars(vedeni, vedeni + sizeof(vedeni), v,
                              std::chars_format::scientific).ptr;
  const char* p = vedeni;
  if (*p == '-') ++p;
  char cislice[DELKA_CISLA] = {};
  int n = 0;
  for (; *p != 'e'; ++p)
    if (*p != '.') cislice[n++] = *p;
  if (n > PRESNOST_VYPISU)
    return std::to_chars(out, out + DELKA_CISLA, v, std::chars_format::general, PRESNOST_VYPISU).ptr;
  ++p;
  bool zaporny_exponent = *p == '-';
  int e = 0;
  for (++p; p < konec; ++p) e = e * 10 + (*p - '0');
  if (v < 0) *out++ = '-';
  return rozloz(out, cislice_z(cislice, n), n, zaporny_exponent ? -e : e);
}

#ifdef NEURON_SSE2
// Index of the highest set bit of x, which is not 0.
inline int nejvyssi_bit(unsigned x) {
#if defined(__GNUC__) || defined(__clang__)
  return 31 - __builtin_clz(x);
#else
  int n = 0;
  for (; x > 1; x >>= 1) ++n;
  return n;
#endif
}

// The digits of two numbers below 10^8 at once, v0 in the 32-bit lane 0
// of v and v1 in lane 2 (the others 0): the eight digit values of v0 in
// bytes 0 to 7, the first digit lowest, and those of v1 in bytes 8 to 15.
// The steps are those of cislice_8, in 16-bit lanes.
inline __m128i cislice_8_dvakrat(__m128i v) {
  // v / 10000 and v % 10000 (the magic number is the one compilers use).
  const __m128i ctvrtiny = _mm_srli_epi64(_mm_mul_epu32(v, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);
  const __m128i zbytky = _mm_sub_epi32(v, _mm_mul_epu32(ctvrtiny, _mm_set1_epi32(10000)));
  // Four groups of four digits, one per 32-bit lane: high and low of v0, then of v1.
  const __m128i ctverice = _mm_or_si128(ctvrtiny, _mm_slli_epi64(zbytky, 32));
  // Each group into its two pairs, one per 16-bit lane: x / 100 is
  // (x * 5243) >> 19 for x < 10^4.
  const __m128i sta = _mm_srli_epi16(_mm_mulhi_epu16(ctverice, _mm_set1_epi16(5243)), 3);
  const __m128i zbytky_sta = _mm_sub_epi16(ctverice, _mm_mullo_epi16(sta, _mm_set1_epi16(100)));
  const __m128i dvojice = _mm_or_si128(sta, _mm_slli_epi32(zbytky_sta, 16));
  // Each pair into its two digits, one per byte: x / 10 is (x * 6554) >> 16
  // for x < 100.
  const __m128i desitky = _mm_mulhi_epu16(dvojice, _mm_set1_epi16(6554));
  const __m128i jednotky = _mm_sub_epi16(dvojice, _mm_mullo_epi16(desitky, _mm_set1_epi16(10)));
  return _mm_or_si128(desitky, _mm_slli_epi16(jednotky, 8));
}

// Writes v0 and v1 as formatuj_kratke would, each followed by a tab, when
// both take its 8-digit candidate; then the two are done side by side.
// Returns the end, or null with nothing written that counts.
inline char* formatuj_dvojici(char* out, double v0, double v1) {
  const double a0 = std::fabs(v0);
  const double a1 = std::fabs(v1);
  if (!(a0 >= NEJMENSI_KRATKE && a0 < MEZ_KRATKYCH && a1 >= NEJMENSI_KRATKE &&
        a1 < MEZ_KRATKYCH))
    return nullptr;
  const int e0 = desitkovy_rad(a0);
  const int e1 = desitkovy_rad(a1);
  if (e0 > 7 || e1 > 7) return nullptr;
  const __m128d a = _mm_set_pd(a1, a0);
  const __m128d mocniny = _mm_set_pd(MOCNINY_DESETI[7 - e1], MOCNINY_DESETI[7 - e0]);
  // As zaokrouhli does, in both lanes.
  const __m128d dve_na_52 = _mm_set1_pd(DVE_NA_52);
  const __m128d m = _mm_sub_pd(_mm_add_pd(_mm_mul_pd(a, mocniny), dve_na_52), dve_na_52);
  const __m128d plati = _mm_and_pd(
      _mm_and_pd(_mm_cmpge_pd(m, _mm_set1_pd(1e7)), _mm_cmplt_pd(m, _mm_set1_pd(1e8))),
      _mm_cmpeq_pd(_mm_div_pd(m, mocniny), a));
  if (_mm_movemask_pd(plati) != 3) return nullptr;
  const __m128i cisla = _mm_unpacklo_epi32(_mm_cvttpd_epi32(m), _mm_setzero_si128());
  const __m128i cislice = cislice_8_dvakrat(cisla);
  // Digits that are 0, for the length without trailing zeros; the first
  // digit of each is not 0.
  const unsigned nuly = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(cislice, _mm_setzero_si128())));
  const __m128i znaky = _mm_or_si128(cislice, _mm_set1_epi8(0x30));
  const int n0 = nejvyssi_bit(~nuly & 0xFFu) + 1;
  const int n1 = nejvyssi_bit((~nuly >> 8) & 0xFFu) + 1;
  const std::uint64_t c0 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(znaky));
  const std::uint64_t c1 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(znaky, znaky)));
  *out = '-';
  out += std::signbit(v0) ? 1 : 0;
  out = rozloz(out, Cislice{c0, 0}, n0, e0);
  *out++ = '\t';
  *out = '-';
  out += std::signbit(v1) ? 1 : 0;
  out = rozloz(out, Cislice{c1, 0}, n1, e1);
  *out++ = '\t';
  return out;
}
#endif

}  // namespace

bool rychle_formatovani_plati() {
  // The digits are written eight bytes at a time in the order of text in
  // memory.
  if (!MALY_KONEC) return false;
  // One value for every layout: fixed with and without a fraction, leading
  // zeros, both exponent signs, three exponent digits, more than 15 digits.
  const double vzorky[] = {0.1,     2.5,     -0.0,   1e-05,  0.0001, 123456789012345.0,
                           1e15,    1.5e100, 1e-300, 1e+22,  1.0 / 3.0,
                           DBL_MAX, DBL_MIN, 0.1 + 0.2, 4.9406564584124654e-324};
  for (double v : vzorky) {
    char rychle[DELKA_CISLA];
    char printf_[DELKA_CISLA];
    char* konec = formatuj_cislo(rychle, v, true);
    int n = std::snprintf(printf_, sizeof(printf_), "%.*g", PRESNOST_VYPISU, v);
    if (n != konec - rychle || std::memcmp(rychle, printf_, static_cast<std::size_t>(n)) != 0)
      return false;
  }
  return true;
}

char* formatuj_cislo(char* out, double v, bool rychle) {
  if (rychle) {
    if (char* konec = formatuj_kratke(out, v)) return konec;
    if (std::isfinite(v)) return formatuj_dlouhe(out, v);
  }
  int n = std::snprintf(out, DELKA_CISLA, "%.*g", PRESNOST_VYPISU, v);
  return out + (n > 0 ? n : 0);
}

char* formatuj_cisla(char* out, const double* x, std::size_t n, bool rychle) {
  std::size_t j = 0;
#ifdef NEURON_SSE2
  // Two at a time while both take the 8-digit candidate; a pair that does
  // not goes value by value.
  if (rychle) {
    for (; j + 1 < n; j += 2) {
      if (char* konec = formatuj_dvojici(out, x[j], x[j + 1])) {
        out = konec;
        continue;
      }
      out = formatuj_cislo(out, x[j], true);
      *out++ = '\t';
      out = formatuj_cislo(out, x[j + 1], true);
      *out++ = '\t';
    }
  }
#endif
  for (; j < n; ++j) {
    out = formatuj_cislo(out, x[j], rychle);
    *out++ = '\t';
  }
  return out;
}
