// Fuzz target: arbitrary bytes as a data file, through the loader and, when
// they load, through the echo writer and a few training passes.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "matrix_file.h"
#include "memory.h"
#include "training.h"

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

  int r = 0;
  int s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  if (nacti(DATA, &r, &s, &x, &p_i) != 0) return 0;
  zapis(VYSTUP, r, s, x);
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  zacni(r, s, x, &spravny_vystup, &w);
  // The first byte picks the unit, so both get their share.
  const int funkce = size > 0 ? data[0] & 1 : 0;
  pracuj(VYSLEDEK, r, s, x, spravny_vystup, w, 0.5, 0.0, funkce, 3);
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return 0;
}
