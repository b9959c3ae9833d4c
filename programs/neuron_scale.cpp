// neuron-scale: brings every input column of a data file to mean 0 and
// standard deviation 1, and a test file's with the same figures.
//   neuron-scale [--test DATA_FILE] DATA_FILE
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "companion.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/whole_file.h"
#include "companions/prepare.h"
#include "companions/scale.h"
#include "console.h"
#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/outcome.h"

namespace {

// What the command line asks for.
struct Volby {
  const char* data = nullptr;  // the data file
  const char* test = nullptr;  // the test file, or null for none
};

// A data file as the loader made it, and the file its scaled matrix goes to.
struct SkalovanySoubor {
  const char* jmeno = nullptr;
  int r = 0, s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  std::string vystup;
  std::vector<std::string> jmena;  // the columns' names, from the data file's side
                                   //   file, or none
  std::string vystup_jmen;         // the side file of vystup, when there are names
};

// Whether no output is a file read and the two outputs are two files;
// false after a message. Without memory, bad_alloc.
bool vystupy_necte(const SkalovanySoubor& d, const SkalovanySoubor& t) {
  if (!vystup_neni_vstupem(d.vystup, {d.jmeno, t.jmeno})) return false;
  if (t.jmeno != nullptr && !vystup_neni_vstupem(t.vystup, {d.jmeno, t.jmeno})) return false;
  if (t.jmeno != nullptr && tentyz_soubor(d.vystup.c_str(), t.vystup.c_str())) {
    std::printf(ZPRAVA_STEJNY_VYSTUP, d.jmeno, t.jmeno, d.vystup.c_str());
    return false;
  }
  return true;
}

// Prints the message of the fault c found in the file jmeno; nothing when
// there is none.
void ohlas_skalovani(const Skalovani& c, const char* jmeno) {
  switch (c.vada) {
    case VadaSkalovani::zadna:
      break;
    case VadaSkalovani::nekonecna_hodnota:
      std::printf(ZPRAVA_NEKONECNA_HODNOTA, jmeno, c.radek, c.sloupec, PRESNOST_VYPISU, c.hodnota);
      break;
    case VadaSkalovani::odchylka_mimo_rozsah:
      std::printf(ZPRAVA_ODCHYLKA_MIMO_ROZSAH, c.sloupec, jmeno);
      break;
    case VadaSkalovani::vysledek_mimo_rozsah:
      std::printf(ZPRAVA_VYSLEDEK_MIMO_ROZSAH, jmeno, c.radek, c.sloupec, PRESNOST_VYPISU,
                  c.hodnota);
      break;
  }
}

// Prints the mean and the deviation of every input column of the data
// file d, and a warning for each that is written as zeros.
void vypis_meritka(const SkalovanySoubor& d, const std::vector<Statistika>& st) {
  std::printf(SKALOVANI_HLAVA, d.jmeno, d.r);
  if (st.empty()) std::fputs(SKALOVANI_BEZ_VSTUPU, stdout);
  for (std::size_t j = 0; j < st.size(); ++j) {
    const int sloupec = static_cast<int>(j) + 1;
    const std::string jmeno = jmeno_sloupce(&d.jmena, sloupec);
    std::printf(SKALOVANI_SLOUPEC, sloupec, jmeno.c_str(), PRESNOST_VYPISU, st[j].prumer,
                PRESNOST_VYPISU, st[j].odchylka);
    if (stala(st[j])) std::printf(SKALOVANI_STALY, sloupec, jmeno.c_str());
  }
}

// Writes the scaled matrices of d and, when it was loaded, t to their
// outputs, and with the data file's names the names beside each, one set:
// each to a new file beside its output first, and only when all are
// complete do they take their names, so that a failed write, a rename that
// fails or an interrupt leaves the old files (an output that is a FIFO or a
// device takes its rows as they are written). Returns 0, or 1 after the
// failure's message.
int zapis_vystupy(const SkalovanySoubor& d, const SkalovanySoubor& t) {
  const SkalovanySoubor* soubory[] = {&d, &t};
  const int matic = t.x != nullptr ? 2 : 1;
  const char* vystupy[4] = {d.vystup.c_str(), t.vystup.c_str()};
  int pocet = matic;
  for (int k = 0; k < matic && !d.jmena.empty(); ++k) vystupy[pocet++] = soubory[k]->vystup_jmen.c_str();
  Sada sada;
  if (!zacni_sadu_behu(&sada, vystupy, pocet, {d.jmeno, t.jmeno})) return 1;
  Stav stav = Stav::hotovo;
  int k = 0;  // the file of a failure
  for (; k < pocet; ++k) {
    const SkalovanySoubor& f = *soubory[k < matic ? k : k - matic];
    Matice m = {f.r, f.s, f.x};
    if (k < matic) {
      stav = zapis_do_sady(&sada, k, Podoba::text, zapis_matici_do, &m);
    } else {
      std::vector<std::string> jmena = d.jmena;
      stav = zapis_do_sady(&sada, k, Podoba::text, zapis_jmena_sloupcu, &jmena);
    }
    if (stav != Stav::hotovo) break;
  }
  if (stav == Stav::hotovo) stav = dokonci_sadu(&sada, &k);
  zrus_sadu(&sada);
  if (stav != Stav::hotovo) {
    ohlas_stav(stav, vystupy[k]);
    return 1;
  }
  for (k = 0; k < pocet; ++k) std::printf(ZPRAVA_ZAPSANO, vystupy[k]);
  std::printf(SKALOVANI_RYCHLOST, d.vystup.c_str());
  return 0;
}

// The run after the arguments: both files loaded and checked, the figures
// of the data file, both scaled with them, the report and the writes.
// Fills *d and, with a test file, *t, for the caller to release. Returns
// the exit status. Without memory for a name or the figures, bad_alloc.
int skaluj_soubory(const Volby& v, SkalovanySoubor* d, SkalovanySoubor* t) {
  d->jmeno = v.data;
  if (nacti(d->jmeno, &d->r, &d->s, &d->x, &d->p_i) != 0) return 1;
  if (v.test != nullptr) {
    t->jmeno = v.test;
    if (nacti(t->jmeno, &t->r, &t->s, &t->x, &t->p_i) != 0) return 1;
    if (t->s != d->s) {
      std::printf(ZPRAVA_JINY_TVAR_SKALOVANI, t->jmeno, t->s, d->jmeno, d->s);
      return 1;
    }
    t->vystup = jmeno_vedle_dat(t->jmeno, PRIPONA_SKALOVANI);
  }
  d->vystup = jmeno_vedle_dat(d->jmeno, PRIPONA_SKALOVANI);
  d->jmena = jmena_pro_data(d->jmeno, d->s);
  if (!d->jmena.empty()) {
    d->vystup_jmen = jmeno_souboru_sloupcu(d->vystup.c_str());
    if (t->jmeno != nullptr) t->vystup_jmen = jmeno_souboru_sloupcu(t->vystup.c_str());
  }
  if (!vystupy_necte(*d, *t)) return 1;

  Skalovani c;
  const std::vector<Statistika> st = spocti_meritka(d->x, d->r, d->s, &c);
  if (c.vada == VadaSkalovani::zadna) skaluj(d->x, d->r, d->s, st, &c);
  if (c.vada != VadaSkalovani::zadna) {
    ohlas_skalovani(c, d->jmeno);
    return 1;
  }
  if (t->x != nullptr) {
    skaluj(t->x, t->r, t->s, st, &c);
    if (c.vada != VadaSkalovani::zadna) {
      ohlas_skalovani(c, t->jmeno);
      return 1;
    }
  }
  vypis_meritka(*d, st);
  return zapis_vystupy(*d, *t);
}

// The run of the command line: its options, and the files loaded, for
// main to release.
struct Beh {
  Volby v;
  SkalovanySoubor d, t;
};

int skaluj_beh(void* kontext) {
  Beh* b = static_cast<Beh*>(kontext);
  return skaluj_soubory(b->v, &b->d, &b->t);
}

}  // namespace

int main(int argc, char** argv) {
  konzole_v_utf8();
  Beh b;
  const Volba volby[] = {{"--test", &b.v.test}};
  const Prikaz prikaz = {"neuron-scale", POUZITI_SKALOVANI, NAPOVEDA_SKALOVANI, volby, 1,
                         Soubory::jeden, Setup::zadny};
  Argumenty a;
  const int stav = precti_prikaz(prikaz, argc, argv, &a);
  if (stav >= 0) return stav;
  b.v.data = a.soubor[0];
  const int vysledek = spust_s_pameti(skaluj_beh, &b);
  uvolni_pamet_pro_matici(&b.d.x, &b.d.p_i);
  uvolni_pamet_pro_matici(&b.t.x, &b.t.p_i);
  return vysledek;
}
