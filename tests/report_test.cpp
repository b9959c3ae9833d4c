// The report: the passes and patterns it keeps, the replay held to the
// result file, and the columns' statistics.
#include "companions/files/replay.h"
#include "companions/page/page.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companions/apply.h"
#include "companions/companion_messages.h"
#include "companions/files/text.h"
#include "companions/files/weights.h"
#include "companions/page/page_parts.h"
#include "companions/page/page_texts.h"
#include "test_files.h"
#include "trainer/constants.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"
#include "trainer/training.h"

namespace {

TEST(VyberPruchodu, KeepsTheFirstHundredThenFillsTheLogarithmicAxisEvenly) {
  for (int pruchodu : {1, 2, 100, 999, 1000, 1500, 3000, 20000, 1000000, 2147483647}) {
    SCOPED_TRACE(testing::Message() << pruchodu << " passes");
    const std::vector<int> v = vyber_pruchody(pruchodu, NEJVIC_PRUCHODU);
    // All, or the most but one, the best pass's room.
    const std::size_t vsech = static_cast<std::size_t>(std::min(pruchodu, 2147483646)) + 1;
    ASSERT_EQ(v.size(), std::min<std::size_t>(vsech, pruchodu < NEJVIC_PRUCHODU ? vsech : NEJVIC_PRUCHODU - 1));
    EXPECT_EQ(v.back(), pruchodu);
    for (int k = 0; k <= std::min(pruchodu, PRVNICH_PRUCHODU); ++k) ASSERT_EQ(v[static_cast<std::size_t>(k)], k);
    for (std::size_t k = 1; k < v.size(); ++k) ASSERT_LT(v[k - 1], v[k]);
    if (static_cast<long long>(v.size()) == pruchodu + 1LL) continue;
    // Beyond the first passes no step of the logarithmic axis is longer
    // than its even share but for the rounding to whole passes.
    const double podil = std::log10(pruchodu / (PRVNICH_PRUCHODU + 1.0)) / (NEJVIC_PRUCHODU - PRVNICH_PRUCHODU - 3);
    for (std::size_t k = PRVNICH_PRUCHODU + 1; k < v.size(); ++k)
      EXPECT_LE(std::log10(static_cast<double>(v[k]) / v[k - 1]), podil + std::log10(1 + 1.0 / v[k - 1]))
          << v[k - 1] << " to " << v[k];
  }
}

// A run of many weights keeps as many passes as the bound on the page's
// weights holds, and still the first, the last and the rest spread over
// the logarithmic axis; a run of few keeps NEJVIC_PRUCHODU.
TEST(VyberPruchodu, ManyWeightsKeepFewerPassesWithinTheBound) {
  const struct {
    int s;
    int nejvic;
    int prvnich;
  } cases[] = {{3, NEJVIC_PRUCHODU, PRVNICH_PRUCHODU},  {600, NEJVIC_PRUCHODU, PRVNICH_PRUCHODU},
               {601, 998, PRVNICH_PRUCHODU},            {5769, 104, PRVNICH_PRUCHODU},
               {5770, 103, 50},                         {10001, 59, 28},
               {250000, NEJMENE_PRUCHODU, 1},           {2147483647, NEJMENE_PRUCHODU, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << " weights");
    ASSERT_EQ(nejvic_pruchodu(c.s), c.nejvic);
    ASSERT_EQ(prvnich_pruchodu(c.nejvic), c.prvnich);
    if (c.nejvic < NEJVIC_PRUCHODU && c.nejvic > NEJMENE_PRUCHODU) {
      EXPECT_LE(static_cast<long long>(c.nejvic) * c.s, NEJVIC_HODNOT_VAH);
    }
    for (int pruchodu : {1, c.nejvic - 2, c.nejvic - 1, c.nejvic, 5000, 2147483647}) {
      if (pruchodu < 1) continue;
      SCOPED_TRACE(testing::Message() << pruchodu << " passes");
      const std::vector<int> v = vyber_pruchody(pruchodu, c.nejvic);
      // All, or the most but one, the best pass's room.
      ASSERT_EQ(v.size(), pruchodu < c.nejvic ? static_cast<std::size_t>(pruchodu) + 1
                                              : static_cast<std::size_t>(c.nejvic) - 1);
      EXPECT_EQ(v.back(), pruchodu);
      for (std::size_t k = 1; k < v.size(); ++k) ASSERT_LT(v[k - 1], v[k]);
      if (pruchodu >= c.nejvic) {
        for (int k = 0; k <= c.prvnich; ++k) ASSERT_EQ(v[static_cast<std::size_t>(k)], k);
      }
    }
  }
}

TEST(VyberVzoru, AllUpToTheLimitThenEveryKth) {
  struct Pripad {
    int r, nejvic, pocet, krok;
  } cases[] = {{1, 2000, 1, 1}, {10, 2000, 10, 1}, {2000, 2000, 2000, 1}, {2001, 2000, 2000, 1},
               {5000, 2000, 2000, 2}, {1000000, 2000, 2000, 500}};
  for (const Pripad& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " patterns");
    const std::vector<int> v = vyber_vzory(c.r, c.nejvic);
    ASSERT_EQ(static_cast<int>(v.size()), c.pocet);
    for (int k = 0; k < c.pocet; ++k) ASSERT_EQ(v[static_cast<std::size_t>(k)], k * c.krok);
    EXPECT_LT(v.back(), c.r);
  }
}

const std::vector<double> AND = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
const std::vector<double> XOR = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0};

// The lines of a text, without their newlines.
std::vector<std::string> radky_textu(const std::string& text) {
  std::vector<std::string> radky;
  std::size_t z = 0;
  for (std::size_t k; (k = text.find('\n', z)) != std::string::npos; z = k + 1)
    radky.push_back(text.substr(z, k - z));
  if (z < text.size()) radky.push_back(text.substr(z));
  return radky;
}

// The lines put together as the trainer ends them.
std::string text_radku(const std::vector<std::string>& radky) {
  std::string text;
  for (const std::string& r : radky) text += r + "\n";
  return text;
}

// A run: the matrix prepared for training, its settings and the result
// file the trainer wrote of it.
struct Beh {
  std::vector<double> m;
  std::vector<double*> x;
  double* cile = nullptr;
  Nastaveni n = {};
  std::string vysledek;             // the result file as the trainer wrote it
  std::vector<std::string> radky;   // its lines

  Beh(const std::vector<double>& matice, int s, double rychlost, int funkce, int max_pruchody)
      : m(matice) {
    for (std::size_t i = 0; i < m.size() / static_cast<std::size_t>(s); ++i)
      x.push_back(m.data() + i * static_cast<std::size_t>(s));
    n.funkce = funkce;
    n.rychlost = rychlost;
    n.presnost = 0;
    n.max_pruchody = max_pruchody;
    double* w = nullptr;
    EXPECT_EQ(priprav_trenink(r(), s, x.data(), &cile, &w), Stav::hotovo);
    const std::string cesta = docasny_soubor("vysledek.txt");
    EXPECT_EQ(trenuj_do_souboru(cesta.c_str(), r(), s, x.data(), cile, w, rychlost, 0, funkce,
                                max_pruchody),
              Stav::hotovo);
    uvolni_pamet_pro_vektor(&w);
    vysledek = precti_soubor(cesta);
    radky = radky_textu(vysledek);
  }
  ~Beh() { uvolni_pamet_pro_vektor(&cile); }
  int r() const { return static_cast<int>(x.size()); }
  int s() const { return static_cast<int>(m.size()) / r(); }
  Vzory vzory() { return {r(), s(), x.data(), cile}; }

