// neuron-prepare's second pass, which writes the rows once the judgement is
// made, what the columns hold, the cells as its messages quote them, and
// the file of the columns' names.
#include "companions/prepare.h"

#include <algorithm>
#include <cstring>

#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "companions/prepare_numbers.h"
#include "prepare_parts.h"
#include "trainer/constants.h"

// --- The second pass ---------------------------------------------------

namespace {

// The row of z as the prepared file holds it, written at w, which has room
// for misto_radku(z) bytes; the end of what was written, or
// w itself when the row is dropped for an empty cell.
char* prepis_radek(const Zaznam& z, const Priprava& p, char* w) {
  std::size_t n = 0;
  if (p.vynechat_prazdne) {
    for (std::size_t k = 0; k <= p.vstupy.size(); ++k) {
      const char* t = pole(z, k < p.vstupy.size() ? p.vstupy[k] : p.cil, &n);
      if (prazdna_bunka(t, n)) return w;
    }
  }
  PrevodCisla q;
  bool znacka = false;
  std::size_t delka = 0;
  for (std::size_t j : p.vstupy) {
    const char* t = pole(z, j, &n);
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
    *w++ = '\t';
  }
  const char* t = pole(z, p.cil, &n);
  if (!p.cil_tridy) {
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
  } else {
    t = orez_bunku(t, &n);
    const bool jedna = p.trida1.size() == n && std::memcmp(p.trida1.data(), t, n) == 0;
    *w++ = jedna ? '1' : '0';
  }
  *w++ = '\n';
  return w;
}

// Writes the rows of the text of *zdroj to fw; false when the text cannot
// be read again or a write fails.
bool zapis_radky_pripravy(ZdrojTextu* zdroj, const Priprava& p, std::FILE* fw) {
  if (!pretoc_zdroj(zdroj)) return false;
  Priprava q;  // the counts of the second reading, unused
  q.oddelovac = p.oddelovac;
  long long radek = 1;
  Zaznam z;
  std::vector<char> ven(VYROVNAVAC_ZAPISU);
  std::size_t uzito = 0;
  bool dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  if (dalsi && p.hlavicka) dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  while (dalsi) {
    const std::size_t nejvic = misto_radku(z);
    if (uzito + nejvic > ven.size()) {
      if (std::fwrite(ven.data(), 1, uzito, fw) != uzito) return false;
      uzito = 0;
      if (nejvic > ven.size()) ven.resize(nejvic);
    }
    uzito = static_cast<std::size_t>(prepis_radek(z, p, ven.data() + uzito) - ven.data());
    dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  }
  if (q.vada != VadaPripravy::zadna) return false;
  return std::fwrite(ven.data(), 1, uzito, fw) == uzito;
}

}  // namespace

Stav zapis_pripravu(std::FILE* fw, void* kontext) {
  ZapisPripravy* k = static_cast<ZapisPripravy*>(kontext);
  bool zapsano;
  if (k->znovu) {
    zapsano = zapis_radky_pripravy(k->zdroj, *k->priprava, fw);
  } else {
    Psani w;
    w.fw = fw;
    w.ven.resize(VYROVNAVAC_ZAPISU);
    rozeber(k->zdroj, *k->zadani, k->priprava, &w);
    zapsano = k->priprava->vada == VadaPripravy::zadna && !w.chyba;
    if (zapsano && !w.plati) {
      // The rows written are void: all again, into a new file.
      k->znovu = true;
      return Stav::neuzavren;
    }
    if (zapsano) zapsano = std::fwrite(w.ven.data(), 1, w.uzito, fw) == w.uzito;
  }
  if (k->priprava->vada != VadaPripravy::zadna || (!zapsano && k->zdroj->chyba)) {
    return Stav::neotevren;
  }
  return zapsano ? Stav::hotovo : Stav::neuzavren;
}

// --- What the columns hold ---------------------------------------------

bool vypada_na_datum(const char* t, std::size_t n) {
  t = orez(t, &n);
  int skupin = 0;
  char znak = 0;  // the mark between the groups
  std::size_t k = 0;
  while (k < n) {
    if (!je_cislice(t[k])) return false;
    while (k < n && je_cislice(t[k])) ++k;
    ++skupin;
    if (k == n) break;
    while (k < n && t[k] == ' ') ++k;
    if (k == n || std::strchr("./-:", t[k]) == nullptr || (znak != 0 && t[k] != znak)) {
      return false;
    }
    znak = t[k++];
    while (k < n && t[k] == ' ') ++k;
    if (k == n && znak == '.') break;  // "1. 5. 2023."
  }
  return skupin >= 2;
}

bool posud_druhy_sloupcu(ZdrojTextu* zdroj, const Priprava& p, std::vector<DruhSloupce>* druhy) {
  druhy->assign(static_cast<std::size_t>(p.poli), DruhSloupce());
  if (!pretoc_zdroj(zdroj)) return false;
  Priprava q;  // the counts of this reading, unused
  q.oddelovac = p.oddelovac;
  long long radek = 1;
  Zaznam z;
  bool dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  if (dalsi && p.hlavicka) dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  Desetinne d;
  ProstyTvar v;
  for (; dalsi; dalsi = dalsi_zaznam(zdroj, &radek, &z, &q)) {
    for (std::size_t j = 0; j < pocet_poli(z) && j < druhy->size(); ++j) {
      std::size_t n = 0;
      const char* t = orez_bunku(pole(z, j, &n), &n);
      if (n == 0 || posud_cislo(t, n, z.radek, j, &d, &v)) continue;
      DruhSloupce& c = (*druhy)[j];
      if (!c.slova) {
        c.slova = true;
        c.datum = vypada_na_datum(t, n);
        c.radek = z.radek;
        c.text.assign(t, n);
      }
      if (c.ruzne.size() <= VYPSANYCH_TRID &&
          std::find(c.ruzne.begin(), c.ruzne.end(), std::string(t, n)) == c.ruzne.end()) {
        c.ruzne.emplace_back(t, n);
      }
    }
  }
  return q.vada == VadaPripravy::zadna || q.vada == VadaPripravy::neuzavrene_uvozovky;
}

