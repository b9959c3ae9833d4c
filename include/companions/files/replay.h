// The report of a run: the run trained once more and held line by line to
// its result file, and what is kept of its passes for the page.
#ifndef NEURON_REPORT_H
#define NEURON_REPORT_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "companions/apply.h"
#include "trainer/line_reader.h"
#include "trainer/outcome.h"
#include "trainer/result_file.h"
#include "trainer/setup_file.h"
#include "trainer/training.h"

// Passes kept for the page at most, and patterns drawn at most.
constexpr int NEJVIC_PRUCHODU = 1000;
constexpr int NEJVIC_VZORU = 2000;
// The steps of the kept passes, the weights after every pattern, are kept
// for runs of at most this many pattern presentations in the kept passes
// (patterns times kept passes but pass 0), and as long as the numbers the
// page writes of them beyond one per presentation, the patterns' inputs
// and targets and, for each step that moves a weight, its error and the
// weights after it, number at most NEJVIC_CISEL_KROKU.
constexpr long long NEJVIC_KROKU = 1000000;
constexpr long long NEJVIC_CISEL_KROKU = 1000000;
// What the report file adds to the result file's base name.
constexpr const char PRIPONA_ZPRAVY[] = "_zprava.html";


// Passes kept always: 0 (the zero weights) and the first ones.
constexpr int PRVNICH_PRUCHODU = 100;

// The weights the page keeps of all its kept passes together, at most: a
// run of many inputs keeps fewer passes, so that its page stays of a size
// a browser opens. Passes kept at least, whatever the inputs.
constexpr long long NEJVIC_HODNOT_VAH = 600000;
constexpr int NEJMENE_PRUCHODU = 4;

// The passes kept at most for a run of s weights, the best pass among
// them: NEJVIC_PRUCHODU, or as many as NEJVIC_HODNOT_VAH weights hold, at
// least NEJMENE_PRUCHODU.
int nejvic_pruchodu(int s);

// The passes kept from the first of a plan of nejvic: PRVNICH_PRUCHODU, or
// for a plan of fewer than PRVNICH_PRUCHODU + 4 passes half of them.
int prvnich_pruchodu(int nejvic);

// The passes planned to be kept of 0 (the zero weights) to pruchodu: all
// when they are fewer than nejvic, else 0 to prvnich_pruchodu(nejvic) and
// the rest of nejvic but one more from the next pass to pruchodu, at even
// steps of the pass's logarithm (rounded down, and at least one pass
// apart), which leaves room for the best pass. Rising.
// nejvic >= NEJMENE_PRUCHODU.
std::vector<int> vyber_pruchody(int pruchodu, int nejvic);

// The patterns drawn of r: all when they are at most nejvic, else every
// (r / nejvic)-th from the first, rounded down, nejvic of them. Rising.
std::vector<int> vyber_vzory(int r, int nejvic);

// The place of the target t among the distinct targets cile (rising, a
// not-a-number last): its index, or where it would stand, which is how many
// of them lie below it. Among a few, counted without a branch to guess,
// as the histograms take it pattern by pattern.
inline int trida_cile(const std::vector<double>& cile, double t) {
  if (std::isnan(t)) return static_cast<int>(cile.size()) - 1;
  if (cile.size() > 8) return static_cast<int>(std::lower_bound(cile.begin(), cile.end(), t) - cile.begin());
  int pod = 0;
  for (double c : cile) pod += c < t ? 1 : 0;
  return pod;
}

// How the run differs from its result file.
enum class Neshoda {
  zadna,
  pruchod,  // a pass's error sum
  radek,    // the closing sentence or the weight line
  navic,    // the file goes on after the run's last line
  konec_radku,  // a line ends otherwise than the trainer ends it
};
struct Rozdil {
  Neshoda neshoda = Neshoda::zadna;
  int pruchod = 0;        // Neshoda::pruchod: the pass
  long long radek = 0;    // the file's line, from 1
  std::string beh;        // what the run writes there, without the line end
  std::string soubor;     // what the file holds there, a zero byte written
                          //   \0; empty where the file has ended
  // Neshoda::konec_radku: how the line ends, and how the file's lines end
  // (KonecRadku::zadny for its first line: a newline, or a carriage return
  // and a newline).
  KonecRadku konec = KonecRadku::lf;
  KonecRadku ocekavany = KonecRadku::lf;
};

// Tells, on standard output, how the run differs from its result file
// jmeno, quoting the file's text so that every byte of it shows; nothing
// for Neshoda::zadna.
void ohlas_rozdil(const Rozdil& r, const char* jmeno);

// Patterns prepared as oddel_cile prepares them.
struct Vzory {
  int r = 0;
  int s = 0;
  double** x = nullptr;
  const double* cile = nullptr;
};

// The net inputs of the patterns under the weights of every kept pass, one
// histogram per target: SLOUPCU_HISTOGRAMU equal bins from od to po, and
// apart the net inputs below od, above po, and not-a-number. The bins of a
// pass span the net inputs of at most VZORKU_ROZSAHU patterns spread over
// the data (vyber_vzory) and 0; with more patterns, a tenth wider, and
// those still outside are counted apart. Drawn for up to
// NEJVIC_TRID_HISTOGRAMU targets.
constexpr int SLOUPCU_HISTOGRAMU = 40;
constexpr int VZORKU_ROZSAHU = 4096;
constexpr int NEJVIC_TRID_HISTOGRAMU = 6;
struct Histogramy {
  std::vector<double> tridy;  // the distinct targets, rising
  std::vector<double> od;     // per kept pass, the bins' range
  std::vector<double> po;
  // Per kept pass, per target: below od, the bins in turn, above po, and
  // not-a-number.
  std::vector<long long> n;
  static constexpr int NA_TRIDU = SLOUPCU_HISTOGRAMU + 3;
};

