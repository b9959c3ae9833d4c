// Writing doubles as text, equal byte for byte to printf("%.15g").
#include "trainer/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "powers_of_ten.h"
#include "trainer/constants.h"
#include "trainer/platform.h"

namespace {

// Up to 15 digits of text, kept in two words rather than in memory, so that
// writing them out never waits on a store of their own; the first digit is
// the lowest byte of a (the order of text in memory on a little-endian
// machine), and bytes past the last digit are zero.
struct Cislice {
  std::uint64_t a;
  std::uint64_t b;
};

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
#ifdef NEURON_SSE2
inline __m128i cislice_8_dvakrat(__m128i v);
#endif
inline Cislice cislice_15(std::uint64_t m, int* n) {
  // Digit values one per byte, the first digit in the lowest byte; the
  // upper half has a leading zero, as it has seven digits.
  const std::uint32_t horni = static_cast<std::uint32_t>(m / 100000000);
  const std::uint32_t dolni = static_cast<std::uint32_t>(m % 100000000);
#ifdef NEURON_SSE2
  const __m128i obe = cislice_8_dvakrat(_mm_set_epi32(0, static_cast<int>(dolni), 0, static_cast<int>(horni)));
  const std::uint64_t h = static_cast<std::uint64_t>(_mm_cvtsi128_si64(obe));
  const std::uint64_t d = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(obe, obe)));
#else
  const std::uint64_t h = cislice_8(horni);
  const std::uint64_t d = cislice_8(dolni);
#endif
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

// --- The 15-digit rounding of any finite double ------------------------
//
// printf("%.15g") writes the decimal m * 10^(e-14), 10^14 <= m < 10^15,
// nearest to the exact binary value a = |v| (ties to even m). With a =
// f * 2^E (f an integer, 2^52 <= f < 2^53 once a subnormal's bits are
// moved up) and k = 14 - e, that m is the rounding of
//   a * 10^k = f * T * 2^(E + b),
// where 10^k = T * 2^b and 1 <= T < 2. The table below holds T as hi + lo.
// Then:
// - f * hi = p + c exactly, by Dekker's product: Veltkamp's split cuts f
//   and hi into halves of at most 26 bits each (c = (2^27 + 1) x, h = c -
//   (c - x), l = x - h), every product of halves is exact, and the sum of
//   their differences from the rounded p is exact as long as nothing
//   overflows or underflows, which f < 2^53 and 1 <= hi < 2 rule out. It
//   needs every operation rounded on its own, as -ffp-contract=off
//   compiles it.
// - Scaling by 2^(E + b), between 2^-7 and 2 here, is exact: P = p * 2^s
//   and D = (c + f * lo) * 2^s. m0, P rounded to an integer, is within
//   1/2 of it, and r = P - m0, r - 1/2 and r + 1/2 are exact, as they are
//   multiples of the spacing of P (at least 2^-7) of at most 1 in size.
// - The residual R = a * 10^k - m0 is r + D, give or take the rounding of
//   f * lo and of c + f * lo (2^-52 each) and f times the table's error
//   (2^-51), 2^-49 at most once scaled; the sums r -/+ 1/2 + D add 2^-53.
//   Where the table is exact (0 <= k <= 22: 5^k < 2^53, so lo = 0 and D
//   = c * 2^s exactly) there is no error at all, and the signs of
//   r - 1/2 + D and r + 1/2 + D say exactly whether R lies above 1/2,
//   below -1/2 or on either: a rounded sum is zero only when the exact
//   sum is. A tie can occur nowhere else but at k = -1 and -2 (a decimal
//   of 15 digits and a half is a double only for -2 <= k <= 21).
// - Elsewhere a sum farther than MEZ_ROZHODNUTI from zero has the sign of
//   the exact one; a nearer one (the ties of k = -1 and -2, and about one
//   random value in 2^39) is decided by comparing the integers
//   f 5^k 2^(E+k+1) and 2 m0 +/- 1 exactly (porovnej_s_polovinou).
// The result is m0, m0 + 1 or m0 - 1, ties to the even one. A first
// guess of e from the binary exponent is e or e - 1; a result of 10^15 or
// more (the guess too low, or 999999999999999.5 and up, which printf
// writes as 1e+15 of the next exponent) repeats with e + 1.

