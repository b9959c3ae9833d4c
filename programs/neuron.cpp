// neuron: trains one neuron on the patterns of a data file named in the
// setup file, and writes the echo file and the result file.
#include <cstdio>

#include "constants.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"
#include "setup_file.h"
#include "training.h"

namespace {

// Room for a whole base name and the longer suffix.
constexpr std::size_t DELKA_VYSTUPNIHO_JMENA = DELKA_JMENA + sizeof(PRIPONA_VYSLEDKU);

}  // namespace

int main() {
  ZaznamNastaveni nastaveni;
  char jmeno_vystupu[DELKA_VYSTUPNIHO_JMENA];
  int radek = 0;
  int sloupek = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  zapis_nad_limit_selze();

  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    ohlas_stav(stav_neotevreni(), SETUP_SOUBOR);
    return 1;
  }
  const int precteno = precti_nastaveni(fr, &nastaveni);
  const bool uzavreno = std::fclose(fr) == 0;
  vypis_nastaveni(stdout, nastaveni);
  if (precteno != 0) return 1;
  if (!uzavreno) {
    std::printf(ZPRAVA_NEUZAVREN, SETUP_SOUBOR);
    return 1;
  }
  const Nastaveni& n = nastaveni.hodnoty;

  if (nacti(n.jmeno, &radek, &sloupek, &x, &p_i) != 0) return 1;

  std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                n.bez_pripony, PRIPONA_VYSTUPU);
  zapis(jmeno_vystupu, radek, sloupek, x);

  zacni(radek, sloupek, x, &spravny_vystup, &w);

  std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                n.bez_pripony, PRIPONA_VYSLEDKU);
  pracuj(jmeno_vystupu, radek, sloupek, x, spravny_vystup, w, n.rychlost, n.presnost,
         n.funkce, n.max_pruchody);

  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return 0;
}
