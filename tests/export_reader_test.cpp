// The export reader: the numbers as spreadsheets write them, and the
// records of the text in each encoding.
#include "companions/files/export_reader.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(PrepisCisla, RewritesTheDigitsAsWritten) {
  struct Pripad {
    const char* text;
    char desetinna;
    const char* vysledek;
    bool carka, tisice, okraje;
  } pripady[] = {
      {"14,23", ',', "14.23", true, false, false},
      {"14.23", '.', "14.23", false, false, false},
      {"1,50", ',', "1.50", true, false, false},  // the trailing zero stays
      {"007", '.', "007", false, false, false},
      {"-0,5", ',', "-0.5", true, false, false},
      {"+3", '.', "+3", false, false, false},
      {",5", ',', ".5", true, false, false},
      {"5,", ',', "5.", true, false, false},
      {"1e-3", '.', "1e-3", false, false, false},
      {"2,5E+02", ',', "2.5E+02", true, false, false},
      {"1 065", ',', "1065", false, true, false},
      {"1\xc2\xa0" "065,5", ',', "1065.5", true, true, false},
      {"1\xe2\x80\xaf" "065", '.', "1065", false, true, false},
      {"1\xa0" "065", ',', "1065", false, true, false},
      {"1'000'000", '.', "1000000", false, true, false},
      {"1.065,5", ',', "1065.5", true, true, false},
      {"1,065.5", '.', "1065.5", false, true, false},
      {"12 345 678,901", ',', "12345678.901", true, true, false},
      {"0,123456789012345678901", ',', "0.123456789012345678901", true, false, false},
      {"  42 ", '.', "42", false, false, true},
      {"\xc2\xa0" "42\t", '.', "42", false, false, true},
      {"0,123", ',', "0.123", true, false, false},
      {"10,123", '.', "10123", false, true, false},
      {"1 000", ',', "1000", false, true, false},
  };
  for (const Pripad& c : pripady) {
    std::string ven = "x";
    PrevodCisla p;
    ASSERT_TRUE(prepis_cislo(c.text, std::strlen(c.text), c.desetinna, &ven, &p)) << c.text;
    EXPECT_EQ(ven, std::string("x") + c.vysledek) << c.text;
    EXPECT_EQ(p.carka, c.carka) << c.text;
    EXPECT_EQ(p.tisice, c.tisice) << c.text;
    EXPECT_EQ(p.okraje, c.okraje) << c.text;
  }
}

TEST(PrepisCisla, RefusesWhatIsNoNumber) {
  struct Pripad {
    const char* text;
    char desetinna;
  } pripady[] = {
      {"", '.'},        {" ", '.'},        {"-", '.'},         {",", ','},
      {"1.5", ','},     {"1,5", '.'},      {"1,2,3", ','},     {"1 06", '.'},
      {"10 65", '.'},   {"1 065 5", '.'},  {"1  065", '.'},    {"1234 567", '.'},
      {"1 065'000", '.'}, {"1,065,5", ','}, {"ano", '.'},      {"1e", '.'},
      {"1e+", '.'},     {"e5", '.'},       {"0x1A", '.'},      {"inf", '.'},
      {"nan", '.'},     {"12 %%", '.'},    {"1.5.", '.'},      {"\"1\"", '.'},
      {"%", '.'},       {"% 5", '.'},      {"5%5", '.'},       {"1e2%", '.'},
      {"12,5 %", '.'},  {"-%", '.'},       {"5 % %", '.'},
      {"1'065,5", '.'}, {"1 0650", ','},   {"--1", '.'},       {"1-", '.'},
      // A group of thousands does not begin with 0.
      {"0,123", '.'},   {"-0.123", ','},   {"00,123", '.'},    {"0 123", ','},
      {"0'123'456", '.'}, {" 0,123 ", '.'}, {"0,123e5", '.'},
  };
  for (const Pripad& c : pripady) {
    std::string ven = "x";
    PrevodCisla p;
    EXPECT_FALSE(prepis_cislo(c.text, std::strlen(c.text), c.desetinna, &ven, &p))
        << c.text << " with " << c.desetinna;
    EXPECT_EQ(ven, "x") << c.text;
  }
}

