// Training of one neuron and its result file: the rule taken literally, the
// fast sweeps that give the same bits, and the stages around them.
#include "trainer/training.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "trainer/constants.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/platform.h"
#include "trainer/result_file.h"
#include "training_sweeps.h"

// Training, its rule and its stopping test. Every pass has two sweeps. The
// learning sweep takes the patterns i in order; for each it takes the net
// input suma, the sum of x[i][j] * w[j] in the order of j, the output y (the
// threshold unit: 1.0 only for suma > 0.0, so 0.0 for zero and for a NaN;
// the sigmoid: 1 / (exp(-suma) + 1)) and the error chyba = target - y, and
// at once moves every weight by the error-correction rule
//   w[j] <- w[j] + (rychlost * chyba) * x[i][j],
// with no factor for the slope of the activation; the next pattern already
// sees the new weights. The error sweep then sums chyba * chyba over all
// patterns in order with the weights fixed: the pass's error sum. Passes go
// on while that sum is above presnost and fewer than max_pruchody passes
// have run; the first pass always runs, and a NaN sum ends training.
//
// This is that rule as written, pattern by pattern; the fast form below
// must give the same bits.
void ucici_zamet_doslova(int r, int s, double** x, const double* spravny_vystup, double* w,
                         double rychlost, int funkce, int pruchod, void* kontext, PoVzoru po_vzoru) {
  for (int i = 0; i < r; ++i) {
    double suma;
    const double chyba = chyba_doslova(x[i], spravny_vystup[i], w, s, funkce, &suma);
    for (int j = 0; j < s; ++j) w[j] = w[j] + (rychlost * chyba) * x[i][j];
    if (po_vzoru != nullptr) po_vzoru(kontext, pruchod, i, suma, chyba, w, s);
  }
}

int trenuj_doslova(int r, int s, double** x, const double* spravny_vystup, double* w,
                   double rychlost, double presnost, int funkce, int max_pruchody,
                   PoPruchodu po_pruchodu, void* kontext, PoVzoru po_vzoru) {
  int pruchody = 0;
  double suma_chyb;
  do {
    ucici_zamet_doslova(r, s, x, spravny_vystup, w, rychlost, funkce, pruchody + 1, kontext, po_vzoru);
    suma_chyb = 0.0;
    for (int i = 0; i < r; ++i) {
      const double chyba = chyba_doslova(x[i], spravny_vystup[i], w, s, funkce);
      suma_chyb = suma_chyb + chyba * chyba;
    }
    pruchody += 1;
    if (po_pruchodu != nullptr && !po_pruchodu(kontext, pruchody, suma_chyb, w, s)) break;
  } while (suma_chyb > presnost && pruchody < max_pruchody);
  return pruchody;
}

