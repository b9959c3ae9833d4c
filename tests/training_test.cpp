// Preparation of the training set, the training loop and the result file.
#include "training.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memory.h"
#include "plain_training.h"
#include "test_files.h"

namespace {

struct Trenink {
  const std::vector<double>* matice;  // row by row, targets in the last column
  int s;
  double rychlost;
  double presnost;
  int funkce;
  int max_pruchody;
};

// Prepares and trains on t; returns the result file.
std::string trenuj(const Trenink& t) {
  std::vector<double> m = *t.matice;
  const int r = static_cast<int>(m.size()) / t.s;
  std::vector<double*> x(static_cast<size_t>(r));
  for (int i = 0; i < r; ++i) x[static_cast<size_t>(i)] = m.data() + i * t.s;
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  zacni(r, t.s, x.data(), &spravny_vystup, &w);
  std::string cesta = docasny_soubor("vysledek.txt");
  pracuj(cesta.c_str(), r, t.s, x.data(), spravny_vystup, w, t.rychlost, t.presnost, t.funkce,
         t.max_pruchody);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  EXPECT_EQ(w, nullptr);
  return precti_soubor(cesta);
}

const std::vector<double> AND = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
const std::vector<double> XOR = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0};
const std::vector<double> JEDEN_SLOUPEC = {1, 0, 1};
const std::vector<double> S_NAN = {1, std::numeric_limits<double>::quiet_NaN(), 0, 1};
const std::vector<double> NEODDELITELNE = {5, 1, -5, 1, 3, 0, -3, 1};

TEST(Zacni, MovesTargetsOutAndPutsTheBiasInput) {
  std::vector<double> m = {2, 3, 7, 4, 5, 9};
  double* radky[] = {m.data(), m.data() + 3};
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  zacni(2, 3, radky, &spravny_vystup, &w);
  EXPECT_EQ(spravny_vystup[0], 7.0);
  EXPECT_EQ(spravny_vystup[1], 9.0);
  EXPECT_EQ(m, (std::vector<double>{2, 3, 1, 4, 5, 1}));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(w[j], 0.0);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
}

// A result file: the error sums, the closing sentence with the number of
// passes, and the weights, each followed by its blank.
std::string text_vysledku(const char* sumy, const char* veta, int pruchody, const char* vahy) {
  return sumy + vypln(veta, pruchody) + VETA_VAHY + vahy + VETA_VAHY_KONEC;
}

