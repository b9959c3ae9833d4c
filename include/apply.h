// Applying a trained neuron to patterns: the weights of a result file, the
// net input and output of every pattern, and how many it gets right.
#ifndef NEURON_APPLY_H
#define NEURON_APPLY_H

// Reads the weight vector of the result file jmeno_souboru, its line that
// begins "Vektor vah je (", into a new vector *w of *n weights, which the
// caller releases with uvolni_pamet_pro_vektor. Returns 0, or 1 after one
// message, with *w null: the file cannot be opened or read, has no weight
// line, or a weight there is no number.
int nacti_vahy(const char* jmeno_souboru, double** w, int* n);

// What aplikuj found.
struct Souhrn {
  int vzoru;                 // patterns
  bool s_cili;               // the data had targets; then also:
  double suma_chyb;          //   the error sum, as training sums it
  bool nula_jedna;           //   every target is 0 or 1; then also:
  long long tabulka[2][2];   //   patterns by [target][output], the
                             //   sigmoid's output taken as 1 above 0.5
};

// Applies the neuron of the n weights w and the unit funkce (0 threshold,
// else sigmoid) to the r x s matrix x that nacti loaded from jmeno_dat.
// With s == n its last column holds the targets, which are moved out as
// training moves them (x changes); with s == n - 1 there are none. Writes
// the net input, the output and the target of every pattern to the file
// jmeno_vystupu as zapis writes a matrix, and fills *souhrn. Returns 0, or
// 1 after the message of a matrix of another shape or of memory that cannot
// be had, with nothing written; ends the process as zapis does when the
// file cannot be written.
int aplikuj(const char* jmeno_dat, int r, int s, double** x, const double* w, int n,
            int funkce, const char* jmeno_vystupu, Souhrn* souhrn);

// Prints *souhrn and the name of the file written, jmeno_vystupu.
void vypis_souhrn(const Souhrn& souhrn, const char* jmeno_vystupu);

#endif
