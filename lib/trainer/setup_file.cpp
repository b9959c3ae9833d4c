// Readers of the five settings in the setup file: the quiet readers that
// record each line, and the console echo printed from that record.
#include "trainer/setup_file.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "trainer/messages.h"
#include "trainer/tokens.h"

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

// Appends the rest of the current line to *zbytek and consumes its line
// end. Returns what ended it: '\n', or EOF at the end of the file.
int cti_zbytek_radku(std::FILE* fr, std::string* zbytek) {
  int c;
  while ((c = cti_znak(fr)) != EOF && c != '\n') zbytek->push_back(static_cast<char>(c));
  return c;
}

// Reads the rest of a number's line into *radek, the number read having
// taken the characters vzato. A failed read may have taken the line's end,
// or the carriage return of a CR LF, as the character that broke its number
// off: the line's text ends before it, and after a newline so taken the
// rest that the echo shows is what the next line holds.
void dokonci_radek(std::FILE* fr, const std::string& vzato, RadekNastaveni* radek) {
  std::size_t delka = vzato.size();
  const bool vzat_novy_radek = delka > 0 && vzato[delka - 1] == '\n';
  if (vzat_novy_radek) {
    --delka;
  } else if (delka > 0 && vzato[delka - 1] == '\r') {
    const int dalsi = std::getc(fr);
    if (dalsi == '\n' || dalsi == EOF) --delka;
    if (dalsi != EOF) std::ungetc(dalsi, fr);
  }
  const int konec = cti_zbytek_radku(fr, &radek->zbytek);
  radek->text.assign(vzato, 0, delka);
  if (!vzat_novy_radek) radek->text += radek->zbytek;
  radek->delka_hodnoty = delka;
  radek->za_hodnotou =
      radek->zbytek.empty() ? konec : static_cast<unsigned char>(radek->zbytek[0]);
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

// The echo of a setting, as the trainer prints it.
void vypis_zbytek(std::FILE* ven, const RadekNastaveni& radek) {
  std::fwrite(radek.zbytek.data(), 1, radek.zbytek.size(), ven);
  std::fputc('\n', ven);
}

}  // namespace

void vypis_jmeno(std::FILE* ven, const char* s, const RadekNastaveni& radek) {
  std::fprintf(ven, ZPRAVA_PRECTENO_JMENO, s);
  // A name ended by its newline shows it, before the echo's own.
  if (radek.za_hodnotou == '\n') std::fputc('\n', ven);
  vypis_zbytek(ven, radek);
}

void vypis_cele(std::FILE* ven, int hodnota, const RadekNastaveni& radek) {
  if (radek.chybi) std::fputs(ZPRAVA_CHYBI_HODNOTA, ven);
  std::fprintf(ven, ZPRAVA_PRECTENO_CELE, hodnota);
  vypis_zbytek(ven, radek);
}

void vypis_realne(std::FILE* ven, double hodnota, const RadekNastaveni& radek) {
  if (radek.chybi) std::fputs(ZPRAVA_CHYBI_HODNOTA, ven);
  std::fprintf(ven, ZPRAVA_PRECTENO_REALNE, hodnota);
  vypis_zbytek(ven, radek);
}

bool cti_cele_cislo(std::FILE* fr, int* hodnota, std::string* vzato) {
  int c = preskoc_mezery(fr);
  bool zaporne = false;
  if (c == '+' || c == '-') {
    zaporne = c == '-';
    vzato->push_back(static_cast<char>(c));
    c = std::getc(fr);
  }
  // Accumulate the magnitude up to just past the int range, then saturate.
  const long long mez = zaporne ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long velikost = 0;
  bool cislice = false;
  while (je_cislice(c)) {
    cislice = true;
    vzato->push_back(static_cast<char>(c));
    if (velikost < mez) velikost = velikost * 10 + (c - '0');
    if (velikost > mez) velikost = mez;
    c = std::getc(fr);
  }
  if (c != EOF) std::ungetc(c, fr);
  if (!cislice) return false;
  *hodnota = static_cast<int>(zaporne ? -velikost : velikost);
  return true;
}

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

void precti_jmeno(std::FILE* fr, std::size_t max_delka, char* s, char* s_bez_pripony,
                  RadekNastaveni* radek) {
  *radek = RadekNastaveni{};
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
  radek->delka_hodnoty = i;
  radek->za_hodnotou = c;
  if (c != '\n') {
    if (c != EOF) radek->zbytek.push_back(static_cast<char>(c));
    cti_zbytek_radku(fr, &radek->zbytek);
  }
  radek->text.assign(s, i);
  radek->text += radek->zbytek;
}

