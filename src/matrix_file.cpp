// Loading the data file into the pattern matrix, and the echo file.
#include "matrix_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "memory.h"
#include "number_text.h"
#include "messages.h"

namespace {

// Bytes read from the file at a time; the buffer grows for longer lines.
constexpr std::size_t VELIKOST_BLOKU = 1 << 20;
// Bytes of echo output gathered before each write.
constexpr std::size_t VELIKOST_VYSTUPU = 1 << 20;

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

// For every byte value, whether it is one of ODDELOVACE.
struct TabulkaOddelovacu {
  bool je[256];
};
constexpr TabulkaOddelovacu vytvor_tabulku() {
  TabulkaOddelovacu t{};
  for (const char* c = ODDELOVACE; *c != '\0'; ++c) t.je[static_cast<unsigned char>(*c)] = true;
  return t;
}
constexpr TabulkaOddelovacu ODDELOVAC = vytvor_tabulku();

inline bool je_oddelovac(char c) { return ODDELOVAC.je[static_cast<unsigned char>(c)]; }

// Reads an open stream line by line, whatever the length of a line. Lines
// are handed out in place, inside the buffer.
struct Ctecka {
  std::FILE* fr;
  char* data;              // bytes read from the file, and PRESAH_CTENI zero
                           // bytes behind them for the number reader
  std::size_t kapacita;    // size of the allocation behind data
  std::size_t zacatek;     // first byte not yet handed out
  std::size_t konec;       // end of the bytes read
  bool doctene;            // the stream has reported its end or an error
};

// Result of cti_radek.
enum class Cteni { radek, konec, malo_pameti };

bool otevri_ctecku(Ctecka* c, std::FILE* fr) {
  c->fr = fr;
  c->kapacita = VELIKOST_BLOKU;
  c->zacatek = 0;
  c->konec = 0;
  c->doctene = false;
  c->data = static_cast<char*>(std::malloc(c->kapacita + PRESAH_CTENI));
  if (c->data != nullptr) std::memset(c->data, 0, PRESAH_CTENI);
  return c->data != nullptr;
}

void zavri_ctecku(Ctecka* c) {
  std::free(c->data);
  c->data = nullptr;
}

// Moves the unfinished line to the front of the buffer, growing the buffer
// when that line fills it, and reads more bytes behind it.
bool dopln(Ctecka* c) {
  std::size_t zbytek = c->konec - c->zacatek;
  if (c->zacatek > 0) std::memmove(c->data, c->data + c->zacatek, zbytek);
  c->zacatek = 0;
  c->konec = zbytek;
  if (zbytek == c->kapacita) {
    if (c->kapacita > (SIZE_MAX - PRESAH_CTENI) / 2) return false;
    char* vetsi = static_cast<char*>(std::realloc(c->data, c->kapacita * 2 + PRESAH_CTENI));
    if (vetsi == nullptr) return false;
    c->data = vetsi;
    c->kapacita *= 2;
  }
  std::size_t n = std::fread(c->data + c->konec, 1, c->kapacita - c->konec, c->fr);
  c->konec += n;
  std::memset(c->data + c->konec, 0, PRESAH_CTENI);
  if (n == 0) c->doctene = true;
  return true;
}

// Hands out the next line, [*radek, *radek + *delka), without its line end.
// A carriage return directly before the newline or at the end of the file
// belongs to the line end, and a zero byte ends what the line holds. At the
// end of the file, or on a read error, returns Cteni::konec; the caller
// tells the two apart with ferror.
Cteni cti_radek(Ctecka* c, char** radek, std::size_t* delka) {
  std::size_t hledano_od = c->zacatek;
  const char* nl;
  for (;;) {
    nl = static_cast<const char*>(
        std::memchr(c->data + hledano_od, '\n', c->konec - hledano_od));
    if (nl != nullptr || c->doctene) break;
    std::size_t prohledano = c->konec - c->zacatek;
    if (!dopln(c)) return Cteni::malo_pameti;
    hledano_od = prohledano;
  }
  if (nl == nullptr && c->zacatek == c->konec) return Cteni::konec;
  char* zacatek = c->data + c->zacatek;
  std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - zacatek) : c->konec - c->zacatek;
  c->zacatek += n + (nl != nullptr ? 1 : 0);
  if (n > 0 && zacatek[n - 1] == '\r') n -= 1;
  const void* nula = std::memchr(zacatek, '\0', n);
  if (nula != nullptr) n = static_cast<std::size_t>(static_cast<const char*>(nula) - zacatek);
  *radek = zacatek;
  *delka = n;
  return Cteni::radek;
}

// Marks with its top bit every byte of w that equals the byte in each lane
// of vzor; exact, as no carry crosses a byte.
inline std::uint64_t shodne_bajty(std::uint64_t w, std::uint64_t vzor) {
  const std::uint64_t y = w ^ vzor;
  return ~(((y & 0x7F7F7F7F7F7F7F7F) + 0x7F7F7F7F7F7F7F7F) | y) & 0x8080808080808080;
}

