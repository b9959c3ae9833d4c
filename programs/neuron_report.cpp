// neuron-report: trains the run of a result file once more, holds it to
// that file line by line, and writes one self-contained page of how the
// neuron learnt.
//   neuron-report [--test DATA_FILE] [RESULT_FILE DATA_FILE]
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "companion.h"
#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/replay.h"
#include "companions/files/weights.h"
#include "companions/files/whole_file.h"
#include "companions/page/page.h"
#include "companions/prepare.h"
#include "console.h"
#include "trainer/constants.h"
#include "trainer/file_path.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/setup_file.h"
#include "trainer/training.h"

namespace {

// What the command line asks for.
struct Volby {
  const char* vysledek = nullptr;  // the result file, or null for the run's
  const char* data = nullptr;      // the data file, or null for the run's
  const char* test = nullptr;      // the test file, or null for none
};

// A data file loaded and prepared as training prepares it.
struct PripravenaData {
  int r = 0, s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  double* cile = nullptr;
};
void uvolni(PripravenaData* d) {
  uvolni_pamet_pro_matici(&d->x, &d->p_i);
  uvolni_pamet_pro_vektor(&d->cile);
}

// Writes the page of the Podklady at kontext to the stream fw as it is
// made.
Stav zapis_podkladu(std::FILE* fw, void* kontext) {
  return zapis_stranku_do(fw, *static_cast<const Podklady*>(kontext));
}

// Writes the page of p to the file jmeno, whole or not at all; the
// failure's message, or the name written.
bool zapis_stranku(const std::string& jmeno, const Podklady& p) {
  const Stav stav =
      zapis_cely(jmeno.c_str(), Podoba::bajty, zapis_podkladu, const_cast<Podklady*>(&p));
  ohlas_stav(stav, jmeno.c_str());
  if (stav != Stav::hotovo) return false;
  std::printf(ZPRAVA_ZAPSANO, jmeno.c_str());
  return true;
}

// Everything after the files are named; 0, or 1 after a message.
int podej_zpravu(const ZaznamNastaveni& z, const std::string& vysledek, const std::string& data,
                 const char* test, PripravenaData* d, PripravenaData* t) {
  // The weight line as neuron-apply reads it tells how many passes the file
  // holds; the replay then reads the file once more, line by line.
  double* vahy = nullptr;
  int pocet_vah = 0;
  CteniVah cteni;
  nacti_vahy(vysledek.c_str(), &vahy, &pocet_vah, &cteni);
  uvolni_pamet_pro_vektor(&vahy);
  if (cteni.vada != VadaVah::zadna) {
    ohlas_vadu_vah(cteni, vysledek.c_str());
    return 1;
  }
  const std::string zprava = jmeno_vedle_dat(vysledek.c_str(), PRIPONA_ZPRAVY, PRIPONA_VYSLEDKU);
  if (!vystup_neni_vstupem(zprava, {vysledek.c_str(), data.c_str(), test, SETUP_SOUBOR})) return 1;
  Podklady p;
  // neuron-check's warnings on the file and the run's matrix from one read.
  // Where that read found a fault, or rests after numbers, which the
  // trainer's load tells as it goes, the trainer's load reads it once more
  // and tells it so.
  const PosudekDat posudek = posud_soubor_dat(data.c_str(), &d->x, &d->p_i);
  if (posudek.rozbor.vada == Vada::zadna) p.varovani_dat = posudek.varovani;
  if (posudek.rozbor.vada == Vada::zadna && posudek.postrehy.radku_se_zbytkem == 0) {
    d->r = static_cast<int>(posudek.rozbor.radku);
    d->s = static_cast<int>(posudek.rozbor.sloupcu);
  } else {
    uvolni_pamet_pro_matici(&d->x, &d->p_i);
    if (nacti(data.c_str(), &d->r, &d->s, &d->x, &d->p_i) != 0) return 1;
  }
  p.jmena = jmena_pro_data(data.c_str(), d->s);
  if (test != nullptr) {
    if (nacti(test, &t->r, &t->s, &t->x, &t->p_i) != 0) return 1;
    if (t->s != d->s) {
      std::printf(ZPRAVA_JINY_TVAR_TESTU, test, t->s, d->s);
      return 1;
    }
  }
  p.statistika = spocti_statistiku(d->x, d->r, d->s);
  for (std::string& v : varovani_matice_dat(d->x, d->r, d->s, z.hodnoty))
    p.varovani_dat.push_back(std::move(v));
  double* w = nullptr;
  if (priprav_trenink(d->r, d->s, d->x, &d->cile, &w) != Stav::hotovo ||
      (t->x != nullptr && oddel_cile(t->r, t->s, t->x, &t->cile) != Stav::hotovo)) {
    uvolni_pamet_pro_vektor(&w);
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  const Vzory trenink{d->r, d->s, d->x, d->cile};
  const Vzory testu{t->r, t->s, t->x, t->cile};
  Prubeh prubeh;
  Rozdil rozdil;
  std::FILE* fr = std::fopen(vysledek.c_str(), "r");
  Stav prehrano = fr == nullptr ? stav_neotevreni() : Stav::hotovo;
  if (fr != nullptr) {
    // Two inputs are drawn as a picture; any other number of them as the
    // histograms of the net inputs.
    prehrano = prehrej_beh(trenink, testu, w, z.hodnoty, fr, pruchodu_v_souboru(cteni.radek_vah),
                           trenink.s != 3, &prubeh, &rozdil);
    std::fclose(fr);
  }
  uvolni_pamet_pro_vektor(&w);
  if (prehrano != Stav::hotovo) {
    ohlas_stav(prehrano, vysledek.c_str());
    return 1;
  }
  if (rozdil.neshoda != Neshoda::zadna) {
    ohlas_rozdil(rozdil, vysledek.c_str());
    std::fputs(ZPRAVA_BEH_ZNOVU, stdout);
    return 1;
  }
  p.nastaveni = &z;
  for (int k = 0; k < POCET_NASTAVENI; ++k) p.varovani[k] = posud_nastaveni(z, k);
  p.jmeno_dat = jmeno_cesty(cesta_souboru(data).filename());
  p.cesta_dat = data;
  if (test != nullptr) p.cesta_testu = test;
  p.jmeno_vysledku = jmeno_cesty(cesta_souboru(vysledek).filename());
  if (test != nullptr) p.jmeno_testu = jmeno_cesty(cesta_souboru(test).filename());
  p.radku = d->r;
  p.sloupcu = d->s;
  p.veta = prubeh.veta;
  p.prubeh = &prubeh;
  p.vzory = trenink;
  p.testu = t->r;
  p.test_vzory = testu;
  return zapis_stranku(zprava, p) ? 0 : 1;
}

// The run of the command line: its options, and the data and test files
// loaded, for main to release.
struct Beh {
  Setup setup;
  Volby v;
  PripravenaData d, t;
};

// The run after the arguments, of the Beh at kontext: the setup file read,
// and the page of the result file and the data file that the command line
// or the setup file names. Returns the exit status. Without memory for a
// setting's text or a name, bad_alloc.
int podej_zpravu_behu(void* kontext) {
  Beh* b = static_cast<Beh*>(kontext);
  ZaznamNastaveni z;
  if (nacti_setup(b->setup, &z) != Stav::hotovo) return 1;
  const std::string vysledek = b->v.vysledek != nullptr
                                   ? b->v.vysledek
                                   : std::string(z.hodnoty.bez_pripony) + PRIPONA_VYSLEDKU;
  const std::string data = b->v.data != nullptr ? b->v.data : z.hodnoty.jmeno;
  return podej_zpravu(z, vysledek, data, b->v.test, &b->d, &b->t);
}

}  // namespace

int main(int argc, char** argv) {
  konzole_v_utf8();
  Beh b;
  const Volba volby[] = {{"--test", &b.v.test}};
  const Prikaz prikaz = {"neuron-report", POUZITI_ZPRAVY, NAPOVEDA_ZPRAVY, volby, 1,
                         Soubory::zadne_nebo_dva, Setup::nutny};
  Argumenty a;
  const int stav = precti_prikaz(prikaz, argc, argv, &a);
  if (stav >= 0) return stav;
  b.setup = prikaz.setup;
  b.v.vysledek = a.soubor[0];
  b.v.data = a.soubor[1];
  const int vysledek = spust_s_pameti(podej_zpravu_behu, &b);
  uvolni(&b.d);
  uvolni(&b.t);
  return vysledek;
}
