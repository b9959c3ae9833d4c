// neuron-scale's arithmetic: the mean and the deviation of the input
// columns, the columns scaled with the training figures, and what cannot be
// scaled; and the rule for inputs of very different scales.
#include "companions/scale.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::uint64_t bity(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof(b));
  return b;
}

// A matrix as the loader makes it, rows of equal length, with its row table.
struct Matice {
  std::vector<std::vector<double>> radky;
  std::vector<double*> x;
  explicit Matice(std::vector<std::vector<double>> r) : radky(std::move(r)) {
    for (std::vector<double>& radek : radky) x.push_back(radek.data());
  }
  int r() const { return static_cast<int>(radky.size()); }
  int s() const { return static_cast<int>(radky[0].size()); }
};

TEST(SpoctiStatistiku, MeanAndDeviationOfThePopulation) {
  // The deviation of 2 4 4 4 5 5 7 9 is 2 over 8 patterns (the sample's,
  // over 7, would be 2.14); shifted by 1e9 it stays exactly 2, which the
  // mean of the squares less the square of the mean loses.
  Matice m({{2, 1e9 + 2, 0}, {4, 1e9 + 4, 1}, {4, 1e9 + 4, 0}, {4, 1e9 + 4, 1},
            {5, 1e9 + 5, 0}, {5, 1e9 + 5, 1}, {7, 1e9 + 7, 0}, {9, 1e9 + 9, 1}});
  const std::vector<Statistika> st = spocti_statistiku(m.x.data(), m.r(), m.s());
  ASSERT_EQ(st.size(), 2u);  // the targets are no input
  EXPECT_EQ(st[0].prumer, 5.0);
  EXPECT_EQ(st[0].odchylka, 2.0);
  EXPECT_EQ(st[0].min, 2.0);
  EXPECT_EQ(st[0].max, 9.0);
  EXPECT_EQ(st[1].prumer, 1e9 + 5);
  EXPECT_EQ(st[1].odchylka, 2.0);
}

TEST(SpoctiStatistiku, TheSumKeepsWhatItsRoundingsLose) {
  // In row order 1e16 + 1 rounds back to 1e16, so a plain sum is 1 and the
  // mean 0.25; the compensated sum is the exact 2.
  Matice m({{1e16, 0}, {1, 0}, {-1e16, 0}, {1, 0}});
  const std::vector<Statistika> st = spocti_statistiku(m.x.data(), m.r(), m.s());
  EXPECT_EQ(st[0].prumer, 0.5);
}

TEST(SpoctiStatistiku, ALargeOffsetCostsNoAccuracy) {
  // 500 values of 1e9 plus noise of about 1e-3, each 1e9 + k * 2^-23 (the
  // spacing of doubles there) for a whole k, so that the exact mean and
  // deviation of the values follow from sums of whole numbers. A plain sum
  // of 500 values near 1e9 rounds the mean by thousands of such steps,
  // and the deviation from that mean was off by up to 5e-6 of itself.
  const double krok = std::ldexp(1.0, -23);
  std::uint64_t stav = 12345;
  for (int pokus = 0; pokus < 20; ++pokus) {
    std::vector<std::vector<double>> radky;
    long long soucet = 0, ctverce = 0;
    for (int i = 0; i < 500; ++i) {
      stav = stav * 6364136223846793005u + 1442695040888963407u;
      const long long k = static_cast<long long>(stav >> 33) % 16779 - 8389;  // within 1e-3
      soucet += k;
      ctverce += k * k;
      radky.push_back({1e9 + static_cast<double>(k) * krok, 0});
    }
    Matice m(radky);
    const std::vector<Statistika> st = spocti_statistiku(m.x.data(), m.r(), m.s());
    const double n = 500.0;
    const double prumer = 1e9 + static_cast<double>(soucet) / n * krok;
    // 500 * ctverce - soucet^2 is exact in 64 bits, and in a double.
    const double odchylka =
        std::sqrt(static_cast<double>(500 * ctverce - soucet * soucet)) / n * krok;
    EXPECT_LE(std::fabs(st[0].prumer - prumer), krok) << pokus;
    EXPECT_LE(std::fabs(st[0].odchylka - odchylka), 1e-14 * odchylka) << pokus;
  }
}

