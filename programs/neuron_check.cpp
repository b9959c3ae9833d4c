// neuron-check: says how neuron would read the setup file and the data file
// of the working folder, and warns where that is not what a person would
// expect; writes no file.
//   neuron-check [--help]
#include <cstdio>
#include <string>
#include <vector>

#include "companion.h"
#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/text.h"
#include "companions/prepare.h"
#include "console.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/outcome.h"
#include "trainer/setup_file.h"

namespace {

// Prints the warning co and counts it into *varovani.
void varuj(const std::string& co, int* varovani) {
  std::printf(KONTROLA_VAROVANI, co.c_str());
  *varovani += 1;
}

// Reads the setup file of the working folder into *z as the trainer reads
// it and prints every setting: the text on its line, the value the trainer
// takes and the warnings of posud_nastaveni. Returns the number of
// warnings, or -1 when the trainer could not open or read the file (after
// its message and, when it could not be opened, the folder where it was
// looked for and the files there of nearly its name), or -2 when the check
// had no memory to read it (after saying that it could not check it).
int zkontroluj_nastaveni(ZaznamNastaveni* z) {
  const Stav stav = nacti_setup(Setup::posudek, z);
  if (stav == Stav::malo_pameti) return -2;
  if (stav != Stav::hotovo) return -1;
  std::printf(KONTROLA_NASTAVENI, SETUP_SOUBOR);
  int varovani = 0;
  for (int k = 0; k < POCET_NASTAVENI; ++k) {
    std::printf(KONTROLA_NASTAVENI_RADEK, k + 1, KONTROLA_NAZVY_NASTAVENI[k],
                viditelny_text(z->radky[k].text).c_str(),
                viditelny_text(hodnota_nastaveni(z->hodnoty, k)).c_str());
    for (const std::string& co : posud_nastaveni(*z, k)) varuj(co, &varovani);
  }
  return varovani;
}

// The parts of the report that follow the settings; each returns the
// number of warnings it gave.
int vypis_data(const char* jmeno, const PosudekDat& posudek) {
  const RozborDat& d = posudek.rozbor;
  const Postrehy& p = posudek.postrehy;
  std::printf(KONTROLA_DATA, jmeno);
  if (d.vada == Vada::neotevren) {
    std::fputs(KONTROLA_NEOTEVREN, stdout);
    return 0;
  }
  if (d.vada == Vada::malo_pameti) {
    std::printf(KONTROLA_BEZ_PAMETI, jmeno);
    return 0;
  }
  std::printf(ma_zahlavi(d, p) ? KONTROLA_TVAR_ZAHLAVI : KONTROLA_TVAR, static_cast<int>(d.radku),
              static_cast<int>(d.sloupcu));
  if (d.jiny_radek != 0)
    std::printf(KONTROLA_JINY_RADEK, static_cast<int>(d.jiny_radek),
                static_cast<int>(d.jiny_pocet), static_cast<int>(d.sloupcu));
  if (d.neplatny_radek != 0)
    std::printf(KONTROLA_NEPLATNE, static_cast<int>(d.neplatny_radek),
                static_cast<int>(d.neplatny_sloupec),
                jmeno_sloupce(&posudek.jmena, d.neplatny_sloupec).c_str(),
                citace_bunky(d.neplatny_token).c_str());
  int varovani = 0;
  for (const std::string& v : posudek.varovani) varuj(v, &varovani);
  return varovani;
}

int vypis_hodnoty(double** x, int r, int s, const Nastaveni& n,
                  const std::vector<std::string>& jmena) {
  int varovani = 0;
  for (const std::string& v : varovani_hodnot(x, r, s, &jmena)) varuj(v, &varovani);
  for (const std::string& v : varovani_rozsahu(x, r, s, n, &jmena)) varuj(v, &varovani);
  return varovani;
}

int vypis_cile(double** x, int r, int s, const Nastaveni& n,
               const std::vector<std::string>& jmena) {
  const PosudekCilu cile = posud_cile(x, r, s, n);
  std::printf(KONTROLA_CILE, jmeno_sloupce(&jmena, s, TvarJmena::za_carkou).c_str(),
              cile.seznam.c_str());
  int varovani = 0;
  for (const std::string& v : cile.varovani) varuj(v, &varovani);
  return varovani;
}

int vypis_soubory(const std::vector<SouborBehu>& soubory) {
  std::fputs(KONTROLA_SOUBORY, stdout);
  int varovani = 0;
  for (const SouborBehu& f : soubory) {
    const char* jmeno = f.jmeno.c_str();
    if (!f.vstup.empty()) {
      std::printf(KONTROLA_SOUBOR_VSTUP, jmeno, f.vstup.c_str());
      continue;
    }
    switch (f.misto) {
      case MistoSouboru::novy: std::printf(KONTROLA_SOUBOR_NOVY, jmeno); break;
      case MistoSouboru::prepsan: std::printf(KONTROLA_SOUBOR_PREPSAN, jmeno); break;
      case MistoSouboru::slozka: std::printf(KONTROLA_SOUBOR_SLOZKA, jmeno); break;
      case MistoSouboru::neotevritelny: std::printf(KONTROLA_SOUBOR_NEOTEVRITELNY, jmeno); break;
      case MistoSouboru::bez_slozky:
        std::printf(KONTROLA_SOUBOR_BEZ_SLOZKY, jmeno, f.slozka.c_str());
        break;
      case MistoSouboru::bez_pameti: std::printf(KONTROLA_BEZ_PAMETI, jmeno); break;
    }
    if (f.slozka_bez_zapisu) varuj(vypln(KONTROLA_SLOZKA_BEZ_ZAPISU, f.slozka.c_str()), &varovani);
  }
  return varovani;
}

// The whole report; returns the exit status.
int zkontroluj_beh(void*) {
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
  double** x = nullptr;
  double* p_i = nullptr;
  const PosudekDat posudek = posud_soubor_dat(n.jmeno, &x, &p_i);
  const RozborDat& d = posudek.rozbor;
  varovani += vypis_data(n.jmeno, posudek);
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
  varovani += vypis_hodnoty(x, r, s, n, posudek.jmena);
  varovani += vypis_cile(x, r, s, n, posudek.jmena);
  uvolni_pamet_pro_matici(&x, &p_i);
  const std::vector<SouborBehu> soubory = soubory_behu(n.bez_pripony, n.jmeno);
  varovani += vypis_soubory(soubory);
  // The run refuses to write a file it reads before it writes any; then it
  // stops at the first file it cannot open, the echo file first.
  for (const SouborBehu& f : soubory) {
    if (f.vstup.empty()) continue;
    std::fputs(KONTROLA_SELHANI, stdout);
    std::printf(ZPRAVA_STEJNY_SOUBOR, f.jmeno.c_str(), f.vstup.c_str());
    std::fputs(KONTROLA_VYSLEDEK_CHYBA, stdout);
    return 1;
  }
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
  konzole_v_utf8();
  const Prikaz prikaz = {"neuron-check", POUZITI_KONTROLY, NAPOVEDA_KONTROLY, nullptr, 0,
                         Soubory::zadne, Setup::posudek};
  Argumenty a;
  const int stav = precti_prikaz(prikaz, argc, argv, &a);
  if (stav >= 0) return stav;
  // The report's texts and its search for equal patterns take memory of
  // their own; without it the check ends as the trainer does without
  // memory, never clean.
  return spust_s_pameti(zkontroluj_beh, nullptr);
}
