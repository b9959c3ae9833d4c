// Applying a trained neuron to patterns: the weights of a result file, the
// net input and output of every pattern, and how many it gets right.
#ifndef NEURON_APPLY_H
#define NEURON_APPLY_H

#include <cstdio>
#include <string>

#include "trainer/outcome.h"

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

// The text t of a file as a message quotes it: a character written in
// UTF-8 as it stands ("\xc3\xad", U+00A0), every other byte, that moves the
// cursor, shows nothing or is no text (the control bytes, DEL, the C1
// controls, the byte order mark, a byte of a single-byte code page, a
// sequence cut short) written as C escapes ("\r", "\t", "\x01",
// "\xef\xbb\xbf", "\xa0"), and a backslash doubled, so that the quote shows
// what the file holds. Without memory, bad_alloc.
std::string viditelny_text(const std::string& t);

// Whether t is text as UTF-8 writes it: ASCII, and beyond it only the
// characters viditelny_text shows as they stand.
bool je_text_utf8(const std::string& t);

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
