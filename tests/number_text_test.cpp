// The fast number conversions against strtod and printf("%.15g"): on a
// corpus of hard cases and on many random tokens and values.
#include "trainer/number_text.h"
#include "trainer/number_reading.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "number_samples.h"
#include "test_files.h"

#ifndef NEURON_CORPUS_DIR
#error "NEURON_CORPUS_DIR must name the folder of the number corpus"
#endif

namespace {

std::uint64_t bity(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof(b));
  return b;
}

double z_bitu(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof(v));
  return v;
}

// Checks the reading of token against strtod as the loader reads it: on a
// line where the token is followed by a delimiter or ends the line, with
// the bytes to spare that the line reader leaves (zeros, or digits that lie
// past the line's end and must not be read as part of it). Wherever the
// chain converts the token, and wherever the exact reader alone stops at
// its end, strtod must read all of it without a range error, to the same
// bits. Returns whether the chain converted the token.
bool porovnej_cteni(const std::string& token) {
  errno = 0;
  char* konec = nullptr;
  const double podle_strtod = std::strtod(token.c_str(), &konec);
  const int errno_strtod = errno;
  const bool strtod_cele = errno == 0 && konec != token.c_str() && *konec == '\0';
  // The loader hands over tokens only, never delimiters.
  if (token.empty() || token.find_first_of(ODDELOVACE) != std::string::npos) return false;

  bool prevedeno = true;
  for (const char* za : {"", " ", ";", "\t"}) {
    for (const char* zbytek : {"", "7 8"}) {
      std::string s = token + za + zbytek + std::string(PRESAH_CTENI, '\0');
      const char* const konec_tokenu = s.data() + token.size();
      const char* const konec_radku = konec_tokenu + std::strlen(za);
      double v = -12345.0;
      const char* b = nullptr;
      const Prevod prevod = preved_token(s.data(), konec_radku, &v, &b, nullptr);
      EXPECT_EQ(b, konec_tokenu) << viditelne(token);
      if (prevod == Prevod::prevedeno) {
        EXPECT_TRUE(strtod_cele) << "accepted what strtod rejects: " << viditelne(token);
        EXPECT_EQ(bity(v), bity(podle_strtod)) << viditelne(token);
      } else {
        EXPECT_EQ(prevod, Prevod::pro_strtod) << viditelne(token);
        prevedeno = false;
      }

      // Asked to judge, the chain says what strtod says of the whole token.
      Posudek posudek = {};
      double hodnota = -12345.0;
      const Prevod soud = preved_token(s.data(), konec_radku, &hodnota, &b, &posudek);
      const Prevod podle = strtod_cele ? Prevod::prevedeno
                           : (errno_strtod != 0 || konec == token.c_str()) ? Prevod::neplatne
                                                                           : Prevod::se_zbytkem;
      EXPECT_EQ(soud, podle) << viditelne(token);
      if (soud != Prevod::neplatne) {
        EXPECT_EQ(bity(hodnota), bity(podle_strtod)) << viditelne(token);
      }
      if (soud == Prevod::se_zbytkem) {
        EXPECT_STREQ(posudek.zbytek, konec) << viditelne(token);
      }
      if (soud == Prevod::neplatne) {
        EXPECT_EQ(posudek.chyba, errno_strtod) << viditelne(token);
      }
      uvolni_posudek(&posudek);

      double presne = -12345.0;
      const char* kde = precti_presne(s.data(), konec_radku, &presne);
      EXPECT_TRUE(kde == nullptr || kde <= konec_tokenu) << "read past the token: " << viditelne(token);
      if (kde == konec_tokenu) {
        EXPECT_TRUE(strtod_cele) << viditelne(token);
        EXPECT_EQ(bity(presne), bity(podle_strtod)) << viditelne(token);
      } else if (kde == nullptr) {
        EXPECT_EQ(presne, -12345.0) << viditelne(token);
      }
    }
  }
  return prevedeno;
}