// The range of k = 14 - e over all finite doubles, with one to spare at
// each end: from DBL_MAX's 14 - 308 to the smallest subnormal's 14 + 324.
constexpr int NEJMENSI_K = -295;
constexpr int NEJVETSI_K = 340;

// 10^k = T * 2^b, T = hi + lo within 2^-104; exact when presne.
struct Mocnina {
  double hi;    // T's first 53 bits, 1 <= hi < 2
  double hi_h;  // hi split as rozdel splits it: hi = hi_h + hi_l
  double hi_l;
  double lo;    // its next 53 bits, 0 <= lo < 2^-52
  int b;        // the power of two
  bool presne;  // hi is T itself and lo is 0
};

struct TabulkaMocnin {
  Mocnina m[NEJVETSI_K - NEJMENSI_K + 1];
};

// A 128-bit integer in two words, for the table's construction.
struct Slovo128 {
  std::uint64_t h;
  std::uint64_t l;
};

constexpr int delka_bitu(Slovo128 x) {
  int n = 0;
  for (std::uint64_t w = x.h; w != 0; w >>= 1) ++n;
  if (n > 0) return n + 64;
  for (std::uint64_t w = x.l; w != 0; w >>= 1) ++n;
  return n;
}

constexpr Slovo128 posun_vpravo(Slovo128 x, int n) {
  if (n == 0) return x;
  if (n >= 64) return Slovo128{0, x.h >> (n - 64)};
  return Slovo128{x.h >> n, (x.l >> n) | (x.h << (64 - n))};
}

constexpr Slovo128 posun_vlevo(Slovo128 x, int n) {
  if (n == 0) return x;
  if (n >= 64) return Slovo128{x.l << (n - 64), 0};
  return Slovo128{(x.h << n) | (x.l >> (64 - n)), x.l << n};
}

// x * 5, for x < 2^125.
constexpr Slovo128 krat_5(Slovo128 x) {
  const std::uint64_t dolni = (x.l & 0xFFFFFFFF) * 5;
  const std::uint64_t horni = (x.l >> 32) * 5 + (dolni >> 32);
  return Slovo128{x.h * 5 + (horni >> 32), (horni << 32) | (dolni & 0xFFFFFFFF)};
}

// x / 5, rounded down.
constexpr Slovo128 deleno_5(Slovo128 x) {
  std::uint64_t casti[4] = {x.h >> 32, x.h & 0xFFFFFFFF, x.l >> 32, x.l & 0xFFFFFFFF};
  std::uint64_t zbytek = 0;
  for (std::uint64_t& c : casti) {
    const std::uint64_t u = (zbytek << 32) | c;
    c = u / 5;
    zbytek = u % 5;
  }
  return Slovo128{(casti[0] << 32) | casti[1], (casti[2] << 32) | casti[3]};
}

// The entry of 10^k = V * 2^z, V of n bits: T = V / 2^(n-1) and b = z + n
// - 1, hi and lo cut from V's first 106 bits; presne when V is 10^k's own
// odd part, exact and of at most 53 bits.
constexpr Mocnina mocnina_z(Slovo128 v, int z, bool v_presne) {
  const int n = delka_bitu(v);
  const Slovo128 w = n >= 106 ? posun_vpravo(v, n - 106) : posun_vlevo(v, 106 - n);
  const std::uint64_t prvnich = (w.h << 11) | (w.l >> 53);  // bits 105..53 of w
  const std::uint64_t dalsich = w.l & ((std::uint64_t{1} << 53) - 1);
  const double dve_na_minus_52 = 1.0 / 4503599627370496.0;
  Mocnina m{};
  m.hi = static_cast<double>(prvnich) * dve_na_minus_52;
  m.lo = static_cast<double>(dalsich) * dve_na_minus_52 * (dve_na_minus_52 / 2.0);
  const double c = 134217729.0 * m.hi;  // as rozdel splits
  m.hi_h = c - (c - m.hi);
  m.hi_l = m.hi - m.hi_h;
  m.b = z + n - 1;
  m.presne = v_presne && n <= 53;
  return m;
}