TEST(SpoctiStatistiku, EqualValuesHaveThatMeanAndNoDeviation) {
  // 0.1 three times sums to 0.30000000000000004, a third of which is not
  // 0.1; nor would the deviation from it be 0.
  for (double v : {0.1, -7.3, 1e300, 5e-324}) {
    Matice m({{v, 1, 0}, {v, 2, 1}, {v, 3, 0}});
    const std::vector<Statistika> st = spocti_statistiku(m.x.data(), m.r(), m.s());
    EXPECT_EQ(bity(st[0].prumer), bity(v)) << v;
    EXPECT_EQ(bity(st[0].odchylka), bity(0.0)) << v;
    EXPECT_TRUE(stala(st[0])) << v;
    EXPECT_FALSE(stala(st[1])) << v;
  }
}

TEST(SpoctiStatistiku, AScalingByAPowerOfTwoIsExact) {
  // Columns whose squared differences overflow or underflow when taken as
  // they are: their figures must be exactly 2^k times those of the same
  // column at an ordinary scale, and their scaled values the same.
  const std::vector<std::vector<double>> zaklady = {
      {2, 4, 4, 4, 5, 5, 7, 9},
      {1e9 + 2, 1e9 + 4, 1e9 + 7, 1e9 + 9},
      {-0.311261, 0.503638, 0.711066, -0.667723, -0.272778, 0.743686, 0.080131},
      {1, -1, 1, 0.1, 0.3},
  };
  for (const std::vector<double>& zaklad : zaklady) {
    for (int k : {-1000, -700, -450, 450, 600, 950}) {
      std::vector<std::vector<double>> radky;
      std::vector<std::vector<double>> velke;
      for (double v : zaklad) {
        radky.push_back({v, 0});
        velke.push_back({std::ldexp(v, k), 0});
      }
      Matice m(radky);
      Matice n(velke);
      const std::vector<Statistika> a = spocti_statistiku(m.x.data(), m.r(), m.s());
      Skalovani c;
      const std::vector<Statistika> b = spocti_meritka(n.x.data(), n.r(), n.s(), &c);
      ASSERT_EQ(c.vada, VadaSkalovani::zadna) << k;
      EXPECT_EQ(bity(b[0].prumer), bity(std::ldexp(a[0].prumer, k))) << zaklad[0] << " at 2^" << k;
      EXPECT_EQ(bity(b[0].odchylka), bity(std::ldexp(a[0].odchylka, k))) << zaklad[0] << " at 2^" << k;
      skaluj(m.x.data(), m.r(), m.s(), a, &c);
      skaluj(n.x.data(), n.r(), n.s(), b, &c);
      ASSERT_EQ(c.vada, VadaSkalovani::zadna) << k;
      for (std::size_t i = 0; i < zaklad.size(); ++i)
        EXPECT_EQ(bity(n.radky[i][0]), bity(m.radky[i][0])) << zaklad[0] << " at 2^" << k;
    }
  }
}

TEST(SpoctiStatistiku, ExtremeColumnsAreScaled) {
  // Each column's deviation (of the population) and its first value scaled.
  const struct {
    const char* popis;
    std::vector<double> sloupec;
    double prumer, odchylka, prvni;
  } cases[] = {
      {"squares overflow", {1e200, -1e200}, 0.0, 1e200, 1.0},
      {"squares overflow, mean off zero", {2e154, -2e154, 1}, 1.0 / 3, 2e154 * std::sqrt(2.0 / 3),
       1.224744871391589},
      {"squares underflow", {1e-200, 2e-200}, 1.5e-200, 5e-201, -1.0},
      {"the sum overflows", {1e308, 1.5e308}, 1.25e308, 0.25e308, -1.0},
      {"a difference overflows", {DBL_MAX, -DBL_MAX, -DBL_MAX}, -DBL_MAX / 3,
       0.9428090415820634 * DBL_MAX, 1.414213562373095},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<double>> radky;
    for (double v : c.sloupec) radky.push_back({v, 0});
    Matice m(radky);
    Skalovani nalez;
    const std::vector<Statistika> st = spocti_meritka(m.x.data(), m.r(), m.s(), &nalez);
    ASSERT_EQ(nalez.vada, VadaSkalovani::zadna) << c.popis;
    EXPECT_DOUBLE_EQ(st[0].prumer, c.prumer) << c.popis;
    EXPECT_DOUBLE_EQ(st[0].odchylka, c.odchylka) << c.popis;
    EXPECT_FALSE(stala(st[0])) << c.popis;
    skaluj(m.x.data(), m.r(), m.s(), st, &nalez);
    ASSERT_EQ(nalez.vada, VadaSkalovani::zadna) << c.popis;
    EXPECT_NEAR(m.radky[0][0], c.prvni, 1e-14) << c.popis;
  }
}

