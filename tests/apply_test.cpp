// neuron-apply's library: the weights read back from a result file, the name
// and the safety of its output, and the bound on how far the written
// weights' rounding moves a net input.
#include "companions/apply.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "companions/files/weights.h"
#include "companions/files/whole_file.h"
#include "test_files.h"
#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/training.h"

namespace {

std::uint64_t bity(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof(b));
  return b;
}

// A weight as the trainer writes it.
std::string jako_trener(double v) {
  char t[DELKA_CISLA];
  std::snprintf(t, sizeof(t), "%.*g", PRESNOST_VYPISU, v);
  return t;
}

TEST(PrevedVahu, ReadsEveryTextTheTrainerWrites) {
  const double inf = HUGE_VAL;
  struct {
    const char* text;
    double hodnota;
  } cases[] = {
      {"1", 1.0},
      {"-0.5", -0.5},
      {"-0", -0.0},
      {"0.0600000000000001", 0.0600000000000001},
      {"9.99999999999997e-311", 9.99999999999997e-311},  // subnormal
      {"4.94065645841247e-324", 4.94065645841247e-324},  // the least
      {"2.2250738585072e-308", 2.2250738585072e-308},
      {"1.79769313486232e+308", DBL_MAX},                // written above it
      {"-1.79769313486232e+308", -DBL_MAX},
      {"1.79769313486231e+308", 1.79769313486231e+308},
      {"inf", inf},
      {"-inf", -inf},
      {"+2", 2.0},
  };
  for (const auto& c : cases) {
    double w = 7.0;
    int chyba = -1;
    const char* konec = c.text + std::strlen(c.text);
    ASSERT_TRUE(preved_vahu(c.text, konec, &w, &chyba)) << c.text;
    EXPECT_EQ(bity(w), bity(c.hodnota)) << c.text;
    EXPECT_EQ(chyba, 0) << c.text;
  }
  for (const char* text : {"nan", "-nan"}) {
    double w = 7.0;
    int chyba = -1;
    ASSERT_TRUE(preved_vahu(text, text + std::strlen(text), &w, &chyba)) << text;
    EXPECT_TRUE(std::isnan(w)) << text;
    EXPECT_EQ(std::signbit(w), text[0] == '-') << text;
  }
}

TEST(PrevedVahu, RefusesWhatIsNotOneNumber) {
  struct {
    const char* text;
    int chyba;
  } cases[] = {
      {"1x", 0},      {"1,5", 0},  {"abc", 0},         {"", 0},        {"--1", 0},
      {"+-1", 0},     {"0x10", 0}, {"1e", 0},          {"1.5.2", 0},   {"+", 0},
      {"1e999", ERANGE}, {"-1e999", ERANGE}, {"1e-400", ERANGE},
  };
  for (const auto& c : cases) {
    double w = 7.0;
    int chyba = -1;
    EXPECT_FALSE(preved_vahu(c.text, c.text + std::strlen(c.text), &w, &chyba)) << c.text;
    EXPECT_EQ(w, 7.0) << c.text;
    EXPECT_EQ(chyba, c.chyba) << c.text;
  }
}

TEST(PrevedVahu, TheTrainersDigitsReadBackToTheirOwnValue) {
  // Every written weight reads back to the double its text stands for, so
  // that writing it again gives the same text.
  std::mt19937_64 g(20240611);
  for (int k = 0; k < 200000; ++k) {
    double v;
    const std::uint64_t b = g();
    std::memcpy(&v, &b, sizeof(v));
    const std::string t = jako_trener(v);
    double w;
    int chyba;
    ASSERT_TRUE(preved_vahu(t.data(), t.data() + t.size(), &w, &chyba)) << t;
    if (std::isnan(v)) {
      EXPECT_TRUE(std::isnan(w)) << t;
      continue;
    }
    EXPECT_EQ(bity(w), bity(std::strtod(t.c_str(), nullptr))) << t;
    EXPECT_EQ(jako_trener(w), t);
  }
}