// A percent cell as its hundredth, its digits as written with the point two
// places to the left, whatever blank stands before the sign.
TEST(PrepisCisla, WritesAPercentAsItsHundredth) {
  struct Pripad {
    const char* text;
    char desetinna;
    const char* vysledek;
  } pripady[] = {
      {"63%", '.', "0.63"},         {"63 %", ',', "0.63"},
      {"12,5 %", ',', "0.125"},     {"12.5\xc2\xa0%", '.', "0.125"},
      {"100%", '.', "1"},           {"150%", '.', "1.5"},
      {"100,0 %", ',', "1.000"},    {"5%", '.', "0.05"},
      {"0%", '.', "0"},             {"-7,25 %", ',', "-0.0725"},
      {"0,5%", ',', "0.005"},       {",5%", ',', "0.005"},
      {"1 234,5\xe2\x80\xaf%", ',', "12.345"}, {"1,234%", '.', "12.34"},
      {"+12345%", '.', "+123.45"},  {" 8 % ", '.', "0.08"},
      {"1000%", ',', "10"},         {"0.10%", '.', "0.0010"},
  };
  for (const Pripad& c : pripady) {
    std::string ven = "x";
    PrevodCisla p;
    ASSERT_TRUE(prepis_cislo(c.text, std::strlen(c.text), c.desetinna, &ven, &p)) << c.text;
    EXPECT_EQ(ven, std::string("x") + c.vysledek) << c.text;
    EXPECT_TRUE(p.procento) << c.text;
    EXPECT_LE(ven.size() - 1, std::strlen(c.text) + PRESAH_PROCENTA) << c.text;
  }
  std::string ven;
  PrevodCisla p;
  ASSERT_TRUE(prepis_cislo("63", 2, '.', &ven, &p));
  EXPECT_FALSE(p.procento);
}

// Which of the two marks stands as the decimal mark and which parts the
// thousands, as the judgement of a whole file weighs them.
TEST(PrepisCisla, TellsWhatEachMarkIs) {
  struct Pripad {
    const char* text;
    char desetinna;
    bool s_desetinnou, tisice_znackou;
  } pripady[] = {
      {"1,5", ',', true, false},      {"1.5", '.', true, false},
      {"1,065", '.', false, true},    {"1.065", ',', false, true},
      {"1,065.5", '.', true, true},   {"1.234.567", ',', false, true},
      {"1 065,5", ',', true, false},  {"1 065", '.', false, false},
      {"7", '.', false, false},       {" 1,065 ", ',', true, false},
      {"1'065.5e3", '.', true, false},
  };
  for (const Pripad& c : pripady) {
    std::string ven;
    PrevodCisla p;
    ASSERT_TRUE(prepis_cislo(c.text, std::strlen(c.text), c.desetinna, &ven, &p)) << c.text;
    EXPECT_EQ(p.s_desetinnou, c.s_desetinnou) << c.text << " with " << c.desetinna;
    EXPECT_EQ(p.tisice_znackou, c.tisice_znackou) << c.text << " with " << c.desetinna;
  }
}

// The records of a text in memory, each field with its quote mark.
std::vector<std::vector<std::string>> zaznamy(const std::string& bajty, char oddelovac,
                                              std::vector<long long>* radky = nullptr,
                                              CteniZaznamu* konec = nullptr) {
  ZdrojTextu zdroj;
  EXPECT_TRUE(otevri_zdroj(&zdroj, nullptr, reinterpret_cast<const unsigned char*>(bajty.data()),
                           bajty.size()));
  std::vector<std::vector<std::string>> v;
  long long radek = 1;
  Zaznam z;
  CteniZaznamu c;
  while ((c = cti_zaznam(&zdroj, oddelovac, &radek, &z)) == CteniZaznamu::zaznam) {
    std::vector<std::string> pole_zaznamu;
    for (std::size_t j = 0; j < pocet_poli(z); ++j) {
      std::size_t n = 0;
      const char* t = pole(z, j, &n);
      pole_zaznamu.push_back((z.pole[j].v_uvozovkach ? "Q:" : "") + std::string(t, n));
    }
    v.push_back(pole_zaznamu);
    if (radky != nullptr) radky->push_back(z.radek);
  }
  if (konec != nullptr) *konec = c;
  return v;
}

