// neuron-check's own judgement of a data file: what the analysis's findings
// and the loaded patterns say that a person would not expect.
#include "companions/check.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companions/apply.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "test_files.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"

namespace {

// The warnings on the data file content, as the check gathers them.
std::vector<std::string> varovani_souboru(const std::string& obsah) {
  const std::string cesta = docasny_soubor("data.txt");
  zapis_soubor(cesta, obsah);
  Postrehy p;
  const Prijemce prijemce = {zapocti_nalez, &p};
  RozborDat d;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(cesta.c_str(), Rozsah::cely_soubor, &prijemce, &d, &x, &p_i);
  uvolni_pamet_pro_matici(&x, &p_i);
  return varovani_dat(d, p);
}

TEST(VarovaniDat, WhatTheFindingsLookLike) {
  // Without an export to prepare, each warning says how an editor mends it.
  const std::string bom = std::string(KONTROLA_BOM_DATA) + KONTROLA_BOM_DATA_OPRAVA;
  const std::string zahlavi = std::string(KONTROLA_ZAHLAVI) + KONTROLA_ZAHLAVI_OPRAVA;
  const std::string carka = std::string(KONTROLA_DESETINNA_CARKA) + KONTROLA_DESETINNA_CARKA_OPRAVA;
  const std::string csv = std::string(KONTROLA_CSV) + KONTROLA_CSV_OPRAVA;
  struct {
    const char* nazev;
    std::string obsah;
    std::vector<std::string> varovani;
  } cases[] = {
      {"plain numbers", "0 0 0\n1 1 1\n", {}},
      {"byte order mark", "\xEF\xBB\xBF" "0 0 0\n1 1 1\n", {bom}},
      {"header over numbers", "x1 x2 y\n0 0 0\n1 1 1\n", {zahlavi}},
      {"header after a byte order mark", "\xEF\xBB\xBF" "x1 x2 y\n0 0 0\n",
       {bom, zahlavi}},
      // Words on the second row too are no header.
      {"words on two rows", "a b\nc d\n1 2\n", {}},
      {"decimal commas", "0,5 1,25 0\n1,5 2 1\n",
       {vypln(KONTROLA_ZBYTKY, 2, 1, 1, "\",5\""), carka}},
      {"comma-separated values", "0,0,0\n1,1,1\n",
       {vypln(KONTROLA_ZBYTKY, 2, 1, 1, "\",0,0\""), csv}},
      // Two numbers joined by one comma, one token a row: values, not a
      // decimal comma.
      {"two values joined by a comma", "0.5,1\n0.25,0\n",
       {vypln(KONTROLA_ZBYTKY, 2, 1, 1, "\",1\""), csv}},
      // A rest of another kind names only the dropped rest; each row counts once.
      {"other rests", "1x 2y\n3 4\n5 6z\n", {vypln(KONTROLA_ZBYTKY, 2, 1, 1, "\"x\"")}},
      // Findings after the trainer's first fault count as well.
      {"rests after a bad token", "a 1,5\n2 2,5\n",
       {zahlavi, vypln(KONTROLA_ZBYTKY, 2, 1, 2, "\",5\""), carka}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(varovani_souboru(c.obsah), c.varovani);
  }
}

TEST(VypadaNaUtf16, ZeroBytesBetweenAscii) {
  const struct {
    std::string b;
    bool utf16;
  } cases[] = {
      {std::string("0\0 \0" "1\0\n\0", 8), true},
      {std::string("\0" "0\0 \0" "1\0\n", 8), true},
      {"0 1\n1 0\n", false},
      // Too short to tell, zeros on both places, and bytes beyond ASCII.
      {std::string("0\0 \0", 4), false},
      {std::string(16, '\0'), false},
      {std::string("\xe9\0\xe9\0\xe9\0\xe9\0", 8), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vypada_na_utf16(reinterpret_cast<const unsigned char*>(c.b.data()), c.b.size()),
              c.utf16)
        << viditelny_text(c.b);
}

// What neuron-prepare would make of a data file: the options its command
// needs, and what the warnings say it would convert.
TEST(PosudExportu, TheCommandAndWhatItConverts) {
  const struct {
    const char* nazev;
    std::string obsah;
    bool posouzen;
    const char* volby;  // between "neuron-prepare" and the file's name
    bool projde;
    long long cil;
    const char *trida0, *trida1, *tisice, *neuron_cte;
    long long v_uvozovkach;
  } cases[] = {
      {"numbers parted by blanks", "0 0 0\n1 1 1\n", false, "", false, 0, "", "", "", "", 0},
      {"numbers parted by tabs", "0\t0\t0\n1\t1\t1\n", true, "", true, 0, "", "", "", "", 0},
      {"words as targets", "x;y;t\n1;2;ne\n3;4;ano\n", true, "", true, 3, "ne", "ano", "", "", 0},
      {"classes given before the inputs", "t;x\nano;1\nne;2\n", true, " --cil 1", true, 1, "ano",
       "ne", "", "", 0},
      {"three classes", "x;t\n1;a b\n2;b\n3;c\n", true, " --trida \"a b\"", true, 2, "", "a b",
       "", "", 0},
      // The trainer reads a blank between thousands as two numbers, on
      // every row alike, and the rest of a no-break space drops.
      {"blank between thousands", "1 065;0\n2 000;1\n", true, "", true, 0, "", "", "1 065",
       "1 a 65", 0},
      {"no-break space", "5;1\xc2\xa0" "065,5;0\n", true, "", true, 0, "", "", "1\xc2\xa0" "065,5",
       "1", 0},
      {"apostrophe", "1'000'000\t1\n", true, "", true, 0, "", "", "1'000'000", "1", 0},
      // In a file of commas the cell is not the trainer's token.
      {"thousands among commas", "\"1 065\",0\n3,1\n", true, "", true, 0, "", "", "1 065", "",
       1},
      {"quoted fields", "\"a\";\"b\"\n\"1\";\"0\"\n", true, "", true, 0, "", "", "", "", 2},
      {"utf-16 without a mark", std::string("0\0;\0" "1\0\n\0", 8), true, "", false, 0, "", "", "",
       "", 0},
      // A fault neuron-prepare reports: the command without options.
      {"an empty cell", "1;;0\n2;3;1\n", true, "", false, 0, "", "", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    const std::string cesta = docasny_soubor("export.csv");
    zapis_soubor(cesta, c.obsah);
    const PosudekExportu e = posud_export(cesta.c_str(), RozborDat{});
    EXPECT_EQ(e.posouzen, c.posouzen);
    if (!c.posouzen) continue;
    EXPECT_EQ(e.prikaz, std::string("neuron-prepare") + c.volby + " " + cesta);
    EXPECT_EQ(e.projde, c.projde);
    EXPECT_EQ(e.cil, c.cil);
    EXPECT_EQ(e.trida1, c.trida1);
    if (e.tridy.empty()) {
      EXPECT_EQ(e.trida0, c.trida0);
    }
    EXPECT_EQ(e.tisice, c.tisice);
    EXPECT_EQ(e.neuron_cte, c.neuron_cte);
    EXPECT_EQ(e.v_uvozovkach, c.v_uvozovkach);
  }
}

// The warnings of an export: every one ends with the command, the CSV and
// decimal comma hints name it as the other way.
TEST(PosudExportu, WarningsEndWithTheCommand) {
  const std::string cesta = docasny_soubor("vino.csv");
  zapis_soubor(cesta, "alkohol;prolin;trida\n14,23;\"1\xc2\xa0" "065\";ano\n13,2;520;ne\n");
  Postrehy p;
  const Prijemce prijemce = {zapocti_nalez, &p};
  RozborDat d;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(cesta.c_str(), Rozsah::cely_soubor, &prijemce, &d, &x, &p_i);
  const PosudekExportu e = posud_export(cesta.c_str(), d);
  const std::string prikaz = "neuron-prepare " + cesta;
  const std::string oprava =
      vypln(KONTROLA_PRIPRAVA, prikaz.c_str(), jmeno_vedle_dat(cesta.c_str(), PRIPONA_PRIPRAVENO).c_str());
  const std::vector<std::string> varovani = {
      vypln(KONTROLA_ZBYTKY, 2, 2, 1, "\",23\""),
      // Replacing the commas would leave the quotes and the thousands: only
      // the preparation mends this file.
      KONTROLA_DESETINNA_CARKA + oprava,
      vypln(KONTROLA_UVOZOVKY, 1LL, "\"1\xc2\xa0" "065\"") + oprava,
      vypln(KONTROLA_SLOVA_CILE, 3LL, "\"ano\"", "\"ne\"", "\"ano\"", "\"ne\"") + oprava,
      vypln(KONTROLA_TISICE_CSV, 2LL, 2LL, "\"1\xc2\xa0" "065\"") + oprava,
  };
  EXPECT_EQ(varovani_dat(d, p, &e), varovani);
  // Without a preparation to name, the editor's hints.
  EXPECT_EQ(varovani_dat(d, p),
            (std::vector<std::string>{varovani[0], std::string(KONTROLA_DESETINNA_CARKA) +
                                                       KONTROLA_DESETINNA_CARKA_OPRAVA}));
}

// Settings of a run on the data file jmeno, for the judgements that need
// them.
Nastaveni nastaveni(int funkce, double presnost, int max_pruchody, const char* jmeno = "d.txt") {
  Nastaveni n = {};
  std::snprintf(n.jmeno, sizeof(n.jmeno), "%s", jmeno);
  odeber_priponu(n.jmeno, n.bez_pripony);
  n.funkce = funkce;
  n.rychlost = 0.5;
  n.presnost = presnost;
  n.max_pruchody = max_pruchody;
  return n;
}

// The row table of a matrix given row by row in m.
std::vector<double*> radky_matice(std::vector<double>* m, int s) {
  std::vector<double*> x;
  for (std::size_t i = 0; i + static_cast<std::size_t>(s) <= m->size(); i += static_cast<std::size_t>(s))
    x.push_back(m->data() + i);
  return x;
}

// The warnings on the targets of a matrix given row by row.
std::vector<std::string> varovani_matice(std::vector<double> m, int s, const Nastaveni& n) {
  std::vector<double*> x = radky_matice(&m, s);
  return varovani_cilu(x.data(), static_cast<int>(x.size()), s, n);
}

TEST(VarovaniCilu, TargetsTheUnitCannotGiveAndContradictingPatterns) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Nastaveni prah = nastaveni(0, 0, 100);
  struct {
    const char* nazev;
    std::vector<double> m;
    int s;
    std::vector<std::string> varovani;
  } cases[] = {
      {"threshold on 0 and 1", {0, 0, 0, 1, 1, 1}, 3, {}},
      // The targets it never gives are named, the first five.
      {"threshold on -1", {0, 0, -1, 1, 1, 1}, 3, {vypln(KONTROLA_PRAH_CILE, "-1")}},
      {"threshold on a fraction and 2", {0, 2, 1, 0.5, 2, 0, 3, 2}, 2,
       {vypln(KONTROLA_PRAH_CILE, "0.5, 2")}},
      {"threshold on many", {1, 2, 3, 4, 5, 6, 7, 0}, 1,
       {vypln(KONTROLA_PRAH_CILE, ("2, 3, 4, 5, 6" + vypln(KONTROLA_DALSI_CILE, 1)).c_str()),
        vypln(KONTROLA_ROZPOR, 1, 2, 8)}},
      {"equal inputs, other targets", {1, 2, 0, 3, 4, 1, 1, 2, 1, 1, 2, 0}, 3,
       {vypln(KONTROLA_ROZPOR, 1, 3, 3)}},
      // Zeros of both signs are one input.
      {"plus and minus zero", {0.0, 0, -0.0, 1}, 2, {vypln(KONTROLA_ROZPOR, 1, 2, 2)}},
      {"equal patterns, equal targets", {1, 2, 1, 1, 2, 1, 5, 5, 0}, 3, {}},
      // Inputs are equal when their bits are: a NaN equals itself, and the
      // search ends.
      {"not-a-number inputs", {nan, 0, nan, 1}, 2, {vypln(KONTROLA_ROZPOR, 1, 2, 2)}},
      {"not-a-number beside equal rows", {0, 0, 0, 0, nan, 0, nan, 0}, 2, {}},
      // Targets that are both not a number agree; with a number they do not.
      {"not-a-number targets", {1, nan, 1, nan}, 2, {vypln(KONTROLA_PRAH_CILE, "nan")}},
      {"not-a-number and a number", {1, nan, 1, 0}, 2,
       {vypln(KONTROLA_PRAH_CILE, "nan"), vypln(KONTROLA_ROZPOR, 1, 2, 2)}},
      // Two groups: the one that starts first is named, both are counted.
      {"two groups", {5, 1, 3, 0, 5, 0, 3, 1}, 2, {vypln(KONTROLA_ROZPOR, 1, 3, 4)}},
      // With no inputs every pattern is the bias alone.
      {"one column", {0, 1, 1}, 1, {vypln(KONTROLA_ROZPOR, 1, 2, 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(varovani_matice(c.m, c.s, prah), c.varovani);
  }
}

// The sigmoid's targets with the precision and the pass limit: targets
// outside 0..1 are named; targets 0 or 1 are told only where they keep the
// run going to the pass limit.
TEST(VarovaniCilu, WhatTheSigmoidsTargetsDoToTheRun) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string nula = vypln(KONTROLA_SIGMOIDA_NULA, 100);
  struct {
    const char* nazev;
    std::vector<double> m;  // one input, then the target
    double presnost;
    int max_pruchody;
    std::vector<std::string> varovani;
  } cases[] = {
      {"0 and 1, precision 0", {0, 0, 1, 1}, 0.0, 100, {nula}},
      {"0 and 1, precision -0", {0, 0, 1, 1}, -0.0, 100, {nula}},
      {"only 1, precision 0", {0, 1, 1, 1}, 0.0, 100, {nula}},
      {"0 and 1, negative precision", {0, 0, 1, 1}, -1.0, 100,
       {vypln(KONTROLA_SIGMOIDA_ZAPORNA, "-1", 100)}},
      // A precision above 0 can be reached; one pass is all a limit of 1 or
      // below runs anyway.
      {"0 and 1, precision above 0", {0, 0, 1, 1}, 0.01, 100, {}},
      {"0 and 1, a tiny precision", {0, 0, 1, 1}, 1e-300, 100, {}},
      {"0 and 1, a limit of 1", {0, 0, 1, 1}, 0.0, 1, {}},
      {"0 and 1, a limit of 0", {0, 0, 1, 1}, 0.0, 0, {}},
      {"0 and 1, a limit of 2", {0, 0, 1, 1}, 0.0, 2, {vypln(KONTROLA_SIGMOIDA_NULA, 2)}},
      // A precision that is no number ends the run after its first pass.
      {"0 and 1, precision nan", {0, 0, 1, 1}, nan, 100, {}},
      {"strictly inside", {0, 0.2, 1, 0.8}, 0.0, 100, {}},
      // Targets outside are named, with or without 0 and 1 beside them.
      {"outside only", {0, -1, 1, 2, 2, 0.5}, 0.01, 100,
       {vypln(KONTROLA_SIGMOIDA_MIMO, "-1, 2")}},
      {"outside and 0, precision 0", {0, 0, 1, 1.5}, 0.0, 100,
       {vypln(KONTROLA_SIGMOIDA_MIMO, "1.5"), nula}},
      // A value that is no number ends the run after one pass: a target as
      // an input; it has a warning of its own.
      {"a target not a number", {0, 0, 1, nan}, 0.0, 100, {vypln(KONTROLA_SIGMOIDA_MIMO, "nan")}},
      {"an input not a number", {nan, 0, 1, 1}, 0.0, 100, {}},
      {"an infinite input", {inf, 0, 1, 1}, 0.0, 100, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(varovani_matice(c.m, 2, nastaveni(1, c.presnost, c.max_pruchody)), c.varovani);
  }
}

TEST(VarovaniRozsahu, InputsOfVeryDifferentScales) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto rozsahy = [](const char* kolikrat, int a, const char* ra, int b, const char* rb) {
    return vypln(KONTROLA_ROZSAHY, kolikrat, a, "", ra, b, "", rb, "d.txt", "d_skalovano.txt");
  };
  struct {
    const char* nazev;
    std::vector<double> m;
    int s;  // the inputs and the target
    std::vector<std::string> varovani;
  } cases[] = {
      {"equal scales", {0, 0, 0, 1, 1, 1}, 3, {}},
      {"99 times", {0, 0, 0, 1, 99, 1}, 3, {}},
      {"100 times", {0, 0, 0, 1, 100, 1}, 3, {rozsahy("100", 1, "1", 2, "100")}},
      // The smallest and the largest of several, in the order of their
      // columns; the target's range does not count.
      {"three inputs", {0, 5, 10, 1e6, 2, 5.5, 2510, 0}, 4, {rozsahy("5000", 2, "0.5", 3, "2500")}},
      {"the target is no input", {0, 0, 0, 1, 1, 1000}, 3, {}},
      // Negative values: the range is max - min.
      {"negative values", {-3, -0.01, 0, 3, 0.01, 1}, 3, {rozsahy("300", 2, "0.02", 1, "6")}},
      // A column of one value adds to the bias only and is left out.
      {"a constant column", {0, 7, 0, 0, 1, 7, 1, 1}, 4, {}},
      {"a constant column beside two", {5, 0, 0, 0, 5, 1, 1000, 1}, 4,
       {rozsahy("1000", 2, "1", 3, "1000")}},
      {"one row", {0, 1000, 1}, 3, {}},
      {"one input", {0, 0, 1000, 1}, 2, {}},
      // Values that are no finite number are left out of their column, which
      // keeps the range of the others.
      {"infinite and nan values", {0, inf, 0, 1, 1, 1, nan, 1000, 0}, 3,
       {rozsahy("999", 1, "1", 2, "999")}},
      {"a column of nan only", {nan, 0, 0, nan, 1000, 1}, 3, {}},
      {"huge factor", {0, 0, 0, 1e-300, 1, 1}, 3, {rozsahy("1e+300", 1, "1e-300", 2, "1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    std::vector<double> m = c.m;
    std::vector<double*> x = radky_matice(&m, c.s);
    EXPECT_EQ(varovani_rozsahu(x.data(), static_cast<int>(x.size()), c.s, nastaveni(0, 0, 100)),
              c.varovani);
  }
  // The command names the data file and the file neuron-scale writes for
  // it, beside it; a full stop in a folder's name is no extension.
  std::vector<double> m = {0, 0, 0, 1, 100, 1};
  std::vector<double*> x = radky_matice(&m, 3);
  EXPECT_EQ(varovani_rozsahu(x.data(), 2, 3, nastaveni(0, 0, 100, "data.v1/wine")),
            std::vector<std::string>{vypln(KONTROLA_ROZSAHY, "100", 1, "", "1", 2, "", "100",
                                           "data.v1/wine", "data.v1/wine_skalovano.txt")});
}

TEST(SeznamCilu, FirstFiveDistinctTargetsAndHowManyMore) {
  std::vector<double> m = {7, 3, 3, 0.1, 9, 1, 2, 8};
  std::vector<double*> x;
  for (double& v : m) x.push_back(&v);
  EXPECT_EQ(seznam_cilu(x.data(), 8, 1), "0.1, 1, 2, 3, 7" + vypln(KONTROLA_DALSI_CILE, 2));
  EXPECT_EQ(seznam_cilu(x.data(), 2, 1), "3, 7");
  // Not-a-numbers last, as one.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> s_nan = {nan, 1, nan, 0, 1};
  std::vector<double*> y;
  for (double& v : s_nan) y.push_back(&v);
  EXPECT_EQ(seznam_cilu(y.data(), 5, 1), "0, 1, nan");
  // A zero of either sign is one target, the first in the file: among a few
  // targets and among many.
  std::vector<double> nuly = {0.0, -0.0, 1};
  std::vector<double*> z;
  for (double& v : nuly) z.push_back(&v);
  EXPECT_EQ(seznam_cilu(z.data(), 3, 1), "0, 1");
  std::vector<double> mnoho = {-0.0};
  for (int t = 99; t >= 0; --t) mnoho.push_back(t);
  std::vector<double*> m_x;
  for (double& v : mnoho) m_x.push_back(&v);
  EXPECT_EQ(seznam_cilu(m_x.data(), 101, 1), "-0, 1, 2, 3, 4" + vypln(KONTROLA_DALSI_CILE, 95));
}

TEST(VarovaniHodnot, TheFirstValueThatIsNoFiniteNumberAndHowMany) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct {
    const char* nazev;
    std::vector<double> m;
    int s;
    std::vector<std::string> varovani;
  } cases[] = {
      {"finite values", {0, 1e308, -1e-308, 1}, 2, {}},
      {"one inf", {0, 0, 0, 1, inf, 1}, 3, {vypln(KONTROLA_NEKONECNE, "inf", 2, 2, "", 1LL)}},
      {"nan in a target, then -inf", {0, nan, -inf, 1}, 2,
       {vypln(KONTROLA_NEKONECNE, "nan", 1, 2, "", 2LL)}},
      {"row by row", {1, -inf, inf, 0}, 2, {vypln(KONTROLA_NEKONECNE, "-inf", 1, 2, "", 2LL)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    const int r = static_cast<int>(c.m.size()) / c.s;
    std::vector<double> m = c.m;
    std::vector<double*> x;
    for (int i = 0; i < r; ++i) x.push_back(m.data() + i * c.s);
    EXPECT_EQ(varovani_hodnot(x.data(), r, c.s), c.varovani);
  }
}

// The data file's tokens that strtod takes for no finite number reach the
// matrix as the trainer loads them, in any spelling.
TEST(VarovaniHodnot, EverySpellingOfInfinityAndNotANumber) {
  const std::string cesta = docasny_soubor("data.txt");
  zapis_soubor(cesta, "1 INF\n-Infinity 0\nnan(0x1) 1\n+NaN -inf\n0 0\n");
  RozborDat d;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(cesta.c_str(), Rozsah::cely_soubor, nullptr, &d, &x, &p_i);
  ASSERT_EQ(d.vada, Vada::zadna);
  EXPECT_EQ(varovani_hodnot(x, static_cast<int>(d.radku), static_cast<int>(d.sloupcu)),
            std::vector<std::string>{vypln(KONTROLA_NEKONECNE, "inf", 1, 2, "", 5LL)});
  uvolni_pamet_pro_matici(&x, &p_i);
}

// A fresh folder in the test's temporary folder.
std::filesystem::path nova_slozka(const std::string& jmeno) {
  const std::filesystem::path slozka = docasny_soubor(jmeno);
  std::filesystem::remove_all(slozka);
  std::filesystem::create_directories(slozka);
  return slozka;
}

TEST(PosudSoubor, WhatTheRunMeetsAtTheNameOfItsFile) {
  namespace fs = std::filesystem;
  const fs::path slozka = nova_slozka("folder");
  fs::create_directories(slozka / "taken_vystup.txt");
  zapis_soubor((slozka / "old_vystup.txt").string(), "old\n");
  zapis_soubor((slozka / "plain").string(), "x\n");
  struct {
    fs::path jmeno;
    MistoSouboru misto;
    bool selze;
  } cases[] = {
      {slozka / "new_vystup.txt", MistoSouboru::novy, false},
      {slozka / "old_vystup.txt", MistoSouboru::prepsan, false},
      {slozka / "taken_vystup.txt", MistoSouboru::slozka, true},
      {slozka / "missing" / "x_vystup.txt", MistoSouboru::bez_slozky, true},
      // A file where the name wants a folder.
      {slozka / "plain" / "x_vystup.txt", MistoSouboru::bez_slozky, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jmeno.string());
    const SouborBehu f = posud_soubor(c.jmeno.string());
    EXPECT_EQ(f.jmeno, c.jmeno.string());
    EXPECT_EQ(f.misto, c.misto);
    EXPECT_EQ(soubor_selze(f.misto), c.selze);
    EXPECT_FALSE(f.slozka_bez_zapisu);
  }
  EXPECT_EQ(posud_soubor((slozka / "missing" / "x").string()).slozka,
            (slozka / "missing").string());
  // Looking changes nothing: no file is made, none is emptied.
  EXPECT_FALSE(fs::exists(slozka / "new_vystup.txt"));
  EXPECT_EQ(precti_soubor((slozka / "old_vystup.txt").string()), "old\n");
  // A name without a folder lies in the working folder.
  EXPECT_EQ(posud_soubor("x_vystup.txt").slozka, ".");
  // The two files of a run, the echo file first.
  const std::vector<SouborBehu> soubory = soubory_behu((slozka / "taken").string().c_str());
  ASSERT_EQ(soubory.size(), 2u);
  EXPECT_EQ(soubory[0].misto, MistoSouboru::slozka);
  EXPECT_EQ(soubory[1].jmeno, (slozka / "taken_vysledek_Kalvorin.txt").string());
  EXPECT_EQ(soubory[1].misto, MistoSouboru::novy);
}

#ifndef _WIN32
// Without the right to write: a file the run cannot open, a folder where no
// one may create one. An administrator may do both, and the run would not
// fail: the first is then not tested, the second is a warning all the same.
TEST(PosudSoubor, WithoutTheRightToWrite) {
  namespace fs = std::filesystem;
  const fs::path slozka = nova_slozka("readonly");
  const fs::path soubor = slozka / "old_vystup.txt";
  zapis_soubor(soubor.string(), "old\n");
  fs::permissions(soubor, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::FILE* f = std::fopen(soubor.string().c_str(), "r+");
  const bool spravce = f != nullptr;
  if (f != nullptr) std::fclose(f);
  EXPECT_EQ(posud_soubor(soubor.string()).misto,
            spravce ? MistoSouboru::prepsan : MistoSouboru::neotevritelny);
  fs::permissions(slozka, fs::perms::owner_read | fs::perms::owner_exec);
  const SouborBehu novy = posud_soubor((slozka / "new_vystup.txt").string());
  EXPECT_EQ(novy.misto, MistoSouboru::novy);
  EXPECT_TRUE(novy.slozka_bez_zapisu);
  fs::permissions(slozka, fs::perms::owner_all);
  EXPECT_FALSE(posud_soubor((slozka / "new_vystup.txt").string()).slozka_bez_zapisu);
}
#endif

}  // namespace
