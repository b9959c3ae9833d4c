// The training rules in their plainest form, sweep after sweep and pass
// after pass, with the result file's text built from them: the reference
// that the tests hold the fast training to and the straightforward form
// that the benchmark times it against.
#ifndef NEURON_PLAIN_TRAINING_H
#define NEURON_PLAIN_TRAINING_H

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "constants.h"
#include "messages.h"

// Trains on the r x s matrix m (row by row, the targets in its last column)
// and returns the text of the result file.
inline std::string prosty_trenink(std::vector<double> m, int s, double rychlost, double presnost,
                                  int funkce, int max_pruchody) {
  const std::size_t sloupce = static_cast<std::size_t>(s);
  const std::size_t r = m.size() / sloupce;
  std::vector<double> cil(r);
  std::vector<double> w(sloupce, 0.0);
  for (std::size_t i = 0; i < r; ++i) {
    cil[i] = m[i * sloupce + sloupce - 1];
    m[i * sloupce + sloupce - 1] = 1.0;
  }
  auto chyba = [&](std::size_t i) {
    double suma = 0.0;
    for (std::size_t j = 0; j < sloupce; ++j) suma = suma + m[i * sloupce + j] * w[j];
    const double y = funkce == 0 ? (suma > 0.0 ? 1.0 : 0.0) : 1.0 / (std::exp(-suma) + 1.0);
    return cil[i] - y;
  };
  std::string text;
  char cislo[DELKA_CISLA + 2];
  int pruchody = 0;
  double suma_chyb;
  do {
    for (std::size_t i = 0; i < r; ++i) {
      const double krok = rychlost * chyba(i);
      for (std::size_t j = 0; j < sloupce; ++j) w[j] = w[j] + krok * m[i * sloupce + j];
    }
    suma_chyb = 0.0;
    for (std::size_t i = 0; i < r; ++i) {
      const double e = chyba(i);
      suma_chyb = suma_chyb + e * e;
    }
    std::snprintf(cislo, sizeof(cislo), "%.*g\n", PRESNOST_VYPISU, suma_chyb);
    text += cislo;
    pruchody += 1;
  } while (suma_chyb > presnost && pruchody < max_pruchody);
  char veta[128];
  std::snprintf(veta, sizeof(veta), pruchody == max_pruchody ? VETA_LIMIT : VETA_KONEC, pruchody);
  text += veta;
  text += VETA_VAHY;
  for (double v : w) {
    std::snprintf(cislo, sizeof(cislo), "%.*g ", PRESNOST_VYPISU, v);
    text += cislo;
  }
  return text + VETA_VAHY_KONEC;
}

#endif