namespace {

// Rows whose net inputs are summed side by side, each in its own order:
// four, for which the sums below are written out (a processor's registers
// hold four such sums, or twice four, with room to spare).
constexpr int BLOK = 4;

// The patterns and the settings that every sweep reads.
struct Zamet {
  double* const* x;              // the prepared patterns, the bias input last
  const double* spravny_vystup;  // their targets
  int r, s;
  double rychlost;
  int funkce;                    // 0 the threshold unit, else the sigmoid
  const PrijemceSum* prijemce;   // who takes the error sweep's net inputs,
                                 //   when it is asked for them: its room
  double* sumy;                  //   and its naraz less 1, kept here, where
  unsigned maska;                //   no store can be taken to change them
};

// Net input of pattern xi under w: the sum of xi[j] * w[j] in the order of j.
double cisty_vstup(const double* xi, const double* w, int s) {
  double suma = 0.0;
  for (int j = 0; j < s; ++j) suma = suma + xi[j] * w[j];
  return suma;
}

// Net inputs suma[0..n) of the n <= BLOK rows from row i on under w, each
// exactly as cisty_vstup sums it; a whole block's sums run side by side.
void ciste_vstupy(double* const* x, int i, int n, const double* w, int s, double* suma) {
  if (n < BLOK) {
    for (int k = 0; k < n; ++k) suma[k] = cisty_vstup(x[i + k], w, s);
    return;
  }
  const double* x0 = x[i];
  const double* x1 = x[i + 1];
  const double* x2 = x[i + 2];
  const double* x3 = x[i + 3];
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  for (int j = 0; j < s; ++j) {
    s0 = s0 + x0[j] * w[j];
    s1 = s1 + x1[j] * w[j];
    s2 = s2 + x2[j] * w[j];
    s3 = s3 + x3[j] * w[j];
  }
  suma[0] = s0;
  suma[1] = s1;
  suma[2] = s2;
  suma[3] = s3;
}

// Net inputs of the BLOK rows from row i on under w1 (into suma1) and under
// w2 (into suma2), each as cisty_vstup sums it, in one read of the rows.
NEURON_V_RADKU void ciste_vstupy_dvakrat(double* const* x, int i, const double* w1, const double* w2, int s,
                          double* suma1, double* suma2) {
  const double* x0 = x[i];
  const double* x1 = x[i + 1];
  const double* x2 = x[i + 2];
  const double* x3 = x[i + 3];
  double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
  double b0 = 0.0, b1 = 0.0, b2 = 0.0, b3 = 0.0;
  for (int j = 0; j < s; ++j) {
    a0 = a0 + x0[j] * w1[j];
    a1 = a1 + x1[j] * w1[j];
    a2 = a2 + x2[j] * w1[j];
    a3 = a3 + x3[j] * w1[j];
    b0 = b0 + x0[j] * w2[j];
    b1 = b1 + x1[j] * w2[j];
    b2 = b2 + x2[j] * w2[j];
    b3 = b3 + x3[j] * w2[j];
  }
  suma1[0] = a0, suma1[1] = a1, suma1[2] = a2, suma1[3] = a3;
  suma2[0] = b0, suma2[1] = b1, suma2[2] = b2, suma2[3] = b3;
}

// Net inputs of pattern xi under w1 (*suma1) and under w2 (*suma2), each as
// cisty_vstup sums it; the two sums run side by side.
NEURON_V_RADKU void dva_ciste_vstupy(const double* xi, const double* w1, const double* w2, int s,
                      double* suma1, double* suma2) {
  double a = 0.0;
  double b = 0.0;
  for (int j = 0; j < s; ++j) {
    a = a + xi[j] * w1[j];
    b = b + xi[j] * w2[j];
  }
  *suma1 = a;
  *suma2 = b;
}

// Output of the unit for the net input suma: the threshold unit gives 1 only
// for a positive suma (not for zero or a NaN), the sigmoid 1 / (e^-suma + 1).
inline double aktivace(double suma, int funkce) {
  if (funkce == 0) {
#ifdef NEURON_SSE2
    // All ones where suma > 0.0 (false for a NaN), and-ed with 1.0: a mask
    // rather than a branch, which the processor would guess wrong for about
    // every other pattern.
    const __m128d kladne = _mm_cmpgt_sd(_mm_set_sd(suma), _mm_setzero_pd());
    return _mm_cvtsd_f64(_mm_and_pd(kladne, _mm_set_sd(1.0)));
#else
    return suma > 0.0 ? 1.0 : 0.0;
#endif
  }
  return 1.0 / (std::exp(-suma) + 1.0);
}

// Adds the squared errors of the n rows from row i on, whose net inputs are
// suma[0..n), to *suma_chyb in row order; with SUMY, writes those net
// inputs to their places in z.prijemce's room too (a block of rows never
// straddles a share).
template <bool SUMY>
NEURON_V_RADKU void pricti_chyby(const Zamet& z, int i, int n, const double* suma, double* suma_chyb) {
  if (SUMY) std::memcpy(z.sumy + (static_cast<unsigned>(i) & z.maska), suma, static_cast<std::size_t>(n) * sizeof(double));
  for (int k = 0; k < n; ++k) {
    const double chyba = z.spravny_vystup[i + k] - aktivace(suma[k], z.funkce);
    *suma_chyb = *suma_chyb + chyba * chyba;
  }
}

// The learning rule for pattern i, whose net input under w is suma: moves
// every w[j] by (rychlost * chyba) * x[i][j]. Returns whether it did.
//
// A pattern whose error is zero is passed over, which is exact, as its step
// would leave every weight bit for bit as it is when
//   1. rychlost is finite, so that rychlost * 0 is a zero (inf * 0 is NaN);
//   2. suma is finite, so that every term x[i][j] * w[j], and with it every
//      x[i][j], is finite, and each step (rychlost * 0) * x[i][j] is a zero;
//   3. no weight is -0.0, so that adding a zero of either sign changes
//      nothing: the weights start at +0.0, and a sum is -0.0 only when both
//      its terms are.
// The callers rely on it: net inputs stay valid for as long as no pattern
// moves the weights.
NEURON_V_RADKU bool uc_se(const Zamet& z, int i, double suma, double* w) {
  const double chyba = z.spravny_vystup[i] - aktivace(suma, z.funkce);
  if (chyba == 0.0 && std::isfinite(z.rychlost) && std::isfinite(suma)) return false;
  const double* xi = z.x[i];
  const double krok = z.rychlost * chyba;
  for (int j = 0; j < z.s; ++j) w[j] = w[j] + krok * xi[j];
  return true;
}

// The learning sweep over the n rows of the block from row i on, whose net
// inputs under w are suma[0..n): each pattern in turn moves w; after one
// that did, the later rows' net inputs are taken anew. Returns whether any
// pattern moved w.
NEURON_V_RADKU bool uc_blok(const Zamet& z, int i, int n, double* w, double* suma) {
  bool pohnulo = false;
  for (int k = 0; k < n; ++k) {
    if (!uc_se(z, i + k, suma[k], w)) continue;
    pohnulo = true;
    if (k + 1 < n) ciste_vstupy(z.x, i + k + 1, n - k - 1, w, z.s, suma + k + 1);
  }
  return pohnulo;
}

// One learning sweep over every pattern, moving w.
void ucici_zamet(const Zamet& z, double* w) {
  double suma[BLOK];
  for (int i = 0; i < z.r; i += BLOK) {
    const int n = z.r - i < BLOK ? z.r - i : BLOK;
    ciste_vstupy(z.x, i, n, w, z.s, suma);
    uc_blok(z, i, n, w, suma);
  }
}

// With SUMY, once the error sweep under w has written the net inputs of
// the rows before konec: hands z.prijemce the share they fill, when it is
// full or the last.
template <bool SUMY>
NEURON_V_RADKU void predej_sumy(const Zamet& z, const double* w, int konec) {
  if (!SUMY || ((static_cast<unsigned>(konec) & z.maska) != 0 && konec != z.r)) return;
  const int od = static_cast<int>(static_cast<unsigned>(konec - 1) & ~z.maska);
  z.prijemce->prijmi(z.prijemce->kontext, w, od, konec - od, z.sumy);
}

// One error sweep over every pattern under w; returns the error sum. With
// SUMY, every pattern's net input goes to z.prijemce as well.
template <bool SUMY>
NEURON_V_RADKU double chybovy_zamet(const Zamet& z, const double* w) {
  double suma_chyb = 0.0;
  double suma[BLOK];
  for (int i = 0; i < z.r; i += BLOK) {
    const int n = z.r - i < BLOK ? z.r - i : BLOK;
    ciste_vstupy(z.x, i, n, w, z.s, suma);
    pricti_chyby<SUMY>(z, i, n, suma, &suma_chyb);
    predej_sumy<SUMY>(z, w, i + n);
  }
  return suma_chyb;
}

// The error sweep under w and the next pass's learning sweep on uceni, a
// copy of w, in one read of the patterns; returns the error sum. Until the
// first pattern moves uceni, the error sweep's net inputs serve the
// learning sweep too. After that each block needs its net inputs under both
// weights: a block's at once for the threshold unit, which seldom moves the
// weights, and row by row for the sigmoid, which moves them after almost
// every pattern. With SUMY, the error sweep's net inputs go to z.prijemce.
template <bool SUMY>
NEURON_V_RADKU double oba_zamety(const Zamet& z, const double* w, double* uceni) {
  double suma_chyb = 0.0;
  bool stejne = true;  // uceni still equals w
  double suma[BLOK];
  double suma_uceni[BLOK];
  for (int i = 0; i < z.r; i += BLOK) {
    const int n = z.r - i < BLOK ? z.r - i : BLOK;
    if (stejne) {
      ciste_vstupy(z.x, i, n, w, z.s, suma);
      pricti_chyby<SUMY>(z, i, n, suma, &suma_chyb);
      stejne = !uc_blok(z, i, n, uceni, suma);
    } else if (z.funkce != 0) {
      for (int k = 0; k < n; ++k) {
        dva_ciste_vstupy(z.x[i + k], w, uceni, z.s, &suma[k], &suma_uceni[k]);
        pricti_chyby<SUMY>(z, i + k, 1, &suma[k], &suma_chyb);
        uc_se(z, i + k, suma_uceni[k], uceni);
      }
    } else {
      if (n == BLOK) {
        ciste_vstupy_dvakrat(z.x, i, w, uceni, z.s, suma, suma_uceni);
      } else {
        ciste_vstupy(z.x, i, n, w, z.s, suma);
        ciste_vstupy(z.x, i, n, uceni, z.s, suma_uceni);
      }
      pricti_chyby<SUMY>(z, i, n, suma, &suma_chyb);
      uc_blok(z, i, n, uceni, suma_uceni);
    }
    predej_sumy<SUMY>(z, w, i + n);
  }
  return suma_chyb;
}

// The sweeps of one pass for the unit FUNKCE (0 the threshold unit, 1 the
// sigmoid), known when compiled, so that no row asks which unit it is: the
// error sweep under w and, with uceni, the next pass's learning sweep on
// it; returns the error sum. Out of line, so that the sweeps have the
// registers to themselves, whatever the loop of passes around them keeps;
// z comes by value, a copy of their own that no store to the weights can be
// taken to change. With SUMY, the error sweep hands its net inputs to
// z.prijemce: a form of its own, so that the trainer's sweeps, without it,
// are as they were.
template <int FUNKCE, bool SUMY>
NEURON_MIMO_RADEK double zamet_jednotky(Zamet z, const double* w, double* uceni) {
  z.funkce = FUNKCE;
  return uceni != nullptr ? oba_zamety<SUMY>(z, w, uceni) : chybovy_zamet<SUMY>(z, w);
}

// zamet_jednotky for the unit funkce, with the net inputs handed to
// prijemce unless that is null.
double zamet_pruchodu(Zamet z, const double* w, double* uceni, const PrijemceSum* prijemce) {
  if (prijemce == nullptr)
    return z.funkce == 0 ? zamet_jednotky<0, false>(z, w, uceni) : zamet_jednotky<1, false>(z, w, uceni);
  z.prijemce = prijemce;
  z.sumy = prijemce->misto;
  z.maska = static_cast<unsigned>(prijemce->naraz) - 1;
  return z.funkce == 0 ? zamet_jednotky<0, true>(z, w, uceni) : zamet_jednotky<1, true>(z, w, uceni);
}

// The result file, for the receiver of the passes.
struct Vysledek {
  std::FILE* fw;
  bool selhal;  // a pass's line could not be written
};

// The trainer's own receiver: the pass's error sum on a line of its own.
// Stops training when the line cannot be written.
bool zapis_pruchod(void* kontext, int, double suma_chyb, const double*, int) {
  Vysledek* v = static_cast<Vysledek*>(kontext);
  v->selhal = !zapis_soucet(v->fw, suma_chyb);
  return !v->selhal;
}

}  // namespace