  // Replays the run against the result file text, its passes counted as
  // the report counts them; with test patterns when given.
  Stav prehrej(const std::string& text, Prubeh* p, Rozdil* d, const Vzory& test = Vzory(), bool histogramy = false) {
    const std::string cesta = docasny_soubor("prehravany.txt");
    zapis_soubor(cesta, text);
    double* vahy = nullptr;
    int pocet = 0;
    CteniVah c;
    nacti_vahy(cesta.c_str(), &vahy, &pocet, &c);
    uvolni_pamet_pro_vektor(&vahy);
    std::FILE* f = std::fopen(cesta.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return Stav::neotevren;
    std::vector<double> w(static_cast<std::size_t>(s()), 0.0);
    const Stav stav = prehrej_beh(vzory(), test, w.data(), n, f, pruchodu_v_souboru(c.radek_vah), histogramy, p, d);
    std::fclose(f);
    return stav;
  }
  Stav prehrej(const std::vector<std::string>& lines, Prubeh* p, Rozdil* d) {
    return prehrej(text_radku(lines), p, d);
  }
};

TEST(PrehrejBeh, AndKeepsEveryPassWithItsSumWeightsAndTable) {
  Beh b(AND, 3, 0.5, 0, 100);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
  ASSERT_EQ(d.neshoda, Neshoda::zadna) << d.radek << ": " << d.beh << " / " << d.soubor;
  EXPECT_EQ(p.pruchodu, 5);
  EXPECT_EQ(p.veta, b.radky[5]);
  EXPECT_EQ(p.pruchod, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(std::vector<double>(p.suma.begin() + 1, p.suma.end()), (std::vector<double>{3, 2, 1, 2, 0}));
  EXPECT_EQ(p.vahy, (std::vector<double>{0, 0, 0, 0.5, 0.5, 0.5, 1, 0.5, 0, 1, 0.5, -0.5, 1, 1, -0.5, 1, 0.5, -1}));
  ASSERT_TRUE(p.nula_jedna);
  ASSERT_EQ(p.trenink.size(), 6u);
  // The zero weights give 0 for all four; the last pass gets all right.
  EXPECT_EQ(p.trenink[0].n[0][0] + p.trenink[0].n[1][0], 4);
  EXPECT_EQ(p.trenink[5].n[0][0], 3);
  EXPECT_EQ(p.trenink[5].n[1][1], 1);
  EXPECT_TRUE(p.test.empty());
}

// The n values of v from od on.
std::vector<double> kus(const std::vector<double>& v, std::size_t od, std::size_t n) {
  return std::vector<double>(v.data() + od, v.data() + od + n);
}

// Whether step i of p moved a weight.
bool pohnul(const Prubeh& p, std::size_t i) { return (p.kroky_druh[i] & KROK_POHYB) != 0; }

// The error of every step of p, step after step.
std::vector<double> chyby_kroku(const Prubeh& p) {
  std::vector<double> v;
  std::size_t k = 0;
  for (unsigned char druh : p.kroky_druh) v.push_back((druh & KROK_CHYBA) != 0 ? p.kroky_chyba.at(k++) : 0.0);
  EXPECT_EQ(k, p.kroky_chyba.size());
  return v;
}

// The weights after every step of the kept pass k (from 1) of p.
std::vector<std::vector<double>> vahy_kroku(const Prubeh& p, std::size_t k) {
  const std::size_t s = static_cast<std::size_t>(p.s);
  const std::size_t r = p.kroky_druh.size() / (p.pruchod.size() - 1);
  std::size_t pohnulo = 0;
  for (std::size_t i = 0; i < (k - 1) * r; ++i) pohnulo += pohnul(p, i) ? 1 : 0;
  std::vector<double> w = kus(p.kroky_od, (k - 1) * s, s);
  std::vector<std::vector<double>> v;
  for (std::size_t i = (k - 1) * r; i < k * r; ++i) {
    if (pohnul(p, i)) {
      w = kus(p.kroky_vahy, pohnulo * s, s);
      ++pohnulo;
    }
    v.push_back(w);
  }
  return v;
}

TEST(PrehrejBeh, AndKeepsEveryStepOfTheRuleItsTenCorrectionsEndingEachPass) {
  Beh b(AND, 3, 0.5, 0, 100);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
  ASSERT_TRUE(p.kroky);
  EXPECT_EQ(p.predlozeni, 20);
  ASSERT_EQ(p.kroky_druh.size(), 20u);
  EXPECT_EQ(chyby_kroku(p), (std::vector<double>{0, 0, 0, 1, -1, -1, 0, 1, 0, -1, -1, 1,
                                                 0, 0, -1, 1, 0, -1, 0, 0}));
  // The threshold unit moves the weights at every error, and only then.
  for (std::size_t i = 0; i < p.kroky_druh.size(); ++i)
    EXPECT_EQ(p.kroky_druh[i], chyby_kroku(p)[i] != 0 ? KROK_CHYBA | KROK_POHYB : 0) << "step " << i;
  EXPECT_EQ(p.kroky_chyba.size(), 10u);
  EXPECT_EQ(p.kroky_vahy.size(), 30u);
  for (std::size_t k = 1; k < p.pruchod.size(); ++k) {
    SCOPED_TRACE(k);
    // Each pass starts where the one before ended and ends where the
    // trainer's pass ended.
    EXPECT_EQ(kus(p.kroky_od, (k - 1) * 3, 3), kus(p.vahy, (k - 1) * 3, 3));
    EXPECT_EQ(vahy_kroku(p, k).back(), kus(p.vahy, k * 3, 3));
  }
  // Pass 1: only the fourth pattern, 1 1, is wrong, and moves every weight
  // by 0.5.
  EXPECT_EQ(vahy_kroku(p, 1)[3], (std::vector<double>{0.5, 0.5, 0.5}));
}

TEST(PrehrejBeh, StepsKeptUpToTheBoundsAndForgottenBeyond) {
  struct {
    const char* co;
    int r;
    int funkce;
    double rychlost;
    int pruchodu;
    bool kroky;
  } cases[] = {
      // Rate 0: every pattern is wrong, no step moves a weight; 999 passes
      // of the 1000 kept have steps.
      {"presentations at the bound", 1001, 0, 0, 1000, true},
      {"one pattern more", 1002, 0, 0, 1000, false},
      // One pass: the patterns' two numbers each alone reach the bound.
      {"patterns at the bound of numbers", 500000, 0, 0, 1, true},
      {"patterns beyond it", 500001, 0, 0, 1, false},
      // The sigmoid moves a weight at every step: with its error and the
      // three weights, four numbers a step, beside the patterns' three.
      {"moved weights at the bound", 250, 1, 0.1, 1000, true},
      {"moved weights beyond the bound", 251, 1, 0.1, 1000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.co);
    std::vector<double> m;
    const int s = c.funkce == 0 ? 2 : 3;
    for (int i = 0; i < c.r; ++i) {
      if (s == 3) m.push_back(i % 7);
      m.push_back(c.funkce == 0 ? 1 : i % 5);
      m.push_back(c.funkce == 0 ? 1 : i % 2);
    }
    Beh b(m, s, c.rychlost, c.funkce, c.pruchodu);
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
    ASSERT_EQ(d.neshoda, Neshoda::zadna);
    // Rate 0 keeps the sums, and the sigmoid's fall: the best pass is
    // the first, or the last.
    const std::size_t drzeno = vyber_pruchody(c.pruchodu, NEJVIC_PRUCHODU).size();
    ASSERT_EQ(p.pruchod.size(), drzeno);
    EXPECT_EQ(p.predlozeni, static_cast<long long>(c.r) * static_cast<long long>(drzeno - 1));
    EXPECT_EQ(p.kroky, c.kroky);
    if (!c.kroky) {
      EXPECT_TRUE(p.kroky_druh.empty() && p.kroky_chyba.empty() && p.kroky_vahy.empty() && p.kroky_od.empty());
      continue;
    }
    EXPECT_EQ(p.kroky_druh.size(), static_cast<std::size_t>(p.predlozeni));
    EXPECT_EQ(vahy_kroku(p, drzeno - 1).back(), kus(p.vahy, p.vahy.size() - static_cast<std::size_t>(s), static_cast<std::size_t>(s)));
  }
}

TEST(PrehrejBeh, NamesTheFirstPassWhoseSumIsNotFinite) {
  // The sigmoid at a rate near the largest double: the weights overflow
  // in the first pass, the sum of the second is NaN and ends the run.
  Beh b({1, 5, 1, -3, 2, 0, 4, -1, 1, 2, 2, 0}, 3, 1e308, 1, 100);
  std::size_t prvni = 0;
  while (prvni < b.radky.size() && std::isfinite(std::strtod(b.radky[prvni].c_str(), nullptr))) ++prvni;
  ASSERT_LT(prvni + 2, b.radky.size()) << "every sum of the run is finite";
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
  ASSERT_EQ(d.neshoda, Neshoda::zadna);
  EXPECT_EQ(p.nekonecny, static_cast<int>(prvni) + 1);
  ZaznamNastaveni z;
  Podklady k;
  k.nastaveni = &z;
  k.prubeh = &p;
  k.vzory = b.vzory();
  EXPECT_NE(stranka(k).find(vypln(STRANKA_NEKONECNY, p.nekonecny)), std::string::npos);
  Beh a(AND, 3, 0.5, 0, 100);
  ASSERT_EQ(a.prehrej(a.vysledek, &p, &d), Stav::hotovo);
  EXPECT_EQ(p.nekonecny, 0);
}

TEST(PrehrejBeh, XorRunsToTheLimitAndTheTestTableComesAlong) {
  Beh b(XOR, 3, 0.5, 0, 20);
  Beh t(AND, 3, 0.5, 0, 1);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d, t.vzory()), Stav::hotovo);
  ASSERT_EQ(d.neshoda, Neshoda::zadna);
  EXPECT_EQ(p.pruchodu, 20);
  EXPECT_EQ(p.veta, "Bylo dosazeno 20 pruchodu trenovaci davkou.");
  EXPECT_EQ(std::vector<double>(p.vahy.end() - 3, p.vahy.end()), (std::vector<double>{-0.5, 0, 0.5}));
  ASSERT_EQ(p.test.size(), 21u);
  // -0.5 x1 + 0.5 > 0 gives 1 for (0, 0) and (0, 1) of AND's patterns.
  EXPECT_EQ(p.test.back().n[0][1], 2);
  EXPECT_EQ(p.test.back().n[0][0], 1);
  EXPECT_EQ(p.test.back().n[1][0], 1);
}

