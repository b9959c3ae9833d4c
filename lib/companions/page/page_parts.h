// The parts of the report's page that its sources share: the texts of
// numbers and HTML, the charts' measures, the view of the picture of two
// inputs, the pictures, the JSON that the script reads, and the styles and
// script embedded from their files. Private to the page's sources and tests.
#ifndef NEURON_PAGE_PARTS_H
#define NEURON_PAGE_PARTS_H

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "companions/page/page.h"
#include "trainer/constants.h"

// --- Texts ------------------------------------------------------------------

// t with &, <, > and " written as HTML entities.
std::string uvoz(const std::string& t);

// A number as the result file writes it, "%.15g"; NaN and the infinities
// as "nan", "inf" and "-inf" on every C library.
std::string text_cisla(double v);

// A point's coordinate, "%.2f", a negative zero as 0.
std::string bod(double v);

// Room for one number written in place: cislo_json's text, or bod's, whose
// "%.2f" of the largest double has 309 digits before its point.
constexpr std::size_t DELKA_CISLA_STRANKY = 320;

// cislo_json(v) and bod(v) written at out, which has room for
// DELKA_CISLA_STRANKY bytes, without a zero byte; return the end.
char* zapis_cislo_json(char* out, double v);
char* zapis_bod(char* out, double v);

// The page's block: large enough that a stream takes few writes, small
// enough to stay in the processor's cache.
constexpr std::size_t BLOK_STRANKY = 65536;

// The page as it is written: its text goes to a block of its own, handed
// on whole as it fills to where the page goes, a string or the stream of
// the file being written, and its numbers are written in place in that
// block, never as strings of their own.
class Pisar {
 public:
  explicit Pisar(std::string* s) : s_(s) {}
  explicit Pisar(std::FILE* f) : f_(f) {}
  Pisar(const Pisar&) = delete;
  Pisar& operator=(const Pisar&) = delete;
  void znak(char c) {
    if (n_ == sizeof(blok_)) vyprazdni();
    blok_[n_++] = c;
  }
  void text(const char* t, std::size_t n);
  void text(const char* t);
  void text(const std::string& t) { text(t.data(), t.size()); }
  // cislo_json(v); 0, the most common number of a page (zero weights and
  // inputs), at once.
  void cislo(double v) {
    mist_pro_cislo();
    if (v == 0 && !std::signbit(v)) blok_[n_++] = '0';
    else n_ = static_cast<std::size_t>(zapis_cislo_json(blok_ + n_, v) - blok_);
  }
  void bod(double v);       // bod(v)
  void cele(long long v);   // "%lld"
  // Hands on what the block holds, as the page's end must: what the block
  // holds when the writer goes is lost. False once a write to the stream
  // has failed; nothing is written to it after. Without memory for the
  // string, bad_alloc.
  bool vyprazdni();

 private:
  // Makes room for one number in place.
  void mist_pro_cislo() {
    if (sizeof(blok_) - n_ < DELKA_CISLA_STRANKY) vyprazdni();
  }
  std::string* s_ = nullptr;
  std::FILE* f_ = nullptr;
  bool selhal_ = false;
  char blok_[BLOK_STRANKY];
  std::size_t n_ = 0;
};

// An axis label: "%.4g".
std::string popis_osy(double v);

// A text as a JSON string, safe within a script element.
std::string text_json(const char* t);

// The element <znacka id="id">obsah</znacka>.
std::string prvek_s_id(const char* znacka, const char* id, const std::string& obsah);

// --- The charts' measures, in SVG units ---------------------------------------

// The learning curve's and the weights' drawing area.
constexpr double SIRKA = 640, VYSKA = 300, VLEVO = 70, VPRAVO = 20, NAHORE = 20, DOLE = 40;
// From this many passes on the pass axis is logarithmic.
constexpr int LOG_OD = 100;
// The histograms' height, and the places of their bars across the chart:
// below the bins, a gap, the bins, a gap, above them.
constexpr double VYSKA_HISTOGRAMU = 260;
constexpr int MIST_HISTOGRAMU = SLOUPCU_HISTOGRAMU + 4;

// The x of the histograms' place m.
double x_mista(int m);
// The x of the net input 0 in the histograms of kept pass k.
double x_nuly(const Histogramy& h, std::size_t k);

// --- The learning curve ---------------------------------------------------------

// The points of the learning curve per kept pass, empty where none.
struct Krivka {
  std::vector<double> x, y;
  std::vector<bool> je;
  double nejvic = 1;  // the largest finite sum, at least 1 where none
};

Krivka body_krivky(const Prubeh& pr);

// --- The picture of two inputs ----------------------------------------------------

// Exponents of two within which the picture's arithmetic takes the data and
// the weights as they are: nothing it computes of them can overflow or come
// near the subnormals. Beyond them it takes them scaled by powers of two,
// which is exact, so that the page draws data and weights of any finite
// magnitude and writes only finite numbers.
constexpr int OBYCEJNY_EXPONENT = 256;

