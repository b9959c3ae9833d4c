// Checking the setup file before a run: each setting's line, the value the
// trainer takes from it, and the warnings where the two differ unexpectedly,
// all from one reading of the file by the trainer's readers.
#include "companions/check.h"

#include "companions/apply.h"
#include "companions/companion_messages.h"
#include "companions/files/text.h"
#include "trainer/file_path.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>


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

// Whether the rest of a real's line, which begins with prvni, looks like
// more of the number that radek's read took: an exponent written with d
// ("1d3"), or a fraction after a decimal exponent ("1e5.5"), which a real
// does not have. exponent_za and cislice tell whether an exponent's digits
// or a digit follow prvni.
bool pokracuje_realne(const RadekNastaveni& radek, char prvni, bool exponent_za, bool cislice) {
  if ((prvni == 'd' || prvni == 'D') && exponent_za) return true;
  if (prvni != '.' || !cislice) return false;
  const std::string vzato = radek.text.substr(0, radek.delka_hodnoty);
  return vzato.find_first_of("eE") != std::string::npos &&
         vzato.find_first_of("xX") == std::string::npos;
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
  // Digits, with a sign before them or not, from k on: an exponent's.
  auto exponent_za = [&](std::size_t k) {
    return cislice(k) || ((znak(k) == '+' || znak(k) == '-') && cislice(k + 1));
  };
  const std::string zacatek = viditelny_text(zbytek.substr(0, 12));
  const char* const z = zacatek.c_str();
  const char* const h = hodnota.c_str();
  if (znak(0) == ',' && cislice(1)) {
    varovani->push_back(vypln(KONTROLA_CARKA, z, h));
  } else if (cele && znak(0) == '.' && cislice(1)) {
    varovani->push_back(vypln(KONTROLA_TECKA, z, h));
  } else if (cele && (znak(0) == 'e' || znak(0) == 'E') && exponent_za(1)) {
    varovani->push_back(vypln(KONTROLA_EXPONENT, z, h));
  } else if (!cele && pokracuje_realne(radek, znak(0), exponent_za(1), cislice(1))) {
    varovani->push_back(vypln(KONTROLA_POKRACOVANI, z, h));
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
  // The trainer stops after its buffer's worth of characters; the character
  // that stopped it is then none that ends a name.
  const int za = radek.za_hodnotou;
  if (radek.delka_hodnoty + 1 >= DELKA_JMENA && za != EOF && za != '\0' &&
      std::strchr(ODDELOVACE, za) == nullptr) {
    const int delka = static_cast<int>(DELKA_JMENA - 1);
    varovani->push_back(vypln(KONTROLA_DLOUHE_JMENO, delka, delka, viditelny_text(n.jmeno).c_str()));
  }
  if (radek.za_hodnotou != ' ') return;
  const std::string za_mezerou = radek.zbytek.substr(1);
  const std::string slovo = za_mezerou.substr(0, za_mezerou.find_first_of(" \t;"));
  if (!slovo.empty() && std::strchr(n.jmeno, '.') == nullptr &&
      slovo.find('.') != std::string::npos)
    varovani->push_back(vypln(KONTROLA_JMENO_MEZERA, viditelny_text(n.jmeno).c_str()));
}

// The name jmeno in lower case (of ASCII letters), without underscores,
// blanks and hyphens, and with every ".txt" at its end cut off when
// bez_txt is set.
std::string zjednodus(const std::string& jmeno, bool bez_txt) {
  std::string z;
  for (char c : jmeno) {
    if (c == '_' || c == ' ' || c == '-') continue;
    z += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  while (bez_txt && z.size() >= 4 && z.compare(z.size() - 4, 4, ".txt") == 0) z.resize(z.size() - 4);
  return z;
}

// Whether a becomes b by at most one edit: a character more or less, another
// character, or two neighbours swapped.
bool nejvys_jedna_uprava(const std::string& a, const std::string& b) {
  const std::string& kratsi = a.size() <= b.size() ? a : b;
  const std::string& delsi = a.size() <= b.size() ? b : a;
  if (delsi.size() - kratsi.size() > 1) return false;
  std::size_t k = 0;
  while (k < kratsi.size() && kratsi[k] == delsi[k]) ++k;
  if (k == kratsi.size()) return true;
  if (kratsi.size() < delsi.size()) return kratsi.compare(k, std::string::npos, delsi, k + 1) == 0;
  if (kratsi.compare(k + 1, std::string::npos, delsi, k + 1) == 0) return true;
  return k + 1 < kratsi.size() && kratsi[k] == delsi[k + 1] && kratsi[k + 1] == delsi[k] &&
         kratsi.compare(k + 2, std::string::npos, delsi, k + 2) == 0;
}

// Whether the name ends in ".txt.txt", in any case of its letters.
bool dvakrat_txt(const std::string& jmeno) {
  const char konec[] = ".txt.txt";
  const std::size_t n = sizeof(konec) - 1;
  if (jmeno.size() < n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    const char c = jmeno[jmeno.size() - n + k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != konec[k]) return false;
  }
  return true;
}

}  // namespace

std::string hodnota_nastaveni(const Nastaveni& n, int k) {
  if (k == NASTAVENI_FUNKCE) return vypln(n.funkce == 0 ? KONTROLA_PRAH : KONTROLA_SIGMOIDA, n.funkce);
  return ozvena_hodnoty(n, k);
}

bool skoro_stejne_jmeno(const std::string& jmeno, const std::string& hledane) {
  if (jmeno == hledane) return false;
  return nejvys_jedna_uprava(zjednodus(jmeno, true), zjednodus(hledane, true)) ||
         nejvys_jedna_uprava(zjednodus(jmeno, false), zjednodus(hledane, false));
}

std::vector<std::string> podobna_jmena(const std::filesystem::path& slozka) {
  namespace fs = std::filesystem;
  std::vector<std::string> jmena;
  std::error_code chyba;
  for (fs::directory_iterator i(slozka, chyba); !chyba && i != fs::directory_iterator();
       i.increment(chyba)) {
    std::error_code e;
    if (!i->is_regular_file(e)) continue;
    std::string jmeno = jmeno_cesty(i->path().filename());
    if (skoro_stejne_jmeno(jmeno, SETUP_SOUBOR)) jmena.push_back(std::move(jmeno));
  }
  std::sort(jmena.begin(), jmena.end());
  return jmena;
}

std::vector<std::string> posud_nastaveni(const ZaznamNastaveni& z, int k) {
  std::vector<std::string> varovani;
  if (k == NASTAVENI_JMENO)
    posud_jmeno(z.hodnoty, z.radky[k], &varovani);
  else
    posud_cislo(z.radky[k], ozvena_hodnoty(z.hodnoty, k), je_cele(k), &varovani);
  return varovani;
}

std::vector<std::string> kde_hledal_nastaveni() {
  namespace fs = std::filesystem;
  std::vector<std::string> radky;
  std::error_code chyba;
  const fs::path slozka = fs::current_path(chyba);
  if (chyba) return radky;
  const std::string jmeno_slozky = jmeno_cesty(slozka);
  radky.push_back(vypln(KONTROLA_SLOZKA_NASTAVENI, jmeno_slozky.c_str()));
  const std::string nastaveni = SETUP_SOUBOR;
  const std::string bez_txt = nastaveni.substr(0, nastaveni.rfind('.'));
  for (const std::string& jmeno : podobna_jmena(slozka)) {
    if (dvakrat_txt(jmeno))
      radky.push_back(vypln(KONTROLA_DVAKRAT_TXT, jmeno.c_str(), SETUP_SOUBOR,
                            jmeno.substr(0, jmeno.rfind('.')).c_str(), bez_txt.c_str()));
    else
      radky.push_back(vypln(KONTROLA_PODOBNE_NASTAVENI, jmeno.c_str(), SETUP_SOUBOR));
  }
  return radky;
}