TEST(Pracuj, ErrorSumsClosingSentenceAndWeights) {
  struct {
    const char* nazev;
    Trenink t;
    std::string vysledek;
  } cases[] = {
      {"and learned", {&AND, 3, 0.5, 0, 0, 100},
       text_vysledku("3\n2\n1\n2\n0\n", VETA_KONEC, 5, "1 0.5 -1 ")},
      {"xor reaches the limit", {&XOR, 3, 0.5, 0, 0, 5},
       text_vysledku("2\n2\n2\n2\n2\n", VETA_LIMIT, 5, "-0.5 0 0.5 ")},
      {"limit 1 names the limit even when the precision is met", {&AND, 3, 0.5, 10, 0, 1},
       text_vysledku("3\n", VETA_LIMIT, 1, "0.5 0.5 0.5 ")},
      {"limit 0 still runs one pass", {&AND, 3, 0.5, 0, 0, 0},
       text_vysledku("3\n", VETA_KONEC, 1, "0.5 0.5 0.5 ")},
      {"negative limit still runs one pass", {&AND, 3, 0.5, 0, 0, -4},
       text_vysledku("3\n", VETA_KONEC, 1, "0.5 0.5 0.5 ")},
      {"a sum equal to the precision stops", {&AND, 3, 0, 1, 0, 100},
       text_vysledku("1\n", VETA_KONEC, 1, "0 0 0 ")},
      {"sigmoid at zero weights gives 0.5", {&AND, 3, 0, -1, 7, 2},
       text_vysledku("1\n1\n", VETA_LIMIT, 2, "0 0 0 ")},
      {"one column trains the bias alone", {&JEDEN_SLOUPEC, 1, 0.25, 0, 0, 3},
       text_vysledku("1\n1\n1\n", VETA_LIMIT, 3, "0.25 ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(trenuj(c.t), c.vysledek);
  }
}

TEST(Pracuj, ErrorSumThatIsNotANumberEndsTraining) {
  std::string vysledek = trenuj({&S_NAN, 2, 0.5, 0, 0, 100});
  EXPECT_NE(vysledek.find("\n" + vypln(VETA_KONEC, 1)), std::string::npos)
      << vysledek;
}

TEST(Pracuj, ThresholdSumCountsMisclassifiedPatterns) {
  // At rate 0 the weights stay zero and the unit outputs 0, so the sum
  // counts the patterns whose target is 1.
  std::string vysledek = trenuj({&NEODDELITELNE, 2, 0, -1, 0, 1});
  EXPECT_EQ(vysledek.substr(0, 2), "3\n");
}

// The sign of a NaN is the payload of whichever NaN operand the machine
// kept, and compilers may swap the operands of + and *: it is not fixed by
// the source, so it is left out of the comparison.
std::string bez_znamenka_nan(std::string text) {
  for (std::size_t p; (p = text.find("-nan")) != std::string::npos;) text.erase(p, 1);
  return text;
}

TEST(Pracuj, SameBytesAsThePlainLoops) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct {
    int r, s, funkce;
    double rychlost, presnost;
    int max_pruchody;
    int zvlastni;  // every this many values is inf, -inf or NaN; 0 for none
  } cases[] = {
      {1, 1, 0, 0.5, 0, 10, 0},      {3, 2, 0, 0.5, 0, 20, 0},     {5, 3, 0, 0.1, 0, 50, 0},
      {37, 4, 0, 0.25, 0, 200, 0},   {64, 9, 0, 1, 0, 100, 0},     {101, 7, 1, 0.5, 0.5, 100, 0},
      {50, 5, 1, 2, -1, 40, 0},      {23, 3, 3, 0.1, 0, 30, 0},    {40, 6, 0, 0, 0, 5, 0},
      {40, 6, 0, -0.5, 0, 30, 0},    {40, 6, 1, 0, -1, 4, 0},      {30, 4, 0, inf, 0, 5, 0},
      {30, 4, 1, nan, 0, 5, 0},      {30, 4, 0, 0.5, 0, 20, 7},    {30, 4, 1, 0.5, -1, 20, 11},
      {30, 4, 0, 0.5, 0, 1, 0},      {30, 4, 0, 0.5, 0, 0, 0},     {1000, 12, 0, 0.01, 0, 60, 0},
  };
  std::mt19937_64 nahoda(3);
  for (const auto& c : cases) {
    std::vector<double> m;
    for (int i = 0; i < c.r; ++i) {
      for (int j = 0; j + 1 < c.s; ++j) {
        double v = static_cast<double>(nahoda() % 2001) / 1000.0 - 1.0;
        if (c.zvlastni != 0 && nahoda() % static_cast<unsigned>(c.zvlastni * c.s) == 0)
          v = (nahoda() % 3 == 0) ? inf : (nahoda() % 2 == 0 ? -inf : nan);
        m.push_back(v);
      }
      m.push_back(static_cast<double>(nahoda() % 2));
    }
    SCOPED_TRACE(testing::Message() << c.r << "x" << c.s << " funkce " << c.funkce << " rychlost "
                                    << c.rychlost);
    EXPECT_EQ(bez_znamenka_nan(trenuj({&m, c.s, c.rychlost, c.presnost, c.funkce, c.max_pruchody})),
              bez_znamenka_nan(prosty_trenink(m, c.s, c.rychlost, c.presnost, c.funkce, c.max_pruchody)));
  }
}

}  // namespace