// The rule stated above trenuj_doslova, to the same bits, with fewer reads
// of the patterns. The error sweep of one pass and the learning sweep of
// the next read the patterns together, the latter on kopie, a copy of the
// weights that is taken over only when the next pass does run; without
// kopie, or on the last pass the limit allows, the sweeps run apart. Every
// sum is still taken in its own order, and a step is left out only where
// uc_se shows it would change no bit.
int trenuj_s_kopii(int r, int s, double** x, const double* spravny_vystup, double* w,
                   double rychlost, double presnost, int funkce, int max_pruchody,
                   PoPruchodu po_pruchodu, void* kontext, double* kopie,
                   const PrijemceSum* sumy) {
  const std::size_t velikost_vah = static_cast<std::size_t>(s) * sizeof(double);
  const Zamet z = {x, spravny_vystup, r, s, rychlost, funkce, nullptr, nullptr, 0};
  ucici_zamet(z, w);
  int pruchody = 0;
  for (;;) {
    const bool spolu = kopie != nullptr && pruchody + 1 < max_pruchody;
    if (spolu) std::memcpy(kopie, w, velikost_vah);
    double* uceni = spolu ? kopie : nullptr;
    const double suma_chyb =
        zamet_pruchodu(z, w, uceni, sumy != nullptr && sumy->chce ? sumy : nullptr);
    pruchody += 1;
    if (po_pruchodu != nullptr && !po_pruchodu(kontext, pruchody, suma_chyb, w, s)) break;
    if (!(suma_chyb > presnost && pruchody < max_pruchody)) break;
    if (spolu) {
      std::memcpy(w, kopie, velikost_vah);
    } else {
      ucici_zamet(z, w);
    }
  }
  return pruchody;
}