// The table of the r patterns x of the targets cile under the s weights w
// and the unit funkce, each pattern's output taken on its own.
Tabulka tabulka_doslova(double* const* x, const double* cile, int r, const double* w, int s, int funkce) {
  Tabulka tab;
  for (int i = 0; i < r; ++i) {
    const double y = vystup_neuronu(cisty_vstup_vzoru(x[static_cast<std::size_t>(i)], w, s), funkce);
    tab.n[cile[i] == 1.0 ? 1 : 0][y > 0.5 ? 1 : 0] += 1;
  }
  return tab;
}

// The histograms' counts of the patterns v, whose targets are 0 to tridy
// - 1, under the weights w and the bins from od to po, each pattern's
// net input taken on its own.
std::vector<long long> histogram_doslova(const Vzory& v, const double* w, double od, double po,
                                         std::size_t tridy) {
  std::vector<long long> n(tridy * Histogramy::NA_TRIDU, 0);
  for (int i = 0; i < v.r; ++i) {
    const double suma = cisty_vstup_vzoru(v.x[static_cast<std::size_t>(i)], w, v.s);
    int misto = suma < od                ? 0
                : suma > po              ? SLOUPCU_HISTOGRAMU + 1
                : std::isnan(suma)       ? SLOUPCU_HISTOGRAMU + 2
                                         : -1;
    if (misto < 0)
      misto = 1 + std::min(SLOUPCU_HISTOGRAMU - 1,
                           static_cast<int>((suma - od) / (po - od) * SLOUPCU_HISTOGRAMU));
    // The targets are 0, 1, ..., and a not-a-number last.
    const std::size_t trida = std::isnan(v.cile[i]) ? tridy - 1 : static_cast<std::size_t>(v.cile[i]);
    n[trida * Histogramy::NA_TRIDU + static_cast<std::size_t>(misto)] += 1;
  }
  return n;
}

TEST(PrehrejBeh, TablesAreThoseOfTheNeuronAppliedToEveryPattern) {
  // 37 rows: of 4 inputs, in blocks of four and a rest of one; of 9000,
  // more rows than the report takes to all kept passes at once.
  for (int vstupu : {4, 9000}) {
    std::mt19937 nahoda(7);
    std::uniform_real_distribution<double> vstup(-3.0, 3.0);
    std::vector<double> m;
    for (int i = 0; i < 37; ++i) {
      for (int j = 0; j < vstupu; ++j) m.push_back(vstup(nahoda));
      m.push_back(i % 3 == 0 ? 1 : 0);
    }
    const int s = vstupu + 1;
    for (int funkce : {0, 1}) {
      SCOPED_TRACE(testing::Message() << vstupu << " inputs, unit " << funkce);
      Beh b(m, s, 0.05, funkce, 30);
      Beh t(m, s, 0.05, funkce, 1);
      Prubeh p;
      Rozdil d;
      ASSERT_EQ(b.prehrej(b.vysledek, &p, &d, t.vzory()), Stav::hotovo);
      ASSERT_EQ(d.neshoda, Neshoda::zadna);
      ASSERT_EQ(p.trenink.size(), p.pruchod.size());
      ASSERT_EQ(p.test.size(), p.pruchod.size());
      for (std::size_t k = 0; k < p.pruchod.size(); ++k) {
        const Tabulka tab =
            tabulka_doslova(b.x.data(), b.cile, b.r(), &p.vahy[k * static_cast<std::size_t>(s)], s, funkce);
        for (int a = 0; a < 2; ++a) {
          for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(p.trenink[k].n[a][c], tab.n[a][c]) << "pass " << p.pruchod[k];
            ASSERT_EQ(p.test[k].n[a][c], tab.n[a][c]) << "pass " << p.pruchod[k];
          }
        }
      }
    }
  }
}

