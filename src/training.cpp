// Training of one neuron and its result file.
#include "training.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "matrix_file.h"
#include "messages.h"

// SSE2 is part of every x86-64 processor. Its packed operations round each
// lane exactly as the scalar ones do, so rows summed in pairs give the same
// bits; elsewhere the scalar code runs.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define NEURON_SSE2 1
#endif

namespace {

constexpr const char VETA_LIMIT[] =
    "Bylo dosazeno %d pruchodu trenovaci davkou.\n";
constexpr const char VETA_KONEC[] =
    "V %d. pruchodu trenovaci davkou se vahy jiz nezmenily.\n";

// Rows whose net inputs are summed side by side.
constexpr int BLOK = 4;

// Net input of pattern xi: the sum of xi[j] * w[j] in the order of j.
double vazeny_soucet(const double* xi, const double* w, int s) {
  double suma = 0.0;
  for (int j = 0; j < s; ++j) suma = suma + xi[j] * w[j];
  return suma;
}

// Net inputs of the n <= BLOK rows from row i on, each summed in the order
// of j as vazeny_soucet does; the rows' sums run side by side.
void vazene_soucty(double* const* x, int i, int n, const double* w, int s, double* suma) {
  if (n < BLOK) {
    for (int k = 0; k < n; ++k) suma[k] = vazeny_soucet(x[i + k], w, s);
    return;
  }
  const double* x0 = x[i];
  const double* x1 = x[i + 1];
  const double* x2 = x[i + 2];
  const double* x3 = x[i + 3];
#ifdef NEURON_SSE2
  __m128d s01 = _mm_setzero_pd();  // rows 0 and 1, one per lane
  __m128d s23 = _mm_setzero_pd();
  for (int j = 0; j < s; ++j) {
    const __m128d wj = _mm_set1_pd(w[j]);
    s01 = _mm_add_pd(s01, _mm_mul_pd(_mm_set_pd(x1[j], x0[j]), wj));
    s23 = _mm_add_pd(s23, _mm_mul_pd(_mm_set_pd(x3[j], x2[j]), wj));
  }
  _mm_storeu_pd(suma, s01);
  _mm_storeu_pd(suma + 2, s23);
#else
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
#endif
}

// The net inputs of the BLOK rows from row i on under the weights w1 and
// under w2, each summed in the order of j; all eight sums run side by side.
void vazene_soucty_dvakrat(double* const* x, int i, const double* w1, const double* w2, int s,
                           double* suma1, double* suma2) {
  const double* x0 = x[i];
  const double* x1 = x[i + 1];
  const double* x2 = x[i + 2];
  const double* x3 = x[i + 3];
#ifdef NEURON_SSE2
  __m128d a01 = _mm_setzero_pd(), a23 = _mm_setzero_pd();
  __m128d b01 = _mm_setzero_pd(), b23 = _mm_setzero_pd();
  for (int j = 0; j < s; ++j) {
    const __m128d x01 = _mm_set_pd(x1[j], x0[j]);
    const __m128d x23 = _mm_set_pd(x3[j], x2[j]);
    const __m128d w1j = _mm_set1_pd(w1[j]);
    const __m128d w2j = _mm_set1_pd(w2[j]);
    a01 = _mm_add_pd(a01, _mm_mul_pd(x01, w1j));
    a23 = _mm_add_pd(a23, _mm_mul_pd(x23, w1j));
    b01 = _mm_add_pd(b01, _mm_mul_pd(x01, w2j));
    b23 = _mm_add_pd(b23, _mm_mul_pd(x23, w2j));
  }
  _mm_storeu_pd(suma1, a01);
  _mm_storeu_pd(suma1 + 2, a23);
  _mm_storeu_pd(suma2, b01);
  _mm_storeu_pd(suma2 + 2, b23);
#else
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
#endif
}

// The net inputs of row xi under two sets of weights, each summed in the
// order of j; the two sums run side by side.
void dva_soucty(const double* xi, const double* w1, const double* w2, int s, double* suma1,
                double* suma2) {
  double a = 0.0, b = 0.0;
  for (int j = 0; j < s; ++j) {
    a = a + xi[j] * w1[j];
    b = b + xi[j] * w2[j];
  }
  *suma1 = a;
  *suma2 = b;
}

// Output of the unit for the net input suma: the threshold unit gives 1 only
// for a positive suma (not for zero or a NaN), the sigmoid 1 / (e^-suma + 1).
// The comparison turned into a number, rather than a choice, spares the
// processor a guess that fails for about every other pattern.
inline double aktivace(double suma, int funkce) {
  if (funkce == 0) {
#ifdef NEURON_SSE2
    // All ones where suma > 0.0 (false for a NaN), and-ed with 1.0.
    const __m128d kladne = _mm_cmpgt_sd(_mm_set_sd(suma), _mm_setzero_pd());
    return _mm_cvtsd_f64(_mm_and_pd(kladne, _mm_set_sd(1.0)));
#else
    return suma > 0.0 ? 1.0 : 0.0;
#endif
  }
  return 1.0 / (std::exp(-suma) + 1.0);
}

// What one sweep over the patterns does.
struct Zamet {
  double* const* x;              // the prepared patterns
  const double* spravny_vystup;  // their targets
  int r, s;
  const double* w;               // weights of the error sweep, or null for none
  double* uceni;                 // weights the learning sweep moves, or null for none
  double rychlost;
  int funkce;
};

// One read of the patterns for the error sweep under z.w, returning its
// error sum, and for the learning sweep on z.uceni, which may run in the
// same read since it does not touch z.w. The error sums of BLOK rows are
// taken side by side. So are the net inputs of the learning sweep, which
// stay valid from row to row for as long as no pattern changes the weights.
// A pattern changes nothing when its error is zero and the step
// (rychlost * 0) * x[i][j] is a zero for every j, that is when rychlost and
// the net input are finite (a finite net input has finite terms); adding a
// zero leaves every weight as it is, since no weight is ever -0.0: they
// start at +0.0, and a sum is -0.0 only when both terms are.
double zamet(const Zamet& z) {
  double suma_chyb = 0.0;
  bool stejne = z.w != nullptr;  // z.uceni still equals z.w
  const bool konecna_rychlost = std::isfinite(z.rychlost);
  double chyby[BLOK];
  double soucty[BLOK];
  // Moves the weights by pattern i when that changes them; says whether it did.
  auto uc_se = [&](int i, double suma) {
    double chyba = z.spravny_vystup[i] - aktivace(suma, z.funkce);
    if (chyba == 0.0 && konecna_rychlost && std::isfinite(suma)) return false;
    const double* xi = z.x[i];
    const double krok = z.rychlost * chyba;
    for (int j = 0; j < z.s; ++j) z.uceni[j] = z.uceni[j] + krok * xi[j];
    stejne = false;
    return true;
  };
  auto secti_chybu = [&](int i, double suma) {
    double chyba = z.spravny_vystup[i] - aktivace(suma, z.funkce);
    suma_chyb = suma_chyb + chyba * chyba;
  };
  for (int i = 0; i < z.r; i += BLOK) {
    const int n = z.r - i < BLOK ? z.r - i : BLOK;
    if (z.w != nullptr && z.uceni != nullptr && !stejne && z.funkce != 0) {
      // The sigmoid moves the weights after almost every pattern: each
      // row's two sums run together, and the error sum keeps row order.
      for (int k = 0; k < n; ++k) {
        double suma, suma_uceni;
        dva_soucty(z.x[i + k], z.w, z.uceni, z.s, &suma, &suma_uceni);
        secti_chybu(i + k, suma);
        uc_se(i + k, suma_uceni);
      }
      continue;
    }
    // Learning sums for the block's rows, valid until a row moves the weights.
    bool spocteno = false;
    if (z.w != nullptr) {
      if (n == BLOK && z.uceni != nullptr && !stejne) {
        vazene_soucty_dvakrat(z.x, i, z.w, z.uceni, z.s, chyby, soucty);
        spocteno = true;
      } else {
        vazene_soucty(z.x, i, n, z.w, z.s, chyby);
      }
      for (int k = 0; k < n; ++k) secti_chybu(i + k, chyby[k]);
    }
    if (z.uceni == nullptr) continue;
    for (int k = 0; k < n;) {
      if (spocteno) {
        spocteno = false;
      } else if (stejne) {
        for (int m = k; m < n; ++m) soucty[m] = chyby[m];
      } else {
        vazene_soucty(z.x, i + k, n - k, z.uceni, z.s, soucty + k);
      }
      while (k < n && !uc_se(i + k, soucty[k])) ++k;
      if (k < n) ++k;  // that pattern moved the weights: the later sums are stale
    }
  }
  return suma_chyb;
}

// Ends the run after a failed write or close of the result file.
[[noreturn]] void selhal_zapis(std::FILE* fw, const char* jmeno) {
  std::fclose(fw);
  std::printf(ZPRAVA_NEUZAVREN, jmeno);
  std::exit(1);
}

}  // namespace

