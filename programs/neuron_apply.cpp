// neuron-apply: applies the neuron of a result file to the patterns of a
// data file and says how it did.
//   neuron-apply [--funkce N] [--pruchod N] [RESULT_FILE DATA_FILE]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "companion.h"
#include "companions/apply.h"
#include "companions/companion_messages.h"
#include "companions/files/replay.h"
#include "companions/files/weights.h"
#include "companions/files/whole_file.h"
#include "console.h"
#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/outcome.h"
#include "trainer/setup_file.h"
#include "trainer/training.h"

namespace {

// Prints *souhrn and the name of the file written, jmeno_vystupu.
void vypis_souhrn(const Souhrn& souhrn, const char* jmeno_vystupu) {
  std::printf(ZPRAVA_POCET_VZORU, souhrn.vzoru);
  if (souhrn.s_cili) {
    std::printf(ZPRAVA_SOUCET_CHYB, PRESNOST_VYPISU, souhrn.suma_chyb);
    if (souhrn.nula_jedna) {
      const Tabulka& t = souhrn.tabulka;
      const long long spravne = t.n[0][0] + t.n[1][1];
      std::printf(ZPRAVA_SPRAVNE, spravne, souhrn.vzoru,
                  100.0 * static_cast<double>(spravne) / souhrn.vzoru);
      std::printf(ZPRAVA_TABULKA, t.n[0][0], t.n[0][1], t.n[1][0], t.n[1][1]);
    }
  }
  if (souhrn.na_primce > 0)
    std::printf(ZPRAVA_NA_PRIMCE, souhrn.na_primce, souhrn.prvni_na_primce, PRESNOST_VYPISU);
  if (souhrn.blizko_nuly > 0)
    std::printf(ZPRAVA_BLIZKO_NULY, souhrn.blizko_nuly, souhrn.prvni_blizko, PRESNOST_VYPISU);
  std::printf(ZPRAVA_ZAPSANO, jmeno_vystupu);
}

// What the command line asks for.
struct Volby {
  const char* vysledek = nullptr;  // the result file, or null for the run's
  const char* data = nullptr;      // the data file, or null for the run's
  const char* funkce_text = nullptr;  // --funkce as written, or null
  int funkce = 0;
  const char* pruchod_text = nullptr;  // --pruchod as written, or null
  int pruchod = 0;
  Setup setup = Setup::nutny;      // what the command table says of the setup file
};

// What the run takes of the setup file: nothing with both files and
// --funkce given, only the activation with both files, else (and always
// for --pruchod, which trains the run again with its settings) all that
// the command table says.
Setup potreba_setupu(const Volby& v, Setup bez_souboru) {
  if (v.pruchod_text != nullptr || v.vysledek == nullptr) return bez_souboru;
  return v.funkce_text != nullptr ? Setup::zadny : Setup::aktivace;
}

// The run's files and activation from the setup file in the working folder,
// for what the command line leaves open, as potreba_setupu says, into
// *nastaveni. Sets *cteno when it was read. Returns 0, or 1 after a
// message.
int dopln_z_nastaveni(Volby* v, std::string* vysledek, std::string* data, bool* cteno,
                      ZaznamNastaveni* nastaveni_behu) {
  *cteno = false;
  const Setup potreba = potreba_setupu(*v, v->setup);
  if (potreba == Setup::zadny) return 0;
  ZaznamNastaveni& nastaveni = *nastaveni_behu;
  if (nacti_setup(potreba, &nastaveni) != Stav::hotovo) return 1;
  *cteno = true;
  if (v->funkce_text == nullptr) v->funkce = nastaveni.hodnoty.funkce;
  if (v->vysledek == nullptr) {
    *data = nastaveni.hodnoty.jmeno;
    *vysledek = std::string(nastaveni.hodnoty.bez_pripony) + PRIPONA_VYSLEDKU;
  }
  return 0;
}

// For --pruchod: replaces the n weights w of the result file vysledek,
// whose weight line is on line radek_vah, by those after pass v->pruchod of
// the run trained again on its data file with the settings z, held to the
// file's sums up to that pass. Returns 0, or 1 after a message.
int vahy_behu(const Volby& v, const ZaznamNastaveni& z, const std::string& vysledek,
              long long radek_vah, double* w, int n) {
  const int pruchodu = pruchodu_v_souboru(radek_vah);
  if (v.pruchod < 1 || v.pruchod > pruchodu) {
    std::printf(ZPRAVA_PRUCHOD_MIMO, v.pruchod, vysledek.c_str(), pruchodu);
    return 1;
  }
  const char* data = z.hodnoty.jmeno;
  int r = 0;
  int s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  if (nacti(data, &r, &s, &x, &p_i) != 0) return 1;
  int vysledek_behu = 1;
  double* cile = nullptr;
  double* u = nullptr;
  if (s != n) {
    std::printf(ZPRAVA_JINA_DATA_BEHU, data, s, n, vysledek.c_str());
  } else if (priprav_trenink(r, s, x, &cile, &u) != Stav::hotovo) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
  } else {
    std::FILE* fr = std::fopen(vysledek.c_str(), "r");
    Rozdil rozdil;
    Stav stav = fr == nullptr ? stav_neotevreni() : Stav::hotovo;
    if (fr != nullptr) {
      stav = vahy_pruchodu(Vzory{r, s, x, cile}, u, z.hodnoty, fr, v.pruchod, &rozdil);
      std::fclose(fr);
    }
    if (stav != Stav::hotovo) {
      ohlas_stav(stav, vysledek.c_str());
    } else if (rozdil.neshoda != Neshoda::zadna) {
      ohlas_rozdil(rozdil, vysledek.c_str());
      std::fputs(ZPRAVA_BEH_ZNOVU_APLIKACE, stdout);
    } else {
      std::memcpy(w, u, static_cast<std::size_t>(n) * sizeof(double));
      std::printf(ZPRAVA_VAHY_PRUCHODU, v.pruchod, pruchodu);
      vysledek_behu = 0;
    }
  }
  uvolni_pamet_pro_vektor(&u);
  uvolni_pamet_pro_vektor(&cile);
  uvolni_pamet_pro_matici(&x, &p_i);
  return vysledek_behu;
}

