// Applying a trained neuron to patterns: the weights of a result file, the
// net input and output of every pattern, and how many it gets right.
#ifndef NEURON_APPLY_H
#define NEURON_APPLY_H

#include <string>

#include "matrix_file.h"
#include "outcome.h"

// What reading a result file's weights found.
enum class VadaVah {
  zadna,         // the weights are read
  neotevren,     // the file cannot be opened or read
  malo_pameti,   // no memory
  bez_vah,       // no weight line
  neplatna_vaha, // a weight is no number
};
struct CteniVah {
  VadaVah vada = VadaVah::zadna;
  long long radek = 0;    // neplatna_vaha: the file's line from 1,
  long long sloupec = 0;  //   the weight from 1,
  std::string token;      //   its text
  int chyba = 0;          //   and strtod's errno
};

// Reads the weight vector of the result file jmeno_souboru, its last line
// that begins "Vektor vah je (", into a new vector *w of *n weights, which
// the caller releases with uvolni_pamet_pro_vektor; hands a rest dropped
// after a weight to *prijemce (which may be null) as a data file's rest,
// with the file's line as its row. Fills *c; on a fault leaves *w null and
// *n 0. Prints nothing.
void nacti_vahy(const char* jmeno_souboru, const Prijemce* prijemce, double** w, int* n,
                CteniVah* c);

// Prints the message of the fault in c for the result file jmeno_souboru;
// nothing when there is none.
void ohlas_vadu_vah(const CteniVah& c, const char* jmeno_souboru);

// Whether a data matrix of s columns fits n weights: s == n, its last
// column the targets, or s == n - 1, inputs only.
bool sedi_tvar(int s, int n);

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
// else sigmoid) to the r x s matrix x, whose shape fits them (sedi_tvar).
// With s == n its last column holds the targets, which are moved out as
// training moves them (x changes); with s == n - 1 there are none. Writes
// the net input, the output and the target of every pattern to the file
// jmeno_vystupu as zapis writes a matrix, and fills *souhrn. Returns
// Stav::hotovo, Stav::malo_pameti with nothing written, or the failure of
// the write (zapis_matici). Prints nothing.
Stav aplikuj(int r, int s, double** x, const double* w, int n, int funkce,
             const char* jmeno_vystupu, Souhrn* souhrn);

// Prints *souhrn and the name of the file written, jmeno_vystupu.
void vypis_souhrn(const Souhrn& souhrn, const char* jmeno_vystupu);

#endif
