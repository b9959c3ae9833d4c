// neuron-prepare's judgement: what the first pass decides of a whole
// export, and the side file of the columns' names.
#include "companions/prepare.h"
#include "companions/files/whole_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs the first pass over a text in memory; the default zadani leaves the separator, the target
// and the inputs to be found. The source is gone on return, and so is a string made from a literal
// once the call ends, so Priprava must hold copies of the texts it reports.
Priprava rozeber(const std::string& text, ZadaniPripravy zadani = ZadaniPripravy()) {
  ZdrojTextu zdroj;
  otevri_zdroj(&zdroj, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  Priprava p;
  rozeber_pripravu(&zdroj, zadani, &p);
  return p;
}

TEST(RozborPripravy, FindsTheSeparatorHeaderAndDecimalMark) {
  struct Pripad {
    const char* text;
    char oddelovac, desetinna;
    bool hlavicka;
  } pripady[] = {
      {"a;b;c\n1,5;2;1\n", ';', ',', true},
      {"a,b,c\n1.5,2,1\n", ',', '.', true},
      {"a\tb\tc\n1,5\t2\t1\n", '\t', ',', true},
      // A semicolon file whose numbers each hold one comma parts alike by
      // comma too; the semicolon comes first.
      {"1,5;2,5\n3,5;4,5\n", ';', ',', false},
      {"\"a\",\"b\"\n\"1,5\",\"2,5\"\n", ',', ',', true},
      {"x1;y2\n1;2\n", ';', '.', true},
      // 0,123 is no 123: a decimal comma, which 1,065 then follows.
      {"a;b\n0,123;1\n1,065;0\n", ';', ',', true},
      // A comma that parts thousands elsewhere reads 1,065 as 1065.
      {"a,b\n\"1,065\",1\n\"1,065.5\",0\n", ',', '.', true},
      {"a;b\n1,065;1\n1,5;0\n", ';', ',', true},
      // A number near the ends of the doubles' range, in range.
      {"a;b\n1e-300;1\n1.7976931348623157e308;0\n", ';', '.', true},
  };
  for (const Pripad& c : pripady) {
    const Priprava p = rozeber(c.text);
    ASSERT_EQ(p.vada, VadaPripravy::zadna) << c.text;
    EXPECT_EQ(p.oddelovac, c.oddelovac) << c.text;
    EXPECT_EQ(p.desetinna, c.desetinna) << c.text;
    EXPECT_EQ(p.hlavicka, c.hlavicka) << c.text;
  }
}

TEST(RozborPripravy, RefusesWithTheRecordOfTheFault) {
  struct Pripad {
    std::string text;
    VadaPripravy vada;
    long long radek, sloupec;
    std::string text_vady;
  } pripady[] = {
      {"", VadaPripravy::bez_dat, 0, 0, ""},
      {"a;b\n", VadaPripravy::bez_dat, 0, 0, ""},
      {"jen jeden sloupec\n1\n", VadaPripravy::bez_oddelovace, 0, 0, ""},
      {"a;b\n1;2\n1;2;3\n", VadaPripravy::jiny_pocet_poli, 3, 0, ""},
      {"a;b\n1;2\n\n ;3\n", VadaPripravy::prazdna_bunka, 4, 1, ""},
      {"a;b\n1;2\nx1;3\n", VadaPripravy::neni_cislo, 3, 1, "x1"},
      {"a;b\n1;\"2\n", VadaPripravy::neuzavrene_uvozovky, 2, 0, ""},
      {"a;b;c\n1,5;2;1\n1.5;2;0\n", VadaPripravy::smisene_desetinne, 2, 1, "1,5"},
      {"a;b\n1,065;1\n", VadaPripravy::nejasna_desetinna, 2, 1, "1,065"},
      {"a;b\n1;x\n2;y\n3;z\n", VadaPripravy::mnoho_trid, 0, 0, ""},
      // What the trainer refuses, read with the mark decided.
      {"a;b\n1;2\n-1e999;3\n", VadaPripravy::mimo_rozsah, 3, 1, "-1e999"},
      {"a;b\n1;1e-400\n", VadaPripravy::mimo_rozsah, 2, 2, "1e-400"},
      {"a;b\n0,5;1\n" + std::string(310, '9') + ";0\n", VadaPripravy::mimo_rozsah, 3, 1,
       std::string(310, '9')},
      {"a;b\n179,770e303;1\n1,234.5;0\n", VadaPripravy::mimo_rozsah, 2, 1, "179,770e303"},
      // A comma before a group that begins with 0 is a decimal comma.
      {"a;b\n0,123;1\n1.5;0\n", VadaPripravy::smisene_desetinne, 2, 1, "0,123"},
      // The mark of 1,065 shown only by the other mark.
      {"a;b\n1,065;1\n1.5;0\n", VadaPripravy::nedolozena_desetinna, 2, 1, "1,065"},
      {"a;b\n1.065;1\n1,5;0\n", VadaPripravy::nedolozena_desetinna, 2, 1, "1.065"},
      // Targets of numbers and words, the word first or later.
      {"a;b\n1;0\n2;x\n", VadaPripravy::cisla_a_slova, 3, 2, "x"},
      {"a;b\n1;x\n2;0\n3;y\n", VadaPripravy::cisla_a_slova, 2, 2, "x"},
      // A zero byte: in a word target, in an input, in the header.
      {std::string("a;b\n1;x\n2;y\0\n", 14), VadaPripravy::nula_v_bunce, 3, 2,
       std::string("y\0", 2)},
      {std::string("a;b\n1\0;0\n", 10), VadaPripravy::nula_v_bunce, 2, 1, std::string("1\0", 2)},
      {std::string("a\0;b\n1;0\n", 10), VadaPripravy::nula_v_bunce, 1, 1, std::string("a\0", 2)},
  };
  for (const Pripad& c : pripady) {
    const Priprava p = rozeber(c.text);
    EXPECT_EQ(p.vada, c.vada) << c.text;
    EXPECT_EQ(p.radek, c.radek) << c.text;
    EXPECT_EQ(p.sloupec, c.sloupec) << c.text;
    EXPECT_EQ(p.text, c.text_vady) << c.text;
  }
}

// A separator given that leaves every record one field, where another
// parts them: refused with the one that fits; a file of one column stays
// one.
TEST(RozborPripravy, RefusesASeparatorThatPartsNothing) {
  ZadaniPripravy z;
  z.oddelovac = ',';
  Priprava p = rozeber("\n\na\tb\n1\t2\n", z);
  EXPECT_EQ(p.vada, VadaPripravy::spatny_oddelovac);
  EXPECT_EQ(p.radek, 3);
  EXPECT_EQ(p.jiny_oddelovac, '\t');
  p = rozeber("a\n1\n2\n", z);
  ASSERT_EQ(p.vada, VadaPripravy::zadna);
  EXPECT_EQ(p.radku, 2);
  EXPECT_TRUE(p.vstupy.empty());
}

// With the classes given, a zero byte in a target is no other class.
TEST(RozborPripravy, ClassesGivenAndAZeroByte) {
  ZadaniPripravy z;
  z.trida = "x";
  EXPECT_EQ(rozeber(std::string("a;b\n1;x\n2;y\0\n", 14), z).vada, VadaPripravy::nula_v_bunce);
  z.trida = nullptr;
  z.tridy = "x,y";
  EXPECT_EQ(rozeber(std::string("a;b\n1;x\n2;y\0\n", 14), z).vada, VadaPripravy::nula_v_bunce);
  EXPECT_EQ(rozeber("a;b\n1;x\n2;0\n", z).vada, VadaPripravy::neznama_trida);
  z.tridy = "0,x";
  EXPECT_EQ(rozeber("a;b\n1;x\n2;0\n", z).vada, VadaPripravy::zadna);
}

// With the mark given: a group of thousands after 0, and a cell of the
// other mark.
TEST(RozborPripravy, TheMarkGiven) {
  ZadaniPripravy z;
  z.desetinna = '.';
  EXPECT_EQ(rozeber("a;b\n0,123;1\n", z).vada, VadaPripravy::nula_v_tisicich);
  EXPECT_EQ(rozeber("a;b\n1,5;1\n", z).vada, VadaPripravy::jina_desetinna);
  EXPECT_EQ(rozeber("a;b\n1,065;1\n1.5;0\n", z).vada, VadaPripravy::zadna);
  z.desetinna = ',';
  EXPECT_EQ(rozeber("a;b\n0.123;1\n", z).vada, VadaPripravy::nula_v_tisicich);
  EXPECT_EQ(rozeber("a;b\n179,770e303;1\n", z).vada, VadaPripravy::zadna);
}

TEST(CitaceBunky, BoundedAndVisible) {
  const std::string dlouhe(61, 'x');
  std::string e_s_carkou;
  for (int k = 0; k < 61; ++k) e_s_carkou += "\xc3\xa9";
  struct Pripad {
    std::string bunka, citace;
  } pripady[] = {
      {"1,5", "\"1,5\""},
      {std::string("1\0" "2", 3), "\"1\\x002\""},
      {"\xef\xbb\xbf" "a\x01", "\"\\xef\\xbb\\xbfa\\x01\""},
      {dlouhe.substr(1), "\"" + dlouhe.substr(1) + "\""},
      {dlouhe, "\"" + dlouhe.substr(1) + "...\" (61 bajtu)"},
      {e_s_carkou, "\"" + e_s_carkou.substr(2) + "...\" (122 bajtu)"},
      // A byte that is no UTF-8 counts as a character; a sequence is not cut.
      {std::string(59, 'x') + "\xa0\xc3\xa9", "\"" + std::string(59, 'x') + "\\xa0...\" (62 bajtu)"},
  };
  for (const Pripad& c : pripady) EXPECT_EQ(citace_bunky(c.bunka), c.citace) << c.citace;
  EXPECT_EQ(viditelne_jmeno(dlouhe), dlouhe.substr(1) + "... (61 bajtu)");
}

TEST(RozborPripravy, ChoosesColumnsAndClasses) {
  ZadaniPripravy z;
  z.cil = "trida";
  // Columns are numbered from 1 here but kept from 0, in the order asked for: "3-4,1" becomes 2,
  // 3, 0.
  z.vstupy = "3-4,1";
  Priprava p = rozeber("a;trida;c;d\n1;ne;2;3\n4;ano;5;6\n", z);
  ASSERT_EQ(p.vada, VadaPripravy::zadna);
  EXPECT_EQ(p.cil, 1u);
  EXPECT_EQ(p.vstupy, (std::vector<std::size_t>{2, 3, 0}));
  EXPECT_TRUE(p.cil_tridy);
  EXPECT_EQ(p.trida0, "ne");
  EXPECT_EQ(p.trida1, "ano");

  // The first name listed becomes class 0, which turns round the pair found above.
  z.tridy = "ano,ne";
  p = rozeber("a;trida;c;d\n1;ne;2;3\n4;ano;5;6\n", z);
  EXPECT_EQ(p.trida0, "ano");
  EXPECT_EQ(p.trid0, 1);

  // Without cil the target is the last column, so inputs "1,3" of three columns run into it. A
  // range that goes down and an empty item after a comma are refused like a number out of range.
  struct Pripad {
    const char* cil;
    const char* vstupy;
    VadaPripravy vada;
  } chybne[] = {
      {"5", nullptr, VadaPripravy::neznamy_sloupec},
      {"0", nullptr, VadaPripravy::neznamy_sloupec},
      {"x", nullptr, VadaPripravy::neznamy_sloupec},
      {nullptr, "1,3", VadaPripravy::cil_mezi_vstupy},
      {nullptr, "1,1", VadaPripravy::sloupec_dvakrat},
      {nullptr, "2-1", VadaPripravy::neznamy_sloupec},
      {nullptr, "1,", VadaPripravy::neznamy_sloupec},
  };
  for (const Pripad& c : chybne) {
    // Made anew for each row, so that the classes and columns chosen above do not carry over.
    ZadaniPripravy zc;
    zc.cil = c.cil;
    zc.vstupy = c.vstupy;
    EXPECT_EQ(rozeber("a;b;c\n1;2;3\n", zc).vada, c.vada)
        << (c.cil ? c.cil : "") << " " << (c.vstupy ? c.vstupy : "");
  }
}

TEST(JmenaSloupcu, NamedBesideThePreparedFileAndReadBack) {
  // The ending "_pripraveno" is replaced and the folder kept; a name without that ending loses
  // only its extension.
  EXPECT_EQ(jmeno_souboru_sloupcu("data/vino_pripraveno.txt"), "data/vino_sloupce.txt");
  EXPECT_EQ(jmeno_souboru_sloupcu("vino.csv"), "vino_sloupce.txt");
#ifdef NEURON_TEST_DIR
  // The folder is joined with no separator, so NEURON_TEST_DIR has to end with one.
  const std::string jmeno = std::string(NEURON_TEST_DIR) + "prepare_sloupce.txt";
#else
  const std::string jmeno = "prepare_sloupce.txt";
#endif
  // Quotes, a percent sign, a letter beyond ASCII and a space must all come back unchanged.
  const std::vector<std::string> jmena = {"alcohol \"%\"", "p\xc5\x99" "i", "sloupec 3"};
  // Old contents must be replaced by a good read, not added to.
  std::vector<std::string> v = {"stale"};
  // jmena is a const object, so the writer may only read through this pointer.
  ASSERT_EQ(zapis_cely(jmeno.c_str(), Podoba::text, zapis_jmena_sloupcu,
                       const_cast<std::vector<std::string>*>(&jmena)),
            Stav::hotovo);
  EXPECT_EQ(nacti_jmena_sloupcu(jmeno.c_str(), &v), Stav::hotovo);
  EXPECT_EQ(v, jmena);
  std::remove(jmeno.c_str());
  // With the file removed, a failed read must also empty v, so that no names of an earlier file
  // are taken for this one.
  EXPECT_EQ(nacti_jmena_sloupcu(jmeno.c_str(), &v), Stav::neotevren);
  EXPECT_TRUE(v.empty());
}

}  // namespace