// nacti_vahy on a result file of the text obsah.
CteniVah vahy_souboru(const std::string& obsah, std::vector<double>* vahy) {
  const std::string cesta = docasny_soubor("vysledek.txt");
  zapis_soubor(cesta, obsah);
  double* w = nullptr;
  int n = 0;
  CteniVah c;
  nacti_vahy(cesta.c_str(), &w, &n, &c);
  vahy->assign(w, w + n);
  uvolni_pamet_pro_vektor(&w);
  return c;
}

TEST(NactiVahy, TakesTheLastWeightLineWhole) {
  std::vector<double> w;
  CteniVah c = vahy_souboru(
      "3\nVektor vah je (9 9 )\n0\nBylo dosazeno 1 pruchodu trenovaci davkou.\n"
      "Vektor vah je (9.99999999999997e-311 -inf nan 1e-300 )\n",
      &w);
  ASSERT_EQ(c.vada, VadaVah::zadna);
  EXPECT_EQ(c.radek_vah, 5);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0], 9.99999999999997e-311);
  EXPECT_EQ(w[1], -HUGE_VAL);
  EXPECT_TRUE(std::isnan(w[2]));
  EXPECT_EQ(w[3], 1e-300);
}

TEST(NactiVahy, NamesTheDamagedWeight) {
  struct {
    const char* obsah;
    VadaVah vada;
    long long radek, sloupec;
    const char* token;
    int chyba;
  } cases[] = {
      {"0\nVektor vah je (1 1,5 )\n", VadaVah::neplatna_vaha, 2, 2, "1,5", 0},
      {"Vektor vah je (1x )\n", VadaVah::neplatna_vaha, 1, 1, "1x", 0},
      {"Vektor vah je (1 2 1e999 )\n", VadaVah::neplatna_vaha, 1, 3, "1e999", ERANGE},
      {"0\nV 2. pruchodu trenovaci davkou se vahy jiz nezmenily.\n", VadaVah::bez_vah, 0, 0, "", 0},
      {"Vektor vah je (1 2\n", VadaVah::bez_vah, 0, 0, "", 0},
  };
  for (const auto& k : cases) {
    std::vector<double> w;
    const CteniVah c = vahy_souboru(k.obsah, &w);
    EXPECT_EQ(c.vada, k.vada) << k.obsah;
    EXPECT_EQ(c.radek, k.radek) << k.obsah;
    EXPECT_EQ(c.sloupec, k.sloupec) << k.obsah;
    EXPECT_EQ(c.token, k.token) << k.obsah;
    EXPECT_EQ(c.chyba, k.chyba) << k.obsah;
    EXPECT_TRUE(w.empty()) << k.obsah;
  }
}

TEST(VystupJedna, IsTheOutputAboveOneHalfWhereverTheSignDecidesIt) {
  // Net inputs about the point where the sign stops deciding, 2^-40, and
  // about 0, where the sigmoid's output rounds to 0.5, and the far ends.
  std::vector<double> sumy = {0.0, -0.0, DBL_MIN, -DBL_MIN, 5e-324, 1e-300, -1e-300, HUGE_VAL,
                              -HUGE_VAL, std::nan(""), -std::nan(""), DBL_MAX, -DBL_MAX, 745.0,
                              -745.0, 37.0, 1e-16, -1e-16, 1.1e-16, -1.1e-16, 2.3e-16, -2.3e-16};
  for (int e = -60; e <= -30; ++e) {
    const double m = std::ldexp(1.0, e);
    for (double v : {m, std::nextafter(m, 0.0), std::nextafter(m, 1.0)}) {
      sumy.push_back(v);
      sumy.push_back(-v);
    }
  }
  std::mt19937_64 nahoda(3);
  std::uniform_real_distribution<double> exponent(-80.0, 5.0);
  for (int k = 0; k < 20000; ++k) {
    const double v = std::exp2(exponent(nahoda));
    sumy.push_back(k % 2 == 0 ? v : -v);
  }
  for (int funkce : {0, 1, -3}) {
    for (double suma : sumy) {
      ASSERT_EQ(vystup_jedna(suma, funkce), vystup_neuronu(suma, funkce) > 0.5)
          << "funkce " << funkce << ", suma " << suma;
    }
  }
}

