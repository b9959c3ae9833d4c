// The fast training with its copy of the weights in the caller's room, so
// that the tests can run it without that room too, and the error of one
// pattern as the rule takes it literally, which the literal sweeps share.
// Private to the library's sources.
#ifndef NEURON_TRAINING_SWEEPS_H
#define NEURON_TRAINING_SWEEPS_H

#include <cmath>

#include "trainer/training.h"

// The error of pattern xi, whose target is cil, under the s weights w: the
// net input summed in the order of j, the unit's output, target - output.
// *suma_vzoru, unless null, receives the net input.
inline double chyba_doslova(const double* xi, double cil, const double* w, int s, int funkce,
                            double* suma_vzoru = nullptr) {
  double suma = 0.0;
  for (int j = 0; j < s; ++j) suma = suma + xi[j] * w[j];
  const double y = funkce == 0 ? (suma > 0.0 ? 1.0 : 0.0) : 1.0 / (std::exp(-suma) + 1.0);
  if (suma_vzoru != nullptr) *suma_vzoru = suma;
  return cil - y;
}

// trenuj, with kopie room for s weights, in which the next pass learns
// while the error sweep of this one runs; with kopie null the two sweeps
// read the patterns apart. The same passes, sums and weights either way;
// sumy as trenuj takes it.
int trenuj_s_kopii(int r, int s, double** x, const double* spravny_vystup, double* w,
                   double rychlost, double presnost, int funkce, int max_pruchody,
                   PoPruchodu po_pruchodu, void* kontext, double* kopie,
                   const PrijemceSum* sumy = nullptr);

#endif