using Zaznamy = std::vector<std::vector<std::string>>;

TEST(CteniZaznamu, SplitsFieldsQuotesAndLineEnds) {
  struct Pripad {
    const char* nazev;
    std::string text;
    char oddelovac;
    Zaznamy ocekavane;
  } pripady[] = {
      {"LF", "a;b\n1;2\n", ';', {{"a", "b"}, {"1", "2"}}},
      {"CR LF", "a;b\r\n1;2\r\n", ';', {{"a", "b"}, {"1", "2"}}},
      {"CR", "a;b\r1;2\r", ';', {{"a", "b"}, {"1", "2"}}},
      {"no last line end", "a,b\n1,2", ',', {{"a", "b"}, {"1", "2"}}},
      {"empty lines passed over", "\n\na\tb\n\r\n1\t2\n\n", '\t', {{"a", "b"}, {"1", "2"}}},
      {"empty fields", ";;\n", ';', {{"", "", ""}}},
      {"quoted", "\"1,5\";\"x\"\n", ';', {{"Q:1,5", "Q:x"}}},
      {"doubled quote", "\"a \"\"b\"\"\",c\n", ',', {{"Q:a \"b\"", "c"}}},
      {"separator and line end inside quotes", "\"a;b\nc\";d\n", ';', {{"Q:a;b\nc", "d"}}},
      {"quote inside an unquoted field", "a\"b;c\n", ';', {{"a\"b", "c"}}},
      {"text after the closing quote", "\"a\"b;c\n", ';', {{"Q:ab", "c"}}},
      {"empty quoted field", "\"\";x\n", ';', {{"Q:", "x"}}},
      {"the other separators are text", "1,5;2\t3\n", ';', {{"1,5", "2\t3"}}},
      {"UTF-8 BOM", "\xef\xbb\xbf" "a;b\n", ';', {{"a", "b"}}},
      {"UTF-16 LE", std::string("\xff\xfe" "a\0\t\0\xe9\0\r\0\n\0" "1\0", 14), '\t',
       {{"a", "\xc3\xa9"}, {"1"}}},
      {"UTF-16 BE", std::string("\xfe\xff\0a\0;\x20\x2f\0\n", 10), ';', {{"a", "\xe2\x80\xaf"}}},
      {"UTF-16 pair", std::string("\xff\xfe\x3d\xd8\x00\xde", 6), ';', {{"\xf0\x9f\x98\x80"}}},
      {"UTF-16 half of a pair, odd byte", std::string("\xff\xfe\x3d\xd8" "a\0" "b", 7), ';',
       {{"\xef\xbf\xbd" "a\xef\xbf\xbd"}}},
  };
  for (const Pripad& c : pripady) {
    EXPECT_EQ(zaznamy(c.text, c.oddelovac), c.ocekavane) << c.nazev;
  }
}

TEST(CteniZaznamu, CountsTheLinesOfTheFile) {
  std::vector<long long> radky;
  zaznamy("a;b\r\n\r\n\"x\r\ny\";1\r\n2;3\r4;5\n", ';', &radky);
  EXPECT_EQ(radky, (std::vector<long long>{1, 3, 5, 6}));
}

TEST(CteniZaznamu, TellsOfQuotesThatDoNotClose) {
  CteniZaznamu c;
  std::vector<long long> radky;
  zaznamy("a;b\n1;\"2\n3\n", ';', &radky, &c);
  EXPECT_EQ(c, CteniZaznamu::uvozovky);
}

