// The setup readers: value read, console echo, and where the stream is left.
#include "setup_file.h"

#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "test_files.h"

namespace {

struct Cteni {
  std::string konzole;  // what the reader printed
  std::string zbytek;   // what it left in the stream
};

// Runs cti on a stream that holds text.
template <typename F>
Cteni spust(const std::string& text, F cti) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  testing::internal::CaptureStdout();
  cti(f);
  Cteni vysledek;
  vysledek.konzole = testing::internal::GetCapturedStdout();
  int c;
  while ((c = std::getc(f)) != EOF) vysledek.zbytek += static_cast<char>(c);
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

}  // namespace
