// Loading the data file into the pattern matrix, and the echo file.
#include "matrix_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "line_reader.h"
#include "memory.h"
#include "messages.h"
#include "number_reading.h"
#include "number_text.h"
#include "tokens.h"

namespace {

// What a line handler tells the pass.
enum class Dalsi { pokracuj, chyba };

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
    char* radek;
    std::size_t delka;
    Cteni stav = cti_radek(&c, &radek, &delka);
    if (stav == Cteni::konec) {
      chyba_cteni = std::ferror(fr) != 0;
      break;
    }
    if (stav == Cteni::malo_pameti) {
      std::fputs(ZPRAVA_MALO_PAMETI, stdout);
      selhani = true;
      break;
    }
    if (zpracuj(radek, delka) == Dalsi::chyba) selhani = true;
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

// Creates the row table *x of r rows of s values in the block *p_i; without
// memory for it releases the block too and returns false.
bool vytvor_tabulku_radku(int r, int s, double*** x, double** p_i) {
  const std::size_t radky = static_cast<std::size_t>(r);
  *x = radky <= SIZE_MAX / sizeof(double*)
           ? static_cast<double**>(std::malloc(radky * sizeof(double*)))
           : nullptr;
  if (*x == nullptr) {
    uvolni_pamet_pro_matici(x, p_i);
    return false;
  }
  for (std::size_t i = 0; i < radky; ++i) (*x)[i] = *p_i + i * static_cast<std::size_t>(s);
  return true;
}

// Values converted ahead during the counting read, in the order of the file.
struct Zasoba {
  double* hodnoty;        // null once converting ahead has stopped
  std::size_t pocet;      // values held
  std::size_t kapacita;   // room in hodnoty
};

void zahod(Zasoba* z) {
  std::free(z->hodnoty);
  z->hodnoty = nullptr;
}

bool zvetsi(Zasoba* z) {
  if (z->kapacita > SIZE_MAX / 2 / sizeof(double)) return false;
  double* vetsi = static_cast<double*>(std::realloc(z->hodnoty, 2 * z->kapacita * sizeof(double)));
  if (vetsi == nullptr) return false;
  z->hodnoty = vetsi;
  z->kapacita *= 2;
  return true;
}

// Counts the tokens of a line and, while converting ahead goes on, converts
// them into z. Converting ahead stops for good at the first token that only
// strtod can judge (it may need a message, which must wait until the counts
// are found right) or when memory runs out; the values then come from a
// read of their own.
long long cti_dopredu(Zasoba* z, const char* radek, std::size_t delka) {
  if (z->hodnoty == nullptr) return pocet_tokenu(radek, delka);
  // A line holds at most delka / 2 + 1 tokens; with room for them all made
  // first, the loop need not look at the room for each.
  while (z->kapacita - z->pocet < delka / 2 + 1) {
    if (!zvetsi(z)) {
      zahod(z);
      return pocet_tokenu(radek, delka);
    }
  }
  double* const prvni = z->hodnoty + z->pocet;
  double* cil = prvni;
  const char* const konec = radek + delka;
  const bool prevedeno = projdi_tokeny(radek, konec, [&](const char* p) -> const char* {
    const char* b;
    if (preved_token(p, konec, cil, &b, nullptr, 0, 0) != Prevod::prevedeno) return nullptr;
    ++cil;
    return b;
  });
  if (!prevedeno) {
    zahod(z);
    return pocet_tokenu(radek, delka);
  }
  z->pocet += static_cast<std::size_t>(cil - prvni);
  return cil - prvni;
}

// Makes the matrix of the r * s values converted ahead in z, which it takes
// over; false without memory for the row table.
bool matice_ze_zasoby(Zasoba* z, int r, int s, double*** x, double** p_i) {
  const std::size_t n = z->pocet;
  double* presne = static_cast<double*>(std::realloc(z->hodnoty, (n > 0 ? n : 1) * sizeof(double)));
  *p_i = presne != nullptr ? presne : z->hodnoty;
  z->hodnoty = nullptr;
  return vytvor_tabulku_radku(r, s, x, p_i);
}

// Reports data row i of another length than s, for nacti_hodnoty.
Dalsi nahlas_jiny_pocet(const char* jmeno, int i, const char* radek, std::size_t delka, int s) {
  std::printf(ZPRAVA_JINY_POCET, jmeno, i + 1, static_cast<int>(pocet_tokenu(radek, delka)), s);
  return Dalsi::chyba;
}

// Converts every token into the matrix. Rows of a length other than s, or
// more rows than r, which a file changed since it was counted could hold,
// are reported and never stored.
int nacti_hodnoty(const char* jmeno, int r, int s, double** x) {
  int i = 0;
  int vysledek = projdi_soubor(jmeno, [&](char* radek, std::size_t delka) {
    const char* const konec = radek + delka;
    int j = 0;
    bool jiny_pocet = false;
    const bool prevedeno = projdi_tokeny(radek, konec, [&](const char* p) -> const char* {
      if (i >= r || j >= s) {
        jiny_pocet = true;
        return nullptr;
      }
      const char* b;
      if (preved_token(p, konec, &x[i][j], &b, jmeno, i, j) != Prevod::prevedeno) return nullptr;
      j += 1;
      return b;
    });
    if (jiny_pocet || (prevedeno && j != 0 && j != s))
      return nahlas_jiny_pocet(jmeno, i, radek, delka, s);
    if (!prevedeno) return Dalsi::chyba;
    if (j == 0) return Dalsi::pokracuj;  // no data row
    i += 1;
    return Dalsi::pokracuj;
  });
  if (vysledek == 0 && i != r) {
    std::printf(ZPRAVA_JINY_POCET, jmeno, i + 1, 0, s);
    return 1;
  }
  return vysledek;
}

// Writes the bytes [vystup, *p) to fw and empties the buffer.
bool vyprazdni(std::FILE* fw, char* vystup, char** p) {
  std::size_t n = static_cast<std::size_t>(*p - vystup);
  *p = vystup;
  return std::fwrite(vystup, 1, n, fw) == n;
}

// Checks the counts of the counting read in their order, printing the
// message of the first that fails, and makes the matrix: from the values
// converted ahead when there are all of them, else by a read that converts.
int over_a_vytvor(const char* jmeno_souboru, long long radky, long long sloupce,
                  long long pocet_prvku_matice, long long jiny_radek, long long jiny_pocet,
                  Zasoba* z, int* r, int* s, double*** x, double** p_i) {
  if (radky == 0) {
    std::printf(ZPRAVA_BEZ_DAT, jmeno_souboru);
    return 1;
  }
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

  if (z->hodnoty != nullptr && z->pocet == static_cast<std::size_t>(pocet_prvku_matice)) {
    if (matice_ze_zasoby(z, *r, *s, x, p_i)) return 0;
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  zahod(z);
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

}  // namespace

bool vytvor_matici(int r, int s, double*** x, double** p_i) {
  *x = nullptr;
  const std::size_t radky = static_cast<std::size_t>(r);
  const std::size_t sloupce = static_cast<std::size_t>(s);
  if (sloupce != 0 && radky > SIZE_MAX / sloupce / sizeof(double)) return false;
  *p_i = static_cast<double*>(std::malloc(radky * sloupce * sizeof(double)));
  if (*p_i == nullptr) return false;
  return vytvor_tabulku_radku(r, s, x, p_i);
}

int rozeber_cislo(const char* cislo_string, double* cislo, const char** zbytek, int* chyba) {
  char* odpad = nullptr;
  errno = 0;
  *cislo = std::strtod(cislo_string, &odpad);
  *chyba = errno;
  *zbytek = odpad;
  return *chyba != 0 || odpad == cislo_string ? 1 : 0;
}

int preved_retezec_na_double(const char* jmeno_souboru, int r, int s,
                             const char* cislo_string, double* cislo) {
  const char* odpad = nullptr;
  int chyba = 0;
  if (rozeber_cislo(cislo_string, cislo, &odpad, &chyba) != 0) {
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

  // Rows, the tokens of the first data row, every token, and the first data
  // row of another length, all in one read: what the file holds decides
  // which message comes first, not the order of counting.
  long long radky = 0;
  long long sloupce = 0;
  long long pocet_prvku_matice = 0;
  long long jiny_radek = 0;
  long long jiny_pocet = 0;
  Zasoba z = {static_cast<double*>(std::malloc(POCATECNI_ZASOBA * sizeof(double))), 0,
              POCATECNI_ZASOBA};
  if (projdi_soubor(jmeno_souboru, [&](char* radek, std::size_t delka) {
        long long n = cti_dopredu(&z, radek, delka);
        if (n == 0) return Dalsi::pokracuj;
        radky += 1;
        if (radky == 1) sloupce = n;
        pocet_prvku_matice += n;
        if (jiny_radek == 0 && n != sloupce) {
          jiny_radek = radky;
          jiny_pocet = n;
        }
        return Dalsi::pokracuj;
      }) != 0) {
    zahod(&z);
    return 1;
  }
  int vysledek = over_a_vytvor(jmeno_souboru, radky, sloupce, pocet_prvku_matice, jiny_radek,
                               jiny_pocet, &z, r, s, x, p_i);
  zahod(&z);
  return vysledek;
}

void zapis(const char* jmeno_souboru, int r, int s, double** x) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
    std::exit(1);
  }
  const bool rychle = rychle_formatovani_plati();
  // Without memory for the large buffer a small one does the same, in more
  // writes.
  char nouzovy[VELIKOST_NOUZOVEHO_VYSTUPU];
  char* velky = static_cast<char*>(std::malloc(VELIKOST_VYSTUPU));
  char* const vystup = velky != nullptr ? velky : nouzovy;
  const std::size_t velikost = velky != nullptr ? VELIKOST_VYSTUPU : sizeof(nouzovy);
  bool zapsano = true;
  char* p = vystup;
  // A row goes in as many pieces as the room left in the buffer takes,
  // each number with its tab; one byte stays for the newline.
  char* const mez = vystup + velikost - 1;
  constexpr std::size_t NA_CISLO = DELKA_CISLA + 1;
  for (int i = 0; i < r && zapsano; ++i) {
    const double* xi = x[i];
    std::size_t j = 0;
    const std::size_t sloupcu = static_cast<std::size_t>(s);
    while (j < sloupcu && zapsano) {
      std::size_t vejde_se = static_cast<std::size_t>(mez - p) / NA_CISLO;
      if (vejde_se == 0) {
        zapsano = vyprazdni(fw, vystup, &p);
        continue;
      }
      if (vejde_se > sloupcu - j) vejde_se = sloupcu - j;
      p = formatuj_cisla(p, xi + j, vejde_se, rychle);
      j += vejde_se;
    }
    *p++ = '\n';
  }
  if (zapsano) zapsano = vyprazdni(fw, vystup, &p);
  std::free(velky);
  if (std::ferror(fw) != 0) zapsano = false;
  if (std::fclose(fw) != 0) zapsano = false;
  if (!zapsano) {
    std::printf(ZPRAVA_NEUZAVREN, jmeno_souboru);
    std::exit(1);
  }
}
