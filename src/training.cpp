// Training of one neuron and its result file.
#include "training.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "matrix_file.h"
#include "messages.h"

namespace {

constexpr const char VETA_LIMIT[] =
    "Bylo dosazeno %d pruchodu trenovaci davkou.\n";
constexpr const char VETA_KONEC[] =
    "V %d. pruchodu trenovaci davkou se vahy jiz nezmenily.\n";

// Net input of pattern xi: the sum of xi[j] * w[j] in the order of j.
double vazeny_soucet(const double* xi, const double* w, int s) {
  double suma = 0.0;
  for (int j = 0; j < s; ++j) suma = suma + xi[j] * w[j];
  return suma;
}

// Output of the unit for the net input suma: the threshold unit gives 1 only
// for a positive suma (not for zero or a NaN), the sigmoid 1 / (e^-suma + 1).
double aktivace(double suma, int funkce) {
  if (funkce == 0) return suma > 0.0 ? 1.0 : 0.0;
  return 1.0 / (std::exp(-suma) + 1.0);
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
void pracuj(const char* jmeno_souboru, int r, int s, double** x,
            const double* spravny_vystup, double* w, double rychlost,
            double presnost, int funkce, int max_pruchody) {
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) {
    std::printf(ZPRAVA_NEOTEVREN, jmeno_souboru);
    std::exit(1);
  }
  int pruchody = 0;
  double suma_chyb;
  do {
    for (int i = 0; i < r; ++i) {
      double y = aktivace(vazeny_soucet(x[i], w, s), funkce);
      double chyba = spravny_vystup[i] - y;
      for (int j = 0; j < s; ++j) w[j] = w[j] + (rychlost * chyba) * x[i][j];
    }
    suma_chyb = 0.0;
    for (int i = 0; i < r; ++i) {
      double y = aktivace(vazeny_soucet(x[i], w, s), funkce);
      double chyba = spravny_vystup[i] - y;
      suma_chyb = suma_chyb + chyba * chyba;
    }
    if (std::fprintf(fw, "%.*g\n", PRESNOST_VYPISU, suma_chyb) < 0)
      selhal_zapis(fw, jmeno_souboru);
    pruchody += 1;
  } while (suma_chyb > presnost && pruchody < max_pruchody);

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
