// Fuzz target: arbitrary bytes as a data file, through the loader and, when
// they load, through the echo writer, a few training passes and the scaling
// of the inputs; and through the whole file's analysis with neuron-check's
// judgement of it, which must agree with the loader on the fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "companions/check.h"
#include "companions/scale.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/training.h"

namespace {

// Files in the working folder; run each fuzzer in a folder of its own.
constexpr const char DATA[] = "fuzz_matrix_data.txt";
constexpr const char VYSTUP[] = "fuzz_matrix_vystup.txt";
constexpr const char VYSLEDEK[] = "fuzz_matrix_vysledek.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The loader's messages would drown the fuzzer's own output.
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(DATA, "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  // The first byte picks the unit, so both get their share.
  const int funkce = size > 0 ? data[0] & 1 : 0;
  Postrehy postrehy;
  const Prijemce prijemce = {zapocti_nalez, &postrehy};
  RozborDat cely;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(DATA, Rozsah::cely_soubor, &prijemce, &cely, &x, &p_i);
  varovani_dat(cely, postrehy);
  if (x != nullptr) {
    const int r = static_cast<int>(cely.radku);
    const int s = static_cast<int>(cely.sloupcu);
    // The second byte picks a precision of 0, below it or above it.
    Nastaveni n = {};
    std::snprintf(n.jmeno, sizeof(n.jmeno), "%s", DATA);
    n.funkce = funkce;
    n.presnost = size > 1 ? static_cast<double>(data[1] % 3) - 1.0 : 0.0;
    n.max_pruchody = 10;
    seznam_cilu(x, r, s);
    varovani_cilu(x, r, s, n);
    varovani_rozsahu(x, r, s, n);
  }
  double** vzory = x;  // the whole file's matrix, held to the loader's below
  double* p_vzory = p_i;

  int r = 0;
  int s = 0;
  const int nacteno = nacti(DATA, &r, &s, &x, &p_i);
  // Both analyses find the same fault, or none; where the file loads, the
  // same shape and every value to the bit.
  RozborDat nacteni;
  double** y = nullptr;
  double* p_y = nullptr;
  rozeber_soubor_dat(DATA, Rozsah::nacteni, nullptr, &nacteni, &y, &p_y);
  uvolni_pamet_pro_matici(&y, &p_y);
  if (nacteni.vada != cely.vada || (nacteno == 0) != (cely.vada == Vada::zadna)) __builtin_trap();
  if (nacteno == 0 &&
      (r != cely.radku || s != cely.sloupcu ||
       std::memcmp(p_i, p_vzory, static_cast<std::size_t>(r) * static_cast<std::size_t>(s) *
                                     sizeof(double)) != 0))
    __builtin_trap();
  uvolni_pamet_pro_matici(&vzory, &p_vzory);
  if (nacteno != 0) return 0;
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  if (zapis(VYSTUP, r, s, x) != 0 || zacni(r, s, x, &spravny_vystup, &w) != 0 ||
      pracuj(VYSLEDEK, r, s, x, spravny_vystup, w, 0.5, 0.0, funkce, 3) != 0)
    __builtin_trap();
  // Training leaves the inputs alone. Where their figures are finite the
  // training file scales without a fault, and no scaled value lies further
  // from 0 than the square root of the patterns' count (the rounding aside).
  Skalovani skalovani;
  const std::vector<Statistika> st = spocti_meritka(x, r, s, &skalovani);
  if (skalovani.vada == VadaSkalovani::zadna) {
    skaluj(x, r, s, st, &skalovani);
    if (skalovani.vada != VadaSkalovani::zadna) __builtin_trap();
    const double mez = std::sqrt(static_cast<double>(r)) * (1.0 + 1e-6);
    for (int i = 0; i < r; ++i)
      for (int j = 0; j + 1 < s; ++j)
        if (!(std::fabs(x[i][j]) <= mez)) __builtin_trap();
  }
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return 0;
}
