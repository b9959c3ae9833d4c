// The writer of "%.15g" against snprintf on many values of every kind that
// tests/number_samples.h draws; not part of the tests, which draw a small
// share of the same values.
//   digits <count> <seed>
// Prints the count of each kind and of the differences; exits with 1 when
// there is one.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "number_samples.h"
#include "trainer/number_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: digits <count> <seed>\n");
    return 2;
  }
  const long long pocet = std::atoll(argv[1]);
  std::mt19937_64 nahoda(std::strtoull(argv[2], nullptr, 10));
  if (!rychle_formatovani_plati()) {
    std::printf("the fast writer is off on this platform\n");
    return 1;
  }
  const int druhu = static_cast<int>(DruhVzorku::pocet);
  long long podle_druhu[static_cast<int>(DruhVzorku::pocet)] = {};
  long long rozdilu = 0;
  long long presnych = 0;
  for (long long i = 0; i < pocet; ++i) {
    const int d = static_cast<int>(i % druhu);
    const double v = vzorek(nahoda, static_cast<DruhVzorku>(d));
    char nase[DELKA_CISLA];
    char jejich[DELKA_CISLA];
    const std::size_t n = static_cast<std::size_t>(formatuj_cislo(nase, v, true) - nase);
    const int m = std::snprintf(jejich, sizeof(jejich), "%.*g", PRESNOST_VYPISU, v);
    podle_druhu[d] += 1;
    if (static_cast<std::size_t>(m) != n || std::memcmp(nase, jejich, n) != 0) {
      if (++rozdilu <= 20)
        std::printf("differs: %.17g: %.*s, snprintf %s\n", v, static_cast<int>(n), nase, jejich);
    }
    // A share through the exact comparison alone, which the writer itself
    // needs only for the closest cases.
    if (i % 64 == 0 && std::isfinite(v) && v != 0.0) {
      int e = 0;
      const std::uint64_t cislice = zaokrouhli_na_15(std::fabs(v), &e, true);
      char ocekavano[DELKA_CISLA];
      char dostano[DELKA_CISLA];
      std::snprintf(ocekavano, sizeof(ocekavano), "%.14e", std::fabs(v));
      std::snprintf(dostano, sizeof(dostano), "%" PRIu64 "e%d", cislice, e);
      // "d.dddddddddddddde+XX" against "ddddddddddddddde<e>".
      char prepis[DELKA_CISLA];
      std::snprintf(prepis, sizeof(prepis), "%c%.14se%d", ocekavano[0], ocekavano + 2,
                    std::atoi(std::strchr(ocekavano, 'e') + 1));
      presnych += 1;
      if (std::strcmp(prepis, dostano) != 0 && ++rozdilu <= 20)
        std::printf("exact comparison differs: %.17g: %s, snprintf %s\n", v, dostano, prepis);
    }
  }
  const char* jmena[] = {"any bits", "ties and 1 ulp beside", "nearest a tie, 1 ulp beside",
                         "short decimals", "scaled values", "powers of ten, 3 ulp beside",
                         "subnormals", "largest and smallest"};
  for (int d = 0; d < druhu; ++d) std::printf("%-30s %lld\n", jmena[d], podle_druhu[d]);
  std::printf("%-30s %lld\n", "through the exact comparison", presnych);
  std::printf("%-30s %lld\n", "differences", rozdilu);
  return rozdilu == 0 ? 0 : 1;
}
