// Loading the data file into the pattern matrix, and the echo file.
#include "matrix_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "memory.h"
#include "messages.h"

namespace {

// Characters that split a line into tokens; a run of them is one separator.
constexpr const char ODDELOVACE[] = " ;\t\n";
// Bytes read from the file at a time.
constexpr std::size_t VELIKOST_BLOKU = 64 * 1024;
// Capacity of the line buffer to begin with; it grows for longer lines.
constexpr std::size_t POCATECNI_DELKA_RADKU = 16 * 1024;

constexpr const char ZPRAVA_BEZ_DAT[] =
    "Soubor %s nema ani jeden radek s daty.\n";
constexpr const char ZPRAVA_POCET_PRVKU[] =
    "V souboru %s neni pocet prvku matice (%d) rovny poctu prvku na prvnim "
    "radku s daty (%d) krat pocet radku s daty (%d).\n";
constexpr const char ZPRAVA_JINY_POCET[] =
    "V souboru %s je na radku %d jiny pocet prvku (%d) nez na prvnim radku "
    "s daty (%d).\n";
constexpr const char ZPRAVA_NEPLATNE_CISLO[] =
    "V souboru %s je na radku %d ve sloupci %d neplatne cislo %s!\t%s\n";
constexpr const char ZPRAVA_ZAHOZENO[] =
    "Zahozeno \"%s\" na radku %d ve sloupci %d!\n";

// Reads an open stream line by line, whatever the length of a line.
struct Ctecka {
  std::FILE* fr;
  char* blok;              // bytes read from the file, not yet consumed
  std::size_t pozice;      // first unconsumed byte of blok
  std::size_t konec;       // end of the valid bytes of blok
  char* radek;             // the current line, zero-terminated
  std::size_t kapacita;    // size of the allocation behind radek
};

// Result of cti_radek.
enum class Cteni { radek, konec, malo_pameti };

bool otevri_ctecku(Ctecka* c, std::FILE* fr) {
  c->fr = fr;
  c->pozice = 0;
  c->konec = 0;
  c->kapacita = POCATECNI_DELKA_RADKU;
  c->blok = static_cast<char*>(std::malloc(VELIKOST_BLOKU));
  c->radek = static_cast<char*>(std::malloc(c->kapacita));
  return c->blok != nullptr && c->radek != nullptr;
}

void zavri_ctecku(Ctecka* c) {
  std::free(c->blok);
  std::free(c->radek);
  c->blok = nullptr;
  c->radek = nullptr;
}

// Appends n bytes to the line of length *delka, growing the buffer.
bool pridej(Ctecka* c, std::size_t* delka, const char* data, std::size_t n) {
  if (*delka + n + 1 > c->kapacita) {
    std::size_t nova = c->kapacita;
    while (*delka + n + 1 > nova) {
      if (nova > SIZE_MAX / 2) return false;
      nova *= 2;
    }
    char* vetsi = static_cast<char*>(std::realloc(c->radek, nova));
    if (vetsi == nullptr) return false;
    c->radek = vetsi;
    c->kapacita = nova;
  }
  std::memcpy(c->radek + *delka, data, n);
  *delka += n;
  return true;
}

// Reads the next line into c->radek without its line end. A carriage return
// directly before the newline or at the end of the file belongs to the line
// end. The line is zero-terminated, so a zero byte in it ends its content
// for the tokeniser. At the end of the file, or on a read error, returns
// Cteni::konec; the caller tells the two apart with ferror.
Cteni cti_radek(Ctecka* c) {
  std::size_t delka = 0;
  bool neco = false;
  for (;;) {
    if (c->pozice == c->konec) {
      c->pozice = 0;
      c->konec = std::fread(c->blok, 1, VELIKOST_BLOKU, c->fr);
      if (c->konec == 0) break;
    }
    neco = true;
    const char* zacatek = c->blok + c->pozice;
    std::size_t zbyva = c->konec - c->pozice;
    const char* nl = static_cast<const char*>(std::memchr(zacatek, '\n', zbyva));
    std::size_t kus = nl != nullptr ? static_cast<std::size_t>(nl - zacatek) : zbyva;
    if (!pridej(c, &delka, zacatek, kus)) return Cteni::malo_pameti;
    c->pozice += kus;
    if (nl != nullptr) {
      c->pozice += 1;
      break;
    }
  }
  if (!neco) return Cteni::konec;
  if (delka > 0 && c->radek[delka - 1] == '\r') delka -= 1;
  c->radek[delka] = '\0';
  return Cteni::radek;
}

// Returns the next token of the line at *pozice, ending it with a zero byte,
// and moves *pozice past it; returns null when the line has no more tokens.
char* dalsi_token(char** pozice) {
  char* p = *pozice + std::strspn(*pozice, ODDELOVACE);
  if (*p == '\0') {
    *pozice = p;
    return nullptr;
  }
  char* konec = p + std::strcspn(p, ODDELOVACE);
  if (*konec != '\0') *konec++ = '\0';
  *pozice = konec;
  return p;
}

// Number of tokens of a line, without changing it.
long long pocet_tokenu(const char* radek) {
  long long n = 0;
  for (;;) {
    radek += std::strspn(radek, ODDELOVACE);
    if (*radek == '\0') return n;
    n += 1;
    radek += std::strcspn(radek, ODDELOVACE);
  }
}

// What a line handler tells the pass.
enum class Dalsi { pokracuj, dost, chyba };

// One pass over the file: opens it, hands every line to zpracuj and closes
// it. Returns 0, or 1 after the message of an open, read, memory or close
// fault; a handler that answers Dalsi::chyba has printed its own message.
template <typename F>
int projdi_soubor(const char* jmeno, F zpracuj) {
  std::FILE* fr = std::fopen(jmeno, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno);
    return 1;
  }
  Ctecka c;
  bool selhani = false;
  bool chyba_cteni = false;
  if (!otevri_ctecku(&c, fr)) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    selhani = true;
  }
  while (!selhani) {
    Cteni stav = cti_radek(&c);
    if (stav == Cteni::konec) {
      chyba_cteni = std::ferror(fr) != 0;
      break;
    }
    if (stav == Cteni::malo_pameti) {
      std::fputs(ZPRAVA_MALO_PAMETI, stdout);
      selhani = true;
      break;
    }
    Dalsi d = zpracuj(c.radek);
    if (d == Dalsi::dost) break;
    if (d == Dalsi::chyba) selhani = true;
  }
  zavri_ctecku(&c);
  bool zavreno = std::fclose(fr) == 0;
  if (selhani) return 1;
  if (chyba_cteni) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno);
    return 1;
  }
  if (!zavreno) {
    std::printf(ZPRAVA_NEUZAVREN, jmeno);
    return 1;
  }
  return 0;
}

