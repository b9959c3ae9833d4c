// neuron-check: says how neuron would read the setup file and the data file
// of the working folder, and warns where that is not what a person would
// expect; writes no file.
//   neuron-check [--help]
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "check.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"

namespace {

// The whole report; returns the exit status.
int zkontroluj_beh() {
  ZaznamNastaveni nastaveni;
  const int varovani_nastaveni = zkontroluj_nastaveni(&nastaveni);
  if (varovani_nastaveni == -2) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  if (varovani_nastaveni < 0) {
    std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
    return 1;
  }
  const Nastaveni& n = nastaveni.hodnoty;
  int varovani = varovani_nastaveni;
  Postrehy postrehy;
  const Prijemce prijemce = {zapocti_nalez, &postrehy};
  RozborDat d;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(n.jmeno, Rozsah::cely_soubor, &prijemce, &d, &x, &p_i);
  varovani += vypis_data(n.jmeno, d, postrehy);
  if (d.vada == Vada::malo_pameti) {
    // Whether the trainer would have the memory the check lacked is not
    // known: the file is not checked, and not called clean or faulty.
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  if (d.vada != Vada::zadna) {
    // The trainer's own message for the fault.
    std::fputs(KONTROLA_SELHANI, stdout);
    ohlas_vadu(d, n.jmeno);
    std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
    return 1;
  }
  const int r = static_cast<int>(d.radku);
  const int s = static_cast<int>(d.sloupcu);
  varovani += vypis_hodnoty(x, r, s, n);
  varovani += vypis_cile(x, r, s, n);
  uvolni_pamet_pro_matici(&x, &p_i);
  const std::vector<SouborBehu> soubory = soubory_behu(n.bez_pripony);
  varovani += vypis_soubory(soubory);
  // The run stops at the first file it cannot open, the echo file first.
  for (const SouborBehu& f : soubory) {
    if (f.misto == MistoSouboru::bez_pameti) {
      std::fputs(ZPRAVA_MALO_PAMETI, stdout);
      return 1;
    }
    if (soubor_selze(f.misto)) {
      std::fputs(KONTROLA_SELHANI, stdout);
      std::printf(ZPRAVA_NEOTEVREN, f.jmeno.c_str());
      std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
      return 1;
    }
  }
  if (varovani == 0) {
    std::fputs(KONTROLA_VYSLEDEK_OK, stdout);
    return 0;
  }
  std::printf(KONTROLA_VYSLEDEK_VAROVANI, varovani);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  konci_bez_pameti_zpravou();
  zapis_nad_limit_selze();
  if (argc > 1) {
    const bool napoveda = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(NAPOVEDA_KONTROLY, napoveda ? stdout : stderr);
    return napoveda ? 0 : 1;
  }
  // The report's texts and its search for equal patterns take memory of
  // their own; without it the check ends as the trainer does without
  // memory, never clean.
  try {
    return zkontroluj_beh();
  } catch (const std::bad_alloc&) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
}