TEST(PrehrejBeh, HistogramsCountEveryPatternInTheBinOfItsNetInput) {
  // 37 and 38 patterns of three targets, all in the range, in fours and a
  // rest of one and of two; 5000 of two, more than the range is taken
  // from, the last ones far out; eight targets, more than are drawn; more
  // patterns than a pass's counting holds whole, off its shares; a target
  // of not-a-number, a histogram of its own. With 0/1 targets, the tables
  // too.
  struct Pripad {
    int r, trid;
    double daleko;  // the last ten patterns' inputs times this
    bool nan = false;  // every seventh target not a number
  } cases[] = {{37, 3, 1},         {38, 3, 1},         {5000, 2, 1000},         {40, 8, 1},
               {140003, 2, 1000}, {140003, 3, 1000}, {37, 3, 1, true}, {140003, 2, 1000, true}};
  for (const Pripad& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " patterns of " << c.trid << " targets");
    std::mt19937 nahoda(11);
    std::uniform_real_distribution<double> vstup(-3.0, 3.0);
    std::vector<double> m;
    for (int i = 0; i < c.r; ++i) {
      for (int j = 0; j < 4; ++j) m.push_back(vstup(nahoda) * (i >= c.r - 10 ? c.daleko : 1));
      m.push_back(c.nan && i % 7 == 3 ? std::nan("") : i % c.trid);
    }
    Beh b(m, 5, 0.05, 0, 30);
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(b.vysledek, &p, &d, Vzory(), true), Stav::hotovo);
    ASSERT_EQ(d.neshoda, Neshoda::zadna);
    const Histogramy& h = p.histogram;
    const int trid = c.trid + (c.nan ? 1 : 0);
    const bool tabulky = c.trid == 2 && !c.nan;
    ASSERT_EQ(p.histogramy, trid <= NEJVIC_TRID_HISTOGRAMU);
    if (!p.histogramy) continue;
    ASSERT_EQ(static_cast<int>(h.tridy.size()), trid);
    ASSERT_EQ(h.n.size(), p.pruchod.size() * h.tridy.size() * Histogramy::NA_TRIDU);
    long long mimo = 0;
    ASSERT_EQ(p.trenink.size(), tabulky ? p.pruchod.size() : 0);
    for (std::size_t k = 0; k < p.pruchod.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "pass " << p.pruchod[k]);
      const double* w = &p.vahy[k * 5];
      if (tabulky) {
        const Tabulka tab = tabulka_doslova(b.x.data(), b.cile, b.r(), w, 5, 0);
        for (int a = 0; a < 2; ++a)
          for (int t = 0; t < 2; ++t) ASSERT_EQ(p.trenink[k].n[a][t], tab.n[a][t]);
      }
      const std::vector<long long> ocekavano =
          histogram_doslova(b.vzory(), w, h.od[k], h.po[k], h.tridy.size());
      double nejmene = 0, nejvic = 0;
      for (int i : vyber_vzory(b.r(), VZORKU_ROZSAHU)) {
        const double v = cisty_vstup_vzoru(b.x[static_cast<std::size_t>(i)], w, 5);
        nejmene = std::min(nejmene, v);
        nejvic = std::max(nejvic, v);
      }
      // The range holds 0 and the sample, exactly when it is every
      // pattern, and a tenth of its width more on either side when it is
      // not (these ranges are far from overflowing).
      if (nejmene == nejvic) {
        EXPECT_EQ(h.od[k], -1);
        EXPECT_EQ(h.po[k], 1);
      } else if (c.r <= VZORKU_ROZSAHU) {
        EXPECT_EQ(h.od[k], nejmene);
        EXPECT_EQ(h.po[k], nejvic);
      } else {
        const double navic = (nejvic / 2 - nejmene / 2) * 0.2;
        EXPECT_EQ(h.od[k], nejmene - navic);
        EXPECT_EQ(h.po[k], nejvic + navic);
      }
      for (std::size_t j = 0; j < ocekavano.size(); ++j) {
        ASSERT_EQ(h.n[k * ocekavano.size() + j], ocekavano[j]) << "target " << j / Histogramy::NA_TRIDU
                                                             << ", place " << j % Histogramy::NA_TRIDU;
        const std::size_t misto = j % Histogramy::NA_TRIDU;
        if (misto == 0 || misto == SLOUPCU_HISTOGRAMU + 1) mimo += ocekavano[j];
      }
    }
    // Only patterns the range was not taken from fall outside it (a target
    // of not-a-number makes every weight one after the first pass).
    if (c.r <= VZORKU_ROZSAHU) {
      EXPECT_EQ(mimo, 0);
    } else if (!c.nan) {
      EXPECT_GT(mimo, 0);
    }
  }
}

TEST(PrehrejBeh, TheBestPassOutOfThePlanIsCountedInItsPlace) {
  // Six patterns of 0/1 targets that no line divides: the sigmoid at rate 3
  // reaches its lowest sum between two passes of the plan, which the
  // replay counts once training is over and puts in its place.
  Beh b({-0.6, 0.3, 1, -0.5, 0.9, 1, -0.6, -0.4, 1, -0.6, 0.8, 0, -0.4, 0.3, 0, 0.7, 0.9, 0}, 3, 3.0, 1,
        2500);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d, Vzory(), true), Stav::hotovo);
  ASSERT_EQ(d.neshoda, Neshoda::zadna);
  const std::vector<int> plan = vyber_pruchody(2500, NEJVIC_PRUCHODU);
  ASSERT_EQ(std::count(plan.begin(), plan.end(), p.nejlepsi), 0) << "pass " << p.nejlepsi;
  ASSERT_EQ(p.pruchod.size(), plan.size() + 1);
  ASSERT_TRUE(p.nula_jedna);
  ASSERT_TRUE(p.histogramy);
  const Histogramy& h = p.histogram;
  const std::size_t na_pruchod = h.tridy.size() * Histogramy::NA_TRIDU;
  ASSERT_EQ(p.trenink.size(), p.pruchod.size());
  ASSERT_EQ(h.n.size(), p.pruchod.size() * na_pruchod);
  for (std::size_t k = 0; k < p.pruchod.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "pass " << p.pruchod[k]);
    const double* w = &p.vahy[k * 3];
    const Tabulka tab = tabulka_doslova(b.x.data(), b.cile, b.r(), w, 3, 1);
    for (int a = 0; a < 2; ++a)
      for (int c = 0; c < 2; ++c) ASSERT_EQ(p.trenink[k].n[a][c], tab.n[a][c]);
    // The range is that of every pattern and 0.
    double nejmene = 0, nejvic = 0;
    for (int i = 0; i < b.r(); ++i) {
      nejmene = std::min(nejmene, cisty_vstup_vzoru(b.x[static_cast<std::size_t>(i)], w, 3));
      nejvic = std::max(nejvic, cisty_vstup_vzoru(b.x[static_cast<std::size_t>(i)], w, 3));
    }
    ASSERT_EQ(h.od[k], nejmene == nejvic ? -1 : nejmene);
    ASSERT_EQ(h.po[k], nejmene == nejvic ? 1 : nejvic);
    ASSERT_EQ(std::vector<long long>(h.n.begin() + static_cast<std::ptrdiff_t>(k * na_pruchod),
                                     h.n.begin() + static_cast<std::ptrdiff_t>((k + 1) * na_pruchod)),
              histogram_doslova(b.vzory(), w, h.od[k], h.po[k], h.tridy.size()));
  }
}

