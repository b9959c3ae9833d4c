// Checking the data file before a run: read by the trainer's own loader
// pieces and conversions, and what in it a person would not expect.
#include "check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "line_reader.h"
#include "matrix_file.h"
#include "messages.h"
#include "number_reading.h"
#include "setup_file.h"
#include "tokens.h"

void varuj(const std::string& co, int* varovani) {
  std::printf(KONTROLA_VAROVANI, co.c_str());
  *varovani += 1;
}

namespace {

// What one line of the data holds, as rozeber_data gathers it.
struct Radek {
  int tokenu = 0;
  int neplatnych = 0;               // tokens that are no number
  bool se_zbytkem = false;          // a rest was dropped
  long long carka_s_cislicemi = 0;  // rests ",digits"
  long long carka_mezi = 0;         // other rests that begin with a comma
};

// A token that only strtod judges, judged by it without a message, as
// token r->tokenu of the data row after d->radku: its value into *v, and
// what it says of the file into *d and *r.
void rozeber_pro_strtod(const std::string& token, RozborDat* d, Radek* r, double* v) {
  const char* zbytek;
  int chyba;
  if (rozeber_cislo(token.c_str(), v, &zbytek, &chyba) != 0) {
    r->neplatnych += 1;
    if (d->neplatny_radek == 0) {
      d->neplatny_radek = d->radku + 1;
      d->neplatny_sloupec = r->tokenu + 1;
      d->neplatny_token = token;
    }
    return;
  }
  if (*zbytek == '\0') return;
  const std::string z = zbytek;
  if (!r->se_zbytkem && d->radku_se_zbytkem++ == 0) {
    d->zbytek_radek = d->radku + 1;
    d->zbytek_sloupec = r->tokenu + 1;
    d->zbytek = z;
  }
  r->se_zbytkem = true;
  // ",5" may be a decimal comma; ",2,3" is values with commas between them,
  // and so is ",1" alone on its row ("0.5,1").
  if (z[0] == ',' && z.size() > 1) {
    if (z.find_first_not_of("0123456789", 1) == std::string::npos) r->carka_s_cislicemi += 1;
    else r->carka_mezi += 1;
  }
}

// Counts the data row r into *d.
void zapocti_radek(const Radek& r, RozborDat* d) {
  if (r.tokenu == 1) {
    d->carek_mezi_cisly += r.carka_s_cislicemi + r.carka_mezi;
  } else {
    d->desetinnych_carek += r.carka_s_cislicemi;
    d->carek_mezi_cisly += r.carka_mezi;
  }
  d->radku += 1;
  if (d->radku == 1) {
    d->sloupcu = r.tokenu;
    d->neplatnych_v_prvnim = r.neplatnych;
  } else if (d->radku == 2) {
    d->neplatnych_ve_druhem = r.neplatnych;
  }
  d->prvku += r.tokenu;
  if (d->jiny_radek == 0 && r.tokenu != d->sloupcu) {
    d->jiny_radek = d->radku;
    d->jiny_pocet = r.tokenu;
  }
}

// Patterns with equal inputs and different targets cile: returns how many
// rows such groups hold, with *prvni_a the first row of the earliest group
// and *prvni_b its first row of another target (0-based).
int rozporne_vzory(const RozborDat& d, const std::vector<double>& cile, std::size_t* prvni_a,
                   std::size_t* prvni_b) {
  const std::size_t r = static_cast<std::size_t>(d.radku);
  const std::size_t s = static_cast<std::size_t>(d.sloupcu);
  // Equal inputs with different targets: the rows ordered by a hash of
  // their inputs (a zero of either sign counted as one), then the rows of
  // one hash compared in full.
  const std::size_t vstupu = s - 1;
  auto vstup = [&](std::size_t i, std::size_t j) { return d.hodnoty[i * s + j] + 0.0; };
  std::vector<std::pair<std::uint64_t, std::size_t>> poradi(r);
  for (std::size_t i = 0; i < r; ++i) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t j = 0; j < vstupu; ++j) {
      const double v = vstup(i, j);
      std::uint64_t bity;
      std::memcpy(&bity, &v, sizeof(bity));
      h = (h ^ bity) * 1099511628211ULL;
    }
    poradi[i] = {h, i};
  }
  std::sort(poradi.begin(), poradi.end());
  auto stejne = [&](std::size_t a, std::size_t b) {
    for (std::size_t j = 0; j < vstupu; ++j)
      if (!(vstup(a, j) == vstup(b, j))) return false;
    return true;
  };
  // Each run of one hash falls into groups of equal rows; almost always
  // the whole run is one group.
  int rozpornych = 0;
  std::vector<std::size_t> zbyva, dalsi, skupina;
  for (std::size_t k = 0; k < r;) {
    std::size_t konec = k + 1;
    while (konec < r && poradi[konec].first == poradi[k].first) ++konec;
    zbyva.clear();
    for (std::size_t m = k; m < konec; ++m) zbyva.push_back(poradi[m].second);
    while (zbyva.size() > 1) {
      skupina.clear();
      dalsi.clear();
      for (std::size_t i : zbyva) (stejne(zbyva[0], i) ? skupina : dalsi).push_back(i);
      // The group's first row (the order keeps row order within a hash)
      // and its first row with another target.
      const std::size_t a = skupina[0];
      for (std::size_t i : skupina) {
        if (cile[i] == cile[a]) continue;
        if (rozpornych == 0 || a < *prvni_a) {
          *prvni_a = a;
          *prvni_b = i;
        }
        rozpornych += static_cast<int>(skupina.size());
        break;
      }
      zbyva.swap(dalsi);
    }
    k = konec;
  }
  return rozpornych;
}

}  // namespace


