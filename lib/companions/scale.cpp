// The statistics of the input columns, the columns scaled with them, and
// the rule for inputs of very different scales.
#include "companions/scale.h"

#include <cmath>
#include <cstddef>

#include "trainer/messages.h"

namespace {

// Differences from the mean of at most this size and no less than
// NEJMENSI_PRIMA are squared and summed as they are: no square of one, nor
// a sum of 2^31 of them, can overflow, and the largest square is far above
// the squares that underflow, whose losses cannot reach its last bit.
const double NEJVETSI_PRIMA = std::ldexp(1.0, 480);
const double NEJMENSI_PRIMA = std::ldexp(1.0, -400);

// A sum in row order with what its roundings lost beside it (Neumaier's
// compensation): soucet + ztraceno is the exact sum to within a few units
// of its last place, whatever the order and the offset of the values.
struct Soucet {
  double soucet = 0.0;
  double ztraceno = 0.0;
};

void pricti(Soucet* s, double v) {
  const double t = s->soucet + v;
  if (std::fabs(s->soucet) >= std::fabs(v))
    s->ztraceno += (s->soucet - t) + v;
  else
    s->ztraceno += (v - t) + s->soucet;
  s->soucet = t;
}

// The sum, with what was lost, where both are finite; else the plain sum
// (infinite, or not a number, as the values make it).
double hodnota(const Soucet& s) {
  return std::isfinite(s.soucet) && std::isfinite(s.ztraceno) ? s.soucet + s.ztraceno : s.soucet;
}

// For a column whose sum overflows: the sum in row order of the values of
// column j of the r x s matrix x times 2^-c, with c chosen from the
// largest size in the column, nejvetsi, so that no sum of 2^31 scaled
// values can overflow.
double soucet_pod_meritkem(double** x, int r, std::size_t j, double nejvetsi, int* c) {
  *c = std::ilogb(nejvetsi) + 32;  // every scaled value below 2^-31
  const double h = std::ldexp(1.0, -*c);
  Soucet soucet;
  for (int i = 0; i < r; ++i) pricti(&soucet, x[i][j] * h);
  return hodnota(soucet);
}

}  // namespace

