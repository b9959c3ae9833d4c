// neuron: trains one neuron on the patterns of a data file named in the
// setup file, and writes the echo file and the result file.
#include <cstdio>
#include <cstring>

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

// Each stage needs what the one before it produced, and a failed stage ends the program with exit
// code 1.
int main() {
  char jmeno_souboru[DELKA_JMENA];
  char jmeno_souboru_bez_pripony[DELKA_JMENA];
  char jmeno_vystupu[DELKA_VYSTUPNIHO_JMENA];
  std::memset(jmeno_souboru, 0, sizeof(jmeno_souboru));
  std::memset(jmeno_souboru_bez_pripony, 0, sizeof(jmeno_souboru_bez_pripony));
  int radek = 0;
  int sloupek = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  double* spravny_vystup = nullptr;
  double* w = nullptr;

  int aktivacni_funkce = 0;
  double parametr_rychlosti_uceni = 0.0;
  double presnost = 0.0;
  int max_pocet_pruchodu = 0;

  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return 1;
  }
  // Passing stdout makes the reader echo each setting as it takes it; a read fault is reported
  // there, so the later return prints nothing.
  const int precteno = precti_nastaveni(fr, stdout, jmeno_souboru, jmeno_souboru_bez_pripony,
                                        &aktivacni_funkce, &parametr_rychlosti_uceni,
                                        &presnost, &max_pocet_pruchodu);
  // fclose stands first in the condition so that the file is closed even after a failed read.
  if (std::fclose(fr) != 0 && precteno == 0) {
    std::printf(ZPRAVA_NEUZAVREN, SETUP_SOUBOR);
    return 1;
  }
  if (precteno != 0) return 1;

  // On failure nacti has printed its message and released what it allocated.
  if (nacti(jmeno_souboru, &radek, &sloupek, &x, &p_i) != 0) return 1;

  // Only the last suffix was cut from the name, so "a.b.txt" gives "a.b" plus PRIPONA_VYSTUPU.
  std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                jmeno_souboru_bez_pripony, PRIPONA_VYSTUPU);
  // No result to check: zapis itself exits with 1 when it cannot write.
  zapis(jmeno_vystupu, radek, sloupek, x);

  zacni(radek, sloupek, x, &spravny_vystup, &w);

  std::snprintf(jmeno_vystupu, sizeof(jmeno_vystupu), "%s%s",
                jmeno_souboru_bez_pripony, PRIPONA_VYSLEDKU);
  pracuj(jmeno_vystupu, radek, sloupek, x, spravny_vystup, w,
         parametr_rychlosti_uceni, presnost, aktivacni_funkce,
         max_pocet_pruchodu);

  // The row pointers in x point into the block p_i, so both go together.
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return 0;
}
