// The setup readers: value read, console echo, and where the stream is left;
// the record of a whole reading and the echo printed from it.
#include "reference/setup_readers.h"
#include "trainer/setup_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_files.h"

namespace {

struct Cteni {
  std::string konzole;  // what the reader printed
  std::string zbytek;   // what it left in the stream
};

std::FILE* soubor_s(const std::string& text) {
  std::FILE* f = proud_s(text);
  EXPECT_NE(f, nullptr);
  return f;
}

// What is left in f.
std::string zbytek_v(std::FILE* f) {
  std::string zbytek;
  int c;
  while ((c = std::getc(f)) != EOF) zbytek += static_cast<char>(c);
  return zbytek;
}

// Runs cti on a stream that holds text.
template <typename F>
Cteni spust(const std::string& text, F cti) {
  std::FILE* f = soubor_s(text);
  testing::internal::CaptureStdout();
  cti(f);
  Cteni vysledek;
  vysledek.konzole = testing::internal::GetCapturedStdout();
  vysledek.zbytek = zbytek_v(f);
  std::fclose(f);
  return vysledek;
}

const std::string dlouhe(127, 'a');

TEST(CtiStringZeSouboru, NameBaseNameEchoAndRest) {
  struct {
    std::string vstup, jmeno, bez_pripony, konzole, zbytek;
  } cases[] = {
      {"and.txt\n0\n", "and.txt", "and", "Precteno and.txt\n\n", "0\n"},
      {"and.txt comment\nX", "and.txt", "and", "Precteno and.txt comment\n", "X"},
      {"and.txt;c\n", "and.txt", "and", "Precteno and.txt;c\n", ""},
      {"and\tc\n", "and", "and", "Precteno and\tc\n", ""},
      {"a.b.txt\n", "a.b.txt", "a.b", "Precteno a.b.txt\n\n", ""},
      {"..\\data\n", "..\\data", ".", "Precteno ..\\data\n\n", ""},
      {"dir.d/file\n", "dir.d/file", "dir", "Precteno dir.d/file\n\n", ""},
      {"noext\n", "noext", "noext", "Precteno noext\n\n", ""},
      // A delimiter first gives the empty name.
      {" and\nX", "", "", "Precteno  and\n", "X"},
      {"\nX", "", "", "Precteno \n\n", "X"},
      // The end of the file stops the name; no stopping character is shown.
      {"and.txt", "and.txt", "and", "Precteno and.txt\n", ""},
      {"", "", "", "Precteno \n", ""},
      // CR LF, and a CR as the last byte, end the line like LF.
      {"and.txt\r\nX", "and.txt", "and", "Precteno and.txt\n\n", "X"},
      {"and.txt\r", "and.txt", "and", "Precteno and.txt\n\n", ""},
      {"and.txt c\r\nX", "and.txt", "and", "Precteno and.txt c\n", "X"},
      // Any other CR is an ordinary character.
      {"a\rb\n", "a\rb", "a\rb", "Precteno a\rb\n\n", ""},
      {"a c\rd\r\n", "a", "a", "Precteno a c\rd\n", ""},
      // A zero byte stops the name and is echoed like a delimiter.
      {std::string("ab\0cd\nX", 7), "ab", "ab", std::string("Precteno ab\0cd\n", 15), "X"},
      // 127 characters fill the buffer; the 128th is taken as the delimiter.
      {dlouhe + "XYZ\nR", dlouhe, dlouhe, "Precteno " + dlouhe + "XYZ\n", "R"},
      {dlouhe + "\nR", dlouhe, dlouhe, "Precteno " + dlouhe + "\n\n", "R"},
  };
  for (const auto& c : cases) {
    char s[DELKA_JMENA];
    char bez[DELKA_JMENA];
    Cteni v = spust(c.vstup, [&](std::FILE* f) {
      cti_string_ze_souboru(f, sizeof(s), s, bez);
    });
    SCOPED_TRACE(viditelne(c.vstup));
    EXPECT_EQ(s, c.jmeno);
    EXPECT_EQ(bez, c.bez_pripony);
    EXPECT_EQ(viditelne(v.konzole), viditelne(c.konzole));
    EXPECT_EQ(v.zbytek, c.zbytek);
  }
}

TEST(CtiIntZeSouboru, ValueEchoAndRest) {
  const std::string chybi = ZPRAVA_CHYBI_HODNOTA;
  struct {
    std::string vstup;
    int hodnota;
    std::string konzole, zbytek;
  } cases[] = {
      {"0\n5", 0, "Precteno 0\n", "5"},
      {"\n\n  -12 passes\nR", -12, "Precteno -12 passes\n", "R"},
      {"+7;x\n", 7, "Precteno 7;x\n", ""},
      {"3.7\n", 3, "Precteno 3.7\n", ""},
      {"12\r\nR", 12, "Precteno 12\n", "R"},
      {"\r\n\r\n12", 12, "Precteno 12\n", ""},
      // Outside the int range the value saturates.
      {"2147483647\n", INT_MAX, "Precteno 2147483647\n", ""},
      {"2147483648\n", INT_MAX, "Precteno 2147483647\n", ""},
      {"99999999999999999999999 x\n", INT_MAX, "Precteno 2147483647 x\n", ""},
      {"-2147483648\n", INT_MIN, "Precteno -2147483648\n", ""},
      {"-2147483649\n", INT_MIN, "Precteno -2147483648\n", ""},
      {"000000000000000000000042\n", 42, "Precteno 42\n", ""},
      // Missing values are 0; what the read left is echoed.
      {"abc\nR", 0, chybi + "Precteno 0abc\n", "R"},
      {"", 0, chybi + "Precteno 0\n", ""},
      {"\n\n", 0, chybi + "Precteno 0\n", ""},
      {"-x\n", 0, chybi + "Precteno 0x\n", ""},
  };
  for (const auto& c : cases) {
    int hodnota = -1;
    Cteni v = spust(c.vstup, [&](std::FILE* f) { hodnota = cti_int_ze_souboru(f); });
    SCOPED_TRACE(viditelne(c.vstup));
    EXPECT_EQ(hodnota, c.hodnota);
    EXPECT_EQ(viditelne(v.konzole), viditelne(c.konzole));
    EXPECT_EQ(v.zbytek, c.zbytek);
  }
}

TEST(CtiDoubleZeSouboru, ValueEchoAndRest) {
  const std::string chybi = ZPRAVA_CHYBI_HODNOTA;
  struct {
    std::string vstup;
    double hodnota;
    std::string konzole, zbytek;
  } cases[] = {
      {"0.5 ; rate\nR", 0.5, "Precteno 0.5 ; rate\n", "R"},
      {"1e-7\n", 1e-7, "Precteno 1e-07\n", ""},
      {"123456789\n", 123456789.0, "Precteno 1.23457e+08\n", ""},
      {"\n\n-2.5\r\nR", -2.5, "Precteno -2.5\n", "R"},
      {"5", 5.0, "Precteno 5\n", ""},
      {"abc\nR", 0.0, chybi + "Precteno 0abc\n", "R"},
      {"", 0.0, chybi + "Precteno 0\n", ""},
  };
  for (const auto& c : cases) {
    double hodnota = -1.0;
    Cteni v = spust(c.vstup, [&](std::FILE* f) { hodnota = cti_double_ze_souboru(f); });
    SCOPED_TRACE(viditelne(c.vstup));
    EXPECT_EQ(hodnota, c.hodnota);
    EXPECT_EQ(viditelne(v.konzole), viditelne(c.konzole));
    EXPECT_EQ(v.zbytek, c.zbytek);
  }
}

// --- The numbers alone ------------------------------------------------------

TEST(CtiRealneCislo, TakesTheLongestStartOfANumberWithOneCharacterOfPushBack) {
  struct {
    std::string vstup;
    bool precteno;
    double hodnota;
    std::string vzato, zbytek;
  } cases[] = {
      {"0.5 ; x", true, 0.5, "0.5", " ; x"},
      {"\n\n  -2.5e-3\r\nR", true, -2.5e-3, "-2.5e-3", "\r\nR"},
      {"5", true, 5.0, "5", ""},
      {"1,5", true, 1.0, "1", ",5"},
      // What could still have become a number is taken, and converted as far
      // as it is one.
      {"1ex", true, 1.0, "1e", "x"},
      {"1e+", true, 1.0, "1e+", ""},
      {"100ergs", true, 100.0, "100e", "rgs"},
      {"1e-+", true, 1.0, "1e-", "+"},
      {"1..2", true, 1.0, "1.", ".2"},
      {"1e5.3", true, 1e5, "1e5", ".3"},
      {"-.5", true, -0.5, "-.5", ""},
      {"00x1", true, 0.0, "00", "x1"},
      {"0x1p3", true, 8.0, "0x1p3", ""},
      {"0X1.8P1;", true, 3.0, "0X1.8P1", ";"},
      {"0x1e+5", true, 30.0, "0x1e", "+5"},
      {"0x.", true, 0.0, "0x.", ""},
      {"0x1pq", true, 1.0, "0x1p", "q"},
      {"infx", true, HUGE_VAL, "inf", "x"},
      {"-Infinity!", true, -HUGE_VAL, "-Infinity", "!"},
      // No number: a sign or "0x" alone, a point, nothing.
      {"", false, 0.0, "", ""},
      {" \n\t", false, 0.0, "", ""},
      {"e5", false, 0.0, "", "e5"},
      {".", false, 0.0, ".", ""},
      {".e1", false, 0.0, ".", "e1"},
      {"-", false, 0.0, "-", ""},
      {"+x", false, 0.0, "+", "x"},
      {"0x", false, 0.0, "0x", ""},
      {"-0xg", false, 0.0, "-0x", "g"},
      // A broken "nan" or "infinity" takes the character that broke it.
      {"nx", false, 0.0, "nx", ""},
      {"n\nq", false, 0.0, "n\n", "q"},
      {"infin;", false, 0.0, "infin;", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(viditelne(c.vstup));
    std::FILE* f = soubor_s(c.vstup);
    double hodnota = -7.0;
    std::string vzato;
    EXPECT_EQ(cti_realne_cislo(f, &hodnota, &vzato), c.precteno);
    EXPECT_EQ(hodnota, c.precteno ? c.hodnota : -7.0);
    EXPECT_EQ(viditelne(vzato), viditelne(c.vzato));
    EXPECT_EQ(viditelne(zbytek_v(f)), viditelne(c.zbytek));
    std::fclose(f);
  }
  // NaN compares with nothing; its text and rest do.
  std::FILE* f = soubor_s("nan(12)");
  double hodnota = 0.0;
  std::string vzato;
  EXPECT_TRUE(cti_realne_cislo(f, &hodnota, &vzato));
  EXPECT_TRUE(std::isnan(hodnota));
  EXPECT_EQ(vzato, "nan");
  EXPECT_EQ(zbytek_v(f), "(12)");
  std::fclose(f);
}

#ifdef __GLIBC__
struct CteniCisla {
  bool precteno;
  double hodnota;     // -7 when nothing was converted
  std::string vzato;  // what the read consumed after the white space
  std::string zbytek; // what it left
};

// The white space that "%lf" skips.
std::size_t mezer_na_zacatku(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::strchr(" \t\n\v\f\r", text[i]) != nullptr && text[i] != '\0') ++i;
  return i;
}

CteniCisla cti_fscanf(const std::string& vstup) {
  std::FILE* f = soubor_s(vstup);
  CteniCisla v{false, -7.0, "", ""};
  v.precteno = std::fscanf(f, "%lf", &v.hodnota) == 1;
  v.zbytek = zbytek_v(f);
  std::fclose(f);
  const std::size_t mezery = mezer_na_zacatku(vstup);
  const std::size_t spotrebovano = vstup.size() - v.zbytek.size();
  if (spotrebovano > mezery) v.vzato = vstup.substr(mezery, spotrebovano - mezery);
  return v;
}

CteniCisla cti_realne(const std::string& vstup) {
  std::FILE* f = soubor_s(vstup);
  CteniCisla v{false, -7.0, "", ""};
  v.precteno = cti_realne_cislo(f, &v.hodnota, &v.vzato);
  v.zbytek = zbytek_v(f);
  std::fclose(f);
  return v;
}

// The same outcome, the same bits (NaN's sign too), the same consumption.
void porovnej_s_fscanf(const std::string& vstup) {
  SCOPED_TRACE(viditelne(vstup));
  const CteniCisla ocekavane = cti_fscanf(vstup);
  const CteniCisla v = cti_realne(vstup);
  EXPECT_EQ(v.precteno, ocekavane.precteno);
  EXPECT_EQ(std::memcmp(&v.hodnota, &ocekavane.hodnota, sizeof(double)), 0)
      << v.hodnota << " " << ocekavane.hodnota;
  EXPECT_EQ(viditelne(v.zbytek), viditelne(ocekavane.zbytek));
  EXPECT_EQ(viditelne(v.vzato), viditelne(ocekavane.vzato));
}

TEST(CtiRealneCislo, ConsumesAndGivesWhatFscanfDoes) {
  const char* const cases[] = {
      "", " ", "\n\n", "+", "-", "+x", "-\n1", ".", "-.", "-.5", ".5e", ".e1", "e5",
      "1", "1e", "1E", "1e+", "1e-", "1ex", "1e+x", "1e+5+", "1e5e", "1ee", "1.e", "1..2",
      "1.5.3", "1e5.3", "1,5", "100ergs", "0", "00x1", "0e", "0x", "0X", "-0x", "0xg",
      "0x.", "0x.p1", "0xp1", "0x1p", "0x1p+", "0x1pq", "0x1p3", "0X1P-2", "0x1.8p1",
      "0x1.2.3", "0xep1", "0x1e", "0x1e+5", "0xffffffffffffffffffffp-3",
      "inf", "INF", "infx", "infi", "infin", "infinit", "infinity", "INFINITYx",
      "-inf", "+Infinity", "i", "in", "iq", "n", "na", "nx", "nan", "NaN", "-nan",
      "nan(12)", "nan(", "nanx", "n\nq", "na\r\nq", "infin\n5",
      "  \t\v\f\r\n 7", "\r\n\r\n12\r\n", "1e999", "-1e-999", "4.9e-324",
      "2.2250738585072011e-308", "123456789012345678901234567890", "0.1\x00",
      "\x00", "5\x001", "9.", "-0", "+.0e+0", "1e0x1",
  };
  for (const char* c : cases) porovnej_s_fscanf(c);
}

TEST(CtiRealneCislo, ConsumesAndGivesWhatFscanfDoesOnRandomText) {
  // Short strings of the characters that the number forms are made of.
  const std::string abeceda = "0123456789+-.eEpPxXnNaAiIfFtTyY() \t\n\r,;q";
  std::mt19937_64 nahoda(2024);
  for (int i = 0; i < 5000; ++i) {
    std::string vstup;
    const std::size_t delka = nahoda() % 10;
    for (std::size_t k = 0; k < delka; ++k) vstup += abeceda[nahoda() % abeceda.size()];
    porovnej_s_fscanf(vstup);
    if (HasFailure()) break;
  }
}
#endif

// --- The record of a whole reading -----------------------------------------

struct Radek {
  std::string text;
  std::size_t delka_hodnoty;
  int za_hodnotou;
  std::string zbytek;
  bool chybi;
};

ZaznamNastaveni precti(const std::string& obsah, int* vysledek, std::string* konzole) {
  std::FILE* f = soubor_s(obsah);
  ZaznamNastaveni z;
  testing::internal::CaptureStdout();
  *vysledek = precti_nastaveni(f, &z);
  *konzole = testing::internal::GetCapturedStdout();
  std::fclose(f);
  return z;
}

const std::string dlouhe_jmeno(127, 'n');

TEST(PrectiNastaveni, RecordsEveryLineAndPrintsNothing) {
  const int K = EOF;
  const Radek chybi_na_konci = {"", 0, K, "", true};
  struct {
    std::string vstup;
    Radek radky[POCET_NASTAVENI];
    const char* jmeno;
    const char* bez_pripony;
    int funkce;
    double rychlost, presnost;
    int max_pruchody;
  } cases[] = {
      {"and.txt ; data\n\n  0 unit\r\n0.5;rate\n1e-3\n100 passes",
       {{"and.txt ; data", 7, ' ', " ; data", false},
        {"0 unit", 1, ' ', " unit", false},
        {"0.5;rate", 3, ';', ";rate", false},
        {"1e-3", 4, '\n', "", false},
        {"100 passes", 3, ' ', " passes", false}},
       "and.txt", "and", 0, 0.5, 1e-3, 100},
      // A failed read's characters stay on the line: the sign of a whole
      // number, all of a broken "nan".
      {"x\n-y\nnx\n.\n\n",
       {{"x", 1, '\n', "", false},
        {"-y", 1, 'y', "y", true},
        {"nx", 2, '\n', "", true},
        {".", 1, '\n', "", true},
        chybi_na_konci},
       "x", "x", 0, 0.0, 0.0, 0},
      // A broken "nan" that takes the newline takes the next line as its
      // rest; the next setting comes from the line after.
      {"a\n1\nn\n0.5\n7\n",
       {{"a", 1, '\n', "", false},
        {"1", 1, '\n', "", false},
        {"n", 1, '0', "0.5", true},
        {"7", 1, '\n', "", false},
        chybi_na_konci},
       "a", "a", 1, 0.0, 7.0, 0},
      // The carriage return of a CR LF is the line end's; one before it is
      // the line's.
      {"a\r\n1\r\nna\r\nna\r\r\n5\r\n",
       {{"a", 1, '\n', "", false},
        {"1", 1, '\n', "", false},
        {"na", 2, '\n', "", true},
        {"na\r", 3, '\n', "", true},
        {"5", 1, '\n', "", false}},
       "a", "a", 1, 0.0, 0.0, 5},
      // Whole numbers saturate; the line keeps every digit.
      {"d\n99999999999 x\n2\n3\n-99999999999\n",
       {{"d", 1, '\n', "", false},
        {"99999999999 x", 11, ' ', " x", false},
        {"2", 1, '\n', "", false},
        {"3", 1, '\n', "", false},
        {"-99999999999", 12, '\n', "", false}},
       "d", "d", INT_MAX, 2.0, 3.0, INT_MIN},
      // The name's stopping character: the 128th, a zero byte, the end of
      // the file.
      {dlouhe_jmeno + "XYZ\n1\n2\n3\n4",
       {{dlouhe_jmeno + "XYZ", 127, 'X', "XYZ", false},
        {"1", 1, '\n', "", false},
        {"2", 1, '\n', "", false},
        {"3", 1, '\n', "", false},
        {"4", 1, K, "", false}},
       dlouhe_jmeno.c_str(), dlouhe_jmeno.c_str(), 1, 2.0, 3.0, 4},
      {std::string("a.b\0c.d\n1\n2\n3\n4\n", 17),
       {{std::string("a.b\0c.d", 7), 3, '\0', std::string("\0c.d", 4), false},
        {"1", 1, '\n', "", false},
        {"2", 1, '\n', "", false},
        {"3", 1, '\n', "", false},
        {"4", 1, '\n', "", false}},
       "a.b", "a", 1, 2.0, 3.0, 4},
      {"and.txt",
       {{"and.txt", 7, K, "", false}, chybi_na_konci, chybi_na_konci, chybi_na_konci,
        chybi_na_konci},
       "and.txt", "and", 0, 0.0, 0.0, 0},
      {"",
       {{"", 0, K, "", false}, chybi_na_konci, chybi_na_konci, chybi_na_konci,
        chybi_na_konci},
       "", "", 0, 0.0, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(viditelne(c.vstup));
    int vysledek = -1;
    std::string konzole;
    const ZaznamNastaveni z = precti(c.vstup, &vysledek, &konzole);
    EXPECT_EQ(vysledek, 0);
    EXPECT_EQ(konzole, "");
    EXPECT_FALSE(z.necitelny);
    EXPECT_EQ(z.prectenych, POCET_NASTAVENI);
    for (int k = 0; k < POCET_NASTAVENI; ++k) {
      SCOPED_TRACE(k);
      const RadekNastaveni& r = z.radky[k];
      const Radek& o = c.radky[k];
      EXPECT_EQ(viditelne(r.text), viditelne(o.text));
      EXPECT_EQ(r.delka_hodnoty, o.delka_hodnoty);
      EXPECT_EQ(r.za_hodnotou, o.za_hodnotou);
      EXPECT_EQ(viditelne(r.zbytek), viditelne(o.zbytek));
      EXPECT_EQ(r.chybi, o.chybi);
    }
    EXPECT_STREQ(z.hodnoty.jmeno, c.jmeno);
    EXPECT_STREQ(z.hodnoty.bez_pripony, c.bez_pripony);
    EXPECT_EQ(z.hodnoty.funkce, c.funkce);
    EXPECT_EQ(z.hodnoty.rychlost, c.rychlost);
    EXPECT_EQ(z.hodnoty.presnost, c.presnost);
    EXPECT_EQ(z.hodnoty.max_pruchody, c.max_pruchody);
  }
}

TEST(VypisNastaveni, EchoesWhatTheReadersOfARunPrint) {
  const char* const cases[] = {
      "and.txt\n0\n0.5\n0\n100\n",
      "and.txt;the data\r\n\r\n  0 threshold unit\r\n\t\r\n0.5 ; rate\r\n0\tp\r\n\r\n20\r\n",
      "my data.txt\nabc\n0,5 rate\n1e\n10 000\nnot read\n",
      "and.txt",
      "",
      " and\n\n\n-x\nn\n0x1p3\ninfin\n",
      "a\rb c\rd\r\n3.7\r1ex\r\nna\r\r\n-1e999\n2147483648",
      "\n\n\n\n\n\n",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(viditelne(c));
    std::FILE* f = soubor_s(c);
    Nastaveni n;
    testing::internal::CaptureStdout();
    cti_string_ze_souboru(f, sizeof(n.jmeno), n.jmeno, n.bez_pripony);
    cti_int_ze_souboru(f);
    cti_double_ze_souboru(f);
    cti_double_ze_souboru(f);
    cti_int_ze_souboru(f);
    const std::string ctenim = testing::internal::GetCapturedStdout();
    const std::string zbytek_ctenim = zbytek_v(f);

    std::rewind(f);
    ZaznamNastaveni z;
    ASSERT_EQ(precti_nastaveni(f, &z), 0);
    const std::string zbytek_zaznamem = zbytek_v(f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(vypis_nastaveni(stdout, z), 0);
    EXPECT_EQ(viditelne(testing::internal::GetCapturedStdout()), viditelne(ctenim));
    EXPECT_EQ(zbytek_zaznamem, zbytek_ctenim);
    std::fclose(f);
  }
}

TEST(VypisNastaveni, StopsWhereTheReadingFailed) {
  const std::string neotevren = vypln(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
  // Before the first setting: the message alone.
  ZaznamNastaveni z;
  z.necitelny = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(vypis_nastaveni(stdout, z), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), neotevren);
  // In the second: the settings read so far, the failing one with what it
  // got, then the message.
  std::strcpy(z.hodnoty.jmeno, "and.txt");
  z.radky[0] = {"and.txt", 7, '\n', "", false};
  z.radky[1] = {"", 0, EOF, "", true};
  z.prectenych = 2;
  testing::internal::CaptureStdout();
  EXPECT_EQ(vypis_nastaveni(stdout, z), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Precteno and.txt\n\n" + std::string(ZPRAVA_CHYBI_HODNOTA) + "Precteno 0\n" + neotevren);
}

#ifndef _WIN32
TEST(PrectiNastaveni, FolderOpenedAsAFileIsNoSetupFile) {
  // Windows cannot open a folder as a file at all.
  std::FILE* f = std::fopen(docasna_slozka().c_str(), "r");
  ASSERT_NE(f, nullptr);
  ZaznamNastaveni z;
  testing::internal::CaptureStdout();
  EXPECT_EQ(precti_nastaveni(f, &z), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::fclose(f);
  EXPECT_TRUE(z.necitelny);
  EXPECT_EQ(z.prectenych, 0);
}
#endif

#ifdef __GLIBC__
// A stream that gives its text, then fails every further read.
ssize_t cti_a_selzi(void* cookie, char* buf, size_t size) {
  std::string* text = static_cast<std::string*>(cookie);
  if (text->empty()) {
    errno = EIO;
    return -1;
  }
  const size_t n = std::min(size, text->size());
  std::memcpy(buf, text->data(), n);
  text->erase(0, n);
  return static_cast<ssize_t>(n);
}

TEST(PrectiNastaveni, ReadErrorKeepsTheSettingsReadBeforeIt) {
  const std::string chybi = ZPRAVA_CHYBI_HODNOTA;
  const std::string neotevren = vypln(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
  struct {
    std::string pred_chybou;  // what the stream gives before its reads fail
    int vysledek;
    int prectenych;
    std::string konzole;      // what the trainer prints of the reading
  } cases[] = {
      {"", 1, 0, neotevren},
      {"and.txt x", 1, 1, "Precteno and.txt x\n" + neotevren},
      {"and.txt\n1", 1, 2, "Precteno and.txt\n\nPrecteno 1\n" + neotevren},
      {"and.txt\n1\n0.5\n", 1, 4,
       "Precteno and.txt\n\nPrecteno 1\nPrecteno 0.5\n" + chybi + "Precteno 0\n" + neotevren},
      {"and.txt\n1\n0.5\n2\n3", 1, 5,
       "Precteno and.txt\n\nPrecteno 1\nPrecteno 0.5\nPrecteno 2\nPrecteno 3\n" + neotevren},
      // The last line's newline ends the reading before the next read.
      {"and.txt\n1\n0.5\n2\n3\n", 0, 5,
       "Precteno and.txt\n\nPrecteno 1\nPrecteno 0.5\nPrecteno 2\nPrecteno 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(viditelne(c.pred_chybou));
    std::string text = c.pred_chybou;
    cookie_io_functions_t funkce = {cti_a_selzi, nullptr, nullptr, nullptr};
    std::FILE* f = fopencookie(&text, "r", funkce);
    ASSERT_NE(f, nullptr);
    ZaznamNastaveni z;
    EXPECT_EQ(precti_nastaveni(f, &z), c.vysledek);
    std::fclose(f);
    EXPECT_EQ(z.necitelny, c.vysledek == 1);
    EXPECT_EQ(z.prectenych, c.prectenych);
    testing::internal::CaptureStdout();
    EXPECT_EQ(vypis_nastaveni(stdout, z), c.vysledek);
    EXPECT_EQ(viditelne(testing::internal::GetCapturedStdout()), viditelne(c.konzole));
  }
}
#endif

}  // namespace

// What the writer gives reads back as the settings it was given, every bit
// of the reals too, and the two starts that neuron-prepare offers are the
// lines the README prints.
TEST(TextNastaveni, ReadsBackAsTheSameSettings) {
  const struct {
    const char* jmeno;
    int funkce;
    double rychlost;
    double presnost;
    int max_pruchody;
    const char* text;  // the text expected, or null
  } cases[] = {
      {"iris_pripraveno.txt", 0, 0.1, 0, 1000, "iris_pripraveno.txt\n0\n0.1\n0\n1000\n"},
      {"d.txt", 1, 0.01, 0.01, 1000, "d.txt\n1\n0.01\n0.01\n1000\n"},
      {"a.b.txt", -7, 0.1 + 0.2, 1e-300, 2147483647, nullptr},
      {"x", 0, 4.9406564584124654e-324, -0.0, 1, nullptr},
      {"y.dat", 2, 1.7976931348623157e308, 123456789.12345679, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jmeno);
    const std::string text = text_nastaveni(c.jmeno, c.funkce, c.rychlost, c.presnost, c.max_pruchody);
    if (c.text != nullptr) {
      EXPECT_EQ(text, c.text);
    }
    const std::string cesta = docasny_soubor("nastaveni_zpet.txt");
    zapis_soubor(cesta, text);
    ZaznamNastaveni z;
    ASSERT_EQ(nacti_nastaveni(cesta.c_str(), &z), Stav::hotovo);
    EXPECT_STREQ(z.hodnoty.jmeno, c.jmeno);
    EXPECT_EQ(z.hodnoty.funkce, c.funkce);
    EXPECT_EQ(std::memcmp(&z.hodnoty.rychlost, &c.rychlost, sizeof(double)), 0) << text;
    EXPECT_EQ(std::memcmp(&z.hodnoty.presnost, &c.presnost, sizeof(double)), 0) << text;
    EXPECT_EQ(z.hodnoty.max_pruchody, c.max_pruchody);
    for (int k = 0; k < POCET_NASTAVENI; ++k) EXPECT_FALSE(z.radky[k].chybi) << k;
  }
}
