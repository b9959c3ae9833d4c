// Applying a trained neuron: the weights of a result file, and the neuron
// on every pattern of a data file.
#include "apply.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "constants.h"
#include "line_reader.h"
#include "memory.h"
#include "messages.h"
#include "number_reading.h"
#include "tokens.h"
#include "training.h"

namespace {

// Converts the weights in [p, konec), line i of the file, into the vector
// *w of *n; false, with the fault in *c, at the first that is no number.
bool preved_vahy(const Prijemce* prijemce, long long i, const char* p, const char* konec,
                 double** w, int* n, CteniVah* c) {
  // Within the line: the bytes behind konec that the count reads are there.
  const long long pocet = pocet_tokenu(p, static_cast<std::size_t>(konec - p));
  *w = static_cast<double*>(std::malloc(static_cast<std::size_t>(pocet > 0 ? pocet : 1) * sizeof(double)));
  if (*w == nullptr) {
    c->vada = VadaVah::malo_pameti;
    return false;
  }
  int j = 0;
  Posudek posudek = {};
  const bool prevedeno = projdi_tokeny(p, konec, [&](const char* t) -> const char* {
    const char* b;
    const Prevod prevod = preved_token(t, konec, &(*w)[j], &b, &posudek);
    if (prevod == Prevod::malo_pameti) {
      c->vada = VadaVah::malo_pameti;
      return nullptr;
    }
    if (prevod == Prevod::neplatne) {
      c->vada = VadaVah::neplatna_vaha;
      c->radek = i + 1;
      c->sloupec = j + 1;
      try {
        c->token = posudek.kopie;
      } catch (const std::bad_alloc&) {
        c->vada = VadaVah::malo_pameti;
      }
      c->chyba = posudek.chyba;
      return nullptr;
    }
    if (prevod == Prevod::se_zbytkem && prijemce != nullptr)
      prijemce->prijmi(prijemce->kontext, {false, i, j, pocet, posudek.zbytek, 0});
    j += 1;
    return b;
  });
  uvolni_posudek(&posudek);
  if (!prevedeno) uvolni_pamet_pro_vektor(w);
  *n = j;
  return prevedeno;
}

}  // namespace

void nacti_vahy(const char* jmeno_souboru, const Prijemce* prijemce, double** w, int* n,
                CteniVah* c) {
  *c = CteniVah();
  *w = nullptr;
  *n = 0;
  std::FILE* fr = std::fopen(jmeno_souboru, "r");
  if (fr == nullptr) {
    c->vada = VadaVah::neotevren;
    return;
  }
  Ctecka ctecka;
  if (!otevri_ctecku(&ctecka, fr)) {
    std::fclose(fr);
    c->vada = VadaVah::malo_pameti;
    return;
  }
  // The weight line: its start, then the weights up to the closing
  // parenthesis. The last such line counts.
  const std::size_t uvod = std::strlen(VETA_VAHY);
  bool nalezeno = false;
  char* radek;
  std::size_t delka;
  Cteni stav = Cteni::radek;
  for (long long i = 0;
       c->vada == VadaVah::zadna && (stav = cti_radek(&ctecka, &radek, &delka)) == Cteni::radek;
       ++i) {
    if (delka < uvod || std::memcmp(radek, VETA_VAHY, uvod) != 0) continue;
    const char* konec = static_cast<const char*>(std::memchr(radek + uvod, ')', delka - uvod));
    if (konec == nullptr) continue;
    uvolni_pamet_pro_vektor(w);
    nalezeno = preved_vahy(prijemce, i, radek + uvod, konec, w, n, c);
  }
  if (c->vada == VadaVah::zadna) {
    if (stav == Cteni::malo_pameti) c->vada = VadaVah::malo_pameti;
    else if (std::ferror(fr) != 0) c->vada = VadaVah::neotevren;
    else if (!nalezeno) c->vada = VadaVah::bez_vah;
  }
  zavri_ctecku(&ctecka);
  std::fclose(fr);
  if (c->vada != VadaVah::zadna) {
    uvolni_pamet_pro_vektor(w);
    *n = 0;
  }
}

void ohlas_vadu_vah(const CteniVah& c, const char* jmeno_souboru) {
  switch (c.vada) {
    case VadaVah::zadna:
      break;
    case VadaVah::neotevren:
      ohlas_stav(Stav::neotevren, jmeno_souboru);
      break;
    case VadaVah::malo_pameti:
      ohlas_stav(Stav::malo_pameti, jmeno_souboru);
      break;
    case VadaVah::bez_vah:
      std::printf(ZPRAVA_BEZ_VAH, jmeno_souboru);
      break;
    case VadaVah::neplatna_vaha:
      ohlas_nalez(jmeno_souboru,
                  {true, c.radek - 1, c.sloupec - 1, 0, c.token.c_str(), c.chyba});
      break;
  }
}

bool sedi_tvar(int s, int n) { return s == n || s == n - 1; }

Stav aplikuj(int r, int s, double** x, const double* w, int n, int funkce,
             const char* jmeno_vystupu, Souhrn* souhrn) {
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
  bool pamet;
  if (souhrn->s_cili) {
    pamet = oddel_cile(r, s, x, &cil) == Stav::hotovo;
  } else {
    pamet = vytvor_matici(r, n, &vzory, &blok);
  }
  pamet = pamet && vytvor_matici(r, k, &radky, &hodnoty);
  Stav stav = Stav::malo_pameti;
  if (pamet) {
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
    stav = zapis_matici(jmeno_vystupu, r, k, radky);
  }
  uvolni_pamet_pro_matici(&radky, &hodnoty);
  if (blok != nullptr) uvolni_pamet_pro_matici(&vzory, &blok);
  uvolni_pamet_pro_vektor(&cil);
  return stav;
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
