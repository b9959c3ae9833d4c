// Training of one neuron with the error-correction rule, and the result file.
#ifndef NEURON_TRAINING_H
#define NEURON_TRAINING_H

#include "outcome.h"

// The constant bias input, stored in the last column of every pattern.
constexpr int PRAH = 1;

// --- Preparing the patterns ------------------------------------------------

// Moves the last column of the r x s matrix x into a new vector of r
// targets, *spravny_vystup, which the caller releases with
// uvolni_pamet_pro_vektor, and sets that column to PRAH. Prints nothing.
// Returns Stav::hotovo, or Stav::malo_pameti with x unchanged and
// *spravny_vystup null.
Stav oddel_cile(int r, int s, double** x, double** spravny_vystup);

// oddel_cile, and *w, a new vector of s zero weights for the caller to
// release. Prints nothing. Returns Stav::hotovo, or Stav::malo_pameti with
// x unchanged and both *spravny_vystup and *w null.
Stav priprav_trenink(int r, int s, double** x, double** spravny_vystup, double** w);

// priprav_trenink that returns only on success; without memory it prints
// "Malo pameti!" and ends the process with status 1.
void zacni(int r, int s, double** x, double** spravny_vystup, double** w);

// --- Training and the result file ------------------------------------------

// Trains the weights w in place on the prepared matrix x and the targets
// spravny_vystup, writing every pass's error sum, the closing sentence and
// the weights to the file jmeno_souboru. funkce 0 selects the threshold
// unit, any other value the sigmoid. Returns only after the file is written
// and closed; when it cannot be opened, written or closed it prints the
// message and ends the process with status 1.
void pracuj(const char* jmeno_souboru, int r, int s, double** x,
            const double* spravny_vystup, double* w, double rychlost,
            double presnost, int funkce, int max_pruchody);

// Net input of a prepared pattern xi, its last input PRAH, under the s
// weights w: the sum of xi[j] * w[j] in the order of j, as training takes
// it.
double cisty_vstup_vzoru(const double* xi, const double* w, int s);

// Output of the unit for the net input suma, as training computes it:
// funkce 0 the threshold unit (1.0 only for a positive suma), any other
// value the sigmoid 1 / (e^-suma + 1).
double vystup_neuronu(double suma, int funkce);

#endif
