// Checking the setup file before a run: each setting's line, the value the
// trainer takes from it, and the warnings where the two differ unexpectedly,
// all from one reading of the file by the trainer's readers.
#include "check.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "messages.h"

namespace {

bool je_cele(int k) { return k == NASTAVENI_FUNKCE || k == NASTAVENI_PRUCHODY; }

// The value of setting k as the trainer echoes it.
std::string ozvena_hodnoty(const Nastaveni& n, int k) {
  switch (k) {
    case NASTAVENI_JMENO: return n.jmeno;
    case NASTAVENI_FUNKCE: return vypln("%d", n.funkce);
    case NASTAVENI_RYCHLOST: return vypln("%g", n.rychlost);
    case NASTAVENI_PRESNOST: return vypln("%g", n.presnost);
    default: return vypln("%d", n.max_pruchody);
  }
}

// The value of setting k as the report shows it: the activation with the
// unit it selects.
std::string hodnota_v_prehledu(const Nastaveni& n, int k) {
  if (k == NASTAVENI_FUNKCE) return vypln(n.funkce == 0 ? KONTROLA_PRAH : KONTROLA_SIGMOIDA, n.funkce);
  return ozvena_hodnoty(n, k);
}

// The warnings for a number that the echo shows as hodnota, followed on its
// line by radek.zbytek; cele for a whole number. At most one: the first
// that fits of a decimal comma, a point or an exponent after a whole
// number, digits after blanks.
void posud_cislo(const RadekNastaveni& radek, const std::string& hodnota, bool cele,
                 std::vector<std::string>* varovani) {
  if (radek.chybi) {
    varovani->push_back(KONTROLA_CHYBI);
    return;
  }
  const std::string& zbytek = radek.zbytek;
  auto znak = [&](std::size_t k) { return k < zbytek.size() ? zbytek[k] : '\0'; };
  auto cislice = [&](std::size_t k) { return znak(k) >= '0' && znak(k) <= '9'; };
  const std::string zacatek = zbytek.substr(0, 12);
  const char* const z = zacatek.c_str();
  const char* const h = hodnota.c_str();
  if (znak(0) == ',' && cislice(1)) {
    varovani->push_back(vypln(KONTROLA_CARKA, z, h));
  } else if (cele && znak(0) == '.' && cislice(1)) {
    varovani->push_back(vypln(KONTROLA_TECKA, z, h));
  } else if (cele && (znak(0) == 'e' || znak(0) == 'E') &&
             (cislice(1) || ((znak(1) == '+' || znak(1) == '-') && cislice(2)))) {
    varovani->push_back(vypln(KONTROLA_EXPONENT, z, h));
  } else {
    std::size_t k = 0;
    while (znak(k) == ' ') ++k;
    if (k > 0 && cislice(k)) varovani->push_back(vypln(KONTROLA_MEZERA, z, h));
  }
}

// The name's warnings: a byte order mark taken into it, and a name cut at a
// blank when the word after the blank holds the full stop that the name
// lacks, so that the person meant both words as one name.
void posud_jmeno(const Nastaveni& n, const RadekNastaveni& radek,
                 std::vector<std::string>* varovani) {
  if (std::strncmp(n.jmeno, BOM, DELKA_BOM) == 0) varovani->push_back(KONTROLA_BOM_JMENO);
  if (radek.za_hodnotou != ' ') return;
  const std::string za_mezerou = radek.zbytek.substr(1);
  const std::string slovo = za_mezerou.substr(0, za_mezerou.find_first_of(" \t;"));
  if (!slovo.empty() && std::strchr(n.jmeno, '.') == nullptr &&
      slovo.find('.') != std::string::npos)
    varovani->push_back(vypln(KONTROLA_JMENO_MEZERA, n.jmeno));
}

}  // namespace

std::vector<std::string> posud_nastaveni(const ZaznamNastaveni& z, int k) {
  std::vector<std::string> varovani;
  if (k == NASTAVENI_JMENO)
    posud_jmeno(z.hodnoty, z.radky[k], &varovani);
  else
    posud_cislo(z.radky[k], ozvena_hodnoty(z.hodnoty, k), je_cele(k), &varovani);
  return varovani;
}

int zkontroluj_nastaveni(ZaznamNastaveni* z) {
  *z = ZaznamNastaveni{};
  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return -1;
  }
  const int precteno = precti_nastaveni(fr, z);
  std::fclose(fr);
  if (precteno != 0) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return -1;
  }
  std::printf(KONTROLA_NASTAVENI, SETUP_SOUBOR);
  int varovani = 0;
  for (int k = 0; k < POCET_NASTAVENI; ++k) {
    std::printf(KONTROLA_NASTAVENI_RADEK, k + 1, KONTROLA_NAZVY_NASTAVENI[k],
                z->radky[k].text.c_str(), hodnota_v_prehledu(z->hodnoty, k).c_str());
    for (const std::string& co : posud_nastaveni(*z, k)) varuj(co, &varovani);
  }
  return varovani;
}
