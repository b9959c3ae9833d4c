// The check's judgement of the settings: which lines get which warning.
#include "companions/check.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companions/companion_messages.h"
#include "test_files.h"

namespace {

ZaznamNastaveni precti_text(const std::string& text) {
  ZaznamNastaveni z;
  std::FILE* f = proud_s(text);
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return z;
  EXPECT_EQ(precti_nastaveni(f, &z), 0);
  std::fclose(f);
  return z;
}

using Varovani = std::vector<std::string>;

TEST(PosudNastaveni, WarnsWhereTheLineAndTheValueDiffer) {
  const std::string chybi = KONTROLA_CHYBI;
  auto carka = [](const char* zbytek, const char* hodnota) {
    return vypln(KONTROLA_CARKA, zbytek, hodnota);
  };
  struct {
    std::string vstup;
    Varovani varovani[POCET_NASTAVENI];
  } cases[] = {
      {"and.txt\n0\n0.5\n0\n100\n", {}},
      {"and.txt ; data\n1 sigmoid\n0.5, fast\n1e-3\n20 passes\n", {}},
      // A decimal comma, after a real and after a whole number; the rest is
      // shown up to twelve characters.
      {"and.txt\n1,5\n0,5 is the learning rate\n1234567,5\n100\n",
       {{}, {carka(",5", "1")}, {carka(",5 is the le", "0")}, {carka(",5", "1.23457e+06")}, {}}},
      // A whole number ended by a point or an exponent; a real reads both.
      {"and.txt\n3.7\n0.5.3\n1e3\n1e3\n",
       {{}, {vypln(KONTROLA_TECKA, ".7", "3")}, {}, {}, {vypln(KONTROLA_EXPONENT, "e3", "1")}}},
      {"and.txt\n2E+1\n1\n1\n1e-5 passes\n",
       {{}, {vypln(KONTROLA_EXPONENT, "E+1", "2")}, {}, {},
        {vypln(KONTROLA_EXPONENT, "e-5 passes", "1")}}},
      // What is no exponent or decimal: nothing.
      {"and.txt\n1e\n1\n1\n1e+x\n", {}},
      {"and.txt\n1.x\n1\n1\n1,x\n", {}},
      // Blanks before more digits; a tab or a word after them is a comment.
      {"and.txt\n1\n0.5  5\n0\n10 000\n",
       {{}, {}, {vypln(KONTROLA_MEZERA, "  5", "0.5")}, {}, {vypln(KONTROLA_MEZERA, " 000", "10")}}},
      {"and.txt\n1\t2\n0.5 x\n0\n10 ;000\n", {}},
      // Missing values: a word, a sign alone, lines that end the file.
      {"and.txt\nfast\n-\n0\n", {{}, {chybi}, {chybi}, {}, {chybi}}},
      // A name that ends the file leaves every number missing.
      {"and.txt", {{}, {chybi}, {chybi}, {chybi}, {chybi}}},
      // A name cut at a blank, when the word after it holds the full stop
      // the name lacks.
      {"my data.txt\n0\n0.5\n0\n100\n", {{vypln(KONTROLA_JMENO_MEZERA, "my")}, {}, {}, {}, {}}},
      {"my data.txt;x\n0\n0.5\n0\n100\n", {{vypln(KONTROLA_JMENO_MEZERA, "my")}, {}, {}, {}, {}}},
      {"my.txt data.txt\n0\n0.5\n0\n100\n", {}},
      {"my data\n0\n0.5\n0\n100\n", {}},
      {"my  data.txt\n0\n0.5\n0\n100\n", {}},
      {"my;data.txt\n0\n0.5\n0\n100\n", {}},
      {"my\tdata.txt\n0\n0.5\n0\n100\n", {}},
      // A real ended before what looks like more of it: an exponent written
      // with d, a fraction after an exponent. A whole number is not judged
      // so, nor a second point after a plain fraction.
      {"and.txt\n1d3\n1d3 fast\n1E5.5\n1d3\n",
       {{}, {}, {vypln(KONTROLA_POKRACOVANI, "d3 fast", "1")},
        {vypln(KONTROLA_POKRACOVANI, ".5", "100000")}, {}}},
      {"and.txt\n0\n2.5D-2\n1e-2.5\n1\n",
       {{}, {}, {vypln(KONTROLA_POKRACOVANI, "D-2", "2.5")},
        {vypln(KONTROLA_POKRACOVANI, ".5", "0.01")}, {}}},
      {"and.txt\n0\n1d\n1dx\n1\n", {}},
      {"and.txt\n0\n1.5.5\n0x1p3.5\n1\n", {}},
      // A byte order mark before the name, alone and before a blank.
      {"\xEF\xBB\xBF" "and.txt\n0\n0.5\n0\n100\n", {{KONTROLA_BOM_JMENO}, {}, {}, {}, {}}},
      {"\xEF\xBB\xBF" "my data.txt\n0\n0.5\n0\n100\n",
       {{KONTROLA_BOM_JMENO, vypln(KONTROLA_JMENO_MEZERA, "\\xef\\xbb\\xbfmy")}, {}, {}, {}, {}}},
      // A byte of a single-byte code page in a quote is escaped, a
      // character of UTF-8 stands.
      {"caf\xe9 x.txt\n0\n0,5\xa0\n0\n100\n",
       {{vypln(KONTROLA_JMENO_MEZERA, "caf\\xe9")}, {}, {vypln(KONTROLA_CARKA, ",5\\xa0", "0")}, {}, {}}},
      {"caf\xc3\xa9 x.txt\n0\n0,5\xc2\xa0\n0\n100\n",
       {{vypln(KONTROLA_JMENO_MEZERA, "caf\xc3\xa9")}, {}, {vypln(KONTROLA_CARKA, ",5\xc2\xa0", "0")}, {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(viditelne(c.vstup));
    const ZaznamNastaveni z = precti_text(c.vstup);
    for (int k = 0; k < POCET_NASTAVENI; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(posud_nastaveni(z, k), c.varovani[k]);
    }
  }
}

TEST(PosudNastaveni, NamesLongerThanTheTrainerTakes) {
  // Cut when the character after the first 127 does not end a name; the
  // warning names what the trainer takes.
  const std::string n127(DELKA_JMENA - 1, 'n');
  const int delka = static_cast<int>(DELKA_JMENA - 1);
  const std::string cisla = "\n0\n0.5\n0\n100\n";
  const Varovani dlouhe = {vypln(KONTROLA_DLOUHE_JMENO, delka, delka, n127.c_str())};
  const struct {
    std::string vstup;
    Varovani varovani;
  } cases[] = {
      {n127 + "X" + cisla, dlouhe},
      {n127 + "XYZ.txt and more" + cisla, dlouhe},
      {n127 + ".txt", dlouhe},
      {n127 + cisla, {}},
      {n127, {}},
      {n127 + std::string(1, '\0') + cisla, {}},
      {n127 + " x" + cisla, {}},
      {n127 + ";x" + cisla, {}},
      {n127 + "\tx" + cisla, {}},
      {n127 + "\r\n0\n0.5\n0\n100\n", {}},
      {n127.substr(1) + "X" + cisla, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(viditelne(c.vstup.substr(DELKA_JMENA - 2, 8)));
    const ZaznamNastaveni z = precti_text(c.vstup);
    EXPECT_EQ(posud_nastaveni(z, NASTAVENI_JMENO), c.varovani);
  }
}

// Names a person may have given the setup file, against its own name.
TEST(SkoroStejneJmeno, NamesNearlyTheSetupFilesName) {
  const struct {
    const char* jmeno;
    bool blizko;
  } cases[] = {
      {"setup_Kalvorin.txt", false},  // the name itself
      // .txt twice (Windows hides the second), or none.
      {"setup_Kalvorin.txt.txt", true},
      {"setup_Kalvorin", true},
      {"setup_Kalvorin.TXT", true},
      // Another case of the letters, no underscore, a blank or a hyphen for it.
      {"setup_kalvorin.txt", true},
      {"SETUP_KALVORIN.TXT", true},
      {"setupKalvorin.txt", true},
      {"setup Kalvorin.txt", true},
      {"setup-Kalvorin.txt", true},
      {"setup__Kalvorin.txt", true},
      {"set up Kalvorin.txt", true},
      {"set-up-Kalvorin.txt", true},
      // One letter less, more, other, or two swapped, in the name or in .txt.
      {"setup_Kalvorn.txt", true},
      {"setup_Kalvorinn.txt", true},
      {"setup_Kalvorim.txt", true},
      {"setup_Kalvroin.txt", true},
      {"etup_Kalvorin.txt", true},
      {"setup_Kalvorin.tx", true},
      {"setup_Kalvorin.txy", true},
      {"setup_Kalvorin.txt~", true},
      // Two edits, other names, other extensions.
      {"setup_Kalvrn.txt", false},
      {"setup_Kalvorin_old.txt", false},
      {"setup_Kalvorin.csv", false},
      {"setup_Kalvorin.docx", false},
      {"setup.txt", false},
      {"and.txt", false},
      {"", false},
      {"Kalvorin_setup.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jmeno);
    EXPECT_EQ(skoro_stejne_jmeno(c.jmeno, SETUP_SOUBOR), c.blizko);
  }
}

// The files of a folder named nearly the setup file's, in sorted order; no
// folder, and nothing for a folder that cannot be read.
TEST(PodobnaJmena, TheFilesOfTheFolderNamedNearlyTheSetupFile) {
  namespace fs = std::filesystem;
  const fs::path slozka = docasny_soubor("folder");
  fs::remove_all(slozka);
  fs::create_directories(slozka / "setup_kalvorin.txt");
  for (const char* jmeno : {"setup_Kalvorin.txt.txt", "and.txt", "setupKalvorin.txt", "notes"})
    zapis_soubor((slozka / jmeno).string(), "x\n");
  EXPECT_EQ(podobna_jmena(slozka),
            (std::vector<std::string>{"setupKalvorin.txt", "setup_Kalvorin.txt.txt"}));
  EXPECT_TRUE(podobna_jmena(slozka / "missing").empty());
}

}  // namespace