// The sigmoid's output drawn as a graded field: the half-planes where the
// net input exceeds the level at which the sigmoid gives 0.1, 0.2, ..., 0.9
// (ln(p / (1 - p)) to the page's 15 digits, so that the script, which reads
// them from the page, takes the same numbers), laid over each other. The
// line itself, output 0.5, is the level 0.
constexpr double UROVNE_SIGMOIDY[] = {-2.19722457733622,  -1.38629436111989, -0.847297860387204,
                                      -0.405465108108164, 0.0,               0.405465108108164,
                                      0.847297860387204,  1.38629436111989,  2.19722457733622};
constexpr int UROVNI = 9;

// The view of the picture of two inputs, fixed to the data. The inputs are
// taken scaled, u = x 2^-ex and v = y 2^-ey; the view holds u from x0 to x1
// and v from y0 to y1, and draws (u, v) at SVG (ax u + bx, ay v + by).
struct Pohled {
  int ex = 0, ey = 0;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  double ax = 1, bx = 0, ay = 1, by = 0;
};

// The view of the finite patterns of v and test (test.x null for none).
Pohled pohled(const Vzory& v, const Vzory& test);

// The side of the view where w[0] x + w[1] y + w[2] > 0 into *strana, and
// the line where it is 0 into *primka, as SVG paths, empty where there is
// none; the script computes them alike. Weights that are not all finite
// draw neither.
void strana_a_primka(const Pohled& p, const double* w, std::string* strana, std::string* primka);

// The sigmoid's graded field of the weights w: the side of each level of
// UROVNE_SIGMOIDY as a path.
std::vector<std::string> cesty_stupnu(const Pohled& p, const double* w);

// The drawn patterns' points in the picture, the training patterns' and then
// the test patterns', and, for every kept pass, a letter per pattern: x
// wrongly classified (a 0/1 target the unit misses), n net input exactly 0
// for the threshold unit (which gives 0 there), . neither; the net inputs
// taken as training takes them.
struct Oznaceni {
  std::vector<std::pair<double, double>> body;
  std::vector<std::string> stav;
};

Oznaceni oznaceni(const Podklady& p, const Pohled& po);

// --- The pictures as SVG, with their legends, written to *w -------------------

void svg_krivky(const Prubeh& pr, const Krivka& k, Pisar* w);
void svg_vzoru(const Podklady& p, const Pohled& po, const Oznaceni& o, Pisar* w);
// The weights' curves, and the x of each kept pass into *x.
void svg_vah(const Prubeh& pr, std::vector<double>* x, Pisar* w);
void tabulka_vah(const Prubeh& pr, const std::vector<std::string>& jmena, Pisar* w);
void svg_histogramu(const Podklady& p, Pisar* w);

// --- The columns' names (page_names.cpp) ----------------------------------------

// The name of column j (from 1) of jmena, the data file's columns' names,
// made visible and escaped; nothing without it.
std::string jmeno_na_strance(const std::vector<std::string>& jmena, int j);
// The same after the column's number, " (name)", or nothing.
std::string jmeno_za_cislem(const std::vector<std::string>& jmena, int j);
// Input j's label on the picture's axes: "vstup j", with its name.
std::string popis_vstupu(const std::vector<std::string>& jmena, int j);
// A target value's label in the legends, with the target column's name.
std::string popis_cile(const std::vector<std::string>& jmena, const std::string& hodnota);
// Weight j's label (from 1) of s weights, the last the bias's.
std::string popis_vahy(const std::vector<std::string>& jmena, int j, int s);
// The names for the script's JSON, ",\n\"jmena\":[...]", or nothing
// without them.
std::string json_jmen(const std::vector<std::string>& jmena);

// --- The JSON that the script reads, written to *w ----------------------------

// The kept passes.
void json_pruchodu(const Prubeh& pr, Pisar* w);
// The view po as the script takes it.
std::string json_obrazu(const Pohled& po);
// What the script needs beyond the passes: where each pass is drawn; x_vah
// empty, po and o null where the page has no such picture.
void json_podkladu(const Podklady& p, const Krivka& k, const std::vector<double>& x_vah, const Pohled* po,
                   const Oznaceni* o, Pisar* w);

// --- The tries of other settings ------------------------------------------

// The values of the data (the training and the test patterns, inputs and
// targets) that a page carries for its tries, at most; a page of more has
// none.
constexpr long long NEJVIC_HODNOT_POKUSU = 2000000;
// The presentations (patterns times the pass limit) and the passes of a
// try, at most: a longer run is for the program.
constexpr long long NEJVIC_PREDLOZENI_POKUSU = 50000000;
constexpr int NEJVIC_PRUCHODU_POKUSU = 5000000;

// The section of tries, with their data, to *w: or why the page has none.
void oddil_pokusu(const Podklady& p, Pisar* w);

// --- The styles and the script, made from their files at build time -------

extern const char STYL_STRANKY[];          // page.css
extern const char SKRIPT_ID_STRANKY[];     // the ids of page_ids.h for the script
extern const char SKRIPT_CISEL_STRANKY[];  // page_numbers.js
extern const char SKRIPT_STRANKY[];        // page.js
extern const char SKRIPT_UCENI_STRANKY[];  // page_training.js
extern const char SKRIPT_POKUSU_STRANKY[]; // page_tries.js

#endif