TEST(PrevedToken, AgreesWithStrtodOnTheCorpus) {
  const char* soubory[] = {"freetype-2-7.txt", "google-wuffs.txt", "lemire-fast-float.txt",
                           "more-test-cases.txt", "tencent-rapidjson.txt"};
  int radku = 0;
  int prijatych = 0;
  for (const char* jmeno : soubory) {
    std::ifstream f(std::string(NEURON_CORPUS_DIR) + "/" + jmeno);
    ASSERT_TRUE(f) << jmeno;
    std::string radek;
    while (std::getline(f, radek)) {
      if (radek.size() < 32) continue;
      radku += 1;
      const std::string token = radek.substr(31);
      prijatych += porovnej_cteni(token);
      // The corpus's own rounding, wherever strtod accepts the token.
      errno = 0;
      const double v = std::strtod(token.c_str(), nullptr);
      if (errno == 0) {
        EXPECT_EQ(bity(v), std::strtoull(radek.substr(14, 16).c_str(), nullptr, 16)) << token;
      }
    }
  }
  EXPECT_GT(radku, 20000);
  EXPECT_GT(prijatych, radku / 2);  // the fast path is used, not bypassed
}

TEST(PrevedToken, AgreesWithStrtodOnRandomTokens) {
  std::mt19937_64 nahoda(42);
  const char* formaty[] = {"%.17g", "%.15g", "%.16g", "%.6f", "%.3e", "%.0f", "%.20e", "%a"};
  auto napis = [](char* text, std::size_t n, int k, double v) {
    switch (k % 8) {
      case 0: return std::snprintf(text, n, "%.17g", v);
      case 1: return std::snprintf(text, n, "%.15g", v);
      case 2: return std::snprintf(text, n, "%.16g", v);
      case 3: return std::snprintf(text, n, "%.6f", v);
      case 4: return std::snprintf(text, n, "%.3e", v);
      case 5: return std::snprintf(text, n, "%.0f", v);
      case 6: return std::snprintf(text, n, "%.20e", v);
      default: return std::snprintf(text, n, "%a", v);
    }
  };
  for (int k = 0; k < 200000; ++k) {
    double v;
    switch (k % 4) {
      case 0: v = z_bitu(nahoda()); break;                               // any bits
      case 1: v = z_bitu(nahoda() & 0x800FFFFFFFFFFFFF); break;          // subnormal
      case 2: v = static_cast<double>(nahoda() % 2000001) / 1e6 - 1.0; break;  // six decimals
      default: v = std::ldexp(static_cast<double>(nahoda() >> 11), static_cast<int>(nahoda() % 2100) - 1075);
    }
    char text[512];
    napis(text, sizeof(text), k, v);
    SCOPED_TRACE(formaty[k % 8]);
    porovnej_cteni(text);
  }
  // Digit strings of every length and exponents about every edge.
  for (int k = 0; k < 100000; ++k) {
    std::string t = (nahoda() % 3 == 0) ? "-" : "";
    const int cele = static_cast<int>(nahoda() % 24);
    const int desetinne = static_cast<int>(nahoda() % 24);
    for (int i = 0; i < cele; ++i) t += static_cast<char>('0' + nahoda() % 10);
    if (desetinne > 0 || nahoda() % 4 == 0) t += '.';
    for (int i = 0; i < desetinne; ++i) t += static_cast<char>('0' + nahoda() % 10);
    if (nahoda() % 2 == 0) {
      t += (nahoda() % 2 == 0) ? 'e' : 'E';
      const int znak = static_cast<int>(nahoda() % 3);
      if (znak == 1) t += '-';
      if (znak == 2) t += '+';
      t += std::to_string(nahoda() % 2 == 0 ? nahoda() % 30 : nahoda() % 400);
    }
    porovnej_cteni(t);
  }
}

