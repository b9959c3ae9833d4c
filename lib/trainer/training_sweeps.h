// The fast training with its copy of the weights in the caller's room, so
// that the tests can run it without that room too. Private to the library's
// sources.
#ifndef NEURON_TRAINING_SWEEPS_H
#define NEURON_TRAINING_SWEEPS_H

#include "trainer/training.h"

// trenuj, with kopie room for s weights, in which the next pass learns
// while the error sweep of this one runs; with kopie null the two sweeps
// read the patterns apart. The same passes, sums and weights either way;
// sumy as trenuj takes it.
int trenuj_s_kopii(int r, int s, double** x, const double* spravny_vystup, double* w,
                   double rychlost, double presnost, int funkce, int max_pruchody,
                   PoPruchodu po_pruchodu, void* kontext, double* kopie,
                   double* const* sumy = nullptr);

#endif