TEST(PrehrejBeh, ManyPassesKeepTheLimitWithTheFileSums) {
  Beh b({0, 0, 0.2, 0, 1, 0.9, 1, 0, 0.4, 1, 1, 0.7}, 3, 0.1, 1, 2500);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
  ASSERT_EQ(d.neshoda, Neshoda::zadna);
  ASSERT_EQ(p.pruchodu, 2500);
  // The plan's passes and the first of the lowest sum, which the sigmoid's
  // falling sums put after pass 100.
  std::size_t nejlepsi = 0;
  for (std::size_t k = 1; k < 2500; ++k)
    if (std::strtod(b.radky[k].c_str(), nullptr) < std::strtod(b.radky[nejlepsi].c_str(), nullptr)) nejlepsi = k;
  EXPECT_EQ(p.nejlepsi, static_cast<int>(nejlepsi) + 1);
  std::vector<int> plan = vyber_pruchody(2500, NEJVIC_PRUCHODU);
  ASSERT_EQ(std::count(plan.begin(), plan.end(), p.nejlepsi), 0);
  plan.insert(std::lower_bound(plan.begin(), plan.end(), p.nejlepsi), p.nejlepsi);
  ASSERT_EQ(p.pruchod, plan);
  // Its steps stand in its place: every kept pass's steps start from the
  // weights before it and end in its weights.
  ASSERT_TRUE(p.kroky);
  for (std::size_t k = 1; k < p.pruchod.size(); ++k)
    ASSERT_EQ(vahy_kroku(p, k).back(), kus(p.vahy, k * 3, 3))
        << "pass " << p.pruchod[k];
  for (std::size_t k = 1; k < p.pruchod.size(); ++k)
    ASSERT_EQ(vypln(VETA_SOUCET, PRESNOST_VYPISU, p.suma[k]),
              b.radky[static_cast<std::size_t>(p.pruchod[k]) - 1] + "\n");
  EXPECT_FALSE(p.nula_jedna);
}

TEST(PrehrejBeh, NamesTheFirstLineThatDiffers) {
  // AND's result file: the sums 3 2 1 2 0 on lines 1 to 5, the sentence on
  // line 6, the weights on line 7. In a new text, @ stands for a zero byte,
  // which ends a line for the trainer's reader but not for the report.
  struct Pripad {
    const char* co;
    std::size_t radek;    // the line changed, from 0
    const char* text;     // its new text; null removes it
    bool pridat;          // add text as a line at the end instead
    Neshoda neshoda;
    int pruchod;
    long long hlaseny;    // the line reported, from 1
    const char* soubor;   // what the report shows of the file's line, escaped
  } cases[] = {
      {"a sum", 2, "1.5", false, Neshoda::pruchod, 3, 3, "1.5"},
      {"a sum missing", 3, nullptr, false, Neshoda::pruchod, 4, 4, "0"},
      {"a sum too many", 4, "0", true, Neshoda::radek, 0, 6, "0"},
      {"the sentence", 5, "Bylo dosazeno 5 pruchodu trenovaci davkou.", false, Neshoda::radek, 0, 6,
       "Bylo dosazeno 5 pruchodu trenovaci davkou."},
      {"a weight", 6, "Vektor vah je (1 0.5 -0.999999999999999 )", false, Neshoda::radek, 0, 7,
       "Vektor vah je (1 0.5 -0.999999999999999 )"},
      {"a line after the weights", 0, "", true, Neshoda::navic, 0, 8, ""},
      {"a sum edited after a zero byte", 2, "1@ edited by hand", false, Neshoda::pruchod, 3, 3,
       "1\\x00 edited by hand"},
      {"the sentence edited after a zero byte", 5,
       "V 5. pruchodu trenovaci davkou se vahy jiz nezmenily.@ edited by hand", false, Neshoda::radek,
       0, 6, "V 5. pruchodu trenovaci davkou se vahy jiz nezmenily.\\x00 edited by hand"},
      {"the weights edited after a zero byte", 6, "Vektor vah je (1 0.5 -1 )@ edited by hand", false,
       Neshoda::radek, 0, 7, "Vektor vah je (1 0.5 -1 )\\x00 edited by hand"},
      {"a zero byte alone after the weights", 6, "Vektor vah je (1 0.5 -1 )@", false, Neshoda::radek,
       0, 7, "Vektor vah je (1 0.5 -1 )\\x00"},
  };
  for (const Pripad& c : cases) {
    SCOPED_TRACE(c.co);
    Beh b(AND, 3, 0.5, 0, 100);
    std::vector<std::string> lines = b.radky;
    std::string text = c.text != nullptr ? c.text : "";
    for (char& z : text)
      if (z == '@') z = '\0';
    if (c.pridat && c.neshoda == Neshoda::navic) lines.push_back(text);
    else if (c.pridat) lines.insert(lines.begin() + static_cast<long>(c.radek), text);
    else if (c.text == nullptr) lines.erase(lines.begin() + static_cast<long>(c.radek));
    else lines[c.radek] = text;
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(lines, &p, &d), Stav::hotovo);
    EXPECT_EQ(d.neshoda, c.neshoda);
    EXPECT_EQ(d.pruchod, c.pruchod);
    EXPECT_EQ(d.radek, c.hlaseny);
    EXPECT_EQ(viditelny_text(d.soubor), c.soubor);
  }
}

// The trainer ends every line with a newline, which a Windows run's file
// read elsewhere shows as a carriage return and a newline: either, the same
// on every line, and nothing else.
TEST(PrehrejBeh, TakesTheLineEndsOfEitherSystemOnly) {
  Beh b(AND, 3, 0.5, 0, 100);
  ASSERT_EQ(b.radky.size(), 7u);
  auto spoj = [&](const std::vector<const char*>& konce) {
    std::string text;
    for (std::size_t k = 0; k < b.radky.size(); ++k) text += b.radky[k] + konce[k];
    return text;
  };
  const char* lf = "\n";
  const char* crlf = "\r\n";
  struct Pripad {
    const char* nazev;
    std::string text;
    long long radek;       // the line reported, 0 for none
    KonecRadku konec;
    KonecRadku ocekavany;
  };
  const Pripad pripady[] = {
      {"LF", spoj({lf, lf, lf, lf, lf, lf, lf}), 0, KonecRadku::lf, KonecRadku::lf},
      {"CR LF", spoj({crlf, crlf, crlf, crlf, crlf, crlf, crlf}), 0, KonecRadku::lf, KonecRadku::lf},
      {"CR before one LF", spoj({lf, lf, crlf, lf, lf, lf, lf}), 3, KonecRadku::cr_lf, KonecRadku::lf},
      {"LF among CR LF", spoj({crlf, crlf, crlf, crlf, crlf, lf, crlf}), 6, KonecRadku::lf,
       KonecRadku::cr_lf},
      {"last LF deleted", spoj({lf, lf, lf, lf, lf, lf, ""}), 7, KonecRadku::zadny, KonecRadku::lf},
      {"last LF a CR", spoj({lf, lf, lf, lf, lf, lf, "\r"}), 7, KonecRadku::cr, KonecRadku::lf},
      {"first line's CR", std::string(b.radky[0]) + "\r" , 1, KonecRadku::cr, KonecRadku::zadny},
  };
  for (const Pripad& c : pripady) {
    SCOPED_TRACE(c.nazev);
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(c.text, &p, &d), Stav::hotovo);
    if (c.radek == 0) {
      EXPECT_EQ(d.neshoda, Neshoda::zadna) << d.radek << ": " << d.soubor;
      EXPECT_EQ(p.pruchodu, 5);
      continue;
    }
    EXPECT_EQ(d.neshoda, Neshoda::konec_radku);
    EXPECT_EQ(d.radek, c.radek);
    EXPECT_EQ(d.konec, c.konec);
    EXPECT_EQ(d.ocekavany, c.ocekavany);
  }
}