// Every 10^k of the range. Positive powers come from 5^k, exact while it
// fits in 125 bits and then cut to 125 bits after each multiplication by
// 5; negative ones from 2^124 / 5^j, cut to 125 bits after each division
// by 5. Each cut takes less than 2^-124 of the value, so the 340 of them
// at most 2^-115; the 106 bits of hi and lo add less than 2^-105.
constexpr TabulkaMocnin vytvor_tabulku_mocnin() {
  TabulkaMocnin t{};
  constexpr int BITU = 125;
  Slovo128 v{0, 1};  // 5^k = v * 2^z, exact while z is 0
  int z = 0;
  for (int k = 0; k <= NEJVETSI_K; ++k) {
    t.m[k - NEJMENSI_K] = mocnina_z(v, z + k, z == 0);
    v = krat_5(v);
    const int n = delka_bitu(v);
    if (n > BITU) {
      v = posun_vpravo(v, n - BITU);
      z += n - BITU;
    }
  }
  v = Slovo128{std::uint64_t{1} << (BITU - 1 - 64), 0};  // 5^-j = v * 2^-w
  int w = BITU - 1;
  for (int j = 1; j <= -NEJMENSI_K; ++j) {
    v = deleno_5(v);
    const int posun = BITU - delka_bitu(v);
    v = posun_vlevo(v, posun);
    w += posun;
    t.m[-j - NEJMENSI_K] = mocnina_z(v, -w - j, false);
  }
  return t;
}

inline constexpr TabulkaMocnin MOCNINY = vytvor_tabulku_mocnin();

constexpr std::uint64_t DESET_NA_15 = 1000000000000000;

// How near zero a residual of an inexact power may be and still be
// trusted; the error is below 2^-48 (above), the margin is wide.
constexpr double MEZ_ROZHODNUTI = 1.0 / 1099511627776.0;  // 2^-40

// x = h + l exactly, each with at most 26 significant bits (Veltkamp).
inline void rozdel(double x, double* h, double* l) {
  const double c = 134217729.0 * x;  // 2^27 + 1
  *h = c - (c - x);
  *l = x - *h;
}

// a * b rounded, and in *chyba what the rounding lost: a * b = p + *chyba
// exactly (Dekker), b given with its halves bh + bl as rozdel makes them.
inline double soucin_presne(double a, double b, double bh, double bl, double* chyba) {
  const double p = a * b;
  double ah = 0, al = 0;
  rozdel(a, &ah, &al);
  *chyba = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return p;
}

// 2^s for a normal result.
inline double dve_na(int s) {
  const std::uint64_t b = static_cast<std::uint64_t>(s + 1023) << 52;
  double v;
  std::memcpy(&v, &b, sizeof(v));
  return v;
}

// floor(x * log10(2)) for |x| <= 2620: 315653 / 2^20 is close enough.
inline int rad_mocniny_dvou(int x) {
  const long long y = static_cast<long long>(x) * 315653;
  return static_cast<int>(y >= 0 ? y / 1048576 : -((-y + 1048575) / 1048576));
}

// Integers of up to 32 * SLOV_VELKEHO bits, the lowest word first.
constexpr int SLOV_VELKEHO = 36;  // 1152 bits; the comparison needs 840
struct Velke {
  std::uint32_t w[SLOV_VELKEHO];
  int n;  // words in use
};

Velke velke_z(std::uint64_t x) {
  Velke v{};
  v.w[0] = static_cast<std::uint32_t>(x);
  v.w[1] = static_cast<std::uint32_t>(x >> 32);
  v.n = 2;
  return v;
}

void vynasob(Velke* v, std::uint32_t c) {
  std::uint64_t prenos = 0;
  for (int i = 0; i < v->n; ++i) {
    const std::uint64_t u = static_cast<std::uint64_t>(v->w[i]) * c + prenos;
    v->w[i] = static_cast<std::uint32_t>(u);
    prenos = u >> 32;
  }
  if (prenos != 0) v->w[v->n++] = static_cast<std::uint32_t>(prenos);
}

void vynasob_mocninou_5(Velke* v, int k) {
  for (; k >= 13; k -= 13) vynasob(v, 1220703125);  // 5^13
  std::uint32_t c = 1;
  for (; k > 0; --k) c *= 5;
  vynasob(v, c);
}

// v * 2^bitu; the result has room (840 bits at most, above).
void posun_velke(Velke* v, int bitu) {
  const int slov = bitu / 32;
  const int zbytek = bitu % 32;
  const int n = v->n + slov + 1;
  // Word i takes the bits of words i - slov and i - slov - 1 that land in
  // it; the words are written from the top, each after those it reads.
  for (int i = n - 1; i >= 0; --i) {
    const int j = i - slov;
    const std::uint64_t tento = j >= 0 && j < v->n ? v->w[j] : 0;
    const std::uint64_t nizsi = j >= 1 && j - 1 < v->n ? v->w[j - 1] : 0;
    v->w[i] = static_cast<std::uint32_t>((((tento << 32) | nizsi) << zbytek) >> 32);
  }
  v->n = n;
  while (v->n > 1 && v->w[v->n - 1] == 0) --v->n;
}

