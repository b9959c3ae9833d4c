// neuron-apply: applies the neuron of a result file to the patterns of a
// data file and says how it did.
//   neuron-apply [--funkce N] [RESULT_FILE DATA_FILE]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "apply.h"
#include "constants.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"
#include "setup_file.h"

namespace {

// What the command line asks for.
struct Volby {
  const char* vysledek = nullptr;  // the result file, or null for the run's
  const char* data = nullptr;      // the data file, or null for the run's
  bool s_funkci = false;           // --funkce was given
  int funkce = 0;
  bool napoveda = false;
};

// Reads the arguments into *v; false after a message for one it does not
// take, or for one file without the other.
bool precti_argumenty(int argc, char** argv, Volby* v) {
  const char* soubory[2] = {nullptr, nullptr};
  int pocet = 0;
  for (int k = 1; k < argc; ++k) {
    const char* a = argv[k];
    const char* hodnota = nullptr;
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      v->napoveda = true;
      return true;
    }
    if (std::strcmp(a, "--funkce") == 0 && k + 1 < argc) {
      hodnota = argv[++k];
    } else if (std::strncmp(a, "--funkce=", 9) == 0) {
      hodnota = a + 9;
    } else if (a[0] != '-' && pocet < 2) {
      soubory[pocet++] = a;
      continue;
    }
    char* konec = nullptr;
    const long n = hodnota != nullptr ? std::strtol(hodnota, &konec, 10) : 0;
    if (hodnota == nullptr || konec == hodnota || *konec != '\0') {
      std::printf(ZPRAVA_SPATNY_ARGUMENT, a);
      return false;
    }
    v->s_funkci = true;
    v->funkce = n != 0 ? 1 : 0;
  }
  if (pocet == 1) {
    std::printf(ZPRAVA_JEDEN_SOUBOR, soubory[0]);
    return false;
  }
  v->vysledek = soubory[0];
  v->data = soubory[1];
  return true;
}

// The run's files and activation from the setup file in the working folder,
// for what the command line leaves open; with both files and --funkce given
// the setup file is not read. Sets *cteno when it was read. Returns 0, or 1
// after a message.
int dopln_z_nastaveni(Volby* v, std::string* vysledek, std::string* data, bool* cteno) {
  *cteno = false;
  if (v->vysledek != nullptr && v->s_funkci) return 0;
  errno = 0;
  std::FILE* fr = std::fopen(SETUP_SOUBOR, "r");
  if (fr == nullptr) {
    if (v->vysledek == nullptr) {
      std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
      return 1;
    }
    // Without memory for the stream the file is not known to be missing.
    std::fputs(errno == ENOMEM ? ZPRAVA_MALO_PAMETI : ZPRAVA_BEZ_AKTIVACE, stdout);
    return 1;
  }
  ZaznamNastaveni nastaveni;
  const int precteno = precti_nastaveni(fr, &nastaveni);
  std::fclose(fr);
  if (precteno != 0) {
    std::printf(ZPRAVA_NEOTEVREN, SETUP_SOUBOR);
    return 1;
  }
  *cteno = true;
  if (!v->s_funkci) v->funkce = nastaveni.hodnoty.funkce;
  if (v->vysledek == nullptr) {
    *data = nastaveni.hodnoty.jmeno;
    *vysledek = std::string(nastaveni.hodnoty.bez_pripony) + PRIPONA_VYSLEDKU;
  }
  return 0;
}

// Whether the output vystup is none of the files read, the setup file too
// when it was; false after a message.
bool vystup_necte(const std::string& vystup, const std::string& vysledek,
                  const std::string& data, bool s_nastavenim) {
  const char* ctene[] = {vysledek.c_str(), data.c_str(), s_nastavenim ? SETUP_SOUBOR : nullptr};
  for (const char* jmeno : ctene) {
    if (jmeno == nullptr || !tentyz_soubor(vystup.c_str(), jmeno)) continue;
    std::printf(ZPRAVA_STEJNY_SOUBOR, vystup.c_str(), jmeno);
    return false;
  }
  return true;
}

// The run after the arguments: the weights, the data, the check of the
// output's name, the neuron on the patterns and the report. Returns the
// exit status. Without memory for a name, bad_alloc.
int proved(Volby* v) {
  std::string vysledek = v->vysledek != nullptr ? v->vysledek : "";
  std::string data = v->data != nullptr ? v->data : "";
  bool s_nastavenim;
  if (dopln_z_nastaveni(v, &vysledek, &data, &s_nastavenim) != 0) return 1;

  double* w = nullptr;
  int n = 0;
  CteniVah cteni;
  nacti_vahy(vysledek.c_str(), &w, &n, &cteni);
  if (cteni.vada != VadaVah::zadna) {
    ohlas_vadu_vah(cteni, vysledek.c_str());
    return 1;
  }
  int r = 0;
  int s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  if (nacti(data.c_str(), &r, &s, &x, &p_i) != 0) {
    uvolni_pamet_pro_vektor(&w);
    return 1;
  }
  int vysledek_behu = 1;
  const std::string vystup = jmeno_aplikace(data.c_str());
  Souhrn souhrn;
  if (!sedi_tvar(s, n)) {
    std::printf(ZPRAVA_JINY_TVAR, data.c_str(), s, n, n, n - 1);
  } else if (vystup_necte(vystup, vysledek, data, s_nastavenim)) {
    const Stav stav = aplikuj(r, s, x, w, n, v->funkce, vystup.c_str(), &souhrn);
    ohlas_stav(stav, vystup.c_str());
    if (stav == Stav::hotovo) {
      vypis_souhrn(souhrn, vystup.c_str());
      vysledek_behu = 0;
    }
  }
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&w);
  return vysledek_behu;
}

}  // namespace

int main(int argc, char** argv) {
  konci_bez_pameti_zpravou();
  Volby v;
  if (!precti_argumenty(argc, argv, &v)) return 1;
  if (v.napoveda) {
    std::fputs(NAPOVEDA_APLIKACE, stdout);
    return 0;
  }
  // The names are strings, and a string without memory throws; the run
  // then ends as every other allocation failure ends it.
  try {
    return proved(&v);
  } catch (const std::bad_alloc&) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
}