int trenuj(int r, int s, double** x, const double* spravny_vystup, double* w,
           double rychlost, double presnost, int funkce, int max_pruchody,
           PoPruchodu po_pruchodu, void* kontext, const PrijemceSum* sumy) {
  // Without room for the copy the sweeps simply read the patterns apart.
  double* kopie = static_cast<double*>(std::malloc(static_cast<std::size_t>(s) * sizeof(double)));
  const int pruchody = trenuj_s_kopii(r, s, x, spravny_vystup, w, rychlost, presnost, funkce,
                                      max_pruchody, po_pruchodu, kontext, kopie, sumy);
  std::free(kopie);
  return pruchody;
}

Stav trenuj_do_souboru(const char* jmeno_souboru, int r, int s, double** x,
                       const double* spravny_vystup, double* w, double rychlost,
                       double presnost, int funkce, int max_pruchody) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) return stav_neotevreni();
  Vysledek v = {fw, false};
  const int pruchody = trenuj(r, s, x, spravny_vystup, w, rychlost, presnost, funkce,
                              max_pruchody, zapis_pruchod, &v);
  const bool zapsano = !v.selhal && zapis_zaver(fw, pruchody, max_pruchody, w, s) &&
                       std::ferror(fw) == 0;
  const bool zavreno = std::fclose(fw) == 0;
  return zapsano && zavreno ? Stav::hotovo : Stav::neuzavren;
}

