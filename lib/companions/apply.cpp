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

#include "companions/files/file_names.h"
#include "companions/files/whole_file.h"
#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/platform.h"
#include "trainer/training.h"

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
constexpr double MEZ_ZNAMENKA = 0x1p-40;
inline bool rozhoduje_znamenko(double suma) { return std::fabs(suma) > MEZ_ZNAMENKA; }

}  // namespace

bool vystup_jedna(double suma, int funkce) {
  if (funkce != 0 && !rozhoduje_znamenko(suma)) return vystup_neuronu(suma, funkce) > 0.5;
  return suma > 0.0;
}

namespace {

// The patterns of target 1, of output 1 by the sign (suma > 0) and of both
// among the n patterns of the targets cile and the net inputs sumy, into
// *cile_jedna, *vystupy_jedna and *obe; returns whether the sign decides
// the sigmoid's output for every one of them (rozhoduje_znamenko), which
// SIGMOIDA alone asks. Without a branch.
template <bool SIGMOIDA>
bool pocty_znamenek(const double* cile, const double* sumy, int n, long long* cile_jedna,
                    long long* vystupy_jedna, long long* obe) {
  long long c = 0, y = 0, o = 0;
  bool jiste = true;
  int i = 0;
#ifdef NEURON_SSE2
  // Two patterns at a time: a comparison's mask, all ones, is -1 as an
  // integer, which taken away counts one.
  const __m128d jedna = _mm_set1_pd(1.0);
  const __m128d nula = _mm_setzero_pd();
  const __m128d bez_znamenka = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  const __m128d mez = _mm_set1_pd(MEZ_ZNAMENKA);
  __m128i c2 = _mm_setzero_si128(), y2 = _mm_setzero_si128(), o2 = _mm_setzero_si128();
  __m128d rozhoduje = _mm_castsi128_pd(_mm_set1_epi32(-1));
  for (; i + 1 < n; i += 2) {
    const __m128d s = _mm_loadu_pd(sumy + i);
    const __m128d ci = _mm_cmpeq_pd(_mm_loadu_pd(cile + i), jedna);
    const __m128d yi = _mm_cmpgt_pd(s, nula);
    c2 = _mm_sub_epi64(c2, _mm_castpd_si128(ci));
    y2 = _mm_sub_epi64(y2, _mm_castpd_si128(yi));
    o2 = _mm_sub_epi64(o2, _mm_castpd_si128(_mm_and_pd(ci, yi)));
    // As rozhoduje_znamenko: false for a NaN, as the comparison is.
    if (SIGMOIDA) rozhoduje = _mm_and_pd(rozhoduje, _mm_cmpgt_pd(_mm_and_pd(s, bez_znamenka), mez));
  }
  long long v[2];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(v), c2);
  c = v[0] + v[1];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(v), y2);
  y = v[0] + v[1];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(v), o2);
  o = v[0] + v[1];
  jiste = _mm_movemask_pd(rozhoduje) == 3;
#endif
  for (; i < n; ++i) {
    const long long ci = cile[i] == 1.0 ? 1 : 0;
    const long long yi = sumy[i] > 0.0 ? 1 : 0;
    c += ci;
    y += yi;
    o += ci & yi;
    if (SIGMOIDA) jiste &= rozhoduje_znamenko(sumy[i]);
  }
  *cile_jedna = c;
  *vystupy_jedna = y;
  *obe = o;
  return jiste;
}

}  // namespace

void zapocti_vzory(Tabulka* t, const double* cile, const double* sumy, int n, int funkce) {
  // Of the four cells, the patterns of target 1, of output 1 and of both;
  // the rest follow. Counted first by the signs; where some sign does not
  // decide for the sigmoid, pattern by pattern.
  long long cile_jedna = 0, vystupy_jedna = 0, obe = 0;
  if (funkce == 0) {
    pocty_znamenek<false>(cile, sumy, n, &cile_jedna, &vystupy_jedna, &obe);
  } else if (!pocty_znamenek<true>(cile, sumy, n, &cile_jedna, &vystupy_jedna, &obe)) {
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