int precti_cele(std::FILE* fr, RadekNastaveni* radek) {
  *radek = RadekNastaveni{};
  std::string vzato;
  int hodnota = 0;
  radek->chybi = !cti_cele_cislo(fr, &hodnota, &vzato);
  if (radek->chybi) hodnota = 0;
  dokonci_radek(fr, vzato, radek);
  return hodnota;
}

double precti_realne(std::FILE* fr, RadekNastaveni* radek) {
  *radek = RadekNastaveni{};
  std::string vzato;
  double hodnota = 0.0;
  radek->chybi = !cti_realne_cislo(fr, &hodnota, &vzato);
  if (radek->chybi) hodnota = 0.0;
  dokonci_radek(fr, vzato, radek);
  return hodnota;
}

int precti_nastaveni(std::FILE* fr, ZaznamNastaveni* z) {
  *z = ZaznamNastaveni{};
  Nastaveni* n = &z->hodnoty;
  // After each setting: the stream's error indicator tells whether the
  // file could be read.
  auto precteno = [fr, z] {
    z->prectenych += 1;
    z->necitelny = std::ferror(fr) != 0;
    return !z->necitelny;
  };
  if (!lze_cist(fr)) {
    z->necitelny = true;
    return 1;
  }
  precti_jmeno(fr, DELKA_JMENA, n->jmeno, n->bez_pripony, &z->radky[NASTAVENI_JMENO]);
  if (!precteno()) return 1;
  n->funkce = precti_cele(fr, &z->radky[NASTAVENI_FUNKCE]);
  if (!precteno()) return 1;
  n->rychlost = precti_realne(fr, &z->radky[NASTAVENI_RYCHLOST]);
  if (!precteno()) return 1;
  n->presnost = precti_realne(fr, &z->radky[NASTAVENI_PRESNOST]);
  if (!precteno()) return 1;
  n->max_pruchody = precti_cele(fr, &z->radky[NASTAVENI_PRUCHODY]);
  return precteno() ? 0 : 1;
}

Stav nacti_nastaveni(const char* jmeno, ZaznamNastaveni* z) {
  *z = ZaznamNastaveni{};
  std::FILE* fr = std::fopen(jmeno, "r");
  if (fr == nullptr) return stav_neotevreni();
  int precteno;
  try {
    precteno = precti_nastaveni(fr, z);
  } catch (const std::bad_alloc&) {
    std::fclose(fr);
    return Stav::malo_pameti;
  }
  const bool uzavreno = std::fclose(fr) == 0;
  if (precteno != 0) return Stav::neotevren;
  return uzavreno ? Stav::hotovo : Stav::neuzavren;
}

int vypis_nastaveni(std::FILE* ven, const ZaznamNastaveni& z) {
  const Nastaveni& n = z.hodnoty;
  for (int k = 0; k < z.prectenych; ++k) {
    const RadekNastaveni& radek = z.radky[k];
    switch (k) {
      case NASTAVENI_JMENO: vypis_jmeno(ven, n.jmeno, radek); break;
      case NASTAVENI_FUNKCE: vypis_cele(ven, n.funkce, radek); break;
      case NASTAVENI_RYCHLOST: vypis_realne(ven, n.rychlost, radek); break;
      case NASTAVENI_PRESNOST: vypis_realne(ven, n.presnost, radek); break;
      default: vypis_cele(ven, n.max_pruchody, radek); break;
    }
  }
  if (!z.necitelny) return 0;
  std::fprintf(ven, ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
  return 1;
}

void odeber_priponu(const char* s, char* s_bez_pripony) {
  std::strcpy(s_bez_pripony, s);
  char* tecka = std::strrchr(s_bez_pripony, '.');
  if (tecka != nullptr) *tecka = '\0';
}

bool lze_cist(std::FILE* fr) {
  const int c = std::getc(fr);
  if (c == EOF) return std::ferror(fr) == 0;
  std::ungetc(c, fr);
  return true;
}

std::string text_nastaveni(const char* jmeno, int funkce, double rychlost, double presnost,
                           int max_pruchody) {
  // The lines in the order NASTAVENI_JMENO to NASTAVENI_PRUCHODY.
  static_assert(NASTAVENI_JMENO == 0 && NASTAVENI_FUNKCE == 1 && NASTAVENI_RYCHLOST == 2 &&
                    NASTAVENI_PRESNOST == 3 && NASTAVENI_PRUCHODY == 4,
                "the lines as the readers read them");
  // The reals in the fewest digits that read back as the same double.
  char r[DELKA_CISLA];
  char p[DELKA_CISLA];
  *std::to_chars(r, r + sizeof(r) - 1, rychlost).ptr = '\0';
  *std::to_chars(p, p + sizeof(p) - 1, presnost).ptr = '\0';
  return vypln("%s\n%d\n%s\n%s\n%d\n", jmeno, funkce, r, p, max_pruchody);
}