int pracuj(const char* jmeno_souboru, int r, int s, double** x,
            const double* spravny_vystup, double* w, double rychlost,
            double presnost, int funkce, int max_pruchody) {
  const Stav stav = trenuj_do_souboru(jmeno_souboru, r, s, x, spravny_vystup, w, rychlost,
                                      presnost, funkce, max_pruchody);
  if (stav == Stav::hotovo) return 0;
  ohlas_stav(stav, jmeno_souboru);
  return 1;
}

Stav oddel_cile(int r, int s, double** x, double** spravny_vystup) {
  *spravny_vystup = nullptr;
  if (r < 0 || static_cast<std::size_t>(r) > SIZE_MAX / sizeof(double)) return Stav::malo_pameti;
  *spravny_vystup = static_cast<double*>(
      std::malloc(static_cast<std::size_t>(r) * sizeof(double)));
  if (*spravny_vystup == nullptr) return Stav::malo_pameti;
  for (int i = 0; i < r; ++i) {
    (*spravny_vystup)[i] = x[i][s - 1];
    x[i][s - 1] = PRAH;
  }
  return Stav::hotovo;
}

Stav priprav_trenink(int r, int s, double** x, double** spravny_vystup, double** w) {
  *spravny_vystup = nullptr;
  *w = s < 0 ? nullptr
             : static_cast<double*>(std::calloc(static_cast<std::size_t>(s), sizeof(double)));
  if (*w == nullptr) return Stav::malo_pameti;
  const Stav stav = oddel_cile(r, s, x, spravny_vystup);
  if (stav != Stav::hotovo) uvolni_pamet_pro_vektor(w);
  return stav;
}

int zacni(int r, int s, double** x, double** spravny_vystup, double** w) {
  const Stav stav = priprav_trenink(r, s, x, spravny_vystup, w);
  if (stav == Stav::hotovo) return 0;
  ohlas_stav(stav, "");
  return 1;
}

double cisty_vstup_vzoru(const double* xi, const double* w, int s) {
  return cisty_vstup(xi, w, s);
}

void ciste_vstupy_vzoru(double* const* x, int n, const double* w, int s, double* suma) {
  for (int i = 0; i < n; i += BLOK) ciste_vstupy(x, i, n - i < BLOK ? n - i : BLOK, w, s, suma + i);
}

double vystup_neuronu(double suma, int funkce) { return aktivace(suma, funkce); }
