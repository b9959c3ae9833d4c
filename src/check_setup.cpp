// Checking the setup file before a run: each setting's line, the value the
// trainer takes from it, and the warnings where the two differ unexpectedly.
#include "check.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "messages.h"
#include "setup_file.h"

namespace {

// The whole of a file, or "" when it cannot be read.
std::string cely_soubor(std::FILE* f) {
  std::string obsah;
  if (f == nullptr) return obsah;
  std::rewind(f);
  char blok[4096];
  std::size_t n;
  while ((n = std::fread(blok, 1, sizeof(blok), f)) > 0) obsah.append(blok, n);
  return obsah;
}

// The text on the line of every setting, from the setup file's bytes: the
// first line for the name, then for each number the next line that is not
// blank, as the numeric reads pass blank lines over; without line ends.
void texty_radku(const std::string& bajty, std::string texty[5]) {
  std::size_t p = 0;
  for (int k = 0; k < 5; ++k) {
    if (k > 0)
      while (p < bajty.size() && std::strchr(" \t\r\n\v\f", bajty[p]) != nullptr) ++p;
    const std::size_t nl = bajty.find('\n', p);
    std::size_t konec = nl == std::string::npos ? bajty.size() : nl;
    texty[k] = bajty.substr(p, konec - p);
    if (!texty[k].empty() && texty[k].back() == '\r') texty[k].pop_back();
    p = nl == std::string::npos ? bajty.size() : nl + 1;
  }
}

// Reads the next line of the echo from *p on, without its newline.
std::string dalsi_radek(const std::string& ozvena, std::size_t* p) {
  const std::size_t nl = ozvena.find('\n', *p);
  const std::size_t konec = nl == std::string::npos ? ozvena.size() : nl;
  std::string radek = ozvena.substr(*p, konec - *p);
  *p = nl == std::string::npos ? ozvena.size() : nl + 1;
  return radek;
}

// The warnings for a number read as hodnota, given the rest of its line as
// the echo shows it; cele for a whole number.
void varuj_u_cisla(bool chybi, const std::string& hodnota, const std::string& zbytek, bool cele,
                   int* varovani) {
  if (chybi) {
    varuj(KONTROLA_CHYBI, varovani);
    return;
  }
  auto cislice = [&](std::size_t k) {
    return k < zbytek.size() && zbytek[k] >= '0' && zbytek[k] <= '9';
  };
  const std::string zacatek = zbytek.substr(0, 12);
  if (!zbytek.empty() && zbytek[0] == ',' && cislice(1)) {
    varuj(vypln(KONTROLA_CARKA, zacatek.c_str(), hodnota.c_str()), varovani);
  } else if (cele && !zbytek.empty() && zbytek[0] == '.' && cislice(1)) {
    varuj(vypln(KONTROLA_TECKA, zacatek.c_str(), hodnota.c_str()), varovani);
  } else if (cele && !zbytek.empty() && (zbytek[0] == 'e' || zbytek[0] == 'E') &&
             (cislice(1) || ((zbytek[1] == '+' || zbytek[1] == '-') && cislice(2)))) {
    varuj(vypln(KONTROLA_EXPONENT, zacatek.c_str(), hodnota.c_str()), varovani);
  } else {
    std::size_t k = 0;
    while (k < zbytek.size() && zbytek[k] == ' ') ++k;
    if (k > 0 && cislice(k)) varuj(vypln(KONTROLA_MEZERA, zacatek.c_str(), hodnota.c_str()), varovani);
  }
}

// The name's line: the echo "Precteno <name><stop><rest>", and whether a
// person meant more than the trainer reads.
void zkontroluj_jmeno(const Nastaveni& n, const std::string& ozvena, std::size_t* p,
                      int* varovani) {
  const std::size_t uvod = std::strlen(vypln(ZPRAVA_PRECTENO_JMENO, n.jmeno).c_str());
  char konec = '\n';
  std::string zbytek;
  if (*p + uvod < ozvena.size()) {
    konec = ozvena[*p + uvod];
    *p += uvod + 1;
    // A name ended by its newline is echoed with one more.
    zbytek = konec == '\n' ? std::string() : dalsi_radek(ozvena, p);
    if (konec == '\n') dalsi_radek(ozvena, p);
  }
  if (std::strncmp(n.jmeno, BOM, DELKA_BOM) == 0) varuj(KONTROLA_BOM_JMENO, varovani);
  const std::string slovo = zbytek.substr(0, zbytek.find_first_of(" \t;"));
  if (konec == ' ' && !slovo.empty() && std::strchr(n.jmeno, '.') == nullptr &&
      slovo.find('.') != std::string::npos)
    varuj(vypln(KONTROLA_JMENO_MEZERA, n.jmeno), varovani);
}

// A numeric setting's echo: maybe the missing-value message, then
// "Precteno <value><rest>".
void zkontroluj_cislo(const std::string& hodnota, bool cele, const std::string& ozvena,
                      std::size_t* p, int* varovani) {
  const bool chybi = ozvena.compare(*p, std::strlen(ZPRAVA_CHYBI_HODNOTA), ZPRAVA_CHYBI_HODNOTA) == 0;
  if (chybi) *p += std::strlen(ZPRAVA_CHYBI_HODNOTA);
  const std::string radek = dalsi_radek(ozvena, p);
  const std::size_t uvod = std::strlen("Precteno ") + hodnota.size();
  varuj_u_cisla(chybi, hodnota, radek.size() > uvod ? radek.substr(uvod) : "", cele, varovani);
}

}  // namespace

int zkontroluj_nastaveni(Nastaveni* n) {
  std::memset(n, 0, sizeof(*n));
  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return -1;
  }
  // The readers' echo, kept to be read back; without a temporary file the
  // values are still shown.
  std::FILE* ozvena = std::tmpfile();
  const int precteno = precti_nastaveni(fr, ozvena, n->jmeno, n->bez_pripony, &n->funkce,
                                        &n->rychlost, &n->presnost, &n->max_pruchody);
  std::fclose(fr);
  const std::string text_ozveny = cely_soubor(ozvena);
  if (ozvena != nullptr) std::fclose(ozvena);
  if (precteno != 0) return -1;
  std::FILE* surovy = std::fopen(SETUP_SOUBOR, "rb");
  std::string texty[5];
  texty_radku(cely_soubor(surovy), texty);
  if (surovy != nullptr) std::fclose(surovy);

  const std::string hodnoty[5] = {
      n->jmeno, vypln(n->funkce == 0 ? KONTROLA_PRAH : KONTROLA_SIGMOIDA, n->funkce),
      vypln("%g", n->rychlost), vypln("%g", n->presnost), vypln("%d", n->max_pruchody)};
  std::printf(KONTROLA_NASTAVENI, SETUP_SOUBOR);
  int varovani = 0;
  std::size_t p = 0;
  for (int k = 0; k < 5; ++k) {
    std::printf(KONTROLA_NASTAVENI_RADEK, k + 1, KONTROLA_NAZVY_NASTAVENI[k], texty[k].c_str(), hodnoty[k].c_str());
    if (text_ozveny.empty()) continue;
    if (k == 0) {
      zkontroluj_jmeno(*n, text_ozveny, &p, &varovani);
    } else {
      const bool cele = k == 1 || k == 4;
      const std::string v = k == 1 ? vypln("%d", n->funkce) : hodnoty[k];
      zkontroluj_cislo(v, cele, text_ozveny, &p, &varovani);
    }
  }
  return varovani;
}