// A run whose sums and weights are NaN, held to the file that another C
// library writes of it: "nan" where this one writes "-nan" and the other way
// round. A number in place of a NaN is still a difference.
TEST(PrehrejBeh, NanIsNanWhicheverSignTheLibraryWrites) {
  const std::vector<double> preteceni = {10, -10, 1, -10, 10, 0, 5, 5, 1};
  Beh b(preteceni, 3, 1e308, 1, 3);
  auto prepis = [](std::string radek) {
    std::string jinak;
    std::size_t k = 0;
    for (std::size_t nan; (nan = radek.find("nan", k)) != std::string::npos; k = nan + 3) {
      const bool zaporne = nan > 0 && radek[nan - 1] == '-';
      jinak += radek.substr(k, nan - k - (zaporne ? 1 : 0)) + (zaporne ? "nan" : "-nan");
    }
    return jinak + radek.substr(k);
  };
  std::vector<std::string> jinak;
  bool nan = false;
  for (const std::string& r : b.radky) {
    jinak.push_back(prepis(r));
    nan = nan || jinak.back() != r;
  }
  ASSERT_TRUE(nan) << "the run has no NaN";
  Prubeh p;
  Rozdil d;
  b.prehrej(jinak, &p, &d);
  EXPECT_EQ(d.neshoda, Neshoda::zadna) << d.radek << ": " << d.beh << " / " << d.soubor;
  for (std::size_t k = 0; k < jinak.size(); ++k) {
    if (jinak[k].find("nan") == std::string::npos) continue;
    SCOPED_TRACE(jinak[k]);
    std::vector<std::string> cislo = jinak;
    const std::size_t nan_od = cislo[k].find("nan");
    cislo[k].replace(nan_od, 3, "1");
    b.prehrej(cislo, &p, &d);
    EXPECT_NE(d.neshoda, Neshoda::zadna);
  }
  // Microsoft's spelling is taken; spellings no C library writes are not.
  const struct {
    const char* nan;
    bool stejne;
  } spelling[] = {{"nan(ind)", true}, {"-nan(ind)", true}, {"naN", false}, {"+nan", false},
                  {"NAN", false}, {"nan(1)", false}};
  for (const auto& c : spelling) {
    SCOPED_TRACE(c.nan);
    std::vector<std::string> radky = b.radky;
    bool nahrazeno = false;
    for (std::string& r : radky) {
      const std::size_t od = r.find("nan");
      if (od == std::string::npos) continue;
      const std::size_t zacatek = od > 0 && r[od - 1] == '-' ? od - 1 : od;
      r.replace(zacatek, od + 3 - zacatek, c.nan);
      nahrazeno = true;
      break;
    }
    ASSERT_TRUE(nahrazeno);
    b.prehrej(radky, &p, &d);
    EXPECT_EQ(d.neshoda == Neshoda::zadna, c.stejne) << d.radek << ": " << d.soubor;
  }
}

// vahy_pruchodu on the run b and the result file text, pass pruchod.
Stav vahy_po(Beh& b, const std::string& text, int pruchod, std::vector<double>* w, Rozdil* d) {
  const std::string cesta = docasny_soubor("pruchod.txt");
  zapis_soubor(cesta, text);
  std::FILE* f = std::fopen(cesta.c_str(), "rb");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return Stav::neotevren;
  w->assign(static_cast<std::size_t>(b.s()), 0.0);
  const Stav stav = vahy_pruchodu(b.vzory(), w->data(), b.n, f, pruchod, d);
  std::fclose(f);
  return stav;
}

TEST(VahyPruchodu, EveryPassGivesTheWeightsTrainingStoppedThereGives) {
  // XOR cycles to its limit; the sigmoid's weights move in every pass.
  Beh xor_beh(XOR, 3, 0.5, 0, 12);
  Beh sigmoida({0, 0, 0.2, 0, 1, 0.9, 1, 0, 0.4, 1, 1, 0.7}, 3, 0.1, 1, 30);
  for (Beh* b : {&xor_beh, &sigmoida}) {
    for (int pruchod = 1; pruchod <= b->n.max_pruchody; ++pruchod) {
      std::vector<double> w;
      Rozdil d;
      ASSERT_EQ(vahy_po(*b, b->vysledek, pruchod, &w, &d), Stav::hotovo);
      ASSERT_EQ(d.neshoda, Neshoda::zadna) << "pass " << pruchod;
      std::vector<double> u(static_cast<std::size_t>(b->s()), 0.0);
      trenuj(b->r(), b->s(), b->x.data(), b->cile, u.data(), b->n.rychlost, 0, b->n.funkce,
             pruchod, nullptr, nullptr);
      ASSERT_EQ(std::memcmp(w.data(), u.data(), w.size() * sizeof(double)), 0) << "pass " << pruchod;
    }
  }
}

TEST(VahyPruchodu, HoldsTheSumsUpToThePassAndNoFurther) {
  Beh b(XOR, 3, 0.5, 0, 12);
  std::vector<double> w;
  Rozdil d;
  // A sum after the pass is not read; one before it is the difference.
  std::vector<std::string> radky = b.radky;
  radky[7] = "9";
  ASSERT_EQ(vahy_po(b, text_radku(radky), 5, &w, &d), Stav::hotovo);
  EXPECT_EQ(d.neshoda, Neshoda::zadna);
  ASSERT_EQ(vahy_po(b, text_radku(radky), 8, &w, &d), Stav::hotovo);
  EXPECT_EQ(d.neshoda, Neshoda::pruchod);
  EXPECT_EQ(d.pruchod, 8);
  EXPECT_EQ(d.radek, 8);
  EXPECT_EQ(d.beh, b.radky[7]);
  EXPECT_EQ(d.soubor, "9");
  // A file cut before the pass.
  radky.assign(b.radky.begin(), b.radky.begin() + 3);
  ASSERT_EQ(vahy_po(b, text_radku(radky), 5, &w, &d), Stav::hotovo);
  EXPECT_EQ(d.neshoda, Neshoda::pruchod);
  EXPECT_EQ(d.radek, 4);
  EXPECT_EQ(d.soubor, "");
  // A run that ends before the pass, where the file has one sum more: its
  // closing sentence is the difference.
  Beh a(AND, 3, 0.5, 0, 100);
  radky = a.radky;
  const std::size_t posledni = radky.size() - 2;
  radky.insert(radky.begin() + static_cast<std::ptrdiff_t>(posledni), "0");
  ASSERT_EQ(vahy_po(a, text_radku(radky), static_cast<int>(posledni) + 1, &w, &d), Stav::hotovo);
  EXPECT_EQ(d.neshoda, Neshoda::radek);
  EXPECT_EQ(d.radek, static_cast<long long>(posledni) + 1);
  EXPECT_EQ(d.beh, a.radky[posledni]);
  EXPECT_EQ(d.soubor, "0");
}

TEST(PruchoduVSouboru, CountsTheLinesBeforeTheSentence) {
  EXPECT_EQ(pruchodu_v_souboru(4), 2);
  EXPECT_EQ(pruchodu_v_souboru(1), 1);
  EXPECT_EQ(pruchodu_v_souboru(0), 1);
  EXPECT_EQ(pruchodu_v_souboru(1LL << 40), 2147483647);
}

TEST(Statistika, MinMaxMeanAndDeviationOfTheInputColumns) {
  std::vector<double> m = {1, 100, 0, 3, 300, 1, 5, 500, 0};
  std::vector<double*> x = {m.data(), m.data() + 3, m.data() + 6};
  const std::vector<Statistika> st = spocti_statistiku(x.data(), 3, 3);
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(st[0].min, 1);
  EXPECT_EQ(st[0].max, 5);
  EXPECT_EQ(st[0].prumer, 3);
  EXPECT_DOUBLE_EQ(st[0].odchylka, std::sqrt(8.0 / 3));
  EXPECT_EQ(st[1].prumer, 300);
}

