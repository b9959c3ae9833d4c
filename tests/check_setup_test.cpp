// The check's judgement of the settings: which lines get which warning.
#include "check.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messages.h"
#include "test_files.h"

namespace {

ZaznamNastaveni precti_text(const std::string& text) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  ZaznamNastaveni z;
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
      // A byte order mark before the name, alone and before a blank.
      {"\xEF\xBB\xBF" "and.txt\n0\n0.5\n0\n100\n", {{KONTROLA_BOM_JMENO}, {}, {}, {}, {}}},
      {"\xEF\xBB\xBF" "my data.txt\n0\n0.5\n0\n100\n",
       {{KONTROLA_BOM_JMENO, vypln(KONTROLA_JMENO_MEZERA, "\xEF\xBB\xBF" "my")}, {}, {}, {}, {}}},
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

}  // namespace
