// The data file: token conversion, loading with its checks, and the echo.
#include "reference/number_conversion.h"
#include "trainer/matrix_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_files.h"
#include "trainer/memory.h"

namespace {

TEST(PrevedRetezecNaDouble, AcceptsNumbersAndReportsLeftovers) {
  struct {
    const char* token;
    double hodnota;
    std::string konzole;
  } cases[] = {
      {"1", 1.0, ""},
      {"-2.5e3", -2500.0, ""},
      {"0.1", 0.1, ""},
      {"-0", -0.0, ""},
      {"1.7976931348623157e308", 1.7976931348623157e308, ""},
      {"0x10", 16.0, ""},
      {"inf", std::numeric_limits<double>::infinity(), ""},
      {"1,5", 1.0, vypln(ZPRAVA_ZAHOZENO, ",5", 3, 8)},
      {"1e", 1.0, vypln(ZPRAVA_ZAHOZENO, "e", 3, 8)},
      {"7\r", 7.0, vypln(ZPRAVA_ZAHOZENO, "\r", 3, 8)},
  };
  for (const auto& c : cases) {
    double hodnota = 0.0;
    testing::internal::CaptureStdout();
    int vysledek = preved_retezec_na_double("d.txt", 2, 7, c.token, &hodnota);
    std::string konzole = testing::internal::GetCapturedStdout();
    SCOPED_TRACE(viditelne(c.token));
    EXPECT_EQ(vysledek, 0);
    EXPECT_EQ(hodnota, c.hodnota);
    EXPECT_EQ(std::signbit(hodnota), std::signbit(c.hodnota));
    EXPECT_EQ(viditelne(konzole), viditelne(c.konzole));
  }
}

TEST(PrevedRetezecNaDouble, RejectsWhatIsNoNumberOrOutOfRange) {
  const std::string nic = std::strerror(0);
  const std::string rozsah = std::strerror(ERANGE);
  struct {
    const char* token;
    std::string text;  // the library's text for the error
  } cases[] = {
      {"abc", nic},
      {",5", nic},
      {"-", nic},
      {"1e999", rozsah},
      {"-1e999", rozsah},
      {"1.79769313486232e+308", rozsah},  // the largest double at 15 digits
      {"1e-400", rozsah},
  };
  for (const auto& c : cases) {
    double hodnota = 0.0;
    testing::internal::CaptureStdout();
    int vysledek = preved_retezec_na_double("d.txt", 0, 1, c.token, &hodnota);
    std::string konzole = testing::internal::GetCapturedStdout();
    EXPECT_EQ(vysledek, 1) << c.token;
    EXPECT_EQ(konzole, vypln(ZPRAVA_NEPLATNE_CISLO, "d.txt", 1, 2, c.token, c.text.c_str()));
  }
}

struct Nacteni {
  int vysledek = -1;
  int r = 0;
  int s = 0;
  std::vector<double> hodnoty;  // the matrix, row by row
  std::string konzole;
};

Nacteni nacti_soubor(const std::string& cesta) {
  Nacteni n;
  double** x = nullptr;
  double* p_i = nullptr;
  testing::internal::CaptureStdout();
  n.vysledek = nacti(cesta.c_str(), &n.r, &n.s, &x, &p_i);
  n.konzole = testing::internal::GetCapturedStdout();
  if (n.vysledek == 0) {
    for (int i = 0; i < n.r; ++i) {
      EXPECT_EQ(x[i], p_i + static_cast<std::ptrdiff_t>(i) * n.s);
      for (int j = 0; j < n.s; ++j) n.hodnoty.push_back(x[i][j]);
    }
  } else {
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(p_i, nullptr);
  }
  uvolni_pamet_pro_matici(&x, &p_i);
  return n;
}

Nacteni nacti_text(const std::string& obsah) {
  std::string cesta = docasny_soubor("data.txt");
  zapis_soubor(cesta, obsah);
  return nacti_soubor(cesta);
}

TEST(Nacti, SplitsRowsAndTokens) {
  struct {
    std::string obsah;
    int r, s;
    std::vector<double> hodnoty;
  } cases[] = {
      {"0 0 0\n0 1 0\n1 0 0\n1 1 1\n", 4, 3, {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1}},
      {"1;2;3\n", 1, 3, {1, 2, 3}},
      {"1 ; 2 ; 3;\n", 1, 3, {1, 2, 3}},
      {"\t1\t2\t3\t", 1, 3, {1, 2, 3}},
      {"\n  \n;\n1 2\n\n3 4\n \n", 2, 2, {1, 2, 3, 4}},
      {"5", 1, 1, {5}},
      // Tokens across the 8-byte words the counter takes at a time.
      {"1234567;12345678\t123456789  1 ;\n", 1, 4, {1234567, 12345678, 123456789, 1}},
      // CR LF and a final CR are line ends.
      {"1 2\r\n3 4\r\n", 2, 2, {1, 2, 3, 4}},
      {"1 2\r\n\r\n3 4\r", 2, 2, {1, 2, 3, 4}},
      // A zero byte ends what the line holds.
      {std::string("1 2\0 3\n4 5\n", 12), 2, 2, {1, 2, 4, 5}},
  };
  for (const auto& c : cases) {
    Nacteni n = nacti_text(c.obsah);
    SCOPED_TRACE(viditelne(c.obsah));
    ASSERT_EQ(n.vysledek, 0) << n.konzole;
    EXPECT_EQ(n.r, c.r);
    EXPECT_EQ(n.s, c.s);
    EXPECT_EQ(n.hodnoty, c.hodnoty);
    EXPECT_EQ(n.konzole, "");
  }
}

TEST(Nacti, LongLineIsOneRow) {
  // Wider than any fixed line buffer: no number may be cut in two.
  std::string radek;
  for (int j = 0; j < 5000; ++j) radek += "1.25 ";
  Nacteni n = nacti_text(radek + "\n" + radek + "\r\n");
  ASSERT_EQ(n.vysledek, 0) << n.konzole.substr(0, 200);
  EXPECT_EQ(n.r, 2);
  EXPECT_EQ(n.s, 5000);
  EXPECT_EQ(n.hodnoty, std::vector<double>(10000, 1.25));
}

TEST(Nacti, ManyValuesInFileOrder) {
  // More values than the loader first makes room for, some of them forms
  // that only strtod reads, which changes how the values are gathered.
  for (const char* zvlastni : {"", "0x1p-1"}) {
    std::string obsah;
    std::vector<double> ocekavane;
    for (int i = 0; i < 12000; ++i) {
      for (int j = 0; j < 8; ++j) {
        const int v = i * 8 + j;
        const bool hex = *zvlastni != '\0' && v == 90000;
        obsah += hex ? std::string(zvlastni) : std::to_string(v) + "." + std::to_string(v % 7);
        obsah += j < 7 ? " " : "\n";
        ocekavane.push_back(hex ? 0.5 : std::strtod((std::to_string(v) + "." + std::to_string(v % 7)).c_str(), nullptr));
      }
    }
    Nacteni n = nacti_text(obsah);
    ASSERT_EQ(n.vysledek, 0) << n.konzole;
    EXPECT_EQ(n.r, 12000);
    EXPECT_EQ(n.s, 8);
    EXPECT_EQ(n.hodnoty, ocekavane);
  }
}

TEST(Nacti, ReportsFaultsWithOneMessage) {
  const std::string jmeno = docasny_soubor("data.txt");
  const char* j = jmeno.c_str();
  const char* nic = std::strerror(0);
  struct {
    std::string obsah;
    std::string konzole;
  } cases[] = {
      {"", vypln(ZPRAVA_BEZ_DAT, j)},
      {"\n \n;\t;\n\r\n", vypln(ZPRAVA_BEZ_DAT, j)},
      {"1 2 3\n4 5 6\n7 8\n", vypln(ZPRAVA_POCET_PRVKU, j, 8, 3, 3)},
      {"1 2 3\n\n4 5\n6 7 8 9\n", vypln(ZPRAVA_JINY_POCET, j, 2, 2, 3)},
      {"1 2\n3 4 5\n6\n", vypln(ZPRAVA_JINY_POCET, j, 2, 3, 2)},
      {"\n1,5 0\n\n0 abc\n",
       vypln(ZPRAVA_ZAHOZENO, ",5", 1, 1) + vypln(ZPRAVA_NEPLATNE_CISLO, j, 2, 2, "abc", nic)},
      // The counts are judged first: no token speaks before they are right.
      {"1,5 2 3\n4 5 6\n7 8\n", vypln(ZPRAVA_POCET_PRVKU, j, 8, 3, 3)},
      {"abc 1\n2 0x10\n3\n", vypln(ZPRAVA_POCET_PRVKU, j, 5, 2, 3)},
      // Conversion stops at the first rejected token.
      {"1 1e999\nabc 2\n", vypln(ZPRAVA_NEPLATNE_CISLO, j, 1, 2, "1e999", std::strerror(ERANGE))},
  };
  for (const auto& c : cases) {
    zapis_soubor(jmeno, c.obsah);
    Nacteni n = nacti_soubor(jmeno);
    SCOPED_TRACE(viditelne(c.obsah));
    EXPECT_EQ(n.vysledek, 1);
    EXPECT_EQ(n.konzole, c.konzole);
  }
}

TEST(Nacti, FileThatCannotBeRead) {
  for (std::string jmeno : {docasny_soubor("missing.txt"), docasna_slozka()}) {
    Nacteni n = nacti_soubor(jmeno);
    EXPECT_EQ(n.vysledek, 1);
    EXPECT_EQ(n.konzole, vypln(ZPRAVA_NEOTEVREN, jmeno.c_str()));
  }
}

// An analysis of a data file, with its findings as short texts:
// "z <row> <column> <tokens of the row> <rest>" or "n <row> <column> <token> <errno>".
struct Analyza {
  RozborDat d;
  std::vector<std::string> nalezy;
  std::vector<double> hodnoty;  // the matrix, row by row, when it loads
};

void zapis_nalez(void* kontext, const Nalez& n) {
  auto* nalezy = static_cast<std::vector<std::string>*>(kontext);
  nalezy->push_back(n.neplatne ? vypln("n %lld %lld %s %d", n.radek, n.sloupec, n.text, n.chyba)
                               : vypln("z %lld %lld %lld %s", n.radek, n.sloupec, n.tokenu, n.text));
}

Analyza rozeber_text(const std::string& obsah, Rozsah rozsah) {
  const std::string cesta = docasny_soubor("data.txt");
  zapis_soubor(cesta, obsah);
  Analyza a;
  const Prijemce prijemce = {zapis_nalez, &a.nalezy};
  double** x = nullptr;
  double* p_i = nullptr;
  testing::internal::CaptureStdout();
  rozeber_soubor_dat(cesta.c_str(), rozsah, &prijemce, &a.d, &x, &p_i);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(x == nullptr, a.d.vada != Vada::zadna);
  if (x != nullptr)
    for (long long i = 0; i < a.d.radku; ++i)
      for (long long j = 0; j < a.d.sloupcu; ++j) a.hodnoty.push_back(x[i][j]);
  uvolni_pamet_pro_matici(&x, &p_i);
  return a;
}

TEST(RozeberSouborDat, FindsCountsFaultsAndFindingsInBothScopes) {
  const int rozsah = ERANGE;
  struct {
    std::string obsah;
    Vada vada;
    long long radku, sloupcu, prvku, jiny_radek;
    // The first token that is no number, known wherever it was reached.
    long long neplatny_pri_nacteni, neplatny_v_celem_souboru;
    std::vector<std::string> pri_nacteni, v_celem_souboru;
  } cases[] = {
      {"1 2\n\n3,5 4\n", Vada::zadna, 2, 2, 4, 0, 0, 0, {"z 1 0 2 ,5"}, {"z 1 0 2 ,5"}},
      // A count fault comes first: loading never gets to the tokens, the
      // whole file's read hands them over all the same.
      {"1,5 2 3\n4 5 6\n7 8\n", Vada::pocet_prvku, 3, 3, 8, 3, 0, 0, {}, {"z 0 0 3 ,5"}},
      {"1 2\n3 4 5\n6\n", Vada::jiny_pocet, 3, 2, 6, 2, 0, 0, {}, {}},
      // The first token that is no number ends loading; the whole file's
      // read goes on to the rest after it.
      {"1,5 x\n2,5 y\n", Vada::neplatne_cislo, 2, 2, 4, 0, 1, 1, {"z 0 0 2 ,5", "n 0 1 x 0"},
       {"z 0 0 2 ,5", "n 0 1 x 0", "z 1 0 2 ,5", "n 1 1 y 0"}},
      {"1 1e999\n", Vada::neplatne_cislo, 1, 2, 2, 0, 1, 1, {vypln("n 0 1 1e999 %d", rozsah)},
       {vypln("n 0 1 1e999 %d", rozsah)}},
      {"abc 1\n2 3 4\n", Vada::pocet_prvku, 2, 2, 5, 2, 0, 1, {}, {"n 0 0 abc 0"}},
      {"\n \n", Vada::bez_dat, 0, 0, 0, 0, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    for (Rozsah r : {Rozsah::nacteni, Rozsah::cely_soubor}) {
      const bool cely = r == Rozsah::cely_soubor;
      SCOPED_TRACE(viditelne(c.obsah) + (cely ? " (whole file)" : " (loading)"));
      Analyza a = rozeber_text(c.obsah, r);
      EXPECT_EQ(a.d.vada, c.vada);
      EXPECT_EQ(a.d.radku, c.radku);
      EXPECT_EQ(a.d.sloupcu, c.sloupcu);
      EXPECT_EQ(a.d.prvku, c.prvku);
      EXPECT_EQ(a.d.jiny_radek, c.jiny_radek);
      EXPECT_EQ(a.nalezy, cely ? c.v_celem_souboru : c.pri_nacteni);
      EXPECT_EQ(a.d.neplatny_radek, cely ? c.neplatny_v_celem_souboru : c.neplatny_pri_nacteni);
    }
  }
}

TEST(RozeberSouborDat, BothScopesLoadTheSameValues) {
  // Forms that only strtod reads, a rest, and more values than the room the
  // analysis first makes.
  std::string obsah;
  for (int i = 0; i < 30000; ++i) obsah += std::to_string(i) + (i % 997 == 0 ? ",5" : ".25") + " 0x1p-2 inf\n";
  Analyza nacteni = rozeber_text(obsah, Rozsah::nacteni);
  Analyza cely = rozeber_text(obsah, Rozsah::cely_soubor);
  ASSERT_EQ(nacteni.d.vada, Vada::zadna);
  ASSERT_EQ(cely.d.vada, Vada::zadna);
  EXPECT_EQ(nacteni.hodnoty.size(), 90000u);
  EXPECT_EQ(nacteni.hodnoty, cely.hodnoty);
  EXPECT_EQ(nacteni.nalezy, cely.nalezy);
  EXPECT_EQ(nacteni.nalezy.size(), 31u);
  EXPECT_EQ(nacteni.hodnoty[0], 0.0);  // "0,5": the rest dropped
  EXPECT_EQ(nacteni.hodnoty[3], 1.25);
  EXPECT_EQ(nacteni.hodnoty[4], 0.25);
}

// Writes a matrix to the echo file and loads that file back.
// One token judged alone says what the loader says of a file that holds
// it: a number (the same bits), a rest it drops, or a refusal with
// strtod's errno; out of range both ways, long or short.
TEST(PosudToken, JudgesAsTheLoaderDoes) {
  const std::string mnoho_cislic = "1" + std::string(400, '0');
  const std::string mnoho_nul = "0." + std::string(400, '0') + "1";
  const std::string tokeny[] = {
      "1", "-2.5e3", "+3", "5.", ".5", "-0", "0e-999", "0x10", "inf", "1,5", "abc", "-",
      "1e999", "-1e999", "1e-400", "-1e-400", "1e-310", "2.2250738585072011e-308",
      "2.2250738585072014e-308", "1.7976931348623157e308", "1.79769313486232e+308",
      "0.31126009923882025", mnoho_cislic, mnoho_nul, mnoho_cislic + "e-400",
  };
  for (const std::string& t : tokeny) {
    SCOPED_TRACE(t.size() > 40 ? t.substr(0, 40) + "..." : t);
    const std::string s_presahem = t + std::string(PRESAH_CTENI, '\0');
    double v = 0.0;
    int chyba = -1;
    const CteniTokenu c = posud_token(s_presahem.data(), s_presahem.data() + t.size(), &v, &chyba);
    Analyza a = rozeber_text(t + "\n", Rozsah::nacteni);
    switch (c) {
      case CteniTokenu::cislo:
        ASSERT_EQ(a.d.vada, Vada::zadna);
        EXPECT_TRUE(a.nalezy.empty());
        ASSERT_EQ(a.hodnoty.size(), 1u);
        if (std::isnan(v)) EXPECT_TRUE(std::isnan(a.hodnoty[0]));
        else EXPECT_EQ(std::memcmp(&v, &a.hodnoty[0], sizeof v), 0);
        break;
      case CteniTokenu::se_zbytkem:
        EXPECT_EQ(a.d.vada, Vada::zadna);
        ASSERT_EQ(a.nalezy.size(), 1u);
        EXPECT_EQ(a.nalezy[0][0], 'z');
        break;
      case CteniTokenu::neplatne:
        EXPECT_EQ(a.d.vada, Vada::neplatne_cislo);
        EXPECT_EQ(a.d.neplatny_chyba, chyba);
        break;
      case CteniTokenu::malo_pameti: ADD_FAILURE(); break;
    }
  }
  double v = 0.0;
  int chyba = 0;
  const std::string velke = "1e999" + std::string(PRESAH_CTENI, '\0');
  EXPECT_EQ(posud_token(velke.data(), velke.data() + 5, &v, &chyba), CteniTokenu::neplatne);
  EXPECT_EQ(chyba, ERANGE);
}

Nacteni zapis_a_nacti(int r, int s, std::vector<double> hodnoty, std::string* text) {
  std::vector<double*> x(static_cast<size_t>(r));
  for (int i = 0; i < r; ++i) x[static_cast<size_t>(i)] = hodnoty.data() + i * s;
  std::string cesta = docasny_soubor("vystup.txt");
  zapis(cesta.c_str(), r, s, x.data());
  *text = precti_soubor(cesta);
  return nacti_soubor(cesta);
}

TEST(Zapis, WritesFifteenDigitsAndATabAfterEveryValue) {
  std::string text;
  Nacteni n = zapis_a_nacti(2, 3, {0.1, 2.5, -0.0, 1e-5, 123456789012345678.0, 1.0 / 3.0}, &text);
  EXPECT_EQ(text, "0.1\t2.5\t-0\t\n1e-05\t1.23456789012346e+17\t0.333333333333333\t\n");
  EXPECT_EQ(n.vysledek, 0);
  EXPECT_EQ(n.r, 2);
  EXPECT_EQ(n.s, 3);
}

TEST(Zapis, RowsWiderThanTheWriteBufferComeOutWhole) {
  // Three rows of 40,000 values, some 2 MB of text: every row is written in
  // pieces, and the bytes must still be one printf per value.
  const int r = 3;
  const int s = 40000;
  std::mt19937_64 nahoda(5);
  std::vector<double> hodnoty;
  std::string ocekavano;
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < s; ++j) {
      const double v = j % 3 == 0 ? static_cast<double>(nahoda() % 2000001) / 1e6 - 1.0
                                  : std::ldexp(static_cast<double>(nahoda() >> 11), -40 + j % 80);
      hodnoty.push_back(v);
      char text[64];
      std::snprintf(text, sizeof(text), "%.15g\t", v);
      ocekavano += text;
    }
    ocekavano += '\n';
  }
  std::vector<double*> x(static_cast<size_t>(r));
  for (int i = 0; i < r; ++i) x[static_cast<size_t>(i)] = hodnoty.data() + i * s;
  std::string cesta = docasny_soubor("siroky_vystup.txt");
  zapis(cesta.c_str(), r, s, x.data());
  EXPECT_TRUE(precti_soubor(cesta) == ocekavano);
}