// --- Cells quoted --------------------------------------------------------

namespace {

// The bytes of the character at t[k]: a UTF-8 sequence of two to four, or
// one byte of anything else.
std::size_t bajtu_znaku(const std::string& t, std::size_t k) {
  const unsigned char c = static_cast<unsigned char>(t[k]);
  const std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3
                        : c >= 0xf0 && c <= 0xf4 ? 4 : 1;
  if (t.size() - k < n) return 1;
  for (std::size_t j = 1; j < n; ++j) {
    if ((static_cast<unsigned char>(t[k + j]) & 0xc0) != 0x80) return 1;
  }
  return n;
}

// The bytes of the first CITOVANYCH_ZNAKU characters of t, all of it when
// it has no more.
std::size_t citovanych_bajtu(const std::string& t) {
  std::size_t k = 0;
  for (std::size_t znaku = 0; k < t.size() && znaku < CITOVANYCH_ZNAKU; ++znaku) {
    k += bajtu_znaku(t, k);
  }
  return k;
}

}  // namespace

std::string citace_bunky(const std::string& text) {
  const std::size_t k = citovanych_bajtu(text);
  if (k == text.size()) return vypln(PRIPRAVA_CITACE, viditelny_text(text).c_str());
  return vypln(PRIPRAVA_CITACE_ZKRACENA, viditelny_text(text.substr(0, k)).c_str(),
               static_cast<long long>(text.size()));
}

std::string viditelne_jmeno(const std::string& text) {
  const std::size_t k = citovanych_bajtu(text);
  if (k == text.size()) return viditelny_text(text);
  return vypln(PRIPRAVA_JMENO_ZKRACENE, viditelny_text(text.substr(0, k)).c_str(),
               static_cast<long long>(text.size()));
}

std::string vycet_sloupcu(const std::vector<std::size_t>& u) {
  std::string v;
  for (std::size_t k = 0; k < u.size(); ++k) {
    std::size_t l = k;
    while (l + 1 < u.size() && u[l + 1] == u[l] + 1) ++l;
    const long long a = static_cast<long long>(u[k]) + 1, b = static_cast<long long>(u[l]) + 1;
    v += (v.empty() ? "" : ",") + (b > a ? vypln("%lld-%lld", a, b) : vypln("%lld", a));
    k = l;
  }
  return v;
}

// --- The columns' names ------------------------------------------------

std::string jmeno_souboru_sloupcu(const char* jmeno) {
  return jmeno_vedle_dat(jmeno, PRIPONA_SLOUPCU, PRIPONA_PRIPRAVENO);
}

Stav zapis_jmena_sloupcu(std::FILE* fw, void* kontext) {
  const std::vector<std::string>* jmena = static_cast<const std::vector<std::string>*>(kontext);
  bool dobre = true;
  for (const std::string& j : *jmena) {
    dobre = dobre && std::fwrite(j.data(), 1, j.size(), fw) == j.size() && std::fputc('\n', fw) != EOF;
  }
  return dobre ? Stav::hotovo : Stav::neuzavren;
}

std::string jmeno_sloupce(const std::vector<std::string>* jmena, long long sloupec,
                          TvarJmena tvar) {
  if (jmena == nullptr || sloupec < 1 || sloupec > static_cast<long long>(jmena->size())) return {};
  const std::string j = viditelne_jmeno((*jmena)[static_cast<std::size_t>(sloupec - 1)]);
  switch (tvar) {
    case TvarJmena::za_carkou: return vypln(KONTROLA_JMENO_CILE, j.c_str());
    case TvarJmena::pred_rozsahem: return vypln(JMENO_PRED_ROZSAHEM, j.c_str());
    case TvarJmena::za_cislem: break;
  }
  return vypln(JMENO_SLOUPCE, j.c_str());
}

std::vector<std::string> jmena_pro_data(const char* jmeno_dat, long long s) {
  std::vector<std::string> jmena;
  if (nacti_jmena_sloupcu(jmeno_souboru_sloupcu(jmeno_dat).c_str(), &jmena) != Stav::hotovo ||
      static_cast<long long>(jmena.size()) != s)
    jmena.clear();
  return jmena;
}

Stav nacti_jmena_sloupcu(const char* jmeno_souboru, std::vector<std::string>* jmena) {
  jmena->clear();
  std::FILE* fr = std::fopen(jmeno_souboru, "rb");
  if (fr == nullptr) return Stav::neotevren;
  std::string radek;
  int c = 0;
  while ((c = std::fgetc(fr)) != EOF) {
    if (c != '\n') {
      radek.push_back(static_cast<char>(c));
      continue;
    }
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    jmena->push_back(radek);
    radek.clear();
  }
  if (!radek.empty()) jmena->push_back(radek);
  const bool chyba = std::ferror(fr) != 0;
  std::fclose(fr);
  if (chyba) jmena->clear();
  return chyba ? Stav::neotevren : Stav::hotovo;
}