int porovnej_velke(const Velke& a, const Velke& b) {
  int n = a.n > b.n ? a.n : b.n;
  for (int i = n - 1; i >= 0; --i) {
    const std::uint32_t x = i < a.n ? a.w[i] : 0;
    const std::uint32_t y = i < b.n ? b.w[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The sign of 2 f 2^E 10^k - c for 1 <= f < 2^53 and c < 2^64, exactly:
// 2 f 2^E 10^k = f 5^k 2^(E+k+1) against c, with 5^k moved to c's side
// for k < 0 and the power of two to the side where it is positive.
int porovnej_s_polovinou(std::uint64_t f, int E, int k, std::uint64_t c) {
  Velke a = velke_z(f);
  Velke b = velke_z(c);
  if (k >= 0) vynasob_mocninou_5(&a, k);
  else vynasob_mocninou_5(&b, -k);
  const int s = E + k + 1;
  if (s >= 0) posun_velke(&a, s);
  else posun_velke(&b, -s);
  return porovnej_velke(a, b);
}

int znamenko(double x) { return (x > 0.0) - (x < 0.0); }

// The powers of ten that doubles hold exactly, split as rozdel splits.
struct Pulky {
  double h[NEJVETSI_PRESNA_MOCNINA + 1];
  double l[NEJVETSI_PRESNA_MOCNINA + 1];
};
constexpr Pulky vytvor_pulky() {
  Pulky p{};
  for (int k = 0; k <= NEJVETSI_PRESNA_MOCNINA; ++k) {
    const double c = 134217729.0 * MOCNINY_DESETI[k];
    p.h[k] = c - (c - MOCNINY_DESETI[k]);
    p.l[k] = MOCNINY_DESETI[k] - p.h[k];
  }
  return p;
}
inline constexpr Pulky PULKY_MOCNIN = vytvor_pulky();

// m0 when r = x - m0 and x = m0 + r + c exactly, m0 an integer, |r| <=
// 1/2: m0, m0 + 1 or m0 - 1 as x rounds, ties to even, from the signs of
// r - 1/2 + c and r + 1/2 + c (nad_znamenko and pod_znamenko).
inline std::uint64_t rozhodni(std::uint64_t m, int nad_znamenko, int pod_znamenko) {
  if (nad_znamenko > 0 || (nad_znamenko == 0 && m % 2 == 1)) return m + 1;
  if (pod_znamenko < 0 || (pod_znamenko == 0 && m % 2 == 1)) return m - 1;
  return m;
}

// What najdi_15_cislic finds, for a normal a whose first guess g of the
// exponent puts k = 14 - g within the exact powers 0 ... 22 (about 1e-8 <=
// a < 1e15): a itself is multiplied by the exact 10^k, a * 10^k = p + c by
// Dekker's product, and no scaling is needed; c is only needed where p
// lies near a half. Returns false, with nothing set, when k leaves the
// exact powers.
NEURON_V_RADKU bool najdi_s_presnou_mocninou(double a, int g, int* e, std::uint64_t* vysledek) {
  for (;;) {
    const int k = PRESNOST_VYPISU - 1 - g;
    if (k < 0 || k > NEJVETSI_PRESNA_MOCNINA) return false;
    const double q = MOCNINY_DESETI[k];
    const double p = a * q;
    if (p < DVE_NA_52) {
      const double m0 = zaokrouhli(p);
      const double r = p - m0;
      std::uint64_t m = static_cast<std::uint64_t>(m0);
      // What the rounding of p lost, c, is at most half its spacing, 2^-4
      // below 2^50 (above it, m is 10^15 or more either way): a residual r
      // further than that from 1/2 decides alone.
      if (!(std::fabs(r) < 0.5 - 0.0625)) {
        double c;
        soucin_presne(a, q, PULKY_MOCNIN.h[k], PULKY_MOCNIN.l[k], &c);
        m = rozhodni(m, znamenko((r - 0.5) + c), znamenko((r + 0.5) + c));
      }
      if (m < DESET_NA_15) {
        *e = g;
        *vysledek = m;
        return true;
      }
    }
    ++g;
  }
}

// zaokrouhli_na_15, in line where the writer needs it.
template <bool jen_presne>
NEURON_V_RADKU std::uint64_t najdi_15_cislic(double a, int* e) {
  std::uint64_t bity;
  std::memcpy(&bity, &a, sizeof(bity));
  constexpr std::uint64_t MANTISA = (std::uint64_t{1} << 52) - 1;
  std::uint64_t f = bity & MANTISA;
  int E;
  const int exponent = static_cast<int>(bity >> 52);
  if (exponent == 0) {
    // A subnormal's bits moved up to the place of a normal double's.
    int posun = 0;
    for (; (f << posun & (std::uint64_t{1} << 52)) == 0; ++posun) {
    }
    f <<= posun;
    E = -1074 - posun;
  } else {
    f |= std::uint64_t{1} << 52;
    E = exponent - 1075;
  }
  int g = rad_mocniny_dvou(E + 52);  // e or e - 1
  std::uint64_t vysledek;
  if (!jen_presne && exponent != 0 && najdi_s_presnou_mocninou(a, g, e, &vysledek)) return vysledek;
  const double fd = static_cast<double>(static_cast<std::int64_t>(f));
  for (;;) {
    const int k = PRESNOST_VYPISU - 1 - g;
    const Mocnina& t = MOCNINY.m[k - NEJMENSI_K];
    const double s = dve_na(E + t.b);
    double c;
    const double p = soucin_presne(fd, t.hi, t.hi_h, t.hi_l, &c);
    const double P = p * s;
    if (P < DVE_NA_52) {
      const double D = (c + fd * t.lo) * s;
      const double m0 = zaokrouhli(P);
      const double r = P - m0;
      std::uint64_t m = static_cast<std::uint64_t>(m0);
      // The signs of R - 1/2 and R + 1/2.
      const double nad = (r - 0.5) + D;
      const double pod = (r + 0.5) + D;
      int nad_znamenko = znamenko(nad);
      int pod_znamenko = znamenko(pod);
      if (jen_presne || (!t.presne && !(std::fabs(nad) > MEZ_ROZHODNUTI)))
        nad_znamenko = porovnej_s_polovinou(f, E, k, 2 * m + 1);
      if (jen_presne || (!t.presne && !(std::fabs(pod) > MEZ_ROZHODNUTI)))
        pod_znamenko = porovnej_s_polovinou(f, E, k, 2 * m - 1);
      m = rozhodni(m, nad_znamenko, pod_znamenko);
      if (m < DESET_NA_15) {
        *e = g;
        return m;
      }
    }
    ++g;
  }
}

}  // namespace

std::uint64_t zaokrouhli_na_15(double a, int* e, bool jen_presne) {
  return jen_presne ? najdi_15_cislic<true>(a, e) : najdi_15_cislic<false>(a, e);
}

namespace {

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

// Writes the 15-digit rounding of v, for NEJMENSI_KRATKE <= |v| <
// MEZ_KRATKYCH, when it has 8 digits or fewer; returns null otherwise. A
// candidate m * 10^-k of 8 digits is taken from v * 10^k and checked by
// reading it back exactly (as precti_presne does): a normal double has only
// one decimal of 15 or fewer digits within half a unit in the last place,
// so a candidate that reads back is the rounding. Data files mostly hold
// such short decimals.
NEURON_V_RADKU char* formatuj_kratke(char* out, double v) {
  double a = std::fabs(v);
  if (!(a >= NEJMENSI_KRATKE && a < MEZ_KRATKYCH)) return nullptr;
  const int e = desitkovy_rad(a);
  const int k8 = 7 - e;  // k8 <= 15
  if (k8 < 0) return nullptr;
  const double m = zaokrouhli(a * MOCNINY_DESETI[k8]);
  if (!(m >= 1e7 && m < 1e8 && m / MOCNINY_DESETI[k8] == a)) return nullptr;
  // The sign goes in without a branch: it is as likely as not.
  *out = '-';
  out += std::signbit(v) ? 1 : 0;
  int n;
  const Cislice c = cislice_8_bez_nul(static_cast<std::uint32_t>(m), &n);
  return rozloz(out, c, n, e);
}

// Writes m * 10^(e - 14) from its 15 digits m, as zaokrouhli_na_15 gives
// them, and sets *cislic (unless null) to how many digits it wrote.
inline char* pis_15_cislic(char* out, std::uint64_t m, int e, int* cislic) {
  int n;
  const Cislice c = cislice_15(m, &n);
  if (cislic != nullptr) *cislic = n;
  return rozloz(out, c, n, e);
}

// The rest of the fast path of formatuj_cislo: a finite v that
// formatuj_kratke does not take, written with zaokrouhli_na_15's digits;
// right for every finite v, and *cislic (unless null) is how many digits
// it wrote. Out of line, so that formatuj_cislo stays small.
NEURON_MIMO_RADEK char* formatuj_dlouhe(char* out, double v, int* cislic = nullptr) {
  if (std::signbit(v)) *out++ = '-';
  if (v == 0.0) {
    *out++ = '0';
    if (cislic != nullptr) *cislic = 1;
    return out;
  }
  int e;
  const std::uint64_t m = najdi_15_cislic<false>(std::fabs(v), &e);
  return pis_15_cislic(out, m, e, cislic);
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
// Returns the end, or null with nothing written that counts and in
// *dlouhe bit j set when v_j is known not to take it.
inline char* formatuj_dvojici(char* out, double v0, double v1, int* dlouhe) {
  *dlouhe = 0;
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
  const int platne = _mm_movemask_pd(plati);
  if (platne != 3) {
    *dlouhe = ~platne & 3;
    return nullptr;
  }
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

char* formatuj_cislo_vratne(char* out, double v) {
  if (char* konec = formatuj_kratke(out, v)) return konec;
  if (!std::isfinite(v)) return nullptr;
  // formatuj_dlouhe's digits, and whether they read back as a: m and
  // 10^|q| exact doubles, the one operation that joins them rounds as
  // strtod does. Beyond the exact powers, read back.
  const double a = std::fabs(v);
  if (a == 0.0) return formatuj_dlouhe(out, v);
  int e;
  const std::uint64_t m = najdi_15_cislic<false>(a, &e);
  *out = '-';
  char* const konec = pis_15_cislic(out + (std::signbit(v) ? 1 : 0), m, e, nullptr);
  const int q = e - (PRESNOST_VYPISU - 1);
  if (q >= -NEJVETSI_PRESNA_MOCNINA && q <= NEJVETSI_PRESNA_MOCNINA) {
    const double cele = static_cast<double>(m);
    const double zpet = q >= 0 ? cele * MOCNINY_DESETI[q] : cele / MOCNINY_DESETI[-q];
    return zpet == a ? konec : nullptr;
  }
  double zpet = 0.0;
  const std::from_chars_result r = std::from_chars(out, konec, zpet);
  return r.ec == std::errc() && r.ptr == konec && zpet == v ? konec : nullptr;
}

char* formatuj_cisla(char* out, const double* x, std::size_t n, bool rychle) {
  std::size_t j = 0;
#ifdef NEURON_SSE2
  // Two at a time while both take the 8-digit candidate; a pair that does
  // not goes value by value. Long values come in runs, as a file holds
  // numbers of one kind: after a pair of them, pairs go straight to their
  // 15 digits until one has 8 digits or fewer again.
  if (rychle) {
    bool dlouha_rada = false;
    for (; j + 1 < n; j += 2) {
      if (dlouha_rada && std::isfinite(x[j]) && std::isfinite(x[j + 1])) {
        int n0;
        int n1;
        out = formatuj_dlouhe(out, x[j], &n0);
        *out++ = '\t';
        out = formatuj_dlouhe(out, x[j + 1], &n1);
        *out++ = '\t';
        dlouha_rada = n0 > 8 && n1 > 8;
        continue;
      }
      int dlouhe;
      if (char* konec = formatuj_dvojici(out, x[j], x[j + 1], &dlouhe)) {
        out = konec;
        continue;
      }
      dlouha_rada = dlouhe == 3;
      // What the pair found too long goes straight to its 15 digits.
      out = (dlouhe & 1) != 0 ? formatuj_dlouhe(out, x[j]) : formatuj_cislo(out, x[j], true);
      *out++ = '\t';
      out = (dlouhe & 2) != 0 ? formatuj_dlouhe(out, x[j + 1]) : formatuj_cislo(out, x[j + 1], true);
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
