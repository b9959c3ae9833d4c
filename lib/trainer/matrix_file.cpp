// Analysing the data file and loading it into the pattern matrix, and the
// echo file.
#include "trainer/matrix_file.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "number_reading.h"
#include "trainer/line_reader.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/number_text.h"
#include "trainer/tokens.h"

namespace {

// One pass over the file: opens it, hands every line to zpracuj, which
// answers Vada::zadna to go on, and closes it. Returns the first fault: of
// the open, of the line reader (memory, a read error), the handler's, or of
// the close.
template <typename F>
Vada projdi_soubor(const char* jmeno, F zpracuj) {
  std::FILE* fr = std::fopen(jmeno, "r");
  if (fr == nullptr)
    return stav_neotevreni() == Stav::malo_pameti ? Vada::malo_pameti : Vada::neotevren;
  Ctecka c;
  if (!otevri_ctecku(&c, fr)) {
    std::fclose(fr);
    return Vada::malo_pameti;
  }
  Vada vada = Vada::zadna;
  for (;;) {
    char* radek;
    std::size_t delka;
    const Cteni stav = cti_radek(&c, &radek, &delka);
    if (stav == Cteni::konec) {
      if (std::ferror(fr) != 0) vada = Vada::neotevren;
      break;
    }
    if (stav == Cteni::malo_pameti) {
      vada = Vada::malo_pameti;
      break;
    }
    vada = zpracuj(radek, delka);
    if (vada != Vada::zadna) break;
  }
  zavri_ctecku(&c);
  const bool zavreno = std::fclose(fr) == 0;
  if (vada == Vada::zadna && !zavreno) vada = Vada::neuzavren;
  return vada;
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
  // Tokens stand apart by a delimiter at least, so a line of delka bytes
  // holds at most delka / 2 + 1 of them; with room for that many made here,
  // the token visitor below stores every value without a look at the room.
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
    if (preved_token(p, konec, cil, &b, nullptr) != Prevod::prevedeno) return nullptr;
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

// Writes the bytes [vystup, *p) to fw and empties the buffer.
bool vyprazdni(std::FILE* fw, char* vystup, char** p) {
  std::size_t n = static_cast<std::size_t>(*p - vystup);
  *p = vystup;
  return std::fwrite(vystup, 1, n, fw) == n;
}

// What one analysis works with.
struct Analyza {
  Rozsah rozsah;
  const Prijemce* prijemce;  // null: nobody is told
  RozborDat* d;
  Zasoba z;                  // the values converted ahead
  Posudek posudek;           // strtod's judgement of the last token it read
};

// Hands what strtod found in token j of data row i, a row of tokenu
// tokens, to the receiver; keeps the first token that is no number in the
// record. False when there is no memory to keep it.
bool predej(Analyza* a, long long i, long long j, long long tokenu, Prevod prevod) {
  const bool neplatne = prevod == Prevod::neplatne;
  RozborDat* d = a->d;
  if (neplatne && d->neplatny_radek == 0) {
    try {
      d->neplatny_token = a->posudek.kopie;
    } catch (const std::bad_alloc&) {
      return false;
    }
    d->neplatny_radek = i + 1;
    d->neplatny_sloupec = j + 1;
    d->neplatny_chyba = a->posudek.chyba;
  }
  if (a->prijemce != nullptr) {
    const Nalez n = {neplatne, i, j, tokenu,
                     neplatne ? a->posudek.kopie : a->posudek.zbytek, a->posudek.chyba};
    a->prijemce->prijmi(a->prijemce->kontext, n);
  }
  return true;
}

// Judges every token of data row i, the line [radek, radek + delka), and
// converts it ahead into a->z while that goes on; hands over what strtod
// finds. Returns the row's token count, or -1 without memory.
long long posud_radek(Analyza* a, long long i, const char* radek, std::size_t delka) {
  Zasoba* z = &a->z;
  // Room for the line's values as cti_dopredu makes it, for the same
  // unchecked stores; without memory for it converting ahead stops, and the
  // row is judged all the same.
  if (z->hodnoty != nullptr) {
    while (z->kapacita - z->pocet < delka / 2 + 1) {
      if (!zvetsi(z)) {
        zahod(z);
        break;
      }
    }
  }
  const char* const konec = radek + delka;
  long long j = 0;
  long long tokenu = -1;  // counted at the row's first finding
  bool pamet = true;
  projdi_tokeny(radek, konec, [&](const char* p) -> const char* {
    double v;
    const char* b;
    const Prevod prevod = preved_token(p, konec, &v, &b, &a->posudek);
    if (prevod == Prevod::malo_pameti) {
      pamet = false;
      return nullptr;
    }
    if (prevod == Prevod::se_zbytkem || prevod == Prevod::neplatne) {
      if (tokenu < 0) tokenu = pocet_tokenu(radek, delka);
      if (!predej(a, i, j, tokenu, prevod)) {
        pamet = false;
        return nullptr;
      }
    }
    if (z->hodnoty != nullptr) z->hodnoty[z->pocet + static_cast<std::size_t>(j)] = v;
    ++j;
    return b;
  });
  if (!pamet) return -1;
  if (z->hodnoty != nullptr) z->pocet += static_cast<std::size_t>(j);
  return j;
}

// The counting read: rows, the tokens of the first data row, every token,
// and the first data row of another count, all in one read, so that what
// the file holds decides which fault comes first, not the order of
// counting. For Rozsah::nacteni it converts ahead only while no token needs
// strtod, whose findings must wait until the counts are found right.
Vada pocitej(const char* jmeno, Analyza* a) {
  RozborDat* d = a->d;
  return projdi_soubor(jmeno, [&](char* radek, std::size_t delka) {
    const long long n = a->rozsah == Rozsah::cely_soubor ? posud_radek(a, d->radku, radek, delka)
                                                          : cti_dopredu(&a->z, radek, delka);
    if (n < 0) return Vada::malo_pameti;
    if (n == 0) return Vada::zadna;
    d->radku += 1;
    if (d->radku == 1) d->sloupcu = n;
    d->prvku += n;
    if (d->jiny_radek == 0 && n != d->sloupcu) {
      d->jiny_radek = d->radku;
      d->jiny_pocet = n;
    }
    // A file that cannot load needs no values: the whole file's read goes
    // on in the memory of a line, however long the file.
    if (d->jiny_radek != 0 || d->neplatny_radek != 0) zahod(&a->z);
    return Vada::zadna;
  });
}

// The counts' verdict, in the order the trainer reports their faults.
Vada over_pocty(const RozborDat& d) {
  if (d.radku == 0) return Vada::bez_dat;
  // The counts are ints; a file too large for them is too large to load.
  if (d.radku > INT_MAX || d.prvku > INT_MAX) return Vada::malo_pameti;
  if (d.radku * d.sloupcu != d.prvku) return Vada::pocet_prvku;
  if (d.jiny_radek != 0) return Vada::jiny_pocet;
  return Vada::zadna;
}

// Records data row i of the line [radek, radek + delka) as one of another
// count than s, for nacti_hodnoty.
Vada jiny_pocet(RozborDat* d, long long i, long long pocet) {
  d->jiny_radek = i + 1;
  d->jiny_pocet = pocet;
  return Vada::jiny_pocet;
}

// Converts every token into the r x s matrix x, handing what strtod finds
// to the receiver. Rows of a length other than s, or more rows than r,
// which a file changed since it was counted could hold, are faults and
// never stored.
Vada nacti_hodnoty(const char* jmeno, Analyza* a, int r, int s, double** x) {
  int i = 0;
  Vada vada = projdi_soubor(jmeno, [&](char* radek, std::size_t delka) {
    const char* const konec = radek + delka;
    int j = 0;
    bool mimo = false;
    Vada v = Vada::zadna;
    projdi_tokeny(radek, konec, [&](const char* p) -> const char* {
      if (i >= r || j >= s) {
        mimo = true;
        return nullptr;
      }
      const char* b;
      const Prevod prevod = preved_token(p, konec, &x[i][j], &b, &a->posudek);
      if (prevod == Prevod::malo_pameti) {
        v = Vada::malo_pameti;
        return nullptr;
      }
      if (prevod == Prevod::se_zbytkem || prevod == Prevod::neplatne) {
        if (!predej(a, i, j, s, prevod)) {
          v = Vada::malo_pameti;
          return nullptr;
        }
        if (prevod == Prevod::neplatne) {
          v = Vada::neplatne_cislo;
          return nullptr;
        }
      }
      j += 1;
      return b;
    });
    if (mimo || (v == Vada::zadna && j != 0 && j != s))
      return jiny_pocet(a->d, i, pocet_tokenu(radek, delka));
    if (v != Vada::zadna) return v;
    if (j != 0) i += 1;
    return Vada::zadna;
  });
  if (vada == Vada::zadna && i != r) vada = jiny_pocet(a->d, i, 0);
  return vada;
}

// Makes the matrix once the counts are right: from the values converted
// ahead when there are all of them, else by a read that converts.
Vada vytvor_a_nacti(const char* jmeno, Analyza* a, double*** x, double** p_i) {
  RozborDat* d = a->d;
  const int r = static_cast<int>(d->radku);
  const int s = static_cast<int>(d->sloupcu);
  if (a->z.hodnoty != nullptr && a->z.pocet == static_cast<std::size_t>(d->prvku))
    return matice_ze_zasoby(&a->z, r, s, x, p_i) ? Vada::zadna : Vada::malo_pameti;
  zahod(&a->z);
  if (!vytvor_matici(r, s, x, p_i)) return Vada::malo_pameti;
  // What the whole file's read found is told already.
  Analyza prevod = *a;
  if (a->rozsah == Rozsah::cely_soubor) prevod.prijemce = nullptr;
  const Vada vada = nacti_hodnoty(jmeno, &prevod, r, s, *x);
  a->posudek = prevod.posudek;
  if (vada != Vada::zadna) uvolni_pamet_pro_matici(x, p_i);
  return vada;
}

// Prints the "Zahozeno" line of a rest as the loader finds it; the first
// token that is no number is told once the analysis ends.
void vypis_zahozeno(void* jmeno, const Nalez& n) {
  if (!n.neplatne) ohlas_nalez(static_cast<const char*>(jmeno), n);
}

}  // namespace

void rozeber_soubor_dat(const char* jmeno_souboru, Rozsah rozsah, const Prijemce* prijemce,
                        RozborDat* d, double*** x, double** p_i) {
  *d = RozborDat();
  *x = nullptr;
  *p_i = nullptr;
  Analyza a = {rozsah, prijemce, d,
               {static_cast<double*>(std::malloc(POCATECNI_ZASOBA * sizeof(double))), 0,
                POCATECNI_ZASOBA},
               Posudek{}};
  d->vada = pocitej(jmeno_souboru, &a);
  if (d->vada == Vada::zadna) d->vada = over_pocty(*d);
  if (d->vada == Vada::zadna && d->neplatny_radek != 0) d->vada = Vada::neplatne_cislo;
  if (d->vada == Vada::zadna) d->vada = vytvor_a_nacti(jmeno_souboru, &a, x, p_i);
  zahod(&a.z);
  uvolni_posudek(&a.posudek);
}

void ohlas_vadu(const RozborDat& d, const char* jmeno_souboru) {
  switch (d.vada) {
    case Vada::zadna:
      break;
    case Vada::neotevren:
      ohlas_stav(Stav::neotevren, jmeno_souboru);
      break;
    case Vada::neuzavren:
      ohlas_stav(Stav::neuzavren, jmeno_souboru);
      break;
    case Vada::malo_pameti:
      ohlas_stav(Stav::malo_pameti, jmeno_souboru);
      break;
    case Vada::bez_dat:
      std::printf(ZPRAVA_BEZ_DAT, jmeno_souboru);
      break;
    case Vada::pocet_prvku:
      std::printf(ZPRAVA_POCET_PRVKU, jmeno_souboru, static_cast<int>(d.prvku),
                  static_cast<int>(d.sloupcu), static_cast<int>(d.radku));
      break;
    case Vada::jiny_pocet:
      std::printf(ZPRAVA_JINY_POCET, jmeno_souboru, static_cast<int>(d.jiny_radek),
                  static_cast<int>(d.jiny_pocet), static_cast<int>(d.sloupcu));
      break;
    case Vada::neplatne_cislo:
      ohlas_nalez(jmeno_souboru, {true, d.neplatny_radek - 1, d.neplatny_sloupec - 1, 0,
                                  d.neplatny_token.c_str(), d.neplatny_chyba});
      break;
  }
}

void ohlas_nalez(const char* jmeno_souboru, const Nalez& n) {
  const int radek = static_cast<int>(n.radek + 1);
  const int sloupec = static_cast<int>(n.sloupec + 1);
  if (n.neplatne)
    std::printf(ZPRAVA_NEPLATNE_CISLO, jmeno_souboru, radek, sloupec, n.text,
                std::strerror(n.chyba));
  else
    std::printf(ZPRAVA_ZAHOZENO, n.text, radek, sloupec);
}

// The loader that prints.
int nacti(const char* jmeno_souboru, int* r, int* s, double*** x,
          double** p_i) {
  RozborDat d;
  const Prijemce tisk = {vypis_zahozeno, const_cast<char*>(jmeno_souboru)};
  rozeber_soubor_dat(jmeno_souboru, Rozsah::nacteni, &tisk, &d, x, p_i);
  if (d.radku <= INT_MAX && d.prvku <= INT_MAX) {
    *r = static_cast<int>(d.radku);
    *s = static_cast<int>(d.sloupcu);
  }
  if (d.vada == Vada::zadna) return 0;
  ohlas_vadu(d, jmeno_souboru);
  return 1;
}

CteniTokenu posud_token(const char* a, const char* b, double* cislo, int* chyba) {
  Posudek posudek{};
  const char* konec = nullptr;
  const Prevod prevod = preved_token(a, b, cislo, &konec, &posudek);
  *chyba = posudek.chyba;
  uvolni_posudek(&posudek);
  switch (prevod) {
    case Prevod::prevedeno: return konec == b ? CteniTokenu::cislo : CteniTokenu::se_zbytkem;
    case Prevod::se_zbytkem: return CteniTokenu::se_zbytkem;
    case Prevod::malo_pameti: return CteniTokenu::malo_pameti;
    case Prevod::neplatne:
    case Prevod::pro_strtod: break;
  }
  return CteniTokenu::neplatne;
}

bool vytvor_matici(int r, int s, double*** x, double** p_i) {
  *x = nullptr;
  const std::size_t radky = static_cast<std::size_t>(r);
  const std::size_t sloupce = static_cast<std::size_t>(s);
  if (sloupce != 0 && radky > SIZE_MAX / sloupce / sizeof(double)) return false;
  *p_i = static_cast<double*>(std::malloc(radky * sloupce * sizeof(double)));
  if (*p_i == nullptr) return false;
  return vytvor_tabulku_radku(r, s, x, p_i);
}

Stav zapis_matici(const char* jmeno_souboru, int r, int s, double** x) {
  return zapis_radky(jmeno_souboru, r, s,
                     [](void* m, int i) -> const double* { return static_cast<double**>(m)[i]; },
                     x);
}

Stav zapis_matici_do(std::FILE* fw, void* matice) {
  const Matice* m = static_cast<const Matice*>(matice);
  return zapis_radky_do(fw, m->r, m->s,
                        [](void* x, int i) -> const double* { return static_cast<double**>(x)[i]; },
                        m->x);
}

Stav zapis_radky(const char* jmeno_souboru, int r, int s, ZdrojRadku radek, void* kontext) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) return stav_neotevreni();
  const Stav stav = zapis_radky_do(fw, r, s, radek, kontext);
  const bool zavreno = std::fclose(fw) == 0;
  return stav == Stav::hotovo && !zavreno ? Stav::neuzavren : stav;
}

Stav zapis_radky_do(std::FILE* fw, int r, int s, ZdrojRadku radek, void* kontext) {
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
    const double* xi = radek(kontext, i);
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
  return zapsano ? Stav::hotovo : Stav::neuzavren;
}

int zapis(const char* jmeno_souboru, int r, int s, double** x) {
  const Stav stav = zapis_matici(jmeno_souboru, r, s, x);
  if (stav == Stav::hotovo) return 0;
  ohlas_stav(stav, jmeno_souboru);
  return 1;
}
