// The data file: its analysis, which finds what the file holds and loads it
// into the pattern matrix, printing nothing; the loader nacti, which prints
// what the analysis found; and the echo file, the matrix written back, with
// zapis, which prints what failed.
#ifndef NEURON_MATRIX_FILE_H
#define NEURON_MATRIX_FILE_H

#include <cstdio>
#include <string>

#include "trainer/constants.h"
#include "trainer/outcome.h"

// The first fault of a data file, in the order in which the loader looks
// for them.
enum class Vada {
  zadna,           // the file loads
  neotevren,       // it cannot be opened, or not read
  neuzavren,       // closing it failed
  malo_pameti,     // no memory, or counts too large for an int
  bez_dat,         // no data row
  pocet_prvku,     // the tokens in all are not the rows times the first row's
  jiny_pocet,      // a data row holds another count than the first
  neplatne_cislo,  // a token is no number or out of range
};

// What a token says beyond its value: a rest dropped after its number, or
// that it is no number at all.
struct Nalez {
  bool neplatne;      // no number (text: the token), else a rest (text: the rest)
  long long radek;    // the data row, from 0; lines without tokens do not count
  long long sloupec;  // the token within the row, from 0
  long long tokenu;   // the tokens of that data row
  const char* text;   // zero-terminated, valid during the call
  int chyba;          // no number: strtod's errno, 0 when nothing was converted
};

// Who is told of each finding as it is found: prijmi(kontext, nalez).
// Nothing is kept of it, so a file with millions of findings costs no
// memory.
struct Prijemce {
  void (*prijmi)(void* kontext, const Nalez& nalez);
  void* kontext;
};

// How far an analysis looks.
enum class Rozsah {
  // As the trainer loads: the counts first, then a read that converts;
  // rests are found only once the counts are right, and the first token
  // that is no number ends the analysis.
  nacteni,
  // Every token of the file judged in one read, each finding handed over
  // as it is found, also where the trainer would already have stopped.
  cely_soubor,
};

// What an analysis found. The fault is the one the trainer reports; the
// first token that is no number is kept apart from it, as a count fault can
// come first.
struct RozborDat {
  long long radku = 0;           // data rows
  long long sloupcu = 0;         // tokens of the first data row
  long long prvku = 0;           // tokens in all
  long long jiny_radek = 0;      // the first data row (from 1) of another count, or 0
  long long jiny_pocet = 0;      //   its count
  Vada vada = Vada::zadna;       // the first fault
  long long neplatny_radek = 0;  // the first token that is no number: its row
                                 // from 1, or 0 when none was reached,
  long long neplatny_sloupec = 0;  // its column from 1,
  std::string neplatny_token;      // its text
  int neplatny_chyba = 0;          // and strtod's errno
};

// Analyses the data file jmeno_souboru as far as rozsah says, handing every
// finding to *prijemce (which may be null) as it is found, and fills *d.
// When the file loads (d->vada is Vada::zadna) creates the d->radku x
// d->sloupcu matrix of its values, the row table *x and the block *p_i,
// for uvolni_pamet_pro_matici; otherwise leaves both null. Prints nothing.
void rozeber_soubor_dat(const char* jmeno_souboru, Rozsah rozsah, const Prijemce* prijemce,
                        RozborDat* d, double*** x, double** p_i);

// Prints the loader's message for the fault of d in the file jmeno_souboru;
// nothing for Vada::zadna.
void ohlas_vadu(const RozborDat& d, const char* jmeno_souboru);

// Prints the loader's message for nalez in the file jmeno_souboru: the
// "Zahozeno" line of a rest, or the message of a token that is no number.
void ohlas_nalez(const char* jmeno_souboru, const Nalez& nalez);

// The loader that prints: rozeber_soubor_dat for Rozsah::nacteni, told on
// standard output as it goes. Loads the data file jmeno_souboru: one matrix
// row per line that holds a token, one column per token. *r and *s must be
// 0 on entry. On success returns 0 and sets *r, *s, the row table *x and
// the block *p_i (r * s doubles, row-major), which the caller releases with
// uvolni_pamet_pro_matici. Prints a "Zahozeno" line for every rest dropped
// after a number, as it is found. On any fault prints one message, leaves
// *x and *p_i null and returns 1; *r and *s may hold partial counts.
int nacti(const char* jmeno_souboru, int* r, int* s, double*** x,
          double** p_i);

// What the loader makes of one token of a data line.
enum class CteniTokenu {
  cislo,        // a number, the whole token
  se_zbytkem,   // a number, and a rest after it that the loader drops
  neplatne,     // no number, or one out of range: the loader refuses the file
  malo_pameti,  // no memory for the copy that strtod needs
};

// The loader's judgement of the token [a, b), which holds no delimiter of
// ODDELOVACE and has PRESAH_CTENI readable bytes behind b: the chain of
// readers that every token of a data file goes through, for a program that
// writes data files and must not write one the loader refuses. The value
// goes into *cislo for CteniTokenu::cislo and se_zbytkem; strtod's errno
// into *chyba for neplatne (ERANGE out of range, 0 when nothing was
// converted). Prints nothing.
CteniTokenu posud_token(const char* a, const char* b, double* cislo, int* chyba);

// Allocates an r x s matrix as nacti makes it, the row table *x and the
// block *p_i, for uvolni_pamet_pro_matici to release; false, with both
// null, when it does not fit in memory.
bool vytvor_matici(int r, int s, double*** x, double** p_i);

// Writes the r x s matrix x to the file jmeno_souboru, every value with
// "%.15g" followed by a tab and every row ended by a newline. Returns
// Stav::hotovo, or the failure after which the file may be incomplete:
// Stav::neotevren when it cannot be created (Stav::malo_pameti when the C
// library's memory for its stream failed), Stav::neuzavren when a write or
// the close fails. Prints nothing.
Stav zapis_matici(const char* jmeno_souboru, int r, int s, double** x);

// zapis_matici that prints: on a failure the file's message. Returns 0
// after the file is written and closed, 1 after a failure, as nacti does;
// the caller ends the run.
int zapis(const char* jmeno_souboru, int r, int s, double** x);

// An r x s matrix x for zapis_matici_do.
struct Matice {
  int r;
  int s;
  double** x;
};

// The Matice at matice written as zapis_matici writes it, to the stream fw
// open for writing text, which stays open: the matrix writer in the form
// that the whole-file writes take. Returns Stav::hotovo, or Stav::neuzavren
// when a write fails.
Stav zapis_matici_do(std::FILE* fw, void* matice);

// Row i, 0 <= i < r, of the s values that zapis_radky writes, made for it
// from kontext; it stays valid until the next row is asked for.
using ZdrojRadku = const double* (*)(void* kontext, int i);

// zapis_matici of the r x s matrix whose rows radek gives, in order and
// each once, as the write comes to them; a failure ends the rows asked for.
Stav zapis_radky(const char* jmeno_souboru, int r, int s, ZdrojRadku radek, void* kontext);

// zapis_radky to the stream fw open for writing text, which stays open;
// Stav::hotovo, or Stav::neuzavren when a write fails.
Stav zapis_radky_do(std::FILE* fw, int r, int s, ZdrojRadku radek, void* kontext);

#endif