void zacni(int r, int s, double** x, double** spravny_vystup, double** w) {
  *spravny_vystup = static_cast<double*>(
      std::malloc(static_cast<std::size_t>(r) * sizeof(double)));
  if (*spravny_vystup == nullptr) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    std::exit(1);
  }
  *w = static_cast<double*>(
      std::calloc(static_cast<std::size_t>(s), sizeof(double)));
  if (*w == nullptr) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    std::exit(1);
  }
  for (int i = 0; i < r; ++i) {
    (*spravny_vystup)[i] = x[i][s - 1];
    x[i][s - 1] = PRAH;
  }
}

// Every pass has two sweeps. The learning sweep takes the patterns in order
// and after each one moves every weight by the error-correction rule
//   w[j] <- w[j] + (rychlost * chyba) * x[i][j],  chyba = target - output,
// with no factor for the slope of the activation; the next pattern already
// sees the new weights. The error sweep then sums chyba * chyba over all
// patterns with the weights fixed. Passes go on while that sum is above
// presnost and fewer than max_pruchody passes have run; the first pass
// always runs, and a NaN sum ends training.
//
// The error sweep of one pass and the learning sweep of the next read the
// patterns together, the latter on a copy of the weights that is kept only
// when the next pass does run. Every sum is still taken in its own order.
void pracuj(const char* jmeno_souboru, int r, int s, double** x,
            const double* spravny_vystup, double* w, double rychlost,
            double presnost, int funkce, int max_pruchody) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
    std::exit(1);
  }
  const std::size_t velikost_vah = static_cast<std::size_t>(s) * sizeof(double);
  // Without room for the copy the sweeps simply read the patterns apart.
  double* dalsi = static_cast<double*>(std::malloc(velikost_vah));
  Zamet z = {x, spravny_vystup, r, s, nullptr, w, rychlost, funkce};
  zamet(z);
  int pruchody = 0;
  double suma_chyb;
  for (;;) {
    const bool spolu = dalsi != nullptr && pruchody + 1 < max_pruchody;
    if (spolu) std::memcpy(dalsi, w, velikost_vah);
    z.w = w;
    z.uceni = spolu ? dalsi : nullptr;
    suma_chyb = zamet(z);
    if (std::fprintf(fw, "%.*g\n", PRESNOST_VYPISU, suma_chyb) < 0) {
      std::free(dalsi);
      selhal_zapis(fw, jmeno_souboru);
    }
    pruchody += 1;
    if (!(suma_chyb > presnost && pruchody < max_pruchody)) break;
    if (spolu) {
      std::memcpy(w, dalsi, velikost_vah);
    } else {
      z.w = nullptr;
      z.uceni = w;
      zamet(z);
    }
  }
  std::free(dalsi);

  bool zapsano = std::fprintf(fw, pruchody == max_pruchody ? VETA_LIMIT : VETA_KONEC,
                              pruchody) >= 0 &&
                 std::fputs("Vektor vah je (", fw) >= 0;
  for (int j = 0; j < s && zapsano; ++j)
    zapsano = std::fprintf(fw, "%.*g ", PRESNOST_VYPISU, w[j]) >= 0;
  if (zapsano) zapsano = std::fputs(")\n", fw) >= 0;
  if (!zapsano || std::ferror(fw) != 0) selhal_zapis(fw, jmeno_souboru);
  if (std::fclose(fw) != 0) {
    std::printf(ZPRAVA_NEUZAVREN, jmeno_souboru);
    std::exit(1);
  }
}
