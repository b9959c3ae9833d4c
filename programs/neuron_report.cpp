// neuron-report: trains the run of a result file once more, holds it to
// that file line by line, and writes one self-contained page of how the
// neuron learnt.
//   neuron-report [--test DATA_FILE] [RESULT_FILE DATA_FILE]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "apply.h"
#include "check.h"
#include "constants.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"
#include "report.h"
#include "setup_file.h"
#include "training.h"
#include "whole_file.h"

namespace {

// What the command line asks for.
struct Volby {
  const char* vysledek = nullptr;  // the result file, or null for the run's
  const char* data = nullptr;      // the data file, or null for the run's
  const char* test = nullptr;      // the test file, or null for none
  bool napoveda = false;
};

// Reads the arguments into *v; false after a message for one it does not take.
bool precti_argumenty(int argc, char** argv, Volby* v) {
  const char* soubory[2] = {nullptr, nullptr};
  int pocet = 0;
  for (int k = 1; k < argc; ++k) {
    const char* a = argv[k];
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      v->napoveda = true;
      return true;
    }
    if (std::strcmp(a, "--test") == 0 && k + 1 < argc) {
      v->test = argv[++k];
    } else if (std::strncmp(a, "--test=", 7) == 0 && a[7] != '\0') {
      v->test = a + 7;
    } else if (a[0] != '-' && pocet < 2) {
      soubory[pocet++] = a;
    } else {
      std::printf(ZPRAVA_SPATNY_ARGUMENT_ZPRAVY, a);
      return false;
    }
  }
  if (pocet == 1) {
    std::printf(ZPRAVA_SPATNY_ARGUMENT_ZPRAVY, soubory[0]);
    return false;
  }
  v->vysledek = soubory[0];
  v->data = soubory[1];
  return true;
}

// The page's name: the result file's, without the result file's suffix
// (or its extension), with the report's, in the result file's folder.
std::string jmeno_zpravy(const std::string& vysledek) {
  const std::filesystem::path cesta(vysledek);
  std::string jmeno = cesta.filename().string();
  const std::size_t delka = std::strlen(PRIPONA_VYSLEDKU);
  if (jmeno.size() > delka && jmeno.compare(jmeno.size() - delka, delka, PRIPONA_VYSLEDKU) == 0) {
    jmeno.resize(jmeno.size() - delka);
  } else {
    std::string bez(jmeno.size() + 1, '\0');
    odeber_priponu(jmeno.c_str(), &bez[0]);
    jmeno = bez.c_str();
  }
  return (cesta.parent_path() / (jmeno + PRIPONA_ZPRAVY)).string();
}

// A data file loaded and prepared as training prepares it.
struct Data {
  int r = 0, s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  double* cile = nullptr;
};
void uvolni(Data* d) {
  uvolni_pamet_pro_matici(&d->x, &d->p_i);
  uvolni_pamet_pro_vektor(&d->cile);
}

// Writes the text at kontext to the file docasne as it stands.
Stav zapis_textu(const char* docasne, void* kontext) {
  const std::string* text = static_cast<const std::string*>(kontext);
  std::FILE* fw = std::fopen(docasne, "wb");
  if (fw == nullptr) return Stav::neotevren;
  const bool zapsano = std::fwrite(text->data(), 1, text->size(), fw) == text->size();
  if (std::fclose(fw) != 0 || !zapsano) return Stav::neuzavren;
  return Stav::hotovo;
}

// Writes text to the file jmeno, whole or not at all; the failure's
// message, or the name written.
bool zapis_stranku(const std::string& jmeno, const std::string& text) {
  const Stav stav = zapis_cely(jmeno.c_str(), zapis_textu, const_cast<std::string*>(&text));
  ohlas_stav(stav, jmeno.c_str());
  if (stav != Stav::hotovo) return false;
  std::printf(ZPRAVA_ZAPSANO, jmeno.c_str());
  return true;
}

// Tells how the run differs from the result file jmeno.
void ohlas_rozdil(const Rozdil& r, const char* jmeno) {
  switch (r.neshoda) {
    case Neshoda::zadna: break;
    case Neshoda::pruchod:
      std::printf(ZPRAVA_JINY_PRUCHOD, jmeno, r.pruchod, r.radek, r.beh.c_str(), r.soubor.c_str());
      break;
    case Neshoda::radek:
      std::printf(ZPRAVA_JINY_RADEK, jmeno, r.radek, r.beh.c_str(), r.soubor.c_str());
      break;
    case Neshoda::navic: std::printf(ZPRAVA_NAVIC, jmeno, r.radek, r.soubor.c_str()); break;
  }
}

