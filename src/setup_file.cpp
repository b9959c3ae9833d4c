// Readers of the five settings in the setup file, with their console echo.
#include "setup_file.h"

#include <climits>
#include <cstdlib>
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

// Consumes white space; returns the first other character, consumed, or
// EOF.
int preskoc_mezery(std::FILE* fr) {
  int c;
  do {
    c = std::getc(fr);
  } while (je_mezera(c));
  return c;
}

bool je_cislice(int c) { return c >= '0' && c <= '9'; }

bool je_sestnactkova(int c) {
  return je_cislice(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// c in lower case, for the letters of the number forms.
int mala(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Reads the rest of slovo (lower case) after its first letter c, which is
// read, matching in either case; appends the letters to *vzato. False when
// the file ends first or a letter differs, the differing one appended as
// consumed.
bool cti_slovo(std::FILE* fr, int c, const char* slovo, std::string* vzato) {
  vzato->push_back(static_cast<char>(c));
  for (const char* p = slovo + 1; *p != '\0'; ++p) {
    c = std::getc(fr);
    if (c == EOF) return false;
    vzato->push_back(static_cast<char>(c));
    if (mala(c) != *p) return false;
  }
  return true;
}

// "nan", "inf" or "infinity" after the first letter c: a broken "nan" or
// "infinity" is no number, a bare "inf" is one.
bool cti_nekonecno_nebo_nan(std::FILE* fr, int c, std::string* vzato) {
  if (mala(c) == 'n') return cti_slovo(fr, c, "nan", vzato);
  if (!cti_slovo(fr, c, "inf", vzato)) return false;
  c = std::getc(fr);
  if (mala(c) == 'i') return cti_slovo(fr, c, "inity", vzato);
  if (c != EOF) std::ungetc(c, fr);
  return true;
}

// The digits, the point and the exponent of a decimal or, after "0x", a
// hexadecimal number, from its first character c on: every character that
// can still continue it. Returns whether it was hexadecimal.
bool cti_cislice_cisla(std::FILE* fr, int c, std::string* vzato) {
  int exponent_znak = 'e';
  bool sestnactkove = false;
  bool cislice = false;
  bool tecka = false;
  bool exponent = false;
  if (c == '0') {
    vzato->push_back('0');
    c = std::getc(fr);
    if (mala(c) == 'x') {
      vzato->push_back(static_cast<char>(c));
      sestnactkove = true;
      exponent_znak = 'p';
      c = std::getc(fr);
    } else {
      cislice = true;
    }
  }
  for (;;) {
    if (je_cislice(c) || (sestnactkove && !exponent && je_sestnactkova(c))) {
      cislice = true;
    } else if (exponent && mala(vzato->back()) == exponent_znak && (c == '+' || c == '-')) {
      // The exponent's sign.
    } else if (cislice && !exponent && mala(c) == exponent_znak) {
      // No point may follow an exponent.
      exponent = tecka = true;
    } else if (c == '.' && !tecka) {
      tecka = true;
    } else {
      if (c != EOF) std::ungetc(c, fr);
      return sestnactkove;
    }
    vzato->push_back(static_cast<char>(c));
    c = std::getc(fr);
    if (c == EOF) return sestnactkove;
  }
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
  std::string vzato;
  if (!cti_realne_cislo(fr, &hodnota, &vzato)) {
    if (ozvena != nullptr) std::fputs(ZPRAVA_CHYBI_HODNOTA, ozvena);
    hodnota = 0.0;
  }
  if (ozvena != nullptr) std::fprintf(ozvena, ZPRAVA_PRECTENO_REALNE, hodnota);
  opis_zbytek_radku(fr, ozvena);
  if (ozvena != nullptr) std::fputc('\n', ozvena);
  return hodnota;
}

}  // namespace

bool cti_realne_cislo(std::FILE* fr, double* hodnota, std::string* vzato) {
  int c = preskoc_mezery(fr);
  if (c == EOF) return false;
  const std::size_t zacatek = vzato->size();
  std::size_t znamenko = 0;
  if (c == '+' || c == '-') {
    znamenko = 1;
    vzato->push_back(static_cast<char>(c));
    c = std::getc(fr);
    if (c == EOF) return false;
  }
  if (mala(c) == 'n' || mala(c) == 'i') {
    if (!cti_nekonecno_nebo_nan(fr, c, vzato)) return false;
  } else {
    const bool sestnactkove = cti_cislice_cisla(fr, c, vzato);
    const std::size_t delka = vzato->size() - zacatek;
    if (delka == znamenko || (sestnactkove && delka == znamenko + 2)) return false;
  }
  // strtod takes a start of what was read: "1e+" is 1, "0x." is 0.
  const char* text = vzato->c_str() + zacatek;
  char* konec = nullptr;
  const double v = std::strtod(text, &konec);
  if (konec == text) return false;
  *hodnota = v;
  return true;
}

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
