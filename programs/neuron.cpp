// neuron: trains one neuron on the patterns of a data file named in the
// setup file, and writes the echo file and the result file.
#include <cstdio>
#include <cstring>

#include "console.h"
#include "trainer/constants.h"
#include "trainer/file_identity.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/outcome.h"
#include "trainer/setup_file.h"
#include "trainer/training.h"

namespace {

// Room for a whole base name and the longer suffix.
constexpr std::size_t DELKA_VYSTUPNIHO_JMENA = DELKA_JMENA + sizeof(PRIPONA_VYSLEDKU);

// Answers --help, -h and --version among the arguments, which neuron takes
// no others of: returns true after printing the help or the version, false
// for a run, whatever else stands there.
bool odpovez_na_dotaz(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
      std::fputs(NAPOVEDA_NEURONU, stdout);
      return true;
    }
    if (std::strcmp(argv[k], "--version") == 0) {
      std::printf(ZPRAVA_VERZE, NEURON_VERZE);
      return true;
    }
  }
  return false;
}

// Whether neither output of the run, the echo file and the result file of
// the base name n.bez_pripony, is its data file or the setup file, by name
// or by identity (a link, hard or symbolic, to one of them): 0, or 1 after
// the message that names the file it is, or "Malo pameti!" without the
// memory to find out. Both are known before anything is written.
int vystupy_necte(const Nastaveni& n) {
  const char* const pripony[] = {PRIPONA_VYSTUPU, PRIPONA_VYSLEDKU};
  const char* const vstupy[] = {n.jmeno, SETUP_SOUBOR};
  char jmeno_vystupu[DELKA_VYSTUPNIHO_JMENA];
  for (const char* pripona : pripony) {
    std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s", n.bez_pripony, pripona);
    for (const char* vstup : vstupy) {
      bool tentyz = false;
      const Stav stav = porovnej_soubory(jmeno_vystupu, vstup, &tentyz);
      if (stav != Stav::hotovo) {
        ohlas_stav(stav, jmeno_vystupu);
        return 1;
      }
      if (tentyz) {
        std::printf(ZPRAVA_STEJNY_SOUBOR, jmeno_vystupu, vstup);
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  konzole_v_utf8();
  if (odpovez_na_dotaz(argc, argv)) return 0;
  ZaznamNastaveni nastaveni;
  char jmeno_vystupu[DELKA_VYSTUPNIHO_JMENA];
  int radek = 0;
  int sloupek = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  zapis_nad_limit_selze();

  // The settings read are echoed, also before a read that failed, whose
  // message the echo ends with; without memory for a line's text the run
  // ends after those read before it.
  const Stav nastaveno = nacti_nastaveni(SETUP_SOUBOR, &nastaveni);
  if (nastaveno != Stav::neotevren || nastaveni.necitelny) vypis_nastaveni(stdout, nastaveni);
  if (nastaveni.necitelny) return 1;
  if (nastaveno != Stav::hotovo) {
    ohlas_stav(nastaveno, SETUP_SOUBOR);
    return 1;
  }
  const Nastaveni& n = nastaveni.hodnoty;

  // The stages after the setup each print what failed; the run then ends
  // with status 1, its memory released as after a whole run.
  int selhalo = nacti(n.jmeno, &radek, &sloupek, &x, &p_i);
  if (selhalo == 0) selhalo = vystupy_necte(n);
  if (selhalo == 0) {
    std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                  n.bez_pripony, PRIPONA_VYSTUPU);
    selhalo = zapis(jmeno_vystupu, radek, sloupek, x);
  }
  if (selhalo == 0) selhalo = zacni(radek, sloupek, x, &spravny_vystup, &w);
  if (selhalo == 0) {
    std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                  n.bez_pripony, PRIPONA_VYSLEDKU);
    selhalo = pracuj(jmeno_vystupu, radek, sloupek, x, spravny_vystup, w, n.rychlost,
                     n.presnost, n.funkce, n.max_pruchody);
  }

  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return selhalo == 0 ? 0 : 1;
}
