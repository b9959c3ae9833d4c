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
    const char* text;
    VadaPripravy vada;
    long long radek, sloupec;
    const char* text_vady;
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
  };
  for (const Pripad& c : pripady) {
    const Priprava p = rozeber(c.text);
    EXPECT_EQ(p.vada, c.vada) << c.text;
    EXPECT_EQ(p.radek, c.radek) << c.text;
    EXPECT_EQ(p.sloupec, c.sloupec) << c.text;
    EXPECT_EQ(p.text, c.text_vady) << c.text;
  }
}

TEST(RozborPripravy, ChoosesColumnsAndClasses) {
  ZadaniPripravy z;
  z.cil = "trida";
  z.vstupy = "3-4,1";
  Priprava p = rozeber("a;trida;c;d\n1;ne;2;3\n4;ano;5;6\n", z);
  ASSERT_EQ(p.vada, VadaPripravy::zadna);
  EXPECT_EQ(p.cil, 1u);
  EXPECT_EQ(p.vstupy, (std::vector<std::size_t>{2, 3, 0}));
  EXPECT_TRUE(p.cil_tridy);
  EXPECT_EQ(p.trida0, "ne");
  EXPECT_EQ(p.trida1, "ano");

  z.tridy = "ano,ne";
  p = rozeber("a;trida;c;d\n1;ne;2;3\n4;ano;5;6\n", z);
  EXPECT_EQ(p.trida0, "ano");
  EXPECT_EQ(p.trid0, 1);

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
    ZadaniPripravy zc;
    zc.cil = c.cil;
    zc.vstupy = c.vstupy;
    EXPECT_EQ(rozeber("a;b;c\n1;2;3\n", zc).vada, c.vada)
        << (c.cil ? c.cil : "") << " " << (c.vstupy ? c.vstupy : "");
  }
}

TEST(JmenaSloupcu, NamedBesideThePreparedFileAndReadBack) {
  EXPECT_EQ(jmeno_souboru_sloupcu("data/vino_pripraveno.txt"), "data/vino_sloupce.txt");
  EXPECT_EQ(jmeno_souboru_sloupcu("vino.csv"), "vino_sloupce.txt");
#ifdef NEURON_TEST_DIR
  const std::string jmeno = std::string(NEURON_TEST_DIR) + "prepare_sloupce.txt";
#else
  const std::string jmeno = "prepare_sloupce.txt";
#endif
  const std::vector<std::string> jmena = {"alcohol \"%\"", "p\xc5\x99" "i", "sloupec 3"};
  std::vector<std::string> v = {"stale"};
  ASSERT_EQ(zapis_cely(jmeno.c_str(), Podoba::text, zapis_jmena_sloupcu,
                       const_cast<std::vector<std::string>*>(&jmena)),
            Stav::hotovo);
  EXPECT_EQ(nacti_jmena_sloupcu(jmeno.c_str(), &v), Stav::hotovo);
  EXPECT_EQ(v, jmena);
  std::remove(jmeno.c_str());
  EXPECT_EQ(nacti_jmena_sloupcu(jmeno.c_str(), &v), Stav::neotevren);
  EXPECT_TRUE(v.empty());
}

}  // namespace