// Allocates the r x s matrix; false when it does not fit in memory.
bool vytvor_matici(int r, int s, double*** x, double** p_i) {
  const std::size_t radky = static_cast<std::size_t>(r);
  const std::size_t sloupce = static_cast<std::size_t>(s);
  if (sloupce != 0 && radky > SIZE_MAX / sloupce / sizeof(double)) return false;
  if (radky > SIZE_MAX / sizeof(double*)) return false;
  *p_i = static_cast<double*>(std::malloc(radky * sloupce * sizeof(double)));
  if (*p_i == nullptr) return false;
  *x = static_cast<double**>(std::malloc(radky * sizeof(double*)));
  if (*x == nullptr) {
    uvolni_pamet_pro_matici(x, p_i);
    return false;
  }
  for (std::size_t i = 0; i < radky; ++i) (*x)[i] = *p_i + i * sloupce;
  return true;
}

// Converts every token into the matrix. Rows of a length other than s, or
// more rows than r, which a file changed since it was counted could hold,
// are reported and never stored.
int nacti_hodnoty(const char* jmeno, int r, int s, double** x) {
  int i = 0;
  int nactene_radky = 0;
  int vysledek = projdi_soubor(jmeno, [&](char* radek) {
    long long n = pocet_tokenu(radek);
    if (n == 0) return Dalsi::pokracuj;
    if (i >= r || n != s) {
      std::printf(ZPRAVA_JINY_POCET, jmeno, i + 1, static_cast<int>(n), s);
      return Dalsi::chyba;
    }
    char* pozice = radek;
    for (int j = 0; j < s; ++j) {
      char* token = dalsi_token(&pozice);
      if (preved_retezec_na_double(jmeno, i, j, token, &x[i][j]) != 0)
        return Dalsi::chyba;
    }
    i += 1;
    nactene_radky = i;
    return Dalsi::pokracuj;
  });
  if (vysledek == 0 && nactene_radky != r) {
    std::printf(ZPRAVA_JINY_POCET, jmeno, nactene_radky + 1, 0, s);
    return 1;
  }
  return vysledek;
}

}  // namespace