TEST(CisloJson, WritesNumbersAsTheResultFileAndTheRestAsStrings) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(cislo_json(0.0600000000000001), "0.0600000000000001");
  EXPECT_EQ(cislo_json(-1e-300), "-1e-300");
  EXPECT_EQ(cislo_json(std::nan("")), "\"nan\"");
  EXPECT_EQ(cislo_json(inf), "\"inf\"");
  EXPECT_EQ(cislo_json(-inf), "\"-inf\"");
}

// The largest doubles, whose 15 digits round past the largest double, are
// written so that they read back as themselves; the others as "%.15g",
// reading back finite.
TEST(CisloJson, TheLargestDoublesReadBackAsThemselves) {
  EXPECT_EQ(cislo_json(DBL_MAX), "1.7976931348623157e+308");
  EXPECT_EQ(cislo_json(-DBL_MAX), "-1.7976931348623157e+308");
  EXPECT_EQ(cislo_json(std::nextafter(DBL_MAX, 0.0)), "1.7976931348623155e+308");
  EXPECT_EQ(cislo_json(1.79769313486231e308), "1.79769313486231e+308");
  EXPECT_EQ(cislo_json(1e308), "1e+308");
  int sedmnact = 0;
  double v = DBL_MAX;
  for (int i = 0; i < 1000; ++i, v = std::nextafter(v, 0.0)) {
    const std::string t = cislo_json(v);
    const double zpet = std::strtod(t.c_str(), nullptr);
    ASSERT_TRUE(std::isfinite(zpet)) << t;
    char g[64];
    std::snprintf(g, sizeof(g), "%.15g", v);
    if (std::isinf(std::strtod(g, nullptr))) {
      EXPECT_EQ(zpet, v) << t;
      ++sedmnact;
    } else {
      EXPECT_EQ(t, g);
    }
  }
  EXPECT_GT(sedmnact, 1);
}

// Values for the writers of the page's numbers: every magnitude, short
// decimals and whole numbers, values halfway between two hundredths and
// their neighbours, and those about 1e12, where the hundredths leave the
// 15 digits.
std::vector<double> cisla_stranky() {
  std::mt19937_64 g(20260104);
  std::vector<double> v = {0.0, -0.0, 1, -1, 0.005, 0.015, 0.125, 0.375, -0.125, 2.5, 1e-5, -1e-5, -0.001, 0.001,
                           0.0049999999999999, 999999999999.995, 999999999999.999, 1e12, -1e12, 5e11 + 0.125};
  for (int i = 0; i < 40000; ++i) {
    std::uint64_t bity = g();
    double x;
    std::memcpy(&x, &bity, sizeof(x));
    if (std::isfinite(x)) v.push_back(x);
    // A number of up to 15 digits, scaled into the range the page draws.
    const double d = static_cast<double>(g() % 1000000000000000ULL) / std::pow(10.0, static_cast<double>(g() % 20));
    v.push_back(g() % 2 == 0 ? d : -d);
    // Halfway between two hundredths, exactly when it has few bits, and
    // its neighbours.
    const double pul = (static_cast<double>(g() % 200000000) + 0.5) / 100 * (g() % 2 == 0 ? 1 : -1);
    for (double p : {pul, std::nextafter(pul, 0.0), std::nextafter(pul, 1e300)}) v.push_back(p);
    const double osmina = static_cast<double>(g() % 100000000000ULL) + 0.125 * static_cast<double>(g() % 8);
    v.push_back(osmina);
    v.push_back(std::ldexp(static_cast<double>(g() >> 11), static_cast<int>(g() % 40) - 20));
  }
  return v;
}

TEST(CisloJson, WritesFiniteNumbersAsPrintfWritesThem) {
  for (double x : cisla_stranky()) {
    if (std::fabs(x) > 1e308) continue;
    char g[64];
    std::snprintf(g, sizeof(g), "%.15g", x);
    ASSERT_EQ(cislo_json(x), g) << std::hexfloat << x;
  }
}

TEST(Bod, WritesCoordinatesAsPrintfWritesThemANegativeZeroAs0) {
  for (double x : cisla_stranky()) {
    std::vector<char> g(400);
    std::snprintf(g.data(), g.size(), "%.2f", x + 0.0);
    ASSERT_EQ(bod(x), g.data()) << std::hexfloat << x;
  }
  EXPECT_EQ(bod(-0.0), "0.00");
  EXPECT_EQ(bod(-0.001), "-0.00");
  EXPECT_EQ(bod(0.125), "0.12");
  EXPECT_EQ(bod(0.375), "0.38");
  EXPECT_EQ(bod(999999999999.999), "1000000000000.00");
}

TEST(Stranka, HoldsThePassesAsJsonAndIsTheSameEachTime) {
  Beh b(AND, 3, 0.5, 0, 100);
  Prubeh p;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
  ZaznamNastaveni z;
  Podklady k;
  k.nastaveni = &z;
  k.prubeh = &p;
  k.vzory = b.vzory();
  k.veta = b.radky[5];
  const std::string s = stranka(k);
  EXPECT_EQ(s, stranka(k));
  EXPECT_NE(s.find("<script type=\"application/json\" id=\"pruchody\">{\"pruchod\":[0,1,2,3,4,5],\n"
                   "\"suma\":[null,3,2,1,2,0],\n"
                   "\"vahy\":[[0,0,0],[0.5,0.5,0.5],[1,0.5,0],[1,0.5,-0.5],[1,1,-0.5],[1,0.5,-1]],\n"
                   // Every pass's weights before it, then every pattern's
                   // error, with the weights after it where they moved.
                   "\"kroky\":[null,\n"
                   "{\"od\":[0,0,0],\"k\":[0,0,0,[1,0.5,0.5,0.5]]},\n"
                   "{\"od\":[0.5,0.5,0.5],\"k\":[[-1,0.5,0.5,0],[-1,0.5,0,-0.5],0,[1,1,0.5,0]]},\n"
                   "{\"od\":[1,0.5,0],\"k\":[0,[-1,1,0,-0.5],[-1,0.5,0,-1],[1,1,0.5,-0.5]]},\n"
                   "{\"od\":[1,0.5,-0.5],\"k\":[0,0,[-1,0.5,0.5,-1],[1,1,1,-0.5]]},\n"
                   "{\"od\":[1,1,-0.5],\"k\":[0,[-1,1,0.5,-1],0,0]}]}</script>"),
            std::string::npos);
  // No reference to anything outside the page.
  EXPECT_EQ(s.find("http"), std::string::npos);
  EXPECT_EQ(s.find(" src="), std::string::npos);
}

// The tries' numbers are the doubles themselves, NaN with its sign.
TEST(CisloPresne, TheShortestDigitsThatReadBackAndNanBySign) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    const char* text;
  } pripady[] = {{0.1, "0.1"},          {1.0 / 3, "0.3333333333333333"}, {-0.0, "-0"},
                 {5e-324, "5e-324"},    {DBL_MAX, "1.7976931348623157e+308"}, {1e21, "1e+21"},
                 {inf, "\"inf\""},      {-inf, "\"-inf\""},              {std::nan(""), "\"nan\""},
                 {-std::nan(""), "\"-nan\""}};
  for (const auto& p : pripady) EXPECT_EQ(cislo_presne(p.v), p.text) << p.text;
}