// Everything after the files are named; 0, or 1 after a message.
int podej_zpravu(const ZaznamNastaveni& z, const std::string& vysledek, const std::string& data,
                 const char* test, Data* d, Data* t) {
  // The weight line as neuron-apply reads it tells how many passes the file
  // holds; the replay then reads the file once more, line by line.
  double* vahy = nullptr;
  int pocet_vah = 0;
  CteniVah cteni;
  nacti_vahy(vysledek.c_str(), &vahy, &pocet_vah, &cteni);
  uvolni_pamet_pro_vektor(&vahy);
  if (cteni.vada != VadaVah::zadna) {
    ohlas_vadu_vah(cteni, vysledek.c_str());
    return 1;
  }
  const std::string zprava = jmeno_zpravy(vysledek);
  for (const std::string& vstup : {vysledek, data, std::string(test != nullptr ? test : ""), std::string(SETUP_SOUBOR)}) {
    if (!vstup.empty() && tentyz_soubor(zprava.c_str(), vstup.c_str())) {
      std::printf(ZPRAVA_VSTUP_BEHU, zprava.c_str());
      return 1;
    }
  }
  if (nacti(data.c_str(), &d->r, &d->s, &d->x, &d->p_i) != 0) return 1;
  if (test != nullptr) {
    if (nacti(test, &t->r, &t->s, &t->x, &t->p_i) != 0) return 1;
    if (t->s != d->s) {
      std::printf(ZPRAVA_JINY_TVAR_TESTU, test, t->s, d->s);
      return 1;
    }
  }
  Podklady p;
  p.statistika = spocti_statistiku(d->x, d->r, d->s);
  double* w = nullptr;
  if (priprav_trenink(d->r, d->s, d->x, &d->cile, &w) != Stav::hotovo ||
      (t->x != nullptr && oddel_cile(t->r, t->s, t->x, &t->cile) != Stav::hotovo)) {
    uvolni_pamet_pro_vektor(&w);
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  const Vzory trenink{d->r, d->s, d->x, d->cile};
  const Vzory testu{t->r, t->s, t->x, t->cile};
  Prubeh prubeh;
  Rozdil rozdil;
  std::FILE* fr = std::fopen(vysledek.c_str(), "r");
  Stav prehrano = Stav::neotevren;
  if (fr != nullptr) {
    prehrano = prehrej_beh(trenink, testu, w, z.hodnoty, fr,
                           pruchodu_v_souboru(cteni.radek_vah), &prubeh, &rozdil);
    std::fclose(fr);
  }
  uvolni_pamet_pro_vektor(&w);
  if (prehrano != Stav::hotovo) {
    ohlas_stav(prehrano, vysledek.c_str());
    return 1;
  }
  if (rozdil.neshoda != Neshoda::zadna) {
    ohlas_rozdil(rozdil, vysledek.c_str());
    return 1;
  }
  p.nastaveni = &z;
  for (int k = 0; k < POCET_NASTAVENI; ++k) p.varovani[k] = posud_nastaveni(z, k);
  p.jmeno_dat = std::filesystem::path(data).filename().string();
  p.jmeno_vysledku = std::filesystem::path(vysledek).filename().string();
  if (test != nullptr) p.jmeno_testu = std::filesystem::path(test).filename().string();
  p.radku = d->r;
  p.sloupcu = d->s;
  p.veta = prubeh.veta;
  p.prubeh = &prubeh;
  p.vzory = trenink;
  p.testu = t->r;
  return zapis_stranku(zprava, stranka(p)) ? 0 : 1;
}

// The run after the arguments: the setup file read, and the page of the
// result file and the data file that the command line or the setup file
// names. Fills *d and *t for the caller to release. Returns the exit
// status. Without memory for a setting's text or a name, bad_alloc.
int podej_zpravu_behu(const Volby& v, Data* d, Data* t) {
  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return 1;
  }
  ZaznamNastaveni z;
  int precteno;
  try {
    precteno = precti_nastaveni(fr, &z);
  } catch (const std::bad_alloc&) {
    std::fclose(fr);
    throw;
  }
  std::fclose(fr);
  if (precteno != 0) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return 1;
  }
  const std::string vysledek =
      v.vysledek != nullptr ? v.vysledek : std::string(z.hodnoty.bez_pripony) + PRIPONA_VYSLEDKU;
  const std::string data = v.data != nullptr ? v.data : z.hodnoty.jmeno;
  return podej_zpravu(z, vysledek, data, v.test, d, t);
}
}  // namespace

int main(int argc, char** argv) {
  konci_bez_pameti_zpravou();
  Volby v;
  if (!precti_argumenty(argc, argv, &v)) return 1;
  if (v.napoveda) {
    std::fputs(NAPOVEDA_ZPRAVY, stdout);
    return 0;
  }
  Data d, t;
  int stav = 1;
  // The settings' texts, the lines, names and the page are strings, and a
  // string without memory throws; the run then ends as every other
  // allocation failure ends it.
  try {
    stav = podej_zpravu_behu(v, &d, &t);
  } catch (const std::bad_alloc&) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
  }
  uvolni(&d);
  uvolni(&t);
  return stav;
}
