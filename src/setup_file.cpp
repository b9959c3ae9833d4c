// Readers of the five settings in the setup file, with their console echo.
#include "setup_file.h"

#include <climits>
#include <cstring>

#include "messages.h"

namespace {

// Reads one character. A carriage return directly before a newline, or as
// the last byte of the file, is part of the line end and comes back as the
// newline, so a file with CR LF line ends reads as one with LF.
int cti_znak(std::FILE* fr) {
  int c = std::getc(fr);
  if (c == '\r') {
    int dalsi = std::getc(fr);
    if (dalsi == '\n' || dalsi == EOF) return '\n';
    std::ungetc(dalsi, fr);
  }
  return c;
}

// Prints the rest of the current line and consumes its newline.
void opis_zbytek_radku(std::FILE* fr) {
  int c;
  while ((c = cti_znak(fr)) != EOF && c != '\n') std::putchar(c);
}

// The white space that formatted input skips in the "C" locale.
bool je_mezera(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Reads an optionally signed decimal number as "%d" does: white space is
// skipped, the sign is consumed even when no digit follows, and the first
// character that cannot continue the number is left in the stream. Unlike
// "%d" a value outside the int range saturates instead of wrapping.
// Returns false when there is no digit.
bool cti_cele_cislo(std::FILE* fr, int* hodnota) {
  int c;
  do {
    c = std::getc(fr);
  } while (je_mezera(c));
  bool zaporne = false;
  if (c == '+' || c == '-') {
    zaporne = c == '-';
    c = std::getc(fr);
  }
  // Accumulate the magnitude up to just past the int range, then saturate.
  const long long mez = zaporne ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long velikost = 0;
  bool cislice = false;
  while (c >= '0' && c <= '9') {
    cislice = true;
    if (velikost < mez) velikost = velikost * 10 + (c - '0');
    if (velikost > mez) velikost = mez;
    c = std::getc(fr);
  }
  if (c != EOF) std::ungetc(c, fr);
  if (!cislice) return false;
  *hodnota = static_cast<int>(zaporne ? -velikost : velikost);
  return true;
}

}  // namespace

void cti_string_ze_souboru(std::FILE* fr, std::size_t max_delka, char* s,
                           char* s_bez_pripony) {
  std::size_t i = 0;
  int c;
  for (;;) {
    c = cti_znak(fr);
    if (c == EOF || c == '\0' || std::strchr(ODDELOVACE, c) != nullptr ||
        i + 1 >= max_delka)
      break;
    s[i++] = static_cast<char>(c);
  }
  s[i] = '\0';

  std::strcpy(s_bez_pripony, s);
  char* tecka = std::strrchr(s_bez_pripony, '.');
  if (tecka != nullptr) *tecka = '\0';

  std::printf(ZPRAVA_PRECTENO_JMENO, s);
  if (c != EOF) std::putchar(c);
  if (c != '\n') opis_zbytek_radku(fr);
  std::putchar('\n');
}

int cti_int_ze_souboru(std::FILE* fr) {
  int hodnota = 0;
  if (!cti_cele_cislo(fr, &hodnota)) {
    std::fputs(ZPRAVA_CHYBI_HODNOTA, stdout);
    hodnota = 0;
  }
  std::printf(ZPRAVA_PRECTENO_CELE, hodnota);
  opis_zbytek_radku(fr);
  std::putchar('\n');
  return hodnota;
}

double cti_double_ze_souboru(std::FILE* fr) {
  double hodnota = 0.0;
  if (std::fscanf(fr, "%lf", &hodnota) != 1) {
    std::fputs(ZPRAVA_CHYBI_HODNOTA, stdout);
    hodnota = 0.0;
  }
  std::printf(ZPRAVA_PRECTENO_REALNE, hodnota);
  opis_zbytek_radku(fr);
  std::putchar('\n');
  return hodnota;
}

bool lze_cist(std::FILE* fr) {
  const int c = std::getc(fr);
  if (c == EOF) return std::ferror(fr) == 0;
  std::ungetc(c, fr);
  return true;
}
