// Random runs for the report page's rule, with the trainer's result file of
// each, which page_training_test.js holds the page's rule to. Writes a case
// a line to standard output, as JSON: the tries' data as the page carries
// it (json_dat_pokusu), the settings, whether the inputs are scaled, and
// the result file the trainer writes for them: for scaled inputs the
// trainer's run on the file neuron-scale writes (its figures and scaling,
// written with the echo's writer and read back with the trainer's loader).
// Shapes from 1 to 30 inputs, rates from 1e-6 to 1e6 of either sign and
// some not finite, data of every magnitude with infinities and NaNs of
// both signs, precisions that stop a run, up to 10,000 passes; large runs
// are few, so that the whole set stays quick.
//
//   page_training_cases COUNT SEED WORK_FOLDER
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "companions/page/page_parts.h"
#include "companions/scale.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/training.h"

namespace {

// Presentations times weights that the cases may add up to, about.
constexpr double NEJVIC_PRACE = 4e8;

using Nahoda = std::mt19937_64;

double rovnomerne(Nahoda* g, double a, double b) { return std::uniform_real_distribution<double>(a, b)(*g); }
int cele(Nahoda* g, int a, int b) { return std::uniform_int_distribution<int>(a, b)(*g); }

// A value of the data of kind druh: 0/1, small whole numbers, reals near
// 1, of any magnitude, or now and then not finite.
double hodnota(Nahoda* g, int druh) {
  const int k = cele(g, 0, 99);
  if (druh == 3 && k < 3) {
    const double zvlastni[] = {HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")};
    return zvlastni[cele(g, 0, 3)];
  }
  switch (druh) {
    case 0: return cele(g, 0, 1);
    case 1: return cele(g, -5, 5);
    case 2: return rovnomerne(g, -3, 3);
    default: return (k < 50 ? 1 : -1) * std::pow(10.0, rovnomerne(g, -300, 300)) * rovnomerne(g, 1, 10);
  }
}

// The target: 0/1 mostly, else a real or, seldom, a NaN or an infinity.
double cil(Nahoda* g, int druh) {
  const int k = cele(g, 0, 99);
  if (druh < 8) return cele(g, 0, 1);
  if (k < 3) return k == 0 ? std::nan("") : k == 1 ? -std::nan("") : HUGE_VAL;
  return rovnomerne(g, -2, 2);
}

// The rate: 1e-6 to 1e6 of either sign, now and then 0, an infinity or NaN.
double rychlost(Nahoda* g) {
  const int k = cele(g, 0, 99);
  if (k < 2) return 0.0;
  if (k < 4) return k == 2 ? HUGE_VAL : std::nan("");
  const double r = std::pow(10.0, rovnomerne(g, -6, 6));
  return k < 10 ? -r : r;
}

std::string text_souboru(const char* jmeno) {
  std::ifstream f(jmeno, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string retezec(const std::string& t) {
  std::string v = "\"";
  for (char c : t) {
    if (c == '\n') v += "\\n";
    else if (c == '"' || c == '\\') v += std::string("\\") + c;
    else v += c;
  }
  return v + "\"";
}

// The trainer's result file of the r x s matrix x (targets last), which it
// prepares in place, with the settings given; empty when it fails.
std::string beh(const std::string& slozka, int r, int s, double** x, int funkce, double rychlost, double presnost,
                int pruchodu) {
  double* cile = nullptr;
  double* w = nullptr;
  if (priprav_trenink(r, s, x, &cile, &w) != Stav::hotovo) return "";
  const std::string jmeno = slozka + "/vysledek.txt";
  const Stav stav = trenuj_do_souboru(jmeno.c_str(), r, s, x, cile, w, rychlost, presnost, funkce, pruchodu);
  uvolni_pamet_pro_vektor(&cile);
  uvolni_pamet_pro_vektor(&w);
  return stav == Stav::hotovo ? text_souboru(jmeno.c_str()) : "";
}

// The data as neuron-scale scales and writes them, read back by the
// trainer's loader into *x and *p_i; false where neuron-scale would refuse
// them or the trainer the file.
bool skalovana(const std::string& slozka, int r, int s, double** x, double*** y, double** p_i) {
  Skalovani c;
  const std::vector<Statistika> st = spocti_meritka(x, r, s, &c);
  if (c.vada != VadaSkalovani::zadna) return false;
  std::vector<double> kopie(static_cast<std::size_t>(r) * static_cast<std::size_t>(s));
  std::vector<double*> radky(static_cast<std::size_t>(r));
  for (int i = 0; i < r; ++i) {
    radky[static_cast<std::size_t>(i)] = kopie.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(s);
    for (int j = 0; j < s; ++j) radky[static_cast<std::size_t>(i)][j] = x[i][j];
  }
  skaluj(radky.data(), r, s, st, &c);
  if (c.vada != VadaSkalovani::zadna) return false;
  const std::string jmeno = slozka + "/skalovano.txt";
  if (zapis_matici(jmeno.c_str(), r, s, radky.data()) != Stav::hotovo) return false;
  int r2 = 0, s2 = 0;
  return nacti(jmeno.c_str(), &r2, &s2, y, p_i) == 0 && r2 == r && s2 == s;
}

// One case: its data, settings and the trainer's result file, as a line.
bool pripad(Nahoda* g, const std::string& slozka, std::FILE* ven, double* prace) {
  const int vstupu = cele(g, 0, 9) < 7 ? cele(g, 1, 4) : cele(g, 1, 30);
  const int s = vstupu + 1;
  const int velky = cele(g, 0, 99);
  const int r = velky < 3 ? cele(g, 100, 400) : cele(g, 1, 24);
  const int funkce = cele(g, 0, 99) < 70 ? 0 : 1;
  const int dlouhy = cele(g, 0, 99);
  int pruchodu = dlouhy < 5 ? cele(g, 1000, 10000) : dlouhy < 40 ? cele(g, 20, 300) : cele(g, -1, 20);
  const double na_pruchod = static_cast<double>(r) * s;
  if (na_pruchod * pruchodu > NEJVIC_PRACE / 2000) pruchodu = static_cast<int>(NEJVIC_PRACE / 2000 / na_pruchod) + 1;
  *prace += na_pruchod * (pruchodu > 1 ? pruchodu : 1);
  const double rychlost_ = rychlost(g);
  const int p = cele(g, 0, 99);
  const double presnost = p < 50 ? 0.0 : p < 70 ? -1.0 : std::pow(10.0, rovnomerne(g, -3, 1)) * r;
  const int druh = cele(g, 0, 3);
  const int druh_cile = cele(g, 0, 9);
  double** x = nullptr;
  double* p_i = nullptr;
  if (!vytvor_matici(r, s, &x, &p_i)) return false;
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < vstupu; ++j) x[i][j] = hodnota(g, druh);
    x[i][vstupu] = cil(g, druh_cile);
  }
  // A copy for the page's data, prepared as the report prepares it.
  double** z = nullptr;
  double* z_i = nullptr;
  double* cile = nullptr;
  if (!vytvor_matici(r, s, &z, &z_i)) return false;
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < s; ++j) z[i][j] = x[i][j];
  if (oddel_cile(r, s, z, &cile) != Stav::hotovo) return false;
  const Vzory trenink{r, s, z, cile};
  const std::string data = json_dat_pokusu(trenink, Vzory{}, "d.txt", "");
  double** y = nullptr;
  double* y_i = nullptr;
  const bool skalovat = cele(g, 0, 1) == 1 && skalovana(slozka, r, s, x, &y, &y_i);
  const std::string vysledek = skalovat ? beh(slozka, r, s, y, funkce, rychlost_, presnost, pruchodu)
                                        : beh(slozka, r, s, x, funkce, rychlost_, presnost, pruchodu);
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_matici(&y, &y_i);
  uvolni_pamet_pro_matici(&z, &z_i);
  uvolni_pamet_pro_vektor(&cile);
  if (vysledek.empty()) return false;
  std::fprintf(ven, "{\"data\":%s,\"funkce\":%d,\"rychlost\":%s,\"presnost\":%s,\"pruchodu\":%d,\"skalovat\":%s,"
              "\"vysledek\":%s}\n",
              data.c_str(), funkce, cislo_presne(rychlost_).c_str(), cislo_presne(presnost).c_str(), pruchodu,
              skalovat ? "true" : "false", retezec(vysledek).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: page_training_cases COUNT SEED WORK_FOLDER\n", stderr);
    return 2;
  }
  const int pocet = std::atoi(argv[1]);
  Nahoda g(std::strtoull(argv[2], nullptr, 10));
  double prace = 0;
  const std::string jmeno = std::string(argv[3]) + "/cases.json";
  std::FILE* ven = std::fopen(jmeno.c_str(), "w");
  if (ven == nullptr) {
    std::fprintf(stderr, "%s cannot be written\n", jmeno.c_str());
    return 1;
  }
  for (int k = 0; k < pocet; ++k) {
    if (!pripad(&g, argv[3], ven, &prace)) {
      std::fprintf(stderr, "case %d could not be made\n", k);
      std::fclose(ven);
      return 1;
    }
  }
  if (std::fclose(ven) != 0) return 1;
  std::fprintf(stderr, "%d cases, %.3g presentations times weights\n", pocet, prace);
  return 0;
}