TEST(PrevedToken, LeavesAwkwardTokensToStrtod) {
  // Each of these strtod reads differently from from_chars, or reports a
  // range error, or leaves characters over: all must be refused.
  const char* odmitnute[] = {"+1", " 1", "\v1", "\r1", "1\r", "0x10", "0X1p-1", "inf", "-inf",
                             "infinity", "nan", "NAN(123)", "1e999", "-1e999", "1e-400",
                             "4.9e-324", "2.2250738585072011e-308", "2.2250738585072014e-308",
                             "1,5", "1e", "1e+", "1.5.2", "", "-", ".", "e5", "abc", "1ee5",
                             "1:5", "0.5:", "1/2", "0./5"};
  for (const char* t : odmitnute) {
    EXPECT_FALSE(porovnej_cteni(t)) << viditelne(t);
  }
  // These it takes, with strtod's value.
  const char* prijate[] = {"0", "-0", "0.0", "-0.000", "0e999999", "1.", ".5", "-.5", "1e+5",
                           "1E-5", "4.4501477170144028e-308", "1.7976931348623157e308",
                           "0000000000000000000000000000000000000000001",
                           "9007199254740993", "0.1", "123456789012345678",
                           "12345678.12345678", "99999999.99999999", "9007199.254740993"};
  for (const char* t : prijate) {
    EXPECT_TRUE(porovnej_cteni(t)) << t;
  }
}

std::string podle_printf(double v) {
  char text[DELKA_CISLA];
  std::snprintf(text, sizeof(text), "%.*g", 15, v);
  return text;
}

std::string rychle(double v) {
  char text[DELKA_CISLA];
  char* konec = formatuj_cislo(text, v, true);
  return std::string(text, static_cast<std::size_t>(konec - text));
}

