// Training of one neuron with the error-correction rule, and the result file.
// Every function here prints nothing, but for zacni and pracuj, the
// trainer's forms that print what failed; all of them return.
#ifndef NEURON_TRAINING_H
#define NEURON_TRAINING_H

#include <cstddef>

#include "trainer/outcome.h"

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

// priprav_trenink that prints: without memory "Malo pameti!". Returns 0 on
// success, 1 after a failure, the vectors then as priprav_trenink leaves
// them.
int zacni(int r, int s, double** x, double** spravny_vystup, double** w);

// --- Training --------------------------------------------------------------

// Told of every pass as it ends, with the context pointer its caller gave:
// the pass's number pruchod (1 for the first), its error sum suma_chyb and
// the s weights w after that pass's learning sweep, which suma_chyb was
// measured with. w is valid only during the call. Returns true to go on
// training, false to stop after this pass.
using PoPruchodu = bool (*)(void* kontext, int pruchod, double suma_chyb, const double* w, int s);

// Trains the s weights w in place on the r x s matrix x prepared by
// oddel_cile (the bias input last) and its targets spravny_vystup, with
// the learning rate rychlost and the unit funkce (0 the threshold unit, any
// other value the sigmoid), until a pass's error sum is no longer above
// presnost (a NaN sum is not) or max_pruchody passes have run; the first
// pass always runs. After every pass, calls po_pruchodu (unless null) with
// kontext; once it returns false no further pass runs. Returns the number
// of passes run, at least 1; w then holds the weights after the last pass's
// learning sweep, those its error sum was measured with. Prints and writes
// nothing, and never fails: the memory it would like for speed it does
// without.
//
// The net inputs that a pass's error sweep takes its error sum from, handed
// over as it goes: naraz patterns at a time (a power of two, at least 4),
// in row order, the last share of a pass shorter; a naraz of r or more
// hands over the whole pass at its end. Each share is written to misto,
// room for naraz values (or r, when fewer), and then prijmi is told the
// weights w of the error sweep (those po_pruchodu is then told of) and the
// patterns od to od + n - 1 whose net inputs misto holds, each exactly as
// cisty_vstup_vzoru sums it.
struct PrijemceSum {
  bool chce = false;  // read before every pass: whether it takes that pass's
  int naraz = 4;
  double* misto = nullptr;
  void (*prijmi)(void* kontext, const double* w, int od, int n, const double* sumy) = nullptr;
  void* kontext = nullptr;
};

// With sumy, every pass for which sumy->chce is true hands its error
// sweep's net inputs to sumy->prijmi; po_pruchodu may change sumy->chce
// for the passes after its own. The passes, sums and weights are the same
// either way.
int trenuj(int r, int s, double** x, const double* spravny_vystup, double* w,
           double rychlost, double presnost, int funkce, int max_pruchody,
           PoPruchodu po_pruchodu, void* kontext, const PrijemceSum* sumy = nullptr);

// Told of every pattern of a learning sweep once the rule has taken it,
// with the context pointer its caller gave: the pass's number pruchod (1
// for the first), the pattern's index vzor, its net input suma under the
// weights before its step, its error chyba (target - output) and the s
// weights w after its step. w is valid only during the call.
using PoVzoru = void (*)(void* kontext, int pruchod, int vzor, double suma, double chyba,
                         const double* w, int s);

// The same training, taken literally: one pattern at a time, no sum shared
// or skipped. Slow; the reference that trenuj is held to, bit for bit, in
// its passes, error sums and weights. Same inputs, calls and result; in
// addition po_vzoru (unless null) is told of every pattern of every pass's
// learning sweep, with kontext, before po_pruchodu is told of the pass.
int trenuj_doslova(int r, int s, double** x, const double* spravny_vystup, double* w,
                   double rychlost, double presnost, int funkce, int max_pruchody,
                   PoPruchodu po_pruchodu, void* kontext, PoVzoru po_vzoru = nullptr);

// One learning sweep of trenuj_doslova, pass number pruchod (from 1), alone:
// the weights w moved pattern by pattern as the rule moves them, po_vzoru
// (unless null) told of every pattern with kontext. No error sum is taken.
void ucici_zamet_doslova(int r, int s, double** x, const double* spravny_vystup, double* w,
                         double rychlost, int funkce, int pruchod, void* kontext, PoVzoru po_vzoru);

// What a step of a learning sweep was, as flags of a byte: its error
// (target - output) is other than +0, and it changed the bits of a weight
// (a NaN that stays a NaN is no change, whatever its sign and payload).
constexpr unsigned char KROK_CHYBA = 1;
constexpr unsigned char KROK_POHYB = 2;

// Where ucici_zamet_se_zaznamem writes the steps of its r patterns.
struct ZaznamKroku {
  unsigned char* druh;    // r bytes: each step's flags
  double* chyby;          // room for r: the errors other than +0, in turn
  double* vahy;           // the weights after each step that moved one,
                          //   s after s
  std::size_t mist;       // the values vahy has room for
  std::size_t chyb = 0;     // written: the errors in chyby
  std::size_t pohnulo = 0;  // written: the steps that moved a weight,
                            //   those beyond the room too
};

// ucici_zamet_doslova with no receiver, its steps written to *z instead:
// the same weights w after the sweep, the same errors, and the weights
// after the steps that changed a weight, as many as z->mist values hold
// (the rest counted, not written).
void ucici_zamet_se_zaznamem(int r, int s, double** x, const double* spravny_vystup, double* w,
                             double rychlost, int funkce, ZaznamKroku* z);

// --- The result file -------------------------------------------------------

// trenuj, writing the result file jmeno_souboru: every pass's error sum on
// a line of its own, the closing sentence with the number of passes and
// the weight line. w is trained in place as trenuj trains it. Prints
// nothing. Returns Stav::hotovo once the file is written and closed;
// Stav::neotevren when it cannot be created, before any pass
// (Stav::malo_pameti when the C library's memory for its stream failed); or
// Stav::neuzavren when a write or the close fails, training stopped at the
// pass whose line failed and the file closed, w holding that pass's
// weights.
Stav trenuj_do_souboru(const char* jmeno_souboru, int r, int s, double** x,
                       const double* spravny_vystup, double* w, double rychlost,
                       double presnost, int funkce, int max_pruchody);

// trenuj_do_souboru that prints: when the file cannot be opened, written or
// closed, that file's message. Returns 0 after the file is written and
// closed, 1 after a failure.
int pracuj(const char* jmeno_souboru, int r, int s, double** x,
            const double* spravny_vystup, double* w, double rychlost,
            double presnost, int funkce, int max_pruchody);

// --- The trained neuron ----------------------------------------------------

// Net input of a prepared pattern xi, its last input PRAH, under the s
// weights w: the sum of xi[j] * w[j] in the order of j, as training takes
// it.
double cisty_vstup_vzoru(const double* xi, const double* w, int s);

// Net inputs of the n prepared patterns x[0..n) under the s weights w into
// suma[0..n), each exactly as cisty_vstup_vzoru sums it; several rows are
// summed side by side, as training sums them.
void ciste_vstupy_vzoru(double* const* x, int n, const double* w, int s, double* suma);

// Output of the unit for the net input suma, as training computes it:
// funkce 0 the threshold unit (1.0 only for a positive suma), any other
// value the sigmoid 1 / (e^-suma + 1).
double vystup_neuronu(double suma, int funkce);

#endif
