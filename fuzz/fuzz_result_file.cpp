// Fuzz target: arbitrary bytes as a result file, through neuron-apply's
// reader of its weights, which must never fail on them; and a weight line
// made of doubles from the same bytes, written as the trainer writes it,
// which must read back weight for weight to the value of each text.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "companions/apply.h"
#include "companions/files/weights.h"
#include "trainer/constants.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"

namespace {

// A file in the working folder; run each fuzzer in a folder of its own.
constexpr const char VYSLEDEK[] = "fuzz_result_file.txt";

void zapis_soubor(const void* data, std::size_t size) {
  std::FILE* f = std::fopen(VYSLEDEK, "wb");
  if (f == nullptr) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// The bytes as they are.
void precti_jak_jsou(const std::uint8_t* data, std::size_t size) {
  zapis_soubor(data, size);
  double* w = nullptr;
  int n = 0;
  CteniVah c;
  nacti_vahy(VYSLEDEK, &w, &n, &c);
  if ((c.vada == VadaVah::zadna) != (w != nullptr) || (w == nullptr && n != 0)) __builtin_trap();
  uvolni_pamet_pro_vektor(&w);
}

// Every eight bytes a double, its text as the trainer writes it, and the
// double that text stands for.
void precti_vahy_trenera(const std::uint8_t* data, std::size_t size) {
  const std::size_t pocet = size / sizeof(double);
  if (pocet == 0) return;
  std::string radek = VETA_VAHY;
  double* ocekavane = static_cast<double*>(std::malloc(pocet * sizeof(double)));
  if (ocekavane == nullptr) return;
  for (std::size_t j = 0; j < pocet; ++j) {
    double v;
    std::memcpy(&v, data + j * sizeof(double), sizeof(double));
    char text[DELKA_CISLA];
    std::snprintf(text, sizeof(text), VETA_VAHA, PRESNOST_VYPISU, v);
    radek += text;
    ocekavane[j] = std::strtod(text, nullptr);
    // The largest double is written above itself; strtod says infinity.
    if (std::isinf(ocekavane[j]) && !std::isinf(v)) ocekavane[j] = std::copysign(DBL_MAX, v);
  }
  radek += VETA_VAHY_KONEC;
  zapis_soubor(radek.data(), radek.size());
  double* w = nullptr;
  int n = 0;
  CteniVah c;
  nacti_vahy(VYSLEDEK, &w, &n, &c);
  if (c.vada != VadaVah::zadna || static_cast<std::size_t>(n) != pocet) __builtin_trap();
  for (std::size_t j = 0; j < pocet; ++j) {
    if (std::isnan(ocekavane[j])) {
      if (!std::isnan(w[j]) || std::signbit(w[j]) != std::signbit(ocekavane[j])) __builtin_trap();
    } else if (std::memcmp(&w[j], &ocekavane[j], sizeof(double)) != 0) {
      __builtin_trap();
    }
  }
  uvolni_pamet_pro_vektor(&w);
  std::free(ocekavane);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  precti_jak_jsou(data, size);
  precti_vahy_trenera(data, size);
  return 0;
}
