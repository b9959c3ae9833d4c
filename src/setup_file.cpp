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

// Prints the rest of the current line to ozvena, when there is one, and
// consumes its newline.
void opis_zbytek_radku(std::FILE* fr, std::FILE* ozvena) {
  int c;
  while ((c = cti_znak(fr)) != EOF && c != '\n')
    if (ozvena != nullptr) std::fputc(c, ozvena);
}

// The readers, with their echo and message written to ozvena, or nowhere
// when it is null.
void cti_jmeno(std::FILE* fr, std::FILE* ozvena, std::size_t max_delka, char* s,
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
  odeber_priponu(s, s_bez_pripony);
  if (ozvena != nullptr) {
    std::fprintf(ozvena, ZPRAVA_PRECTENO_JMENO, s);
    if (c != EOF) std::fputc(c, ozvena);
  }
  if (c != '\n') opis_zbytek_radku(fr, ozvena);
  if (ozvena != nullptr) std::fputc('\n', ozvena);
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

int cti_cele(std::FILE* fr, std::FILE* ozvena) {
  int hodnota = 0;
  if (!cti_cele_cislo(fr, &hodnota)) {
    if (ozvena != nullptr) std::fputs(ZPRAVA_CHYBI_HODNOTA, ozvena);
    hodnota = 0;
  }
  if (ozvena != nullptr) std::fprintf(ozvena, ZPRAVA_PRECTENO_CELE, hodnota);
  opis_zbytek_radku(fr, ozvena);
  if (ozvena != nullptr) std::fputc('\n', ozvena);
  return hodnota;
}

double cti_realne(std::FILE* fr, std::FILE* ozvena) {
  double hodnota = 0.0;
  if (std::fscanf(fr, "%lf", &hodnota) != 1) {
    if (ozvena != nullptr) std::fputs(ZPRAVA_CHYBI_HODNOTA, ozvena);
    hodnota = 0.0;
  }
  if (ozvena != nullptr) std::fprintf(ozvena, ZPRAVA_PRECTENO_REALNE, hodnota);
  opis_zbytek_radku(fr, ozvena);
  if (ozvena != nullptr) std::fputc('\n', ozvena);
  return hodnota;
}

}  // namespace

void odeber_priponu(const char* s, char* s_bez_pripony) {
  std::strcpy(s_bez_pripony, s);
  char* tecka = std::strrchr(s_bez_pripony, '.');
  if (tecka != nullptr) *tecka = '\0';
}

void cti_string_ze_souboru(std::FILE* fr, std::size_t max_delka, char* s,
                           char* s_bez_pripony) {
  cti_jmeno(fr, stdout, max_delka, s, s_bez_pripony);
}

int cti_int_ze_souboru(std::FILE* fr) { return cti_cele(fr, stdout); }

double cti_double_ze_souboru(std::FILE* fr) { return cti_realne(fr, stdout); }

int precti_nastaveni(std::FILE* fr, std::FILE* ozvena, char* jmeno_souboru,
                     char* jmeno_souboru_bez_pripony, int* aktivacni_funkce,
                     double* parametr_rychlosti_uceni, double* presnost,
                     int* max_pocet_pruchodu) {
  auto selhalo = [fr] {
    if (std::ferror(fr) == 0) return false;
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return true;
  };
  if (!lze_cist(fr) && selhalo()) return 1;
  cti_jmeno(fr, ozvena, DELKA_JMENA, jmeno_souboru, jmeno_souboru_bez_pripony);
  if (selhalo()) return 1;
  *aktivacni_funkce = cti_cele(fr, ozvena);
  if (selhalo()) return 1;
  *parametr_rychlosti_uceni = cti_realne(fr, ozvena);
  if (selhalo()) return 1;
  *presnost = cti_realne(fr, ozvena);
  if (selhalo()) return 1;
  *max_pocet_pruchodu = cti_cele(fr, ozvena);
  return selhalo() ? 1 : 0;
}

bool lze_cist(std::FILE* fr) {
  const int c = std::getc(fr);
  if (c == EOF) return std::ferror(fr) == 0;
  std::ungetc(c, fr);
  return true;
}