TEST(Skaluj, TheTrainingFiguresForBothFilesAndTheTargetsUntouched) {
  Matice trenink({{2, 0.1, 0.3}, {4, 0.1, -0.0}, {4, 0.1, 1}, {4, 0.1, HUGE_VAL},
                  {5, 0.1, 0}, {5, 0.1, 1}, {7, 0.1, 0}, {9, 0.1, 1}});
  Skalovani c;
  const std::vector<Statistika> st = spocti_meritka(trenink.x.data(), trenink.r(), trenink.s(), &c);
  ASSERT_EQ(c.vada, VadaSkalovani::zadna);
  skaluj(trenink.x.data(), trenink.r(), trenink.s(), st, &c);
  ASSERT_EQ(c.vada, VadaSkalovani::zadna);
  const double cile[] = {0.3, -0.0, 1, HUGE_VAL, 0, 1, 0, 1};
  const double skalovane[] = {-1.5, -0.5, -0.5, -0.5, 0, 0, 1, 2};
  for (std::size_t i = 0; i < trenink.radky.size(); ++i) {
    EXPECT_EQ(trenink.radky[i][0], skalovane[i]) << i;
    EXPECT_EQ(bity(trenink.radky[i][1]), bity(0.0)) << i;  // the constant column
    EXPECT_EQ(bity(trenink.radky[i][2]), bity(cile[i])) << i;
  }

  // The test file's own figures play no part; the values of its constant
  // column need not be the training's.
  Matice test({{5, 0.1, 1}, {9, 0.9, 0}, {1, -4, 0.5}, {3, 0.1, 1}});
  skaluj(test.x.data(), test.r(), test.s(), st, &c);
  ASSERT_EQ(c.vada, VadaSkalovani::zadna);
  const double test_skalovany[][3] = {{0, 0, 1}, {2, 0, 0}, {-2, 0, 0.5}, {-1, 0, 1}};
  for (std::size_t i = 0; i < test.radky.size(); ++i)
    for (std::size_t j = 0; j < 3; ++j)
      EXPECT_EQ(bity(test.radky[i][j]), bity(test_skalovany[i][j])) << i << ", " << j;
}

TEST(Skaluj, WhatCannotBeScaledIsNamed) {
  const double inf = HUGE_VAL;
  const double nan = std::nan("");
  struct {
    const char* popis;
    std::vector<std::vector<double>> trenink;
    std::vector<std::vector<double>> test;  // empty for none
    bool v_testu;                           // the fault is the test file's
    VadaSkalovani vada;
    int radek, sloupec;
    double hodnota;
  } cases[] = {
      {"infinite input", {{1, 2, 0}, {3, -inf, 1}}, {}, false,
       VadaSkalovani::nekonecna_hodnota, 2, 2, -inf},
      {"not a number, before a later infinity", {{1, 2, 0}, {nan, inf, 1}}, {}, false,
       VadaSkalovani::nekonecna_hodnota, 2, 1, nan},
      {"a test value far out", {{0, 1, 0}, {1e-160, 2, 1}}, {{1, 1, 0}, {1e200, 1, 0}}, true,
       VadaSkalovani::vysledek_mimo_rozsah, 2, 1, 1e200},
      {"an infinite test value", {{0, 1, 0}, {1, 2, 1}}, {{1, inf, 0}}, true,
       VadaSkalovani::nekonecna_hodnota, 1, 2, inf},
      {"an infinite test value in a constant column", {{0, 1, 0}, {0, 2, 1}}, {{inf, 1, 0}},
       true, VadaSkalovani::nekonecna_hodnota, 1, 1, inf},
  };
  for (auto& c : cases) {
    Matice trenink(c.trenink);
    Skalovani nalez;
    const std::vector<Statistika> st =
        spocti_meritka(trenink.x.data(), trenink.r(), trenink.s(), &nalez);
    if (c.v_testu) {
      ASSERT_EQ(nalez.vada, VadaSkalovani::zadna) << c.popis;
      Matice test(c.test);
      skaluj(test.x.data(), test.r(), test.s(), st, &nalez);
    }
    EXPECT_EQ(nalez.vada, c.vada) << c.popis;
    EXPECT_EQ(nalez.radek, c.radek) << c.popis;
    EXPECT_EQ(nalez.sloupec, c.sloupec) << c.popis;
    EXPECT_EQ(bity(nalez.hodnota), bity(c.hodnota)) << c.popis;
  }
}