int preved_retezec_na_double(const char* jmeno_souboru, int r, int s,
                             const char* cislo_string, double* cislo) {
  char* odpad = nullptr;
  errno = 0;
  *cislo = std::strtod(cislo_string, &odpad);
  const int chyba = errno;
  if (chyba != 0 || odpad == cislo_string) {
    std::printf(ZPRAVA_NEPLATNE_CISLO, jmeno_souboru, r + 1, s + 1,
                cislo_string, std::strerror(chyba));
    return 1;
  }
  if (*odpad != '\0') std::printf(ZPRAVA_ZAHOZENO, odpad, r + 1, s + 1);
  return 0;
}

int nacti(const char* jmeno_souboru, int* r, int* s, double*** x,
          double** p_i) {
  *x = nullptr;
  *p_i = nullptr;

  // Rows: every line that holds a token.
  long long radky = 0;
  if (projdi_soubor(jmeno_souboru, [&](char* radek) {
        if (pocet_tokenu(radek) > 0) radky += 1;
        return Dalsi::pokracuj;
      }) != 0)
    return 1;
  if (radky == 0) {
    std::printf(ZPRAVA_BEZ_DAT, jmeno_souboru);
    return 1;
  }

  // Columns: the tokens of the first data row.
  long long sloupce = 0;
  bool nalezen_radek_s_daty = false;
  if (projdi_soubor(jmeno_souboru, [&](char* radek) {
        sloupce = pocet_tokenu(radek);
        nalezen_radek_s_daty = sloupce > 0;
        return nalezen_radek_s_daty ? Dalsi::dost : Dalsi::pokracuj;
      }) != 0)
    return 1;

  // Elements: every token; note the first data row of another length.
  long long pocet_prvku_matice = 0;
  long long radek_s_daty = 0;
  long long jiny_radek = 0;
  long long jiny_pocet = 0;
  if (projdi_soubor(jmeno_souboru, [&](char* radek) {
        long long n = pocet_tokenu(radek);
        if (n == 0) return Dalsi::pokracuj;
        pocet_prvku_matice += n;
        radek_s_daty += 1;
        if (jiny_radek == 0 && n != sloupce) {
          jiny_radek = radek_s_daty;
          jiny_pocet = n;
        }
        return Dalsi::pokracuj;
      }) != 0)
    return 1;

  // The counts are ints; a file too large for them is too large to load.
  if (radky > INT_MAX || pocet_prvku_matice > INT_MAX) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  *r = static_cast<int>(radky);
  *s = static_cast<int>(sloupce);
  if (radky * sloupce != pocet_prvku_matice) {
    std::printf(ZPRAVA_POCET_PRVKU, jmeno_souboru,
                static_cast<int>(pocet_prvku_matice), *s, *r);
    return 1;
  }
  if (jiny_radek != 0) {
    std::printf(ZPRAVA_JINY_POCET, jmeno_souboru, static_cast<int>(jiny_radek),
                static_cast<int>(jiny_pocet), *s);
    return 1;
  }

  if (!vytvor_matici(*r, *s, x, p_i)) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  if (nacti_hodnoty(jmeno_souboru, *r, *s, *x) != 0) {
    uvolni_pamet_pro_matici(x, p_i);
    return 1;
  }
  return 0;
}

void zapis(const char* jmeno_souboru, int r, int s, double** x) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
    std::exit(1);
  }
  bool zapsano = true;
  for (int i = 0; i < r && zapsano; ++i) {
    for (int j = 0; j < s && zapsano; ++j)
      zapsano = std::fprintf(fw, "%.*g\t", PRESNOST_VYPISU, x[i][j]) >= 0;
    if (zapsano) zapsano = std::putc('\n', fw) != EOF;
  }
  if (std::ferror(fw) != 0) zapsano = false;
  if (std::fclose(fw) != 0) zapsano = false;
  if (!zapsano) {
    std::printf(ZPRAVA_NEUZAVREN, jmeno_souboru);
    std::exit(1);
  }
}