TEST(ZapoctiVzory, CountsAsEachPatternCountedInTurn) {
  std::mt19937 nahoda(11);
  std::uniform_real_distribution<double> suma(-2.0, 2.0);
  std::vector<double> cile, sumy;
  for (int i = 0; i < 1001; ++i) {
    cile.push_back(nahoda() % 3 == 0 ? 1.0 : 0.0);
    sumy.push_back(i % 97 == 0 ? std::nan("") : suma(nahoda));
  }
  for (int funkce : {0, 1}) {
    Tabulka jednotlive, naraz;
    naraz.n[0][1] = 5;  // counts add to what the table holds
    jednotlive.n[0][1] = 5;
    for (std::size_t i = 0; i < cile.size(); ++i)
      zapocti(&jednotlive, cile[i], vystup_jedna(sumy[i], funkce));
    zapocti_vzory(&naraz, cile.data(), sumy.data(), static_cast<int>(cile.size()), funkce);
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b) EXPECT_EQ(naraz.n[a][b], jednotlive.n[a][b]) << funkce << a << b;
  }
}

TEST(MezPosunu, BoundsTheShiftOfEveryRoundingOfTheWeights) {
  // Trained weights drawn at random, written and read back: the net input
  // with the read weights lies within the bound of the trainer's, also
  // where the terms cancel to nearly 0.
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  std::uniform_int_distribution<int> exponent(-20, 20);
  int u_nuly = 0;
  for (int k = 0; k < 100000; ++k) {
    const int n = 2 + k % 6;
    const std::size_t m = static_cast<std::size_t>(n);
    std::vector<double> x(m), v(m), w(m);
    for (std::size_t j = 0; j < m; ++j) {
      x[j] = j == m - 1 ? PRAH : std::round(u(g) * 10.0) / 10.0;
      v[j] = std::ldexp(u(g), exponent(g) / 10);
    }
    // The last weight makes the trainer's net input almost exactly 0.
    if (k % 2 == 0) {
      double s = 0.0;
      for (std::size_t j = 0; j + 1 < m; ++j) s += x[j] * v[j];
      v[m - 1] = -s;
    }
    for (std::size_t j = 0; j < m; ++j) {
      const std::string t = jako_trener(v[j]);
      int chyba;
      ASSERT_TRUE(preved_vahu(t.data(), t.data() + t.size(), &w[j], &chyba));
    }
    const double trener = cisty_vstup_vzoru(x.data(), v.data(), n);
    const double ze_souboru = cisty_vstup_vzoru(x.data(), w.data(), n);
    const double mez = mez_posunu(x.data(), w.data(), n);
    ASSERT_LE(std::fabs(trener - ze_souboru), mez) << k;
    if ((trener > 0.0) != (ze_souboru > 0.0)) {
      u_nuly += 1;
      EXPECT_LE(std::fabs(ze_souboru), mez) << k;
    }
  }
  // The cancelling half does cross 0 now and then, so the bound was tried
  // where it matters.
  EXPECT_GT(u_nuly, 0);
}

TEST(MezPosunu, NearZeroOnlyWhereTheRoundingCanReach) {
  const double w[] = {0.42, 0.56, 0.0};
  struct {
    double x[3];
    bool blizko;
  } cases[] = {
      {{-2.4, 1.8, PRAH}, true},    // 2.2e-16 with these weights
      {{-2.0, -2.9, PRAH}, false},  // -2.464
      {{0.0, 0.0, PRAH}, false},    // exactly 0, every term: nothing rounded
      {{2.4, 0.0, PRAH}, false},    // 1.008
      {{1e-13, 0.0, PRAH}, false},  // 4.2e-14, far above 4.2e-28
  };
  for (const auto& c : cases) EXPECT_EQ(blizko_nuly(c.x, w, 3), c.blizko) << c.x[0] << " " << c.x[1];
  const double nekonecne[] = {HUGE_VAL, 1.0};
  const double x[] = {1.0, PRAH};
  EXPECT_EQ(mez_posunu(x, nekonecne, 2), 1.0 * (5e-15 + 4 * DBL_EPSILON));
}