// The run after the arguments: the weights, the data, the check of the
// output's name, the neuron on the patterns and the report. Returns the
// exit status. Without memory for a name, bad_alloc.
int proved(void* kontext) {
  Volby* v = static_cast<Volby*>(kontext);
  std::string vysledek = v->vysledek != nullptr ? v->vysledek : "";
  std::string data = v->data != nullptr ? v->data : "";
  bool s_nastavenim;
  ZaznamNastaveni nastaveni;
  if (dopln_z_nastaveni(v, &vysledek, &data, &s_nastavenim, &nastaveni) != 0) return 1;

  double* w = nullptr;
  int n = 0;
  CteniVah cteni;
  nacti_vahy(vysledek.c_str(), &w, &n, &cteni);
  if (cteni.vada != VadaVah::zadna) {
    ohlas_vadu_vah(cteni, vysledek.c_str());
    return 1;
  }
  if (v->pruchod_text != nullptr &&
      vahy_behu(*v, nastaveni, vysledek, cteni.radek_vah, w, n) != 0) {
    uvolni_pamet_pro_vektor(&w);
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
  } else if (vystup_neni_vstupem(vystup, {vysledek.c_str(), data.c_str(),
                                          s_nastavenim ? SETUP_SOUBOR : nullptr,
                                          v->pruchod_text != nullptr ? nastaveni.hodnoty.jmeno
                                                                     : nullptr})) {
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
  konzole_v_utf8();
  Volby v;
  const Volba volby[] = {{"--funkce", &v.funkce_text, &v.funkce},
                         {"--pruchod", &v.pruchod_text, &v.pruchod}};
  const Prikaz prikaz = {"neuron-apply", POUZITI_APLIKACE, NAPOVEDA_APLIKACE, volby, 2,
                         Soubory::zadne_nebo_dva, Setup::nutny};
  Argumenty a;
  const int stav = precti_prikaz(prikaz, argc, argv, &a);
  if (stav >= 0) return stav;
  v.setup = prikaz.setup;
  v.vysledek = a.soubor[0];
  v.data = a.soubor[1];
  return spust_s_pameti(proved, &v);
}