int rozeber_data(const char* jmeno, RozborDat* d) {
  *d = RozborDat();
  std::FILE* fr = std::fopen(jmeno, "r");
  Ctecka c;
  if (fr == nullptr || !otevri_ctecku(&c, fr)) {
    if (fr != nullptr) std::fclose(fr);
    d->neotevren = true;
    return 1;
  }
  char* radek;
  std::size_t delka;
  Cteni stav;
  bool prvni_radek_souboru = true;
  while ((stav = cti_radek(&c, &radek, &delka)) == Cteni::radek) {
    if (prvni_radek_souboru && delka >= DELKA_BOM && std::memcmp(radek, BOM, DELKA_BOM) == 0)
      d->bom = true;
    prvni_radek_souboru = false;
    const char* const konec = radek + delka;
    Radek r;
    projdi_tokeny(radek, konec, [&](const char* t) {
      const char* b;
      double v = 0.0;
      if (preved_token(t, konec, &v, &b, nullptr, 0, 0) == Prevod::pro_strtod)
        rozeber_pro_strtod(std::string(t, b), d, &r, &v);
      d->hodnoty.push_back(v);
      r.tokenu += 1;
      return b;
    });
    if (r.tokenu > 0) zapocti_radek(r, d);
  }
  d->neotevren = stav == Cteni::malo_pameti || std::ferror(fr) != 0;
  zavri_ctecku(&c);
  std::fclose(fr);
  const bool nacte = !d->neotevren && d->radku > 0 && d->jiny_radek == 0 &&
                     d->neplatny_radek == 0;
  if (!nacte) d->hodnoty.clear();
  return nacte ? 0 : 1;
}

int vypis_data(const char* jmeno, const RozborDat& d) {
  std::printf(KONTROLA_DATA, jmeno);
  int varovani = 0;
  if (d.neotevren) {
    std::fputs(KONTROLA_NEOTEVREN, stdout);
    return 0;
  }
  std::printf(KONTROLA_TVAR, d.radku, d.sloupcu);
  if (d.jiny_radek != 0)
    std::printf(KONTROLA_JINY_RADEK, d.jiny_radek, d.jiny_pocet, d.sloupcu);
  if (d.neplatny_radek != 0)
    std::printf(KONTROLA_NEPLATNE, d.neplatny_radek, d.neplatny_sloupec, d.neplatny_token.c_str());
  if (d.bom) varuj(KONTROLA_BOM_DATA, &varovani);
  // A first row of words over rows of numbers is a header.
  if (d.neplatnych_v_prvnim > 0 && d.neplatny_radek == 1 && d.neplatnych_ve_druhem == 0 &&
      !(d.bom && d.neplatnych_v_prvnim == 1 && d.neplatny_sloupec == 1))
    varuj(KONTROLA_ZAHLAVI, &varovani);
  if (d.radku_se_zbytkem > 0) {
    varuj(vypln(KONTROLA_ZBYTKY, d.radku_se_zbytkem, d.zbytek_radek, d.zbytek_sloupec,
               d.zbytek.c_str()),
          &varovani);
    if (d.carek_mezi_cisly > d.desetinnych_carek) varuj(KONTROLA_CSV, &varovani);
    else if (d.desetinnych_carek > 0) varuj(KONTROLA_DESETINNA_CARKA, &varovani);
  }
  return varovani;
}

int vypis_cile(const RozborDat& d, int funkce) {
  const std::size_t r = static_cast<std::size_t>(d.radku);
  const std::size_t s = static_cast<std::size_t>(d.sloupcu);
  if (r == 0 || d.hodnoty.size() != r * s) return 0;
  int varovani = 0;
  std::vector<double> cile;
  for (std::size_t i = 0; i < r; ++i) cile.push_back(d.hodnoty[i * s + s - 1]);
  std::vector<double> ruzne = cile;
  std::sort(ruzne.begin(), ruzne.end());
  ruzne.erase(std::unique(ruzne.begin(), ruzne.end()), ruzne.end());
  std::string seznam;
  for (std::size_t k = 0; k < ruzne.size() && k < 5; ++k)
    seznam += (k > 0 ? ", " : "") + vypln("%.*g", PRESNOST_VYPISU, ruzne[k]);
  if (ruzne.size() > 5) seznam += vypln(KONTROLA_DALSI_CILE, static_cast<int>(ruzne.size() - 5));
  std::printf(KONTROLA_CILE, seznam.c_str());
  bool mimo = false;
  for (double t : ruzne)
    mimo = mimo || (funkce == 0 ? (t != 0.0 && t != 1.0) : !(t > 0.0 && t < 1.0));
  if (mimo) varuj(funkce == 0 ? KONTROLA_PRAH_CILE : KONTROLA_SIGMOIDA_CILE, &varovani);

  std::size_t prvni_a = 0, prvni_b = 0;
  const int rozpornych = rozporne_vzory(d, cile, &prvni_a, &prvni_b);
  if (rozpornych > 0)
    varuj(vypln(KONTROLA_ROZPOR, static_cast<int>(prvni_a + 1), static_cast<int>(prvni_b + 1),
               rozpornych),
          &varovani);
  return varovani;
}

int vypis_soubory(const char* bez_pripony) {
  std::fputs(KONTROLA_SOUBORY, stdout);
  for (const char* pripona : {PRIPONA_VYSTUPU, PRIPONA_VYSLEDKU}) {
    const std::string jmeno = std::string(bez_pripony) + pripona;
    std::FILE* f = std::fopen(jmeno.c_str(), "r");
    std::printf(f != nullptr ? KONTROLA_SOUBOR_PREPSAN : KONTROLA_SOUBOR_NOVY, jmeno.c_str());
    if (f != nullptr) std::fclose(f);
  }
  return 0;
}
