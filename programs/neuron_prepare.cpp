// neuron-prepare: makes a spreadsheet's text export into a data file of the
// trainer beside it, with the side file of its columns' names.
//   neuron-prepare [options] FILE
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "companion.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "companions/files/whole_file.h"
#include "companions/prepare.h"
#include "console.h"
#include "trainer/constants.h"
#include "trainer/file_path.h"
#include "trainer/outcome.h"
#include "trainer/setup_file.h"

namespace {

// The settings that --nastaveni writes and the setup lines printed offer,
// a start for the threshold unit and one for the sigmoid (--funkce 1).
struct ZacatekNastaveni {
  int funkce;
  double rychlost;
  double presnost;
  int max_pruchody;
};
constexpr ZacatekNastaveni ZACATEK_PRAHU = {0, 0.1, 0, 1000};
constexpr ZacatekNastaveni ZACATEK_SIGMOIDY = {1, 0.01, 0.01, 1000};

// What the command line gives, as text.
struct Volby {
  const char* soubor = nullptr;
  const char* oddelovac = nullptr;
  const char* desetinna = nullptr;
  const char* hlavicka = nullptr;
  const char* cil = nullptr;
  const char* vstupy = nullptr;
  const char* tridy = nullptr;
  const char* trida = nullptr;
  const char* prazdne = nullptr;
  const char* nastaveni = nullptr;
  int funkce = 0;
};

// The option's value, when it is one of the texts hodnoty, into *vysledek
// as the matching entry of vysledky; true also when the option was not
// given. False after the message.
bool vyber_hodnotu(const char* volba, const char* hodnota, const char* const* hodnoty,
                   const int* vysledky, int pocet, const char* popis, int* vysledek) {
  if (hodnota == nullptr) return true;
  for (int k = 0; k < pocet; ++k) {
    if (std::strcmp(hodnota, hodnoty[k]) == 0) {
      *vysledek = vysledky[k];
      return true;
    }
  }
  std::printf(ZPRAVA_PRIPRAVA_HODNOTA, volba, popis, hodnota, POUZITI_PRIPRAVY);
  return false;
}

// The options' values into *z; false after the message of the first that
// is wrong.
bool zadani_z_voleb(const Volby& v, ZadaniPripravy* z) {
  const char* const oddelovace[] = {",", ";", "tab", "\t"};
  const int znaky_oddelovacu[] = {',', ';', '\t', '\t'};
  const char* const desetinne[] = {",", "."};
  const int znaky_desetinnych[] = {',', '.'};
  const char* const ano_ne[] = {"ano", "ne"};
  const int jedna_nula[] = {1, 0};
  const char* const prazdne[] = {"vynechat"};
  const int vynechat[] = {1};
  int oddelovac = 0, desetinna = 0, hlavicka = -1, prazdna = 0;
  if (!vyber_hodnotu("--oddelovac", v.oddelovac, oddelovace, znaky_oddelovacu, 4,
                     PRIPRAVA_HODNOTY_ODDELOVACE, &oddelovac) ||
      !vyber_hodnotu("--desetinna", v.desetinna, desetinne, znaky_desetinnych, 2,
                     PRIPRAVA_HODNOTY_DESETINNE, &desetinna) ||
      !vyber_hodnotu("--hlavicka", v.hlavicka, ano_ne, jedna_nula, 2, PRIPRAVA_HODNOTY_HLAVICKY,
                     &hlavicka) ||
      !vyber_hodnotu("--prazdne", v.prazdne, prazdne, vynechat, 1, PRIPRAVA_HODNOTY_PRAZDNYCH,
                     &prazdna))
    return false;
  if (v.nastaveni != nullptr && v.funkce != 0 && v.funkce != 1) {
    std::printf(ZPRAVA_PRIPRAVA_HODNOTA, "--nastaveni", PRIPRAVA_HODNOTY_FUNKCE, v.nastaveni,
                POUZITI_PRIPRAVY);
    return false;
  }
  if (v.tridy != nullptr && v.trida != nullptr) {
    std::printf(ZPRAVA_TRIDY_I_TRIDA, POUZITI_PRIPRAVY);
    return false;
  }
  if (v.tridy != nullptr) {
    const char* carka = std::strchr(v.tridy, ',');
    if (carka == nullptr || carka == v.tridy || carka[1] == '\0' ||
        std::strchr(carka + 1, ',') != nullptr ||
        (std::strlen(carka + 1) == static_cast<std::size_t>(carka - v.tridy) &&
         std::strncmp(v.tridy, carka + 1, static_cast<std::size_t>(carka - v.tridy)) == 0)) {
      std::printf(ZPRAVA_PRIPRAVA_HODNOTA, "--tridy", PRIPRAVA_HODNOTY_TRID, v.tridy,
                  POUZITI_PRIPRAVY);
      return false;
    }
  }
  z->oddelovac = static_cast<char>(oddelovac);
  z->desetinna = static_cast<char>(desetinna);
  z->hlavicka = hlavicka;
  z->cil = v.cil;
  z->vstupy = v.vstupy;
  z->tridy = v.tridy;
  z->trida = v.trida;
  z->vynechat_prazdne = prazdna == 1;
  return true;
}

// The name of the column j (from 1) of the export, as a fault names it.
std::string jmeno(const Priprava& p, long long j) {
  return j >= 1 && j <= static_cast<long long>(p.jmena.size())
             ? viditelne_jmeno(p.jmena[static_cast<std::size_t>(j - 1)])
             : std::string();
}

// The list of classes for ZPRAVA_MNOHO_TRID.
std::string seznam_trid(const Priprava& p) {
  std::string s;
  for (std::size_t k = 0; k < p.tridy.size(); ++k) {
    if (k > 0) s += ", ";
    s += citace_bunky(p.tridy[k]);
  }
  if (p.dalsi_tridy) s += PRIPRAVA_DALSI_TRIDY;
  return s;
}

// The input columns of p but column sloupec (from 1), from 1, as --vstupy
// takes them: runs of neighbours as ranges. Empty when no other is left.
std::string vstupy_bez(const Priprava& p, long long sloupec) {
  std::vector<std::size_t> u;
  for (std::size_t j : p.vstupy) {
    if (static_cast<long long>(j) + 1 != sloupec) u.push_back(j);
  }
  return vycet_sloupcu(u);
}

// The separator c as the report names it, and as --oddelovac takes it.
const char* nazev_oddelovace(char c) {
  return c == ',' ? PRIPRAVA_CARKA : c == ';' ? PRIPRAVA_STREDNIK : PRIPRAVA_TABULATOR;
}
const char* volba_oddelovace(char c) { return c == '\t' ? PRIPRAVA_VOLBA_TAB : nazev_oddelovace(c); }

// The number the cell text makes with the decimal mark desetinna, as the
// prepared file would hold it.
std::string prepsane(const std::string& text, char desetinna) {
  std::string v;
  PrevodCisla q;
  prepis_cislo(text.data(), text.size(), desetinna, &v, &q);
  return v;
}

// Prints the message of a fault of p in the file f that names a cell or
// two in a number's column.
void ohlas_desetinnou(const Priprava& p, const char* f) {
  const std::string t = citace_bunky(p.text), t2 = citace_bunky(p.text2);
  const bool carka = p.desetinna == ',';
  const char* jinou = carka ? "." : ",";
  switch (p.vada) {
    case VadaPripravy::smisene_desetinne:
      std::printf(ZPRAVA_SMISENE_DESETINNE, f, p.radek, p.sloupec, t.c_str(), p.radek2, p.sloupec2,
                  t2.c_str());
      break;
    case VadaPripravy::nejasna_desetinna:
      std::printf(ZPRAVA_NEJASNA_DESETINNA, f, t.c_str(), p.radek, p.sloupec);
      break;
    case VadaPripravy::jina_desetinna:
      std::printf(ZPRAVA_JINA_DESETINNA, f, p.radek, p.sloupec,
                  carka ? PRIPRAVA_CARKOU : PRIPRAVA_TECKOU, t.c_str());
      break;
    case VadaPripravy::nula_v_tisicich:
      std::printf(ZPRAVA_NULA_V_TISICICH, f, p.radek, p.sloupec,
                  carka ? PRIPRAVA_CARKOU : PRIPRAVA_TECKOU, t.c_str(),
                  carka ? PRIPRAVA_TECKOU : PRIPRAVA_CARKOU, prepsane(p.text, *jinou).c_str(), jinou);
      break;
    case VadaPripravy::nedolozena_desetinna:
      std::printf(ZPRAVA_NEDOLOZENA_DESETINNA, f, t.c_str(), p.radek, p.sloupec,
                  carka ? PRIPRAVA_CARKOU : PRIPRAVA_TECKOU, prepsane(p.text, p.desetinna).c_str(),
                  t2.c_str(), p.radek2, p.sloupec2,
                  carka ? PRIPRAVA_DESETINNA_CARKA : PRIPRAVA_DESETINNA_TECKA, carka ? "," : ".",
                  carka ? PRIPRAVA_DESETINNA_TECKA : PRIPRAVA_DESETINNA_CARKA, t2.c_str());
      break;
    case VadaPripravy::mimo_rozsah:
      std::printf(ZPRAVA_MIMO_ROZSAH, f, p.radek, p.sloupec, jmeno(p, p.sloupec).c_str(), t.c_str());
      break;
    case VadaPripravy::smisena_procenta:
      std::printf(ZPRAVA_SMISENA_PROCENTA, f, p.sloupec, jmeno(p, p.sloupec).c_str(), p.radek,
                  t.c_str(), p.radek2, t2.c_str());
      break;
    default: break;
  }
}

// Prints the message of the fault of p in the file f.
void ohlas_pripravu(const Priprava& p, const char* f) {
  const char* t = p.text.c_str();
  const std::string citace = citace_bunky(p.text);
  const std::string nazev = jmeno(p, p.sloupec);
  switch (p.vada) {
    case VadaPripravy::zadna: break;
    case VadaPripravy::neotevren: ohlas_stav(Stav::neotevren, f); break;
    case VadaPripravy::bez_dat: std::printf(ZPRAVA_PRIPRAVA_BEZ_DAT, f); break;
    case VadaPripravy::bez_oddelovace: std::printf(ZPRAVA_BEZ_ODDELOVACE, f); break;
    case VadaPripravy::spatny_oddelovac:
      std::printf(ZPRAVA_SPATNY_ODDELOVAC, nazev_oddelovace(p.oddelovac), p.radek, f,
                  nazev_oddelovace(p.jiny_oddelovac), volba_oddelovace(p.jiny_oddelovac));
      break;
    case VadaPripravy::neuzavrene_uvozovky:
      std::printf(ZPRAVA_NEUZAVRENE_UVOZOVKY, f, p.radek);
      break;
    case VadaPripravy::neznamy_sloupec:
      std::printf(ZPRAVA_NEZNAMY_SLOUPEC, t, f, p.poli, p.hlavicka ? PRIPRAVA_NEBO_JMENA : "");
      break;
    case VadaPripravy::cil_mezi_vstupy:
      std::printf(ZPRAVA_CIL_MEZI_VSTUPY, p.sloupec, nazev.c_str());
      break;
    case VadaPripravy::sloupec_dvakrat:
      std::printf(ZPRAVA_SLOUPEC_DVAKRAT, p.sloupec, nazev.c_str());
      break;
    case VadaPripravy::nula_v_bunce:
      std::printf(ZPRAVA_NULA_V_BUNCE, f, p.radek, p.sloupec, nazev.c_str(), citace.c_str());
      break;
    case VadaPripravy::jiny_pocet_poli:
      std::printf(ZPRAVA_JINY_POCET_POLI, f, p.radek, p.pocet, p.sloupcu);
      break;
    case VadaPripravy::prazdna_bunka:
      std::printf(ZPRAVA_PRAZDNA_BUNKA, f, p.radek, p.sloupec, nazev.c_str());
      break;
    case VadaPripravy::neni_cislo: {
      const bool vstup = std::find(p.vstupy.begin(), p.vstupy.end(), static_cast<std::size_t>(p.sloupec - 1)) !=
                         p.vstupy.end();
      const std::string bez = vstup ? vstupy_bez(p, p.sloupec) : std::string();
      if (bez.empty()) std::printf(ZPRAVA_PRIPRAVA_NENI_CISLO, f, p.radek, p.sloupec, nazev.c_str(), citace.c_str());
      else std::printf(ZPRAVA_PRIPRAVA_NENI_CISLO_BEZ, f, p.radek, p.sloupec, nazev.c_str(), citace.c_str(), bez.c_str());
      break;
    }
    case VadaPripravy::neznama_trida:
      std::printf(ZPRAVA_NEZNAMA_TRIDA, f, p.radek, citace.c_str(), p.trida0.c_str(), p.trida1.c_str());
      break;
    case VadaPripravy::bez_radku: std::printf(ZPRAVA_BEZ_RADKU, f); break;
    case VadaPripravy::trida_chybi: std::printf(ZPRAVA_TRIDA_CHYBI, t, f); break;
    case VadaPripravy::cisla_a_slova: {
      const long long cil = static_cast<long long>(p.cil) + 1;
      std::printf(ZPRAVA_CISLA_A_SLOVA, f, cil, jmeno(p, cil).c_str(), p.radek, citace.c_str(),
                  p.radek2, citace_bunky(p.text2).c_str());
      break;
    }
    case VadaPripravy::mnoho_trid: {
      const long long cil = static_cast<long long>(p.cil) + 1;
      std::printf(ZPRAVA_MNOHO_TRID, cil, jmeno(p, cil).c_str(), seznam_trid(p).c_str());
      break;
    }
    case VadaPripravy::smisene_desetinne:
    case VadaPripravy::nejasna_desetinna:
    case VadaPripravy::jina_desetinna:
    case VadaPripravy::nula_v_tisicich:
    case VadaPripravy::nedolozena_desetinna:
    case VadaPripravy::mimo_rozsah:
    case VadaPripravy::smisena_procenta: ohlas_desetinnou(p, f); break;
  }
}

// The encoding of the file p was prepared from, as it is named: a file
// without a byte order mark is UTF-8 as long as its names and classes are.
const char* nazev_kodovani(const Priprava& p) {
  switch (p.kodovani) {
    case Kodovani::utf8: {
      bool utf8 = je_text_utf8(p.trida0) && je_text_utf8(p.trida1);
      for (const std::string& j : p.jmena) utf8 = utf8 && je_text_utf8(j);
      return utf8 ? PRIPRAVA_UTF8 : PRIPRAVA_NE_UTF8;
    }
    case Kodovani::utf8_bom: return PRIPRAVA_UTF8_BOM;
    case Kodovani::utf16le: return PRIPRAVA_UTF16LE;
    case Kodovani::utf16be: return PRIPRAVA_UTF16BE;
  }
  return PRIPRAVA_UTF8;
}

// Prints what the preparation p of the file f found and converted, for the
// prepared file vystup.
void vypis_pripravu(const Priprava& p, const char* f, const std::string& vystup) {
  const char* oddelovac = nazev_oddelovace(p.oddelovac);
  const std::string hlavicka =
      p.hlavicka ? vypln(PRIPRAVA_HLAVICKA, p.radek_hlavicky) : std::string(PRIPRAVA_BEZ_HLAVICKY);
  std::printf(PRIPRAVA_HLAVA, f, nazev_kodovani(p), oddelovac,
              p.oddelovac_nalezen ? PRIPRAVA_NALEZEN : "",
              p.desetinna == ',' ? PRIPRAVA_DESETINNA_CARKA : PRIPRAVA_DESETINNA_TECKA,
              hlavicka.c_str());
  std::printf(PRIPRAVA_RADKU, p.radku);
  if (p.prazdnych_radku > 0) std::printf(PRIPRAVA_PRAZDNYCH_RADKU, p.prazdnych_radku);
  if (p.vynechanych > 0) std::printf(PRIPRAVA_VYNECHANO, p.vynechanych, p.prvni_vynechany);
  std::printf(PRIPRAVA_SLOUPCE, vystup.c_str());
  long long k = 1;
  for (std::size_t j : p.vstupy) {
    std::printf(PRIPRAVA_SLOUPEC, k++, p.jmena[j].c_str(), static_cast<long long>(j) + 1);
  }
  std::printf(PRIPRAVA_SLOUPEC_CILE, k, p.jmena[p.cil].c_str(), static_cast<long long>(p.cil) + 1);
  if (p.carek == 0 && p.s_tisici == 0 && p.s_okraji == 0 && p.v_uvozovkach == 0 &&
      p.procent == 0 && p.prazdne_sloupce.empty()) {
    std::fputs(PRIPRAVA_NIC, stdout);
  } else {
    std::fputs(PRIPRAVA_PREVEDENO, stdout);
    if (p.carek > 0) std::printf(PRIPRAVA_CARKY, p.carek);
    if (p.s_tisici > 0) std::printf(PRIPRAVA_TISICE, p.s_tisici);
    if (p.s_okraji > 0) std::printf(PRIPRAVA_OKRAJE, p.s_okraji);
    if (p.v_uvozovkach > 0) std::printf(PRIPRAVA_UVOZOVKY, p.v_uvozovkach);
    if (p.procent > 0) std::printf(PRIPRAVA_PROCENTA, p.procent);
    if (!p.prazdne_sloupce.empty())
      std::printf(PRIPRAVA_PRAZDNE_SLOUPCE, vycet_sloupcu(p.prazdne_sloupce).c_str());
  }
  if (p.opakovani > 0)
    std::printf(PRIPRAVA_OPAKOVANE_JMENO, viditelne_jmeno(p.opakovane_jmeno).c_str(), p.opakovani);
  if (p.cil_tridy && p.proti_ostatnim) {
    std::printf(PRIPRAVA_PROTI_OSTATNIM, p.trida1.c_str(), p.trid1, p.trid0);
  } else if (p.cil_tridy && p.trid1 > 0) {
    std::printf(PRIPRAVA_TRIDY, p.trida0.c_str(), p.trid0, p.trida1.c_str(), p.trid1);
  } else if (p.cil_tridy) {
    std::printf(PRIPRAVA_JEDNA_TRIDA, p.trida0.c_str(), p.trid0);
  }
}

// The setup file's text for the prepared file vystup.
struct Nastaveni {
  std::string text;
};

Stav zapis_nastaveni(std::FILE* fw, void* kontext) {
  const Nastaveni* n = static_cast<const Nastaveni*>(kontext);
  const bool zapsano = std::fwrite(n->text.data(), 1, n->text.size(), fw) == n->text.size();
  return zapsano ? Stav::hotovo : Stav::neuzavren;
}

// The outputs of a run, one set: the prepared file, the names and, with
// --nastaveni, the setup file.
struct Vystupy {
  std::string data, sloupce;
  Nastaveni nastaveni;
  bool s_nastavenim = false;
  Sada sada;
};

// Writes the names and, with --nastaveni, the setup file to new files
// beside them, then gives every new file of the set, the prepared data's
// already written, its name, so that a failure or an interrupt leaves the
// old files. Returns 0, or 1 after the failure's message.
int dokonci_vystupy(const Priprava& p, Vystupy* v) {
  std::vector<std::string> jmena;
  for (std::size_t j : p.vstupy) jmena.push_back(p.jmena[j]);
  jmena.push_back(p.jmena[p.cil]);
  const char* nazvy[3] = {v->data.c_str(), v->sloupce.c_str(), SETUP_SOUBOR};
  Zapisovac zapisovace[3] = {nullptr, zapis_jmena_sloupcu, zapis_nastaveni};
  void* kontexty[3] = {nullptr, &jmena, &v->nastaveni};
  Stav stav = Stav::hotovo;
  int k = 1;
  for (; k < v->sada.pocet && stav == Stav::hotovo; ++k) {
    stav = zapis_do_sady(&v->sada, k, Podoba::text, zapisovace[k], kontexty[k]);
  }
  if (stav == Stav::hotovo) {
    stav = dokonci_sadu(&v->sada, &k);
    ++k;
  }
  if (stav != Stav::hotovo) {
    ohlas_stav(stav, nazvy[k - 1]);
    return 1;
  }
  for (k = 0; k < 2; ++k) std::printf(ZPRAVA_ZAPSANO, nazvy[k]);
  return 0;
}

// Judges the open file fr and writes the prepared data beside its output
// as it does, then the report and the other outputs. Returns the exit
// status.
int priprav_otevreny(const Volby& v, const ZadaniPripravy& zadani, std::FILE* fr, Vystupy* vy) {
  ZdrojTextu zdroj;
  Priprava p;
  if (!otevri_zdroj(&zdroj, fr, nullptr, 0)) {
    ohlas_stav(Stav::neotevren, v.soubor);
    return 1;
  }
  ZapisPripravy zp = {&zdroj, &zadani, &p};
  Stav stav = zapis_do_sady(&vy->sada, 0, Podoba::text, zapis_pripravu, &zp);
  if (zp.znovu) stav = zapis_do_sady(&vy->sada, 0, Podoba::text, zapis_pripravu, &zp);
  int vysledek = 1;
  if (p.vada != VadaPripravy::zadna) {
    ohlas_pripravu(p, v.soubor);
  } else if (stav != Stav::hotovo) {
    ohlas_stav(stav, zdroj.chyba ? v.soubor : vy->data.c_str());
  } else {
    const ZacatekNastaveni& n = v.funkce == 1 ? ZACATEK_SIGMOIDY : ZACATEK_PRAHU;
    vy->nastaveni.text =
        text_nastaveni(vy->data.c_str(), n.funkce, n.rychlost, n.presnost, n.max_pruchody);
    vypis_pripravu(p, v.soubor, vy->data);
    vysledek = dokonci_vystupy(p, vy);
  }
  return vysledek;
}

// Whether the name can stand on the setup file's first line, which ends at
// a blank, a semicolon or a tab and holds DELKA_JMENA - 1 characters.
bool jmeno_pro_nastaveni(const std::string& jmeno) {
  return jmeno.size() < DELKA_JMENA && jmeno.find_first_of(ODDELOVACE) == std::string::npos;
}

// The run after the arguments: the file judged, then written.
int priprav_soubor(const Volby& v) {
  ZadaniPripravy zadani;
  if (!zadani_z_voleb(v, &zadani)) return 1;
  Vystupy vy;
  vy.data = jmeno_vedle_dat(v.soubor, PRIPONA_PRIPRAVENO);
  vy.sloupce = jmeno_souboru_sloupcu(vy.data.c_str());
  vy.s_nastavenim = v.nastaveni != nullptr;
  std::error_code e;
  if (vy.s_nastavenim && std::filesystem::symlink_status(cesta_souboru(SETUP_SOUBOR), e).type() !=
                             std::filesystem::file_type::not_found) {
    std::printf(ZPRAVA_NASTAVENI_EXISTUJE, SETUP_SOUBOR);
    return 1;
  }
  const char* vystupy[] = {vy.data.c_str(), vy.sloupce.c_str(), SETUP_SOUBOR};
  if (!zacni_sadu_behu(&vy.sada, vystupy, vy.s_nastavenim ? 3 : 2, {v.soubor})) return 1;
  std::FILE* fr = std::fopen(v.soubor, "rb");
  int vysledek = 1;
  if (fr == nullptr) {
    ohlas_stav(Stav::neotevren, v.soubor);
  } else {
    vysledek = priprav_otevreny(v, zadani, fr, &vy);
    std::fclose(fr);
  }
  zrus_sadu(&vy.sada);
  if (vysledek == 0) {
    if (vy.s_nastavenim) {
      std::printf(PRIPRAVA_NASTAVENI_ZAPSANO, SETUP_SOUBOR);
    } else {
      std::printf(PRIPRAVA_RADKY_NASTAVENI, SETUP_SOUBOR);
    }
    std::fputs(vy.nastaveni.text.c_str(), stdout);
    if (!jmeno_pro_nastaveni(vy.data)) std::printf(PRIPRAVA_JMENO_S_MEZEROU, vy.data.c_str());
  }
  return vysledek;
}

int priprav_beh(void* kontext) { return priprav_soubor(*static_cast<const Volby*>(kontext)); }

}  // namespace

int main(int argc, char** argv) {
  konzole_v_utf8();
  Volby v;
  const Volba volby[] = {
      {"--oddelovac", &v.oddelovac}, {"--desetinna", &v.desetinna},
      {"--hlavicka", &v.hlavicka},   {"--cil", &v.cil},
      {"--vstupy", &v.vstupy},       {"--tridy", &v.tridy},
      {"--trida", &v.trida},         {"--prazdne", &v.prazdne},
      {"--nastaveni", &v.nastaveni, &v.funkce},
  };
  const Prikaz prikaz = {"neuron-prepare", POUZITI_PRIPRAVY, NAPOVEDA_PRIPRAVY, volby,
                         static_cast<int>(sizeof volby / sizeof volby[0]), Soubory::jeden, Setup::zadny};
  Argumenty a;
  const int stav = precti_prikaz(prikaz, argc, argv, &a);
  if (stav >= 0) return stav;
  v.soubor = a.soubor[0];
  return spust_s_pameti(priprav_beh, &v);
}
