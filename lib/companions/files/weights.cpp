// The weight line of a result file, read back into the weights it holds.
#include "companions/files/weights.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "trainer/constants.h"
#include "trainer/line_reader.h"
#include "trainer/memory.h"
#include "trainer/outcome.h"
#include "trainer/result_file.h"
#include "trainer/tokens.h"

namespace {

// Converts the weights in [p, konec), line i of the file, into the vector
// *w of *n; false, with the fault in *c, at the first that is no number.
bool preved_vahy(long long i, const char* p, const char* konec, double** w, int* n,
                 CteniVah* c) {
  // Within the line: the bytes behind konec that the count reads are there.
  const long long pocet = pocet_tokenu(p, static_cast<std::size_t>(konec - p));
  if (pocet > INT_MAX) {
    c->vada = VadaVah::malo_pameti;
    return false;
  }
  *w = static_cast<double*>(std::malloc(static_cast<std::size_t>(pocet > 0 ? pocet : 1) * sizeof(double)));
  if (*w == nullptr) {
    c->vada = VadaVah::malo_pameti;
    return false;
  }
  int j = 0;
  const bool prevedeno = projdi_tokeny(p, konec, [&](const char* t) -> const char* {
    const char* b = konec_tokenu(t, konec);
    int chyba = 0;
    if (preved_vahu(t, b, &(*w)[j], &chyba)) {
      j += 1;
      return b;
    }
    c->vada = VadaVah::neplatna_vaha;
    c->radek = i + 1;
    c->sloupec = j + 1;
    c->chyba = chyba;
    try {
      c->token.assign(t, static_cast<std::size_t>(b - t));
    } catch (const std::bad_alloc&) {
      c->vada = VadaVah::malo_pameti;
    }
    return nullptr;
  });
  if (!prevedeno) uvolni_pamet_pro_vektor(w);
  *n = prevedeno ? j : 0;
  return prevedeno;
}

}  // namespace

bool preved_vahu(const char* a, const char* b, double* w, int* chyba) {
  *chyba = 0;
  // A sign of +, which a hand may write, is the only thing from_chars does
  // not take of what strtod takes in a plain decimal.
  const char* p = a;
  if (b - p > 1 && *p == '+' && p[1] != '-' && p[1] != '+') ++p;
  double v;
  const std::from_chars_result vysledek = std::from_chars(p, b, v);
  if (vysledek.ec == std::errc::result_out_of_range) {
    // The largest double, written to PRESNOST_VYPISU digits, is a little
    // larger still and reads as out of range; it stands for that double.
    const char* cislo = p + (*p == '-' ? 1 : 0);
    char nejvetsi[DELKA_CISLA];
    std::snprintf(nejvetsi, sizeof(nejvetsi), "%.*g", PRESNOST_VYPISU, DBL_MAX);
    const std::size_t delka = std::strlen(nejvetsi);
    if (static_cast<std::size_t>(b - cislo) == delka && std::memcmp(cislo, nejvetsi, delka) == 0) {
      *w = *p == '-' ? -DBL_MAX : DBL_MAX;
      return true;
    }
    *chyba = ERANGE;
    return false;
  }
  if (vysledek.ec != std::errc() || vysledek.ptr != b) return false;
  *w = v;
  return true;
}

void cti_vahy(std::FILE* fr, double** w, int* n, CteniVah* c) {
  *c = CteniVah();
  *w = nullptr;
  *n = 0;
  Ctecka ctecka;
  if (!otevri_ctecku(&ctecka, fr)) {
    c->vada = VadaVah::malo_pameti;
    return;
  }
  // The weight line: its start, then the weights up to the closing
  // parenthesis. The last such line counts.
  const std::size_t uvod = sizeof(VETA_VAHY) - 1;
  bool nalezeno = false;
  char* radek;
  std::size_t delka;
  Cteni stav = Cteni::radek;
  for (long long i = 0;
       c->vada == VadaVah::zadna && (stav = cti_radek(&ctecka, &radek, &delka)) == Cteni::radek;
       ++i) {
    if (!zacina_radek_vah(radek, delka)) continue;
    const char* konec = static_cast<const char*>(std::memchr(radek + uvod, ')', delka - uvod));
    if (konec == nullptr) continue;
    uvolni_pamet_pro_vektor(w);
    nalezeno = preved_vahy(i, radek + uvod, konec, w, n, c);
    c->radek_vah = i + 1;
  }
  if (c->vada == VadaVah::zadna) {
    if (stav == Cteni::malo_pameti) c->vada = VadaVah::malo_pameti;
    else if (std::ferror(fr) != 0) c->vada = VadaVah::neotevren;
    else if (!nalezeno) c->vada = VadaVah::bez_vah;
  }
  zavri_ctecku(&ctecka);
  if (c->vada != VadaVah::zadna) {
    uvolni_pamet_pro_vektor(w);
    *n = 0;
    c->radek_vah = 0;
  }
}

void nacti_vahy(const char* jmeno_souboru, double** w, int* n, CteniVah* c) {
  std::FILE* fr = std::fopen(jmeno_souboru, "r");
  if (fr == nullptr) {
    const Stav stav = stav_neotevreni();
    *c = CteniVah();
    *w = nullptr;
    *n = 0;
    c->vada = stav == Stav::malo_pameti ? VadaVah::malo_pameti : VadaVah::neotevren;
    return;
  }
  cti_vahy(fr, w, n, c);
  std::fclose(fr);
}