TEST(Zapis, EchoLoadsBackToTheSameMatrix) {
  // Values of up to 15 significant digits come back exactly; any other value
  // comes back as its 15-digit rounding.
  std::mt19937_64 nahoda(20261222);
  const int r = 50;
  const int s = 7;
  std::vector<double> hodnoty;
  for (int k = 0; k < r * s; ++k) {
    double v;
    if (k % 2 == 0) {
      char text[32];
      std::snprintf(text, sizeof(text), "%.*e", static_cast<int>(nahoda() % 15),
                    std::ldexp(static_cast<double>(nahoda() % 1000000) - 500000.0,
                               static_cast<int>(nahoda() % 200) - 100));
      v = std::strtod(text, nullptr);
    } else {
      std::uint64_t bity = nahoda();
      std::memcpy(&v, &bity, sizeof(v));
      if (!std::isfinite(v) || std::fabs(v) > 1e300 || std::fabs(v) < 1e-300) v = 1.0 / (k + 1);
    }
    hodnoty.push_back(v);
  }
  std::string text;
  Nacteni n = zapis_a_nacti(r, s, hodnoty, &text);
  ASSERT_EQ(n.vysledek, 0) << n.konzole;
  ASSERT_EQ(n.r, r);
  ASSERT_EQ(n.s, s);
  for (size_t k = 0; k < hodnoty.size(); ++k) {
    char kratce[32];
    std::snprintf(kratce, sizeof(kratce), "%.15g", hodnoty[k]);
    EXPECT_EQ(n.hodnoty[k], std::strtod(kratce, nullptr)) << kratce;
    if (k % 2 == 0) {
      EXPECT_EQ(n.hodnoty[k], hodnoty[k]) << kratce;
    }
  }
}

}  // namespace