TEST(JmenoAplikace, BesideTheDataWithoutItsExtension) {
  struct {
    const char* data;
    const char* vystup;
  } cases[] = {
      {"d.txt", "d_aplikace.txt"},
      {"and", "and_aplikace.txt"},
      {"../data/test", "../data/test_aplikace.txt"},
      {"data.v1/test", "data.v1/test_aplikace.txt"},
      {"data.v1/test.csv", "data.v1/test_aplikace.txt"},
      {"a.tar.gz", "a.tar_aplikace.txt"},
      {".skryty", ".skryty_aplikace.txt"},
      {"slozka/.skryty", "slozka/.skryty_aplikace.txt"},
      {"konec.", "konec_aplikace.txt"},
#ifdef _WIN32
      {"..\\data.v1\\test", "..\\data.v1\\test_aplikace.txt"},
      {"c:d.txt", "c:d_aplikace.txt"},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(jmeno_aplikace(c.data), c.vystup) << c.data;
}

TEST(ViditelnyText, ShowsEveryByteThatMovesTheCursorOrHides) {
  const struct {
    std::string text, ukazano;
  } cases[] = {
      {"Vektor vah je (1 0.5 -1 )", "Vektor vah je (1 0.5 -1 )"},
      {"3\r\r", "3\\r\\r"},
      {"\xef\xbb\xbf" "3", "\\xef\\xbb\\xbf3"},
      {"\x1b[31m\t\x7f", "\\x1b[31m\\t\\x7f"},
      {std::string("a\0b\n", 4), "a\\x00b\\n"},
      {"C:\\d\\caf\xc3\xa9", "C:\\\\d\\\\caf\xc3\xa9"},
      // Characters of UTF-8 stand; a byte of another code page, a sequence
      // cut short or too long, a surrogate and a C1 control are no text.
      {"1\xc2\xa0" "065 \xe2\x80\xaf \xf0\x9f\x98\x80", "1\xc2\xa0" "065 \xe2\x80\xaf \xf0\x9f\x98\x80"},
      {"1\xa0" "065", "1\\xa0" "065"},
      {"\xef\xbb", "\\xef\\xbb"},
      {"\xc3", "\\xc3"},
      {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xc2\x85", "\\xc2\\x85"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(viditelny_text(c.text), c.ukazano) << c.text;
}

TEST(TentyzSoubor, ByNameAndByIdentity) {
  namespace fs = std::filesystem;
  const std::string a = docasny_soubor("a.txt");
  const std::string b = docasny_soubor("b.txt");
  const std::string pevny = docasny_soubor("pevny.txt");
  const std::string mekky = docasny_soubor("mekky.txt");
  const std::string zadny = docasny_soubor("zadny.txt");
  std::error_code e;
  for (const std::string& f : {pevny, mekky, zadny}) fs::remove(f, e);
  zapis_soubor(a, "1\n");
  zapis_soubor(b, "1\n");
  EXPECT_TRUE(tentyz_soubor(a.c_str(), a.c_str()));
  EXPECT_TRUE(tentyz_soubor(zadny.c_str(), zadny.c_str()));
  EXPECT_FALSE(tentyz_soubor(a.c_str(), b.c_str()));
  EXPECT_FALSE(tentyz_soubor(zadny.c_str(), a.c_str()));
  fs::create_hard_link(a, pevny, e);
  if (!e) {
    EXPECT_TRUE(tentyz_soubor(pevny.c_str(), a.c_str()));
  }
  fs::create_symlink(a, mekky, e);
  if (!e) {
    EXPECT_TRUE(tentyz_soubor(mekky.c_str(), a.c_str()));
  }
  if (e) GTEST_SKIP() << "no symbolic link here: " << e.message();
}

TEST(TentyzSoubor, ANameOfNoFileYetByWhereItLeads) {
  namespace fs = std::filesystem;
  const fs::path slozka = fs::absolute(docasny_soubor("kam_vede"));
  std::error_code e;
  fs::remove_all(slozka, e);
  fs::create_directories(slozka / "sub");
  const std::string novy = (slozka / "novy.txt").string();
  const std::string spelt = (slozka / "sub" / ".." / "." / "novy.txt").string();
  EXPECT_TRUE(tentyz_soubor(novy.c_str(), spelt.c_str()));
  EXPECT_FALSE(tentyz_soubor(novy.c_str(), (slozka / "sub" / "novy.txt").string().c_str()));
#ifdef _WIN32
  // Windows folds case in its file names.
  EXPECT_TRUE(tentyz_soubor(novy.c_str(), (slozka / "NOVY.TXT").string().c_str()));
#else
  EXPECT_FALSE(tentyz_soubor(novy.c_str(), (slozka / "NOVY.TXT").string().c_str()));
#endif
  // Through a link to the folder: one place, though neither name is a file.
  fs::create_directory_symlink(slozka, slozka / "odkaz", e);
  if (e) GTEST_SKIP() << "no symbolic link here: " << e.message();
  EXPECT_TRUE(tentyz_soubor(novy.c_str(), (slozka / "odkaz" / "novy.txt").string().c_str()));
}

TEST(JmenoVedleDat, WithoutTheSuffixGivenElseWithoutTheExtension) {
  const struct {
    const char* jmeno;
    const char* vystup;
  } cases[] = {
      {"and_vysledek_Kalvorin.txt", "and_zprava.html"},
      {"beh/and_vysledek_Kalvorin.txt", "beh/and_zprava.html"},
      {"r.txt", "r_zprava.html"},
      {"_vysledek_Kalvorin.txt", "_vysledek_Kalvorin_zprava.html"},
      {"x_vysledek_Kalvorin.txt.bak", "x_vysledek_Kalvorin.txt_zprava.html"},
      {"vysledek", "vysledek_zprava.html"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(jmeno_vedle_dat(c.jmeno, "_zprava.html", "_vysledek_Kalvorin.txt"), c.vystup)
        << c.jmeno;
}

// What zapis_cely's writer is to do: write text, then end with stav; and
// what it saw: the names in the folder of the file while it wrote.
struct Zapis {
  std::string text;
  Stav stav;
  std::filesystem::path slozka;
  std::vector<std::string> behem;
};

std::vector<std::string> jmena_ve_slozce(const std::filesystem::path& slozka) {
  std::vector<std::string> jmena;
  for (const auto& f : std::filesystem::directory_iterator(slozka))
    jmena.push_back(f.path().filename().string());
  std::sort(jmena.begin(), jmena.end());
  return jmena;
}

Stav zapis_textu(std::FILE* fw, void* kontext) {
  Zapis* z = static_cast<Zapis*>(kontext);
  if (!z->slozka.empty()) z->behem = jmena_ve_slozce(z->slozka);
  std::fputs(z->text.c_str(), fw);
  return z->stav;
}

TEST(ZapisCely, WholeOrNotAtAllBesideTheFileItReplaces) {
  namespace fs = std::filesystem;
  const fs::path slozka = docasny_soubor("slozka");
  std::error_code e;
  fs::remove_all(slozka, e);
  fs::create_directories(slozka);
  const std::string cil = (slozka / "out.txt").string();
  // A name the new file must not take: a file that is already there, and a
  // link planted where the file of an earlier write was named.
  zapis_soubor(cil + ".tmp", "someone's\n");
  const fs::path jinde = docasny_soubor("planted.txt");
  fs::remove(jinde, e);
  fs::create_symlink(jinde, cil + ".tmp1", e);
  auto obsah = [&] {
    std::vector<std::string> jmena;
    for (const auto& f : fs::directory_iterator(slozka))
      jmena.push_back(f.path().filename().string() + "=" + precti_soubor(f.path().string()));
    std::sort(jmena.begin(), jmena.end());
    return jmena;
  };
  struct {
    const char* nazev;
    bool byl;  // out.txt was there before
    Stav stav;
  } cases[] = {
      {"new file", false, Stav::hotovo},
      {"replaced file", true, Stav::hotovo},
      {"failed new file", false, Stav::neuzavren},
      {"failed replacement", true, Stav::neuzavren},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    fs::remove(cil, e);
    if (c.byl) zapis_soubor(cil, "old\n");
    const std::vector<std::string> pred = obsah();
    const std::vector<std::string> jmena_pred = jmena_ve_slozce(slozka);
    Zapis z = {"new\n", c.stav, slozka, {}};
    EXPECT_EQ(zapis_cely(cil.c_str(), Podoba::bajty, zapis_textu, &z), c.stav);
    // One new name beside the file, neither of those that were there.
    std::vector<std::string> nove;
    std::set_difference(z.behem.begin(), z.behem.end(), jmena_pred.begin(), jmena_pred.end(),
                        std::back_inserter(nove));
    ASSERT_EQ(nove.size(), 1u);
    EXPECT_EQ(nove[0].rfind("out.txt.", 0), 0u) << nove[0];
    if (c.stav == Stav::hotovo) {
      EXPECT_EQ(precti_soubor(cil), "new\n");
      EXPECT_EQ(obsah().size(), pred.size() + (c.byl ? 0 : 1));
    } else {
      EXPECT_EQ(obsah(), pred);
    }
  }
  EXPECT_EQ(precti_soubor(cil + ".tmp"), "someone's\n");
  EXPECT_FALSE(fs::exists(jinde));
}

#ifndef _WIN32
TEST(ZapisCely, TheReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  const std::string cil = docasny_soubor("out.txt");
  std::error_code e;
  fs::remove(cil, e);
  zapis_soubor(cil, "old\n");
  const fs::perms jen_vlastnik = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(cil, jen_vlastnik);
  Zapis z = {"new\n", Stav::hotovo, {}, {}};
  ASSERT_EQ(zapis_cely(cil.c_str(), Podoba::bajty, zapis_textu, &z), Stav::hotovo);
  EXPECT_EQ(precti_soubor(cil), "new\n");
  EXPECT_EQ(fs::status(cil).permissions(), jen_vlastnik);
}
#endif

#ifndef _WIN32
// A writer that is interrupted by the signal at kontext halfway.
Stav zapis_do_signalu(std::FILE* fw, void* kontext) {
  std::fputs("half\n", fw);
  std::fflush(fw);
  std::raise(*static_cast<int*>(kontext));
  std::fputs("rest\n", fw);
  return Stav::hotovo;
}

// A termination signal during the write ends the process by that signal,
// and the new file goes with it.
TEST(ZapisCelyDeathTest, ASignalLeavesNoNewFile) {
  namespace fs = std::filesystem;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const fs::path slozka = docasny_soubor("prerusena_slozka");
    std::error_code e;
    fs::remove_all(slozka, e);
    fs::create_directories(slozka);
    const std::string cil = (slozka / "out.txt").string();
    EXPECT_EXIT(
        {
          zapis_cely(cil.c_str(), Podoba::bajty, zapis_do_signalu, &signal);
          std::exit(0);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_TRUE(fs::is_empty(slozka));
  }
}
#endif

// A matrix written beside its file takes the file's name only when told;
// cancelled, it leaves nothing, and the file of that name stays as it was.
TEST(ZapisVedle, TakesTheNameOnlyWhenDone) {
  namespace fs = std::filesystem;
  const std::string hotovy = docasny_soubor("hotovy.txt");
  const std::string zruseny = docasny_soubor("zruseny.txt");
  zapis_soubor(hotovy, "stary\n");
  zapis_soubor(zruseny, "stary\n");
  double radek[] = {0.1, -2.5};
  double* x[] = {radek};
  Matice m = {1, 2, x};
  ZapisVedle a;
  ZapisVedle b;
  ASSERT_EQ(zapis_vedle(hotovy.c_str(), Podoba::text, zapis_matici_do, &m, &a), Stav::hotovo);
  ASSERT_EQ(zapis_vedle(zruseny.c_str(), Podoba::text, zapis_matici_do, &m, &b), Stav::hotovo);
  ASSERT_FALSE(a.docasne.empty());
  ASSERT_FALSE(b.docasne.empty());
  EXPECT_NE(a.docasne, b.docasne);
  EXPECT_EQ(precti_soubor(hotovy), "stary\n");
  EXPECT_EQ(precti_soubor(a.docasne.string()), "0.1\t-2.5\t\n");
  const fs::path docasne_b = b.docasne;
  zrus_zapis(&b);
  EXPECT_TRUE(b.docasne.empty());
  EXPECT_FALSE(fs::exists(docasne_b));
  EXPECT_EQ(precti_soubor(zruseny), "stary\n");
  const fs::path docasne_a = a.docasne;
  ASSERT_EQ(dokonci_zapis(&a), Stav::hotovo);
  EXPECT_FALSE(fs::exists(docasne_a));
  EXPECT_EQ(precti_soubor(hotovy), "0.1\t-2.5\t\n");
  // Done twice, or cancelled after, it changes nothing.
  EXPECT_EQ(dokonci_zapis(&a), Stav::hotovo);
  zrus_zapis(&a);
  EXPECT_EQ(precti_soubor(hotovy), "0.1\t-2.5\t\n");
}

// A file that cannot be created leaves no new file and no name behind.
TEST(ZapisVedle, NothingLeftWhenTheNewFileCannotBeMade) {
  const std::string v_zadne_slozce = docasny_soubor("zadna_slozka/d.txt");
  double radek[] = {1.0};
  double* x[] = {radek};
  Matice m = {1, 1, x};
  ZapisVedle z;
  EXPECT_EQ(zapis_vedle(v_zadne_slozce.c_str(), Podoba::text, zapis_matici_do, &m, &z),
            Stav::neotevren);
  EXPECT_TRUE(z.docasne.empty());
  EXPECT_EQ(zapis_cely(v_zadne_slozce.c_str(), Podoba::text, zapis_matici_do, &m), Stav::neotevren);
}

// The names in the folder slozka, sorted.
std::vector<std::string> jmena_ve_slozce(const std::string& slozka) {
  std::vector<std::string> jmena;
  for (const auto& f : std::filesystem::directory_iterator(slozka))
    jmena.push_back(f.path().filename().string());
  std::sort(jmena.begin(), jmena.end());
  return jmena;
}

// A set whose second rename fails (its file meant became a folder after
// the write) puts the first file back: the old set, whole, and nothing
// beside it; the failure names the second output.
TEST(Sada, ARenameThatFailsPutsTheOldSetBack) {
  namespace fs = std::filesystem;
  const std::string slozka = docasny_soubor("sada");
  fs::remove_all(slozka);
  fs::create_directories(slozka);
  const std::string a = slozka + "/a.txt", b = slozka + "/b.txt";
  zapis_soubor(a, "stary a\n");
  zapis_soubor(b, "stary b\n");
  double radek[] = {0.5};
  double* x[] = {radek};
  Matice m = {1, 1, x};
  const char* vystupy[] = {a.c_str(), b.c_str()};
  Sada s;
  NalezSady n;
  ASSERT_EQ(zacni_sadu(&s, vystupy, 2, nullptr, 0, &n), Stav::hotovo);
  ASSERT_EQ(zapis_do_sady(&s, 0, Podoba::text, zapis_matici_do, &m), Stav::hotovo);
  ASSERT_EQ(zapis_do_sady(&s, 1, Podoba::text, zapis_matici_do, &m), Stav::hotovo);
  fs::remove(b);
  fs::create_directories(b + "/plna");
  int chybny = -1;
  EXPECT_EQ(dokonci_sadu(&s, &chybny), Stav::neotevren);
  EXPECT_EQ(chybny, 1);
  EXPECT_EQ(precti_soubor(a), "stary a\n");
  EXPECT_EQ(jmena_ve_slozce(slozka), (std::vector<std::string>{"a.txt", "b.txt"}));
  // Without the folder in the way, the new set.
  fs::remove_all(b);
  ASSERT_EQ(zacni_sadu(&s, vystupy, 2, nullptr, 0, &n), Stav::hotovo);
  ASSERT_EQ(zapis_do_sady(&s, 0, Podoba::text, zapis_matici_do, &m), Stav::hotovo);
  ASSERT_EQ(zapis_do_sady(&s, 1, Podoba::text, zapis_matici_do, &m), Stav::hotovo);
  EXPECT_EQ(dokonci_sadu(&s, &chybny), Stav::hotovo);
  EXPECT_EQ(precti_soubor(a), "0.5\t\n");
  EXPECT_EQ(precti_soubor(b), "0.5\t\n");
  EXPECT_EQ(jmena_ve_slozce(slozka), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// What keeps a set from being begun: an output that is an input or an
// earlier output under another spelling of its path, and a lock that
// stays taken, by another set or left by a run that was ended. Each
// refusal leaves no lock of its own.
TEST(Sada, RefusesAnInputAnotherOutputAndATakenLock) {
  namespace fs = std::filesystem;
  const std::string slozka = docasny_soubor("sada");
  fs::remove_all(slozka);
  fs::create_directories(slozka + "/d");
  const std::string vstup = slozka + "/d/in.txt";
  zapis_soubor(vstup, "1 1\n");
  const std::string a = slozka + "/d/a.txt", a_jinak = slozka + "/d/../d/./a.txt";
  const std::string b = slozka + "/b.txt", b_jinak = slozka + "/d/../b.txt";
  const struct {
    std::vector<const char*> vystupy;
    VadaSady vada;
    int vystup, druhy;
  } cases[] = {
      {{a.c_str(), vstup.c_str()}, VadaSady::je_vstupem, 1, 1},
      {{a.c_str(), b.c_str(), a_jinak.c_str()}, VadaSady::dvakrat, 2, 0},
      {{b.c_str(), b_jinak.c_str()}, VadaSady::dvakrat, 1, 0},
  };
  for (const auto& c : cases) {
    Sada s;
    NalezSady n;
    const char* vstupy[] = {nullptr, vstup.c_str()};
    EXPECT_EQ(zacni_sadu(&s, c.vystupy.data(), static_cast<int>(c.vystupy.size()), vstupy, 2, &n),
              Stav::neotevren)
        << c.vystupy.back();
    EXPECT_EQ(n.vada, c.vada) << c.vystupy.back();
    EXPECT_EQ(n.vystup, c.vystup) << c.vystupy.back();
    EXPECT_EQ(n.druhy, c.druhy) << c.vystupy.back();
  }
  EXPECT_EQ(jmena_ve_slozce(slozka), (std::vector<std::string>{"d"}));

  const char* vystupy[] = {a.c_str(), b.c_str()};
  Sada prvni;
  NalezSady n;
  ASSERT_EQ(zacni_sadu(&prvni, vystupy, 2, nullptr, 0, &n), Stav::hotovo);
  // The second set waits for the lock of b, then refuses, naming it.
  Sada druha;
  const char* jen_b[] = {b.c_str()};
  EXPECT_EQ(zacni_sadu(&druha, jen_b, 1, nullptr, 0, &n), Stav::neotevren);
  EXPECT_EQ(n.vada, VadaSady::zamceno);
  EXPECT_EQ(n.zamek, b + ".lock");
  zrus_sadu(&prvni);
  EXPECT_EQ(jmena_ve_slozce(slozka), (std::vector<std::string>{"d"}));
  // A lock that a run left: named, never taken; removed, the set begins.
  zapis_soubor(a + ".lock", "");
  EXPECT_EQ(zacni_sadu(&druha, vystupy, 2, nullptr, 0, &n), Stav::neotevren);
  EXPECT_EQ(n.vada, VadaSady::zamceno);
  EXPECT_EQ(n.vystup, 0);
  EXPECT_EQ(n.zamek, a + ".lock");
  fs::remove(a + ".lock");
  EXPECT_EQ(zacni_sadu(&druha, vystupy, 2, nullptr, 0, &n), Stav::hotovo);
  zrus_sadu(&druha);
  EXPECT_EQ(jmena_ve_slozce(slozka), (std::vector<std::string>{"d"}));
}

}  // namespace