// What the run replayed gives the page.
struct Prubeh {
  int s = 0;                     // weights
  int pruchodu = 0;              // passes run
  int nejvic = 0;                // the passes the plan could keep (nejvic_pruchodu)
  int prvnich = 0;               // the first passes kept all, when not all are
  std::string veta;              // the closing sentence, without its line end
  std::vector<int> pruchod;      // the passes kept, 0 first: those of
                                 //   vyber_pruchody and the best pass
  int nekonecny = 0;             // the first pass whose sum is NaN or
                                 //   infinite, 0 for none
  int nejlepsi = 0;              // the best pass: the first of the lowest
                                 //   sum, a NaN sum only when all are
  std::vector<double> suma;      // their error sums (pass 0's unused)
  std::vector<double> vahy;      // their weights, s after s
  bool nula_jedna = false;       // every target of the training data is 0 or 1;
                                 // then for every kept pass:
  std::vector<Tabulka> trenink;  //   the table on the training data
  std::vector<Tabulka> test;     //   and on the test data, when there is one
  // The steps of the kept passes but pass 0, when kept: for each such pass
  // its weights before its first pattern (s after s), and for each of its
  // patterns in turn the step's flags, KROK_CHYBA where its error t - y is
  // other than +0 and KROK_POHYB where it moved a weight; step after step,
  // those errors, and the weights after each step that moved one, s after
  // s. A step without error (+0), which most of a threshold unit's are,
  // so takes a byte.
  bool kroky = false;
  long long predlozeni = 0;      // the presentations in the kept passes
  std::vector<double> kroky_od;
  std::vector<unsigned char> kroky_druh;
  std::vector<double> kroky_chyba;
  std::vector<double> kroky_vahy;
  // The training patterns' net inputs at the end of every kept pass, as
  // histograms, when the page draws them.
  bool histogramy = false;
  Histogramy histogram;
};

// Trains the zero weights w (s of them) on the prepared patterns trenink
// with the settings n, as the trainer does, and holds every pass's error
// sum, the closing sentence and the weight line, each formatted as the
// trainer writes it, to the lines of the result file open in vysledek, read
// from where it stands to its end one line at a time; a line is every byte
// up to its line end, zero bytes too. Stops at the first difference, which
// it describes in *rozdil. Otherwise fills *prubeh with the passes of
// vyber_pruchody(pruchodu, nejvic_pruchodu(trenink.s)), pruchodu being the passes the
// file holds (pruchodu_v_souboru), and the best pass, with their steps, taken by the rule
// literally from the weights before each kept pass and held bit for bit to
// the pass's weights, when they are within NEJVIC_KROKU and
// NEJVIC_CISEL_KROKU, and, for 0/1 targets, the tables on
// trenink and on test (test.x null for none; its columns as trenink's),
// counted as neuron-apply counts them, and when histogramy, the histograms
// of the net inputs on trenink. w ends as the last pass left it.
// The tables and histograms are counted as the kept passes run, from the
// net inputs that training's error sweep takes (trenuj's sumy), held for a
// pass of up to 2^17 patterns and taken a share at a time beyond. The
// memory it takes beyond the kept passes and their steps is a line of the
// file, a weight line, for the tables or histograms up to 2^17 net inputs
// and bytes, and for the steps an error per training
// pattern and the weights after those of one pass's steps that can be
// kept. Returns Stav::hotovo once the file is read as far as it was
// needed, Stav::malo_pameti without memory for a line, Stav::neotevren when
// reading fails; *rozdil then tells nothing.
Stav prehrej_beh(const Vzory& trenink, const Vzory& test, double* w, const Nastaveni& n,
                 std::FILE* vysledek, int pruchodu, bool histogramy, Prubeh* prubeh, Rozdil* rozdil);

// neuron-check's warnings on the r x s matrix x of a data file: values that
// are no finite numbers, and targets for the settings n. x must still hold
// the targets. Without memory, bad_alloc.
std::vector<std::string> varovani_matice_dat(double** x, int r, int s, const Nastaveni& n);

// The weights after pass pruchod (from 1) of the run whose result file is
// open in vysledek: trains the zero weights w (s of them) on trenink with
// the settings n as the trainer does, holding the error sum of every pass
// up to pruchod to the file's lines, from where it stands, as prehrej_beh
// holds them, and stops after that pass; w then holds its weights. Stops
// at the first difference, which it describes in *rozdil: a pass's sum, or
// the closing sentence where the run ends before pruchod and the file does
// not. The memory it takes is a line of the file. Returns Stav::hotovo
// once the file is read as far as it was needed, Stav::malo_pameti without
// memory for a line, Stav::neotevren when reading fails; *rozdil then
// tells nothing. pruchod >= 1.
Stav vahy_pruchodu(const Vzory& trenink, double* w, const Nastaveni& n, std::FILE* vysledek,
                   int pruchod, Rozdil* rozdil);

#endif