TEST(FormatujCislo, WritesWhatPrintfWrites) {
  ASSERT_TRUE(rychle_formatovani_plati());
  std::vector<double> hodnoty = {0.0, -0.0, 1.0, -1.0, 0.1, 2.5, 1e-5, 1e-4, 0.00012345,
                                 1e14, 1e15, 999999999999999.0, 999999999999999.4,
                                 999999999999999.5, 123456789012345.6, 1e16, 1e22, 1e23,
                                 1e100, 1e-100, 1e300, DBL_MAX, -DBL_MAX, DBL_MIN,
                                 std::nextafter(DBL_MIN, 0.0), DBL_TRUE_MIN, -DBL_TRUE_MIN,
                                 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 9.5, 0.95, 0.095, 1e-8,
                                 9.99999999999999e-9, 1e-9, 5e-5, 9.9999999999999995e-5,
                                 0.000099999999999999991, 1.00000000000000005};
  for (int e = -30; e <= 30; ++e) {
    const double p = std::pow(10.0, e);
    hodnoty.push_back(p);
    hodnoty.push_back(std::nextafter(p, 0.0));
    hodnoty.push_back(std::nextafter(p, 1e308));
    hodnoty.push_back(-p * 1.5);
  }
  std::mt19937_64 nahoda(7);
  for (int k = 0; k < 300000; ++k) {
    switch (k % 5) {
      case 0: hodnoty.push_back(z_bitu(nahoda())); break;
      case 1: hodnoty.push_back(z_bitu(nahoda() & 0x800FFFFFFFFFFFFF)); break;
      case 2: hodnoty.push_back(static_cast<double>(nahoda() % 2000001) / 1e6 - 1.0); break;
      case 3: {
        // A decimal of 1 to 17 digits, at any scale the fast path takes.
        char text[64];
        std::snprintf(text, sizeof(text), "%.*e", static_cast<int>(nahoda() % 17),
                      std::ldexp(static_cast<double>(nahoda() >> 11), static_cast<int>(nahoda() % 120) - 80));
        hodnoty.push_back(std::strtod(text, nullptr));
        break;
      }
      default: {
        // Halfway between two decimals of 15 digits, or of 8 (the length
        // tried first), where rounding is decided.
        const bool osm = nahoda() % 2 == 0;
        const unsigned long long od = osm ? 10000000ULL : 100000000000000ULL;
        char text[64];
        std::snprintf(text, sizeof(text), "%llu5e%d",
                      static_cast<unsigned long long>(nahoda() % (9 * od) + od),
                      static_cast<int>(nahoda() % 40) - 30);
        hodnoty.push_back(std::strtod(text, nullptr));
      }
    }
  }
  for (double v : hodnoty) {
    if (std::isnan(v)) continue;  // the spelling of NaNs is the platform's; it goes to snprintf
    ASSERT_EQ(rychle(v), podle_printf(v)) << "bits " << std::hex << bity(v);
  }
  // The same values through the row writer, which takes them two at a
  // time where it can, in runs of odd and even lengths.
  std::vector<char> radek(64 * (DELKA_CISLA + 1));
  for (std::size_t od = 0; od < hodnoty.size();) {
    const std::size_t n = std::min<std::size_t>(1 + od % 64, hodnoty.size() - od);
    std::string ocekavano;
    for (std::size_t k = od; k < od + n; ++k) ocekavano += podle_printf(hodnoty[k]) + '\t';
    char* konec = formatuj_cisla(radek.data(), hodnoty.data() + od, n, true);
    ASSERT_EQ(std::string(radek.data(), static_cast<std::size_t>(konec - radek.data())), ocekavano)
        << "values from " << od;
    od += n;
  }
  EXPECT_EQ(rychle(std::numeric_limits<double>::quiet_NaN()),
            podle_printf(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(rychle(-std::numeric_limits<double>::infinity()), "-inf");
}

// The digits and the exponent that "%.14e" gives a > 0, as m and e of
// m * 10^(e - 14).
std::uint64_t cislice_printf(double a, int* e) {
  char text[DELKA_CISLA];
  std::snprintf(text, sizeof(text), "%.14e", a);
  std::string cislice = std::string(1, text[0]) + std::string(text + 2, 14);
  *e = std::atoi(std::strchr(text, 'e') + 1);
  return std::strtoull(cislice.c_str(), nullptr, 10);
}

TEST(FormatujCislo, EveryKindOfHardValueAsPrintf) {
  // A seeded share of the differential run (bench/digits): ties and their
  // neighbours at every power where a tie is a double, the doubles
  // nearest a tie at every other, powers of ten, subnormals and the
  // extremes, through the writer and through the exact comparison alone.
  std::mt19937_64 nahoda(2025);
  const int druhu = static_cast<int>(DruhVzorku::pocet);
  for (int i = 0; i < 400000; ++i) {
    const double v = vzorek(nahoda, static_cast<DruhVzorku>(i % druhu));
    if (std::isnan(v)) continue;
    ASSERT_EQ(rychle(v), podle_printf(v)) << "bits " << std::hex << bity(v);
    if (i % 16 != 0 || !std::isfinite(v) || v == 0.0) continue;
    int e = 0;
    int podle_e = 0;
    const std::uint64_t m = zaokrouhli_na_15(std::fabs(v), &e, true);
    ASSERT_EQ(m, cislice_printf(std::fabs(v), &podle_e)) << "bits " << std::hex << bity(v);
    ASSERT_EQ(e, podle_e) << "bits " << std::hex << bity(v);
  }
  // Runs of one kind through the row writer, which takes long values
  // straight to their 15 digits once a pair of them has come.
  std::vector<char> radek(64 * (DELKA_CISLA + 1));
  for (int k = 0; k < 4000; ++k) {
    const DruhVzorku d = static_cast<DruhVzorku>(k % druhu);
    std::vector<double> hodnoty;
    std::string ocekavano;
    for (int i = 0; i < 1 + k % 64; ++i) {
      // A short decimal now and then in a run of long ones.
      const double v = i % 7 == 6 ? 0.25 : vzorek(nahoda, d);
      hodnoty.push_back(v);
      ocekavano += podle_printf(v) + '\t';
    }
    char* konec = formatuj_cisla(radek.data(), hodnoty.data(), hodnoty.size(), true);
    if (std::any_of(hodnoty.begin(), hodnoty.end(), [](double v) { return std::isnan(v); })) continue;
    ASSERT_EQ(std::string(radek.data(), static_cast<std::size_t>(konec - radek.data())), ocekavano);
  }
}

TEST(FormatujCisloVratne, WritesTheTextExactlyWhenItReadsBackAsTheValue) {
  // The same kinds of values: the text where strtod gives the value back,
  // sign included, and null where it does not, as for 0.1's neighbour, the
  // largest double (whose 15 digits overflow) and 17-digit decimals.
  std::mt19937_64 nahoda(31);
  const int druhu = static_cast<int>(DruhVzorku::pocet);
  int vratnych = 0;
  int nevratnych = 0;
  for (int i = 0; i < 200000; ++i) {
    const double v = vzorek(nahoda, static_cast<DruhVzorku>(i % druhu));
    const std::string text = podle_printf(v);
    const double zpet = std::strtod(text.c_str(), nullptr);
    const bool vratne = std::isfinite(v) && bity(zpet) == bity(v);
    char out[DELKA_CISLA];
    const char* konec = formatuj_cislo_vratne(out, v);
    ASSERT_EQ(konec != nullptr, vratne) << text << " bits " << std::hex << bity(v);
    if (konec == nullptr) {
      ++nevratnych;
      continue;
    }
    ++vratnych;
    ASSERT_EQ(std::string(out, static_cast<std::size_t>(konec - out)), text);
  }
  // Both answers were met often, or the comparison above held nothing.
  EXPECT_GT(vratnych, 20000);
  EXPECT_GT(nevratnych, 20000);
  char out[DELKA_CISLA];
  for (const double v : {0.1, -0.0, 0.0, 1e22, 1e23, 123456789012345e-22, 5e-324})
    EXPECT_NE(formatuj_cislo_vratne(out, v), nullptr) << v;
  for (const double v : {std::nextafter(0.1, 1.0), DBL_MAX, -DBL_MAX, 0.1 + 0.2, HUGE_VAL})
    EXPECT_EQ(formatuj_cislo_vratne(out, v), nullptr) << v;
}

TEST(FormatujCislo, TiesGoToTheEvenDigitAndTheirNeighboursAway) {
  // Values exactly halfway between two decimals of 15 digits, at powers
  // whose table entry is exact (k >= 0) and inexact (k < 0, decided by the
  // exact comparison), with the doubles on either side.
  const struct {
    double v;
    const char* pod;  // the double below
    const char* presne;
    const char* nad;  // the double above
  } cases[] = {
      {123456789012345.5, "123456789012345", "123456789012346", "123456789012346"},
      {123456789012344.5, "123456789012344", "123456789012344", "123456789012345"},
      {1000000000000005.0, "1e+15", "1e+15", "1.00000000000001e+15"},
      {1000000000000015.0, "1.00000000000001e+15", "1.00000000000002e+15", "1.00000000000002e+15"},
      {10000000000000.25, "10000000000000.2", "10000000000000.2", "10000000000000.3"},
      {100000000000.0625, "100000000000.062", "100000000000.062", "100000000000.063"},
      {11.0 / 1048576, "1.04904174804687e-05", "1.04904174804688e-05", "1.04904174804688e-05"},
      {13.0 / 1048576, "1.23977661132812e-05", "1.23977661132812e-05", "1.23977661132813e-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rychle(std::nextafter(c.v, 0.0)), c.pod) << c.presne;
    EXPECT_EQ(rychle(c.v), c.presne);
    EXPECT_EQ(rychle(std::nextafter(c.v, HUGE_VAL)), c.nad) << c.presne;
    EXPECT_EQ(rychle(-c.v), std::string("-") + c.presne);
  }
}

}  // namespace
