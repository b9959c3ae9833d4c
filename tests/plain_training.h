// The result file's text as the literal training, trenuj_doslova, gives
// it: the reference that the tests hold the fast training to and the
// straightforward form that the benchmark times it against. The text is
// put together here on its own, apart from the trainer's writer.
#ifndef NEURON_PLAIN_TRAINING_H
#define NEURON_PLAIN_TRAINING_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "trainer/constants.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"
#include "trainer/training.h"

// Receiver of trenuj_doslova: the pass's error sum as a line of the text
// behind kontext.
inline bool pripis_pruchod(void* kontext, int, double suma_chyb, const double*, int) {
  char cislo[DELKA_CISLA + 2];
  std::snprintf(cislo, sizeof(cislo), VETA_SOUCET, PRESNOST_VYPISU, suma_chyb);
  *static_cast<std::string*>(kontext) += cislo;
  return true;
}

// Trains on the r x s matrix m (row by row, the targets in its last column)
// and returns the text of the result file.
inline std::string prosty_trenink(std::vector<double> m, int s, double rychlost, double presnost,
                                  int funkce, int max_pruchody) {
  const std::size_t sloupce = static_cast<std::size_t>(s);
  const std::size_t r = m.size() / sloupce;
  std::vector<double*> x(r);
  std::vector<double> cil(r);
  std::vector<double> w(sloupce, 0.0);
  for (std::size_t i = 0; i < r; ++i) {
    x[i] = m.data() + i * sloupce;
    cil[i] = x[i][sloupce - 1];
    x[i][sloupce - 1] = 1.0;
  }
  std::string text;
  const int pruchody = trenuj_doslova(static_cast<int>(r), s, x.data(), cil.data(), w.data(),
                                      rychlost, presnost, funkce, max_pruchody, pripis_pruchod,
                                      &text);
  char veta[128];
  std::snprintf(veta, sizeof(veta), pruchody == max_pruchody ? VETA_LIMIT : VETA_KONEC, pruchody);
  text += veta;
  text += VETA_VAHY;
  char cislo[DELKA_CISLA + 2];
  for (double v : w) {
    std::snprintf(cislo, sizeof(cislo), VETA_VAHA, PRESNOST_VYPISU, v);
    text += cislo;
  }
  return text + VETA_VAHY_KONEC;
}

#endif
