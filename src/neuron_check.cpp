// neuron-check: says how neuron would read the setup file and the data file
// of the working folder, and warns where that is not what a person would
// expect; writes no file.
//   neuron-check [--help]
#include <cstdio>
#include <cstring>

#include "check.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool napoveda = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(NAPOVEDA_KONTROLY, napoveda ? stdout : stderr);
    return napoveda ? 0 : 1;
  }
  ZaznamNastaveni nastaveni;
  const int varovani_nastaveni = zkontroluj_nastaveni(&nastaveni);
  if (varovani_nastaveni < 0) {
    std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
    return 1;
  }
  const Nastaveni& n = nastaveni.hodnoty;
  int varovani = varovani_nastaveni;
  RozborDat d;
  const int nacte = rozeber_data(n.jmeno, &d);
  varovani += vypis_data(n.jmeno, d);
  if (nacte != 0) {
    // The trainer's own loader says what it would say.
    std::fputs(KONTROLA_SELHANI, stdout);
    int r = 0;
    int s = 0;
    double** x = nullptr;
    double* p_i = nullptr;
    if (nacti(n.jmeno, &r, &s, &x, &p_i) == 0) uvolni_pamet_pro_matici(&x, &p_i);
    std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
    return 1;
  }
  varovani += vypis_cile(d, n.funkce);
  varovani += vypis_soubory(n.bez_pripony);
  if (varovani == 0) {
    std::fputs(KONTROLA_VYSLEDEK_OK, stdout);
    return 0;
  }
  std::printf(KONTROLA_VYSLEDEK_VAROVANI, varovani);
  return 2;
}