// Records longer than a block, and a UTF-16 unit cut by the end of one.
TEST(CteniZaznamu, ReadsAcrossBlocks) {
  std::string dlouhe(BLOK_PRIPRAVY + 7, 'x');
  EXPECT_EQ(zaznamy("a;" + dlouhe + "\n1;2", ';'), (Zaznamy{{"a", dlouhe}, {"1", "2"}}));
  std::string utf16("\xff\xfe", 2);
  std::string ocekavane;
  for (std::size_t k = 0; k < BLOK_PRIPRAVY; ++k) {
    utf16 += std::string("\xe9\0", 2);
    ocekavane += "\xc3\xa9";
  }
  EXPECT_EQ(zaznamy(utf16, ';'), (Zaznamy{{ocekavane}}));
}

// The records as the reader's rules read them, byte by byte: a field is
// quoted when it begins with a quote, up to the quote that a quote does not
// follow (a doubled quote one of its own), with the bytes after it up to
// the separator; a line end is LF, CR LF or CR; empty lines are passed
// over.
Zaznamy podle_pravidel(const std::string& t, char o) {
  Zaznamy v;
  std::size_t i = 0;
  while (i < t.size()) {
    if (t[i] == '\n' || t[i] == '\r') {
      i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    std::vector<std::string> zaznam;
    for (;;) {
      std::string pole_zaznamu;
      if (i < t.size() && t[i] == '"') {
        pole_zaznamu = "Q:";
        for (++i; i < t.size(); ++i) {
          if (t[i] != '"') {
            pole_zaznamu += t[i];
          } else if (i + 1 < t.size() && t[i + 1] == '"') {
            pole_zaznamu += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        }
      }
      while (i < t.size() && t[i] != o && t[i] != '\n' && t[i] != '\r') pole_zaznamu += t[i++];
      zaznam.push_back(pole_zaznamu);
      if (i < t.size() && t[i] == o) {
        ++i;
        continue;
      }
      if (i < t.size()) i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
      break;
    }
    v.push_back(zaznam);
  }
  return v;
}

// Random records of quoted and plain fields, quotes doubled or not, line
// ends inside quotes and text after them: the reader, which takes most
// records where they lie and the rest byte by byte, reads each as the
// rules do.
TEST(CteniZaznamu, ReadsRandomRecordsAsTheRulesDo) {
  std::mt19937 nahoda(20270103);
  const char* kusy[] = {"1", "2,5", "x", " ", "\"", "\"\"", ";", ",", "\n", "\r\n", "\r", "abc"};
  for (int pokus = 0; pokus < 20000; ++pokus) {
    std::string t;
    const int zaznamu = 1 + static_cast<int>(nahoda() % 4);
    for (int r = 0; r < zaznamu; ++r) {
      const int poli = 1 + static_cast<int>(nahoda() % 4);
      for (int j = 0; j < poli; ++j) {
        if (j > 0) t += ';';
        const bool uvozovky = nahoda() % 2 == 0;
        if (uvozovky) t += '"';
        const int delka = static_cast<int>(nahoda() % 4);
        for (int k = 0; k < delka; ++k) {
          // Inside quotes anything; outside them no separator or line end
          // but rarely, so that most records stay whole.
          const std::size_t n = uvozovky || nahoda() % 8 == 0 ? sizeof kusy / sizeof kusy[0] : 4;
          t += kusy[nahoda() % n];
        }
        if (uvozovky && nahoda() % 8 != 0) t += '"';
        if (uvozovky && nahoda() % 8 == 0) t += "z";
      }
      t += nahoda() % 4 == 0 ? "\r\n" : "\n";
    }
    CteniZaznamu konec;
    const Zaznamy precteno = zaznamy(t, ';', nullptr, &konec);
    if (konec == CteniZaznamu::uvozovky) continue;  // a quote left open: the rules read on
    ASSERT_EQ(precteno, podle_pravidel(t, ';')) << t;
  }
}

}  // namespace
