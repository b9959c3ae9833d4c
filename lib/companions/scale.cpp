// The statistics of the input columns, the columns scaled with them, and
// the rule for inputs of very different scales.
#include "scale.h"

#include <cmath>
#include <cstddef>

#include "messages.h"

std::vector<Statistika> spocti_statistiku(double** x, int r, int s) {
  std::vector<Statistika> st;
  for (int j = 0; j + 1 < s; ++j) {
    Statistika a;
    double soucet = 0.0;
    for (int i = 0; i < r; ++i) {
      const double v = x[i][j];
      if (i == 0 || v < a.min) a.min = v;
      if (i == 0 || v > a.max) a.max = v;
      soucet += v;
    }
    // Two passes: the differences from the mean are small where the values
    // are large beside their spread, and their squares keep the digits
    // that the squares of the values themselves would lose.
    a.prumer = r > 0 ? soucet / r : 0.0;
    double ctverce = 0.0;
    for (int i = 0; i < r; ++i) ctverce += (x[i][j] - a.prumer) * (x[i][j] - a.prumer);
    a.odchylka = r > 0 ? std::sqrt(ctverce / r) : 0.0;
    // Equal values sum with rounding: three times 0.1 divided by 3 is
    // 0.1 and a little more, and the deviation would be that little.
    if (r > 0 && a.min == a.max) {
      a.prumer = a.min;
      a.odchylka = 0.0;
    }
    st.push_back(a);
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

void skaluj(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c) {
  *c = Skalovani();
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j + 1 < s; ++j) {
      const double v = x[i][j];
      const Statistika& a = st[static_cast<std::size_t>(j)];
      const double z = stala(a) ? 0.0 : (v - a.prumer) / a.odchylka;
      if (!std::isfinite(v) || !std::isfinite(z)) {
        const VadaSkalovani vada = std::isfinite(v) ? VadaSkalovani::vysledek_mimo_rozsah
                                                    : VadaSkalovani::nekonecna_hodnota;
        *c = {vada, i + 1, j + 1, v};
        return;
      }
      x[i][j] = z;
    }
  }
}