TEST(RozsahySeLisi, InputsOfVeryDifferentScales) {
  const double inf = HUGE_VAL;
  const double nan = std::nan("");
  // The columns from 1, the factor and the two ranges; mensi 0 for none.
  struct Ocekavani {
    int mensi, vetsi;
    const char* pomer;
    const char* rozsah_mensi;
    const char* rozsah_vetsi;
  };
  const Ocekavani zadny = {0, 0, "", "", ""};
  struct {
    const char* popis;
    std::vector<std::vector<double>> m;
    Ocekavani o;
  } cases[] = {
      {"equal scales", {{0, 0, 0}, {1, 1, 1}}, zadny},
      {"99 times", {{0, 0, 0}, {1, 99, 1}}, zadny},
      {"100 times", {{0, 0, 0}, {1, 100, 1}}, {1, 2, "100", "1", "100"}},
      // The smallest range first, wherever its column stands.
      {"the larger column first", {{0, 0, 0}, {100, 1, 1}}, {2, 1, "100", "1", "100"}},
      {"ranges 4 and 400", {{1, 100, 0}, {3, 300, 1}, {5, 500, 0}}, {1, 2, "100", "4", "400"}},
      {"ranges 4 and 290", {{1, 100, 0}, {3, 300, 1}, {5, 390, 0}}, zadny},
      {"negative values", {{-3, -0.01, 0}, {3, 0.01, 1}}, {2, 1, "300", "0.02", "6"}},
      // Of equal ranges the first column.
      {"two largest alike", {{0, 0, 0, 0}, {1, 100, 100, 1}}, {1, 2, "100", "1", "100"}},
      {"two smallest alike", {{0, 0, 0, 0}, {1, 1, 100, 1}}, {1, 3, "100", "1", "100"}},
      {"the target is no input", {{0, 0, 0}, {1, 1, 1000}}, zadny},
      // A column of one value adds to the bias only and is left out.
      {"a constant column", {{7, 0, 0}, {7, 1, 0}}, zadny},
      {"a constant column beside two", {{5, 0, 0, 0}, {5, 1, 1000, 1}},
       {2, 3, "1000", "1", "1000"}},
      {"one row", {{0, 1000, 1}}, zadny},
      {"one input", {{0, 0}, {1000, 1}}, zadny},
      // Values that are no finite number are left out of their column,
      // which keeps the range of the others.
      {"an infinite value", {{0, 0, 0}, {1, 1000, 1}, {inf, 500, 0}, {0.5, 250, 1}},
       {1, 2, "1000", "1", "1000"}},
      {"not a number and -inf", {{nan, 0, 0}, {0, 1000, 1}, {1, nan, 0}, {-inf, 1, 1}},
       {1, 2, "1000", "1", "1000"}},
      {"a column of no finite value", {{nan, 0, 0}, {inf, 1000, 1}}, zadny},
      // A range beyond the doubles is none that can be compared.
      {"a range out of range", {{-1e308, 0, 0}, {1e308, 1, 1}, {0, 1e-300, 0}}, zadny},
      // The factor whole below 1e9, in three digits from there on.
      {"factor just below 1e9", {{0, 0, 0}, {1, 999999999, 1}},
       {1, 2, "999999999", "1", "1e+09"}},
      {"factor 1e9", {{0, 0, 0}, {1, 1e9, 1}}, {1, 2, "1e+09", "1", "1e+09"}},
      {"factor 1e10", {{0, 0, 0}, {0.000001, 10000, 1}}, {1, 2, "1e+10", "1e-06", "10000"}},
      {"huge factor", {{0, 0, 0}, {1e-300, 1, 1}}, {1, 2, "1e+300", "1e-300", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popis);
    Matice m(c.m);
    RozdilRozsahu d;
    d.pomer = "untouched";
    const bool lisi = rozsahy_se_lisi(m.x.data(), m.r(), m.s(), &d);
    EXPECT_EQ(lisi, c.o.mensi != 0);
    if (!lisi) {
      EXPECT_EQ(d.pomer, "untouched");
      continue;
    }
    EXPECT_EQ(d.mensi, c.o.mensi);
    EXPECT_EQ(d.vetsi, c.o.vetsi);
    EXPECT_EQ(d.pomer, c.o.pomer);
    EXPECT_EQ(d.rozsah_mensi, c.o.rozsah_mensi);
    EXPECT_EQ(d.rozsah_vetsi, c.o.rozsah_vetsi);
  }
}

}  // namespace
