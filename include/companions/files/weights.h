// The weights of a result file: its weight line read back into numbers,
// for neuron-apply, which applies them, and neuron-report, which replays
// the run to them.
#ifndef NEURON_WEIGHTS_H
#define NEURON_WEIGHTS_H

#include <cstdio>
#include <string>

// What reading a result file's weights found.
enum class VadaVah {
  zadna,         // the weights are read
  neotevren,     // the file cannot be opened or read
  malo_pameti,   // no memory
  bez_vah,       // no weight line
  neplatna_vaha, // a weight is no number, or not only a number
};
struct CteniVah {
  VadaVah vada = VadaVah::zadna;
  long long radek = 0;    // neplatna_vaha: the file's line from 1,
  long long sloupec = 0;  //   the weight from 1,
  std::string token;      //   its text
  int chyba = 0;          //   and ERANGE when it is out of range, else 0
  long long radek_vah = 0;  // zadna: the line of the weights read, from 1
};

// Converts the weight token [a, b) into *w: every text the trainer writes
// for a weight ("%.15g": subnormals, inf, -inf, nan, -nan) to the double
// nearest to it. Returns false, *w left alone, for a token that is not one
// number and nothing else ("1x", "1,5"), or one out of range ("1e999");
// then *chyba is ERANGE for the latter, else 0.
bool preved_vahu(const char* a, const char* b, double* w, int* chyba);

// Reads the weight vector of the result file open in fr into a new vector
// *w of *n weights, which the caller releases with uvolni_pamet_pro_vektor.
// A weight line begins "Vektor vah je (" and has a closing parenthesis; the
// weights are what lies between. The last weight line counts, and every
// one must hold numbers only. The one reader of weight lines: neuron-apply
// takes its weights, neuron-report the line it replays the run to. Fills
// *c; on a fault leaves *w null and *n 0. Does not close fr. Prints
// nothing.
void cti_vahy(std::FILE* fr, double** w, int* n, CteniVah* c);

// cti_vahy on the file jmeno_souboru, which it opens and closes.
void nacti_vahy(const char* jmeno_souboru, double** w, int* n, CteniVah* c);

#endif
