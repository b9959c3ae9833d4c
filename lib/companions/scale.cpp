// The statistics of the input columns, and the columns scaled with them.
#include "scale.h"

#include <cmath>
#include <cstddef>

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

bool rozsahy_se_lisi(const std::vector<double>& rozsahy, std::size_t* nejmensi,
                     std::size_t* nejvetsi) {
  const std::size_t n = rozsahy.size();
  std::size_t a = n, b = n;
  for (std::size_t j = 0; j < n; ++j) {
    const double d = rozsahy[j];
    if (!(d > 0.0) || !std::isfinite(d)) continue;
    if (a == n || d < rozsahy[a]) a = j;
    if (b == n || d > rozsahy[b]) b = j;
  }
  if (a == n) return false;
  *nejmensi = a;
  *nejvetsi = b;
  return rozsahy[b] >= POMER_ROZSAHU * rozsahy[a];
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