// Number of tokens in [radek, radek + delka), with PRESAH_CTENI readable
// bytes behind it: every byte that is no delimiter and follows a delimiter
// or the start of the line begins one. Eight bytes are taken at a time.
long long pocet_tokenu(const char* radek, std::size_t delka) {
  constexpr std::uint64_t HORNI = 0x8080808080808080;
  long long n = 0;
  std::uint64_t predchozi = 0x80;  // the byte before the line counts as a delimiter
  for (std::size_t k = 0; k < delka; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, radek + k, 8);
    std::uint64_t oddelovace = shodne_bajty(w, 0x2020202020202020) |   // blank
                               shodne_bajty(w, 0x3B3B3B3B3B3B3B3B) |   // semicolon
                               shodne_bajty(w, 0x0909090909090909);    // tab
    if (delka - k < 8) oddelovace |= HORNI << (8 * (delka - k));       // past the end
    const std::uint64_t zacatky = ~oddelovace & HORNI & ((oddelovace << 8) | predchozi);
    n += static_cast<long long>(((zacatky >> 7) * 0x0101010101010101) >> 56);
    predchozi = oddelovace >> 56;
  }
  return n;
}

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

// Allocates the r x s matrix; false when it does not fit in memory.
bool vytvor_matici(int r, int s, double*** x, double** p_i) {
  const std::size_t radky = static_cast<std::size_t>(r);
  const std::size_t sloupce = static_cast<std::size_t>(s);
  if (sloupce != 0 && radky > SIZE_MAX / sloupce / sizeof(double)) return false;
  *p_i = static_cast<double*>(std::malloc(radky * sloupce * sizeof(double)));
  if (*p_i == nullptr) return false;
  return vytvor_tabulku_radku(r, s, x, p_i);
}

// Converts the token [a, b) through preved_retezec_na_double, which wants
// it zero-terminated; *kopie is a buffer of *kapacita bytes kept for this.
int preved_kopii(const char* jmeno, int i, int j, const char* a, const char* b,
                 double* cislo, char** kopie, std::size_t* kapacita, bool* malo_pameti) {
  std::size_t n = static_cast<std::size_t>(b - a);
  if (n + 1 > *kapacita) {
    char* vetsi = static_cast<char*>(std::realloc(*kopie, n + 1));
    if (vetsi == nullptr) {
      *malo_pameti = true;
      return 1;
    }
    *kopie = vetsi;
    *kapacita = n + 1;
  }
  std::memcpy(*kopie, a, n);
  (*kopie)[n] = '\0';
  return preved_retezec_na_double(jmeno, i, j, *kopie, cislo);
}

// Converts the token that starts at p when a fast path takes it whole, and
// sets *b to the token's end either way; returns whether it converted. Most
// tokens are plain decimals that end where their number does.
bool preved_rychle(const char* p, const char* konec, double* cil, const char** b) {
  const char* e = precti_cislo_presne(p, konec, cil);
  if (e != nullptr && (e == konec || je_oddelovac(*e))) {
    *b = e;
    return true;
  }
  for (e = p; e < konec && !je_oddelovac(*e); ++e) {
  }
  *b = e;
  return precti_cislo_rychle(p, e, cil);
}

// Values converted ahead during the counting read, in the order of the file.
struct Zasoba {
  double* hodnoty;        // null once converting ahead has stopped
  std::size_t pocet;      // values held
  std::size_t kapacita;   // room in hodnoty
};

// Room for the first values converted ahead; it doubles as they come.
constexpr std::size_t POCATECNI_ZASOBA = std::size_t{1} << 16;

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
  const char* p = radek;
  const char* konec = radek + delka;
  while (p < konec && je_oddelovac(*p)) ++p;
  while (p < konec) {
    const char* b;
    if (!preved_rychle(p, konec, cil, &b)) {
      zahod(z);
      return pocet_tokenu(radek, delka);
    }
    ++cil;
    if (b == konec) break;
    // The token ends at a delimiter.
    for (p = b + 1; p < konec && je_oddelovac(*p);) ++p;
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
  char* kopie = nullptr;
  std::size_t kapacita = 0;
  bool malo_pameti = false;
  int vysledek = projdi_soubor(jmeno, [&](char* radek, std::size_t delka) {
    const char* p = radek;
    const char* konec = radek + delka;
    while (p < konec && je_oddelovac(*p)) ++p;
    if (p == konec) return Dalsi::pokracuj;
    if (i >= r) return nahlas_jiny_pocet(jmeno, i, radek, delka, s);
    double* xi = x[i];
    int j = 0;
    while (p < konec) {
      if (j >= s) return nahlas_jiny_pocet(jmeno, i, radek, delka, s);
      const char* b;
      if (!preved_rychle(p, konec, &xi[j], &b) &&
          preved_kopii(jmeno, i, j, p, b, &xi[j], &kopie, &kapacita, &malo_pameti) != 0) {
        if (malo_pameti) std::fputs(ZPRAVA_MALO_PAMETI, stdout);
        return Dalsi::chyba;
      }
      j += 1;
      for (p = b; p < konec && je_oddelovac(*p);) ++p;
    }
    if (j != s) return nahlas_jiny_pocet(jmeno, i, radek, delka, s);
    i += 1;
    return Dalsi::pokracuj;
  });
  std::free(kopie);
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
  char* vystup = static_cast<char*>(std::malloc(VELIKOST_VYSTUPU));
  bool zapsano = vystup != nullptr;
  char* p = vystup;
  // A row goes in as many pieces as the room left in the buffer takes,
  // each number with its tab; one byte stays for the newline.
  char* const mez = vystup + VELIKOST_VYSTUPU - 1;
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
  std::free(vystup);
  if (std::ferror(fw) != 0) zapsano = false;
  if (std::fclose(fw) != 0) zapsano = false;
  if (!zapsano) {
    std::printf(ZPRAVA_NEUZAVREN, jmeno_souboru);
    std::exit(1);
  }
}
