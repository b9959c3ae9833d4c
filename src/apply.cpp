// Applying a trained neuron: the weights of a result file, and the neuron
// on every pattern of a data file.
#include "apply.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "constants.h"
#include "line_reader.h"
#include "matrix_file.h"
#include "memory.h"
#include "messages.h"
#include "number_reading.h"
#include "tokens.h"
#include "training.h"

namespace {

// Converts the weights in [p, konec), line i of the file jmeno, into the
// vector *w of *n; false after the message of the first that is no number.
bool preved_vahy(const char* jmeno, int i, const char* p, const char* konec, double** w, int* n) {
  // Within the line: the bytes behind konec that the count reads are there.
  const long long pocet = pocet_tokenu(p, static_cast<std::size_t>(konec - p));
  *w = static_cast<double*>(std::malloc(static_cast<std::size_t>(pocet > 0 ? pocet : 1) * sizeof(double)));
  if (*w == nullptr) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return false;
  }
  int j = 0;
  const bool prevedeno = projdi_tokeny(p, konec, [&](const char* t) -> const char* {
    const char* b;
    if (preved_token(t, konec, &(*w)[j], &b, jmeno, i, j) != Prevod::prevedeno) return nullptr;
    j += 1;
    return b;
  });
  if (!prevedeno) uvolni_pamet_pro_vektor(w);
  *n = j;
  return prevedeno;
}

}  // namespace

int nacti_vahy(const char* jmeno_souboru, double** w, int* n) {
  *w = nullptr;
  *n = 0;
  std::FILE* fr = std::fopen(jmeno_souboru, "r");
  if (fr == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
    return 1;
  }
  Ctecka c;
  if (!otevri_ctecku(&c, fr)) {
    std::fclose(fr);
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  // The weight line: its start, then the weights up to the closing
  // parenthesis. The last such line counts.
  const std::size_t uvod = std::strlen(VETA_VAHY);
  bool nalezeno = false;
  bool v_poradku = true;
  char* radek;
  std::size_t delka;
  Cteni stav;
  for (int i = 0; v_poradku && (stav = cti_radek(&c, &radek, &delka)) == Cteni::radek; ++i) {
    if (delka < uvod || std::memcmp(radek, VETA_VAHY, uvod) != 0) continue;
    const char* konec = static_cast<const char*>(std::memchr(radek + uvod, ')', delka - uvod));
    if (konec == nullptr) continue;
    uvolni_pamet_pro_vektor(w);
    v_poradku = preved_vahy(jmeno_souboru, i, radek + uvod, konec, w, n);
    nalezeno = v_poradku;
  }
  const bool chyba_cteni = v_poradku && (stav == Cteni::malo_pameti || std::ferror(fr) != 0);
  zavri_ctecku(&c);
  std::fclose(fr);
  if (chyba_cteni) std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
  else if (v_poradku && !nalezeno) std::printf(ZPRAVA_BEZ_VAH, jmeno_souboru);
  if (chyba_cteni || !nalezeno) {
    uvolni_pamet_pro_vektor(w);
    *n = 0;
    return 1;
  }
  return 0;
}

int aplikuj(const char* jmeno_dat, int r, int s, double** x, const double* w, int n,
            int funkce, const char* jmeno_vystupu, Souhrn* souhrn) {
  if (s != n && s != n - 1) {
    std::printf(ZPRAVA_JINY_TVAR, jmeno_dat, s, n, n, n - 1);
    return 1;
  }
  *souhrn = Souhrn{r, s == n, 0.0, true, {{0, 0}, {0, 0}}};
  // The patterns as training sees them, the bias input PRAH last: the
  // targets move out of x, or the inputs go into a matrix one wider. Then
  // one row per pattern: net input, output and, with targets, the target.
  double* cil = nullptr;
  double** vzory = x;
  double* blok = nullptr;
  const int k = souhrn->s_cili ? 3 : 2;
  double** radky = nullptr;
  double* hodnoty = nullptr;
  if (souhrn->s_cili) {
    const Stav stav = oddel_cile(r, s, x, &cil);
    if (stav != Stav::hotovo) {
      ohlas_stav(stav, jmeno_dat);
      return 1;
    }
  } else if (!vytvor_matici(r, n, &vzory, &blok)) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
  if (!vytvor_matici(r, k, &radky, &hodnoty)) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    if (blok != nullptr) uvolni_pamet_pro_matici(&vzory, &blok);
    uvolni_pamet_pro_vektor(&cil);
    return 1;
  }
  for (int i = 0; i < r; ++i) {
    if (!souhrn->s_cili) {
      std::memcpy(vzory[i], x[i], static_cast<std::size_t>(s) * sizeof(double));
      vzory[i][s] = PRAH;
    }
    const double suma = cisty_vstup_vzoru(vzory[i], w, n);
    const double y = vystup_neuronu(suma, funkce);
    radky[i][0] = suma;
    radky[i][1] = y;
    if (!souhrn->s_cili) continue;
    radky[i][2] = cil[i];
    const double chyba = cil[i] - y;
    souhrn->suma_chyb = souhrn->suma_chyb + chyba * chyba;
    if (cil[i] != 0.0 && cil[i] != 1.0) {
      souhrn->nula_jedna = false;
      continue;
    }
    souhrn->tabulka[cil[i] == 1.0 ? 1 : 0][y > 0.5 ? 1 : 0] += 1;
  }
  zapis(jmeno_vystupu, r, k, radky);
  uvolni_pamet_pro_matici(&radky, &hodnoty);
  if (blok != nullptr) uvolni_pamet_pro_matici(&vzory, &blok);
  uvolni_pamet_pro_vektor(&cil);
  return 0;
}

void vypis_souhrn(const Souhrn& souhrn, const char* jmeno_vystupu) {
  std::printf(ZPRAVA_POCET_VZORU, souhrn.vzoru);
  if (souhrn.s_cili) {
    std::printf(ZPRAVA_SOUCET_CHYB, PRESNOST_VYPISU, souhrn.suma_chyb);
    if (souhrn.nula_jedna) {
      const long long spravne = souhrn.tabulka[0][0] + souhrn.tabulka[1][1];
      std::printf(ZPRAVA_SPRAVNE, spravne, souhrn.vzoru,
                  100.0 * static_cast<double>(spravne) / souhrn.vzoru);
      std::printf(ZPRAVA_TABULKA, souhrn.tabulka[0][0], souhrn.tabulka[0][1],
                  souhrn.tabulka[1][0], souhrn.tabulka[1][1]);
    }
  }
  std::printf(ZPRAVA_ZAPSANO, jmeno_vystupu);
}