std::vector<Statistika> spocti_statistiku(double** x, int r, int s) {
  const std::size_t n = s > 1 ? static_cast<std::size_t>(s) - 1 : 0;
  std::vector<Statistika> st(n);
  if (r <= 0) return st;
  // One pass over the rows for every column's least, largest and sum, and
  // one more for the squares: each column's values are added in row order,
  // as a pass over the column alone would add them.
  std::vector<Soucet> soucty(n);
  for (std::size_t j = 0; j < n; ++j) st[j].min = st[j].max = x[0][j];
  for (int i = 0; i < r; ++i) {
    const double* xi = x[i];
    for (std::size_t j = 0; j < n; ++j) {
      const double v = xi[j];
      Statistika& a = st[j];
      if (v < a.min) a.min = v;
      if (v > a.max) a.max = v;
      pricti(&soucty[j], v);
    }
  }
  // The differences from the mean are small where the values are large
  // beside their spread, and their squares keep the digits that the squares
  // of the values themselves would lose. Where the differences are too
  // large or too small for their squares, values and mean are first scaled
  // by the power of two h that brings the largest difference to [1, 2):
  // exactly, so that the deviation is the one of unbounded exponents, and
  // exactly h times a scaled column's. Elsewhere h is 1, and the
  // deviation is the plain one, bit for bit.
  std::vector<double> h(n, 1.0);
  std::vector<double> prumer_h(n);
  for (std::size_t j = 0; j < n; ++j) {
    Statistika& a = st[j];
    a.prumer = hodnota(soucty[j]) / r;
    if (!std::isfinite(a.prumer) && std::isfinite(a.min) && std::isfinite(a.max)) {
      int c = 0;
      const double soucet = soucet_pod_meritkem(x, r, j, std::fmax(std::fabs(a.min), std::fabs(a.max)), &c);
      a.prumer = std::ldexp(soucet / r, c);
    }
    // A column with a value that is not finite keeps the plain arithmetic.
    const double nejvetsi = std::fmax(a.max - a.prumer, a.prumer - a.min);
    if (std::isfinite(a.prumer) && std::isfinite(a.min) && std::isfinite(a.max) &&
        nejvetsi > 0.0 && !(nejvetsi >= NEJMENSI_PRIMA && nejvetsi <= NEJVETSI_PRIMA)) {
      // 2^-1024 where the largest difference itself overflows; no more
      // than 2^1023 where it is subnormal.
      const int k = std::isfinite(nejvetsi) ? std::ilogb(nejvetsi) : 1024;
      h[j] = std::ldexp(1.0, k < -1023 ? 1023 : -k);
    }
    prumer_h[j] = a.prumer * h[j];
  }
  // The second pass sums the differences too: what the mean misses of the
  // exact one, in its last place, is their mean, and the sum of squares
  // loses its square's share (the corrected two-pass form), so that the
  // deviation is that of the differences from the exact mean, whatever the
  // offset of the column.
  std::vector<double> ctverce(n, 0.0);
  std::vector<double> rozdily(n, 0.0);
  for (int i = 0; i < r; ++i) {
    const double* xi = x[i];
    for (std::size_t j = 0; j < n; ++j) {
      const double d = xi[j] * h[j] - prumer_h[j];
      rozdily[j] += d;
      ctverce[j] += d * d;
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    Statistika& a = st[j];
    double ctverce_j = ctverce[j];
    if (std::isfinite(a.min) && std::isfinite(a.max) && std::isfinite(rozdily[j])) {
      // Never below 0, which the rounding of equal differences could give.
      ctverce_j = std::fmax(ctverce_j - rozdily[j] * (rozdily[j] / r), 0.0);
    }
    a.odchylka = std::sqrt(ctverce_j / r) / h[j];
    // Equal values sum with rounding: three times 0.1 divided by 3 is
    // 0.1 and a little more, and the deviation would be that little.
    if (a.min == a.max) {
      a.prumer = a.min;
      a.odchylka = 0.0;
    }
  }
  return st;
}

namespace {

// A factor between ranges as the texts name it: whole, or in three digits
// when it is too long for that.
std::string text_pomeru(double kolikrat) {
  return kolikrat < 1e9 ? vypln("%.0f", kolikrat) : vypln("%.3g", kolikrat);
}

}  // namespace

bool rozsahy_se_lisi(double** x, int r, int s, RozdilRozsahu* d) {
  const std::size_t vstupu = s > 1 ? static_cast<std::size_t>(s - 1) : 0;
  if (vstupu < 2) return false;
  // The least and the greatest finite value of every input, row by row as
  // the matrix lies; a column of none keeps a range of -inf.
  std::vector<double> nejmene(vstupu, HUGE_VAL), nejvic(vstupu, -HUGE_VAL);
  for (int i = 0; i < r; ++i)
    for (std::size_t j = 0; j < vstupu; ++j) {
      const double v = x[i][j];
      if (!std::isfinite(v)) continue;
      if (v < nejmene[j]) nejmene[j] = v;
      if (v > nejvic[j]) nejvic[j] = v;
    }
  std::vector<double> rozsahy(vstupu);
  for (std::size_t j = 0; j < vstupu; ++j) rozsahy[j] = nejvic[j] - nejmene[j];
  std::size_t a = vstupu, b = vstupu;
  for (std::size_t j = 0; j < vstupu; ++j) {
    const double rozsah = rozsahy[j];
    if (!(rozsah > 0.0) || !std::isfinite(rozsah)) continue;
    if (a == vstupu || rozsah < rozsahy[a]) a = j;
    if (b == vstupu || rozsah > rozsahy[b]) b = j;
  }
  if (a == vstupu || !(rozsahy[b] >= POMER_ROZSAHU * rozsahy[a])) return false;
  d->mensi = static_cast<int>(a) + 1;
  d->vetsi = static_cast<int>(b) + 1;
  d->pomer = text_pomeru(rozsahy[b] / rozsahy[a]);
  d->rozsah_mensi = vypln("%g", rozsahy[a]);
  d->rozsah_vetsi = vypln("%g", rozsahy[b]);
  return true;
}

bool stala(const Statistika& a) { return a.odchylka == 0.0; }

std::vector<Statistika> spocti_meritka(double** x, int r, int s, Skalovani* c) {
  *c = Skalovani();
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j + 1 < s; ++j) {
      if (std::isfinite(x[i][j])) continue;
      *c = {VadaSkalovani::nekonecna_hodnota, i + 1, j + 1, x[i][j]};
      return {};
    }
  }
  std::vector<Statistika> st = spocti_statistiku(x, r, s);
  for (std::size_t j = 0; j < st.size(); ++j) {
    if (std::isfinite(st[j].prumer) && std::isfinite(st[j].odchylka)) continue;
    *c = {VadaSkalovani::odchylka_mimo_rozsah, 0, static_cast<int>(j) + 1, 0.0};
    break;
  }
  return st;
}

namespace {

// skaluj, which with zapsat false judges every value as it does and leaves
// x as it is.
void skaluj_radky(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c, bool zapsat) {
  *c = Skalovani();
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j + 1 < s; ++j) {
      const double v = x[i][j];
      const Statistika& a = st[static_cast<std::size_t>(j)];
      double z = stala(a) ? 0.0 : (v - a.prumer) / a.odchylka;
      // A difference beyond the range of doubles, of values of either sign
      // near its ends, is taken at half the size, exactly.
      if (std::isinf(v - a.prumer) && std::isfinite(v) && !stala(a))
        z = (v * 0.5 - a.prumer * 0.5) / (a.odchylka * 0.5);
      if (!std::isfinite(v) || !std::isfinite(z)) {
        const VadaSkalovani vada = std::isfinite(v) ? VadaSkalovani::vysledek_mimo_rozsah
                                                    : VadaSkalovani::nekonecna_hodnota;
        *c = {vada, i + 1, j + 1, v};
        return;
      }
      if (zapsat) x[i][j] = z;
    }
  }
}

}  // namespace

void skaluj(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c) {
  skaluj_radky(x, r, s, st, c, true);
}

void posud_skalovani(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c) {
  skaluj_radky(x, r, s, st, c, false);
}