// The tries' data: the inputs and targets, and neuron-scale's figures or
// its refusal in its words; a page beyond the bound says why it has none.
TEST(Pokusy, DataWithTheFiguresOfTheScalingOrWhyNoneAndTheBound) {
  const double inf = std::numeric_limits<double>::infinity();
  const auto bez_konce = [](std::string t) { return t.substr(0, t.size() - 1); };
  const struct {
    std::vector<double> data;  // two rows of one input and a target
    std::string json;
  } pripady[] = {
      {{1, 0, 3, 1}, "{\"s\":2,\"trenink\":{\"r\":2,\"x\":[1,3],\"t\":[0,1]},\"test\":null,"
                     "\"meritka\":[[2,1]],\"bez_skalovani\":null}"},
      {{1, 0, inf, 1}, "{\"s\":2,\"trenink\":{\"r\":2,\"x\":[1,\"inf\"],\"t\":[0,1]},\"test\":null,"
                       "\"meritka\":null,\"bez_skalovani\":\"" + bez_konce(vypln(ZPRAVA_NEKONECNA_HODNOTA, "d.txt", 2, 1, 15, inf)) + "\"}"},
      {{1, 0, 3, DBL_MAX}, "{\"s\":2,\"trenink\":{\"r\":2,\"x\":[1,3],\"t\":[0,1.7976931348623157e+308]},"
                           "\"test\":null,\"meritka\":null,\"bez_skalovani\":\"" +
                           bez_konce(vypln(ZPRAVA_VYSLEDEK_MIMO_ROZSAH, "d.txt", 2, 2, 15, DBL_MAX)) + "\"}"},
  };
  for (const auto& p : pripady) {
    std::vector<double> x = p.data;
    double* radky[] = {x.data(), x.data() + 2};
    std::vector<double> cile = {x[1], x[3]};
    x[1] = x[3] = 1;
    EXPECT_EQ(json_dat_pokusu(Vzory{2, 2, radky, cile.data()}, Vzory{}, "d.txt", ""), p.json);
  }
  Beh b(AND, 3, 0.5, 0, 100);
  Prubeh pr;
  Rozdil d;
  ASSERT_EQ(b.prehrej(b.vysledek, &pr, &d), Stav::hotovo);
  ZaznamNastaveni z;
  Podklady k;
  k.nastaveni = &z;
  k.prubeh = &pr;
  k.vzory = b.vzory();
  EXPECT_NE(stranka(k).find("<script type=\"application/json\" id=\"pokus_data\">"), std::string::npos);
  // Four patterns of three values and the test patterns: one value past
  // the bound.
  k.testu = 2000000 / 3 - 4 + 1;
  const std::string s = stranka(k);
  EXPECT_EQ(s.find("id=\"pokus_data\""), std::string::npos);
  EXPECT_NE(s.find(vypln(STRANKA_POKUSY_NEJSOU, 3LL * (4 + k.testu), 2000000LL)), std::string::npos);
  k.testu -= 1;
  EXPECT_NE(stranka(k).find("id=\"pokus_data\""), std::string::npos);
}

// The text between the start and the end that follow each other in s.
std::string mezi(const std::string& s, const std::string& zacatek, const std::string& konec) {
  const std::size_t a = s.find(zacatek);
  if (a == std::string::npos) return "";
  const std::size_t b = s.find(konec, a + zacatek.size());
  return s.substr(a + zacatek.size(), b == std::string::npos ? std::string::npos : b - a - zacatek.size());
}

TEST(Stranka, WeightCurvesDifferInColourOrDashWithAZeroLineAndTheAxisNamed) {
  // Seven inputs and the bias: w7 takes w1's colour again.
  std::vector<double> m;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 7; ++j) m.push_back(((i * 7 + j) * 37 % 11) - 5.0);
    m.push_back(i % 2);
  }
  // The first pattern once more with the other target: no line separates
  // the patterns, and training runs to its limit.
  for (int j = 0; j < 7; ++j) m.push_back(m[static_cast<std::size_t>(j)]);
  m.push_back(1);
  for (int pruchodu : {3, 150}) {
    Beh b(m, 8, 0.1, 0, pruchodu);
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
    ASSERT_EQ(p.pruchodu, pruchodu);
    ZaznamNastaveni z;
    Podklady k;
    k.nastaveni = &z;
    k.prubeh = &p;
    k.vzory = b.vzory();
    const std::string graf = mezi(stranka(k), "<svg id=\"graf_vah\"", "</svg>");
    std::vector<std::string> cary;
    for (std::size_t z0 = 0; (z0 = graf.find("<polyline class=\"vaha\" ", z0)) != std::string::npos; ++z0)
      cary.push_back(graf.substr(z0, graf.find(" points=", z0) - z0));
    ASSERT_EQ(cary.size(), 8u);
    std::vector<std::string> ruzne = cary;
    std::sort(ruzne.begin(), ruzne.end());
    EXPECT_EQ(std::unique(ruzne.begin(), ruzne.end()), ruzne.end()) << graf;
    EXPECT_NE(graf.find("<line id=\"nula_vah\""), std::string::npos);
    EXPECT_NE(graf.find(pruchodu >= 100 ? STRANKA_OSA_PRUCHODU_LOG : STRANKA_OSA_PRUCHODU_LIN),
              std::string::npos);
  }
}

TEST(Stranka, DataOfExtremeMagnitudeGiveFiniteNumbersAndDrawTheLine) {
  struct Pripad {
    const char* co;
    std::vector<double> m;
    int s;
  } cases[] = {
      {"inputs near the largest double", {-1e308, 0, 0, 1e308, 0, 1}, 3},
      {"inputs near the smallest normal", {1e-307, 0, 0, 2e-307, 1, 1}, 3},
      {"weights whose products overflow", {-1e300, 0, 0, 1e300, 1, 1}, 3},
      {"error sums of 1e308", {1, 1e154}, 2},
      {"the second input near the largest double", {1, 1e308, 1, -1, -1e308, 0}, 3},
  };
  for (const Pripad& c : cases) {
    SCOPED_TRACE(c.co);
    Beh b(c.m, c.s, 0.5, 0, 100);
    Prubeh p;
    Rozdil d;
    ASSERT_EQ(b.prehrej(b.vysledek, &p, &d), Stav::hotovo);
    ASSERT_EQ(d.neshoda, Neshoda::zadna);
    ZaznamNastaveni z;
    Podklady k;
    k.nastaveni = &z;
    k.prubeh = &p;
    k.vzory = b.vzory();
    k.veta = p.veta;
    const std::string s = stranka(k);
    // In the data a number that is not finite is a string, "inf" or "nan".
    for (const char* id : {"pruchody", "podklady"}) {
      const std::string json = mezi(s, std::string("id=\"") + id + "\">", "</script>");
      ASSERT_FALSE(json.empty()) << id;
      for (const char* slovo : {"inf", "nan"}) {
        for (std::size_t at = json.find(slovo); at != std::string::npos; at = json.find(slovo, at + 1)) {
          const std::size_t pred = at > 0 && json[at - 1] == '-' ? at - 1 : at;
          EXPECT_TRUE(pred > 0 && json[pred - 1] == '"') << id << ": " << json.substr(pred > 20 ? pred - 20 : 0, 40);
        }
      }
    }
    if (c.s != 3) continue;
    for (const char* cesta : {"primka", "strana"}) {
      const std::string dd = mezi(s, std::string("id=\"") + cesta + "\" d=\"", "\"");
      EXPECT_FALSE(dd.empty()) << cesta;
      EXPECT_EQ(dd.find("nan"), std::string::npos) << cesta << ": " << dd;
      EXPECT_EQ(dd.find("inf"), std::string::npos) << cesta << ": " << dd;
    }
  }
}

}  // namespace
