// Applying a trained neuron to patterns: the weights of a result file, the
// net input and output of every pattern, and how many it gets right.
#ifndef NEURON_APPLY_H
#define NEURON_APPLY_H

#include <cstdio>
#include <string>

#include "trainer/outcome.h"

// Whether a data matrix of s columns fits n weights: s == n, its last
// column the targets, or s == n - 1, inputs only.
bool sedi_tvar(int s, int n);

// How far the net input of the pattern xi (n values, the bias input last)
// can lie from the trainer's, the weights w being read from a file that
// holds them to PRESNOST_VYPISU digits: a bound on |sum x w - sum x v| for
// every v that prints as w, the rounding of both sums included. Infinite
// and not-a-number weights are written exactly and add nothing, nor do
// products that are not finite.
double mez_posunu(const double* xi, const double* w, int n);

// Whether the net input of the pattern xi with the n weights w lies within
// mez_posunu of 0, so that the trainer's, with the weights before they were
// written, may lie on the other side or at 0; then the output may differ
// from the trainer's. Not when no finite term has a bound: then the sum is
// the trainer's.
bool blizko_nuly(const double* xi, const double* w, int n);

// The name of the file that neuron-apply writes for the data file data:
// jmeno_vedle_dat with PRIPONA_APLIKACE. Without memory, bad_alloc.
std::string jmeno_aplikace(const char* data);

// A table of target against output for targets 0 and 1: patterns by
// [target][output], the unit's output taken as 1 above 0.5.
struct Tabulka {
  long long n[2][2] = {{0, 0}, {0, 0}};
};

// Whether the target cil is one the table takes: 0 or 1.
inline bool cil_nula_jedna(double cil) { return cil == 0.0 || cil == 1.0; }

// Whether the table takes the output of the unit funkce for the net input
// suma as 1: vystup_neuronu(suma, funkce) > 0.5, told by the sign of suma
// where that decides it, without the exponential.
bool vystup_jedna(double suma, int funkce);

// Counts a pattern of target cil (cil_nula_jedna) whose output the table
// takes as 1 or not (vystup_jedna) into *t.
inline void zapocti(Tabulka* t, double cil, bool jedna) {
  t->n[cil == 1.0 ? 1 : 0][jedna ? 1 : 0] += 1;
}

// Counts the n patterns of the targets cile (each cil_nula_jedna) and the
// net inputs sumy under the unit funkce into *t, as zapocti counts them one
// by one, in counts that need no memory between two patterns.
void zapocti_vzory(Tabulka* t, const double* cile, const double* sumy, int n, int funkce);

// What aplikuj found.
struct Souhrn {
  int vzoru;                 // patterns
  bool s_cili;               // the data had targets; then also:
  double suma_chyb;          //   the error sum, as training sums it
  bool nula_jedna;           //   every target is 0 or 1; then also:
  Tabulka tabulka;           //   the table of the patterns
  long long blizko_nuly;     // patterns whose net input is within
                             //   mez_posunu of 0 but not 0, where the
                             //   output may differ from the trainer's,
  long long prvni_blizko;    //   the first of them from 1, or 0
  long long na_primce;       // patterns whose net input is exactly 0: on
                             //   the line, where the threshold unit gives 0,
  long long prvni_na_primce; //   the first of them from 1, or 0
};

// Applies the neuron of the n weights w and the unit funkce (0 threshold,
// else sigmoid) to the r x s matrix x, whose shape fits them (sedi_tvar).
// With s == n its last column holds the targets; with s == n - 1 there are
// none. Each pattern is taken as training takes it, the bias input PRAH in
// place of the target, and x stays as it is. Writes the net input, the
// output and the target of every pattern to the file jmeno_vystupu as
// zapis_matici writes a matrix, whole or not at all (zapis_cely): after a
// failure a file of that name stays as it was, and a file it replaces
// leaves the new one its permissions. Fills *souhrn. Returns
// Stav::hotovo, Stav::malo_pameti, Stav::neotevren when the file cannot be
// created or take the name, or Stav::neuzavren when a write or its close
// fails. Prints nothing.
Stav aplikuj(int r, int s, double** x, const double* w, int n, int funkce,
             const char* jmeno_vystupu, Souhrn* souhrn);

#endif
