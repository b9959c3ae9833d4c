// Applying a trained neuron: the weights of a result file, and the neuron
// on every pattern of a data file.
#include "companions/apply.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "trainer/constants.h"
#include "companions/files/file_names.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/training.h"
#include "companions/files/whole_file.h"

namespace {

// A weight written with PRESNOST_VYPISU significant digits lies within half
// a unit of its last digit of the trained one: 0.5 * 10^(1 - 15) of the
// written value.
constexpr double ZAOKROUHLENI_VAHY = 5e-15;

// The rows of the table aplikuj writes, made one at a time as the write
// comes to them, with the summary of the patterns so far.
struct Aplikace {
  double** x;
  const double* w;
  int n;
  int funkce;
  double* vzor;    // the pattern as training sees it, the bias input last
  double radek[3];  // net input, output and, with targets, the target
  Souhrn* souhrn;
};

// Row i of the table for the Aplikace at kontext.
const double* radek_aplikace(void* kontext, int i) {
  Aplikace* a = static_cast<Aplikace*>(kontext);
  Souhrn* souhrn = a->souhrn;
  const int n = a->n;
  std::memcpy(a->vzor, a->x[i], static_cast<std::size_t>(n - 1) * sizeof(double));
  a->vzor[n - 1] = PRAH;
  const double suma = cisty_vstup_vzoru(a->vzor, a->w, n);
  const double y = vystup_neuronu(suma, a->funkce);
  a->radek[0] = suma;
  a->radek[1] = y;
  if (suma == 0.0) {
    if (souhrn->na_primce == 0) souhrn->prvni_na_primce = i + 1;
    souhrn->na_primce += 1;
  } else if (blizko_nuly(a->vzor, a->w, n)) {
    if (souhrn->blizko_nuly == 0) souhrn->prvni_blizko = i + 1;
    souhrn->blizko_nuly += 1;
  }
  if (!souhrn->s_cili) return a->radek;
  const double cil = a->x[i][n - 1];
  a->radek[2] = cil;
  const double chyba = cil - y;
  souhrn->suma_chyb = souhrn->suma_chyb + chyba * chyba;
  if (!cil_nula_jedna(cil)) {
    souhrn->nula_jedna = false;
  } else {
    zapocti(&souhrn->tabulka, cil, vystup_jedna(suma, a->funkce));
  }
  return a->radek;
}

// Where and what zapis_tabulky writes.
struct ZapisAplikace {
  int r;
  Aplikace* aplikace;
};

// The table of the ZapisAplikace at kontext, to the stream fw.
Stav zapis_tabulky(std::FILE* fw, void* kontext) {
  ZapisAplikace* t = static_cast<ZapisAplikace*>(kontext);
  return zapis_radky_do(fw, t->r, t->aplikace->souhrn->s_cili ? 3 : 2, radek_aplikace,
                     t->aplikace);
}

// Whether the sign of the net input suma alone tells whether the sigmoid's
// output lies above 0.5. It does just where suma is positive; for |suma|
// above 2^-40 the output lies some 2^-42 away from 0.5, which the rounding
// of the exponential, the sum and the quotient, a few units of 2^-53,
// cannot cross. Nearer 0, and for a NaN, the output itself decides.
inline bool rozhoduje_znamenko(double suma) {
  constexpr double OD = 0x1p-40;
  return std::fabs(suma) > OD;
}

}  // namespace

bool vystup_jedna(double suma, int funkce) {
  if (funkce != 0 && !rozhoduje_znamenko(suma)) return vystup_neuronu(suma, funkce) > 0.5;
  return suma > 0.0;
}

void zapocti_vzory(Tabulka* t, const double* cile, const double* sumy, int n, int funkce) {
  // Of the four cells, the patterns of target 1, of output 1 and of both;
  // the rest follow. Counted first by the signs, without a branch; where
  // some sign does not decide for the sigmoid, pattern by pattern.
  long long cile_jedna = 0, vystupy_jedna = 0, obe = 0;
  bool jiste = true;
  for (int i = 0; i < n; ++i) {
    const long long c = cile[i] == 1.0 ? 1 : 0;
    const long long y = sumy[i] > 0.0 ? 1 : 0;
    cile_jedna += c;
    vystupy_jedna += y;
    obe += c & y;
    jiste &= rozhoduje_znamenko(sumy[i]);
  }
  if (funkce != 0 && !jiste) {
    vystupy_jedna = 0;
    obe = 0;
    for (int i = 0; i < n; ++i) {
      const long long y = vystup_jedna(sumy[i], funkce) ? 1 : 0;
      vystupy_jedna += y;
      obe += (cile[i] == 1.0 ? 1 : 0) & y;
    }
  }
  t->n[1][1] += obe;
  t->n[1][0] += cile_jedna - obe;
  t->n[0][1] += vystupy_jedna - obe;
  t->n[0][0] += n - cile_jedna - vystupy_jedna + obe;
}

bool sedi_tvar(int s, int n) { return s == n || s == n - 1; }

double mez_posunu(const double* xi, const double* w, int n) {
  // Each written weight is within ZAOKROUHLENI_VAHY of its own value of the
  // trained one, and reading it back adds half an ulp. The two sums, the
  // trainer's and this one, each round by at most about n ulps of
  // sum |x w|, whatever their order; the ulps to spare cover the rounding
  // of this bound itself.
  double a = 0.0;
  for (int j = 0; j < n; ++j) {
    const double c = std::fabs(xi[j] * w[j]);
    if (std::isfinite(w[j]) && std::isfinite(c)) a += c;
  }
  return a * (ZAOKROUHLENI_VAHY + (n + 2) * DBL_EPSILON);
}

bool blizko_nuly(const double* xi, const double* w, int n) {
  // With no term to round the net input is the trainer's, 0 or not.
  const double mez = mez_posunu(xi, w, n);
  return mez > 0.0 && std::fabs(cisty_vstup_vzoru(xi, w, n)) <= mez;
}

std::string jmeno_aplikace(const char* data) { return jmeno_vedle_dat(data, PRIPONA_APLIKACE); }

Stav aplikuj(int r, int s, double** x, const double* w, int n, int funkce,
             const char* jmeno_vystupu, Souhrn* souhrn) {
  *souhrn = Souhrn{r, s == n, 0.0, true, Tabulka(), 0, 0, 0, 0};
  // One pattern at a time as the write comes to it, so that the table
  // takes no more memory than a row of it.
  Aplikace a = {x, w, n, funkce, nullptr, {0.0, 0.0, 0.0}, souhrn};
  a.vzor = static_cast<double*>(std::malloc(static_cast<std::size_t>(n) * sizeof(double)));
  if (a.vzor == nullptr) return Stav::malo_pameti;
  ZapisAplikace t = {r, &a};
  const Stav stav = zapis_cely(jmeno_vystupu, Podoba::text, zapis_tabulky, &t);
  uvolni_pamet_pro_vektor(&a.vzor);
  return stav;
}
