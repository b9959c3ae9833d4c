// Writes a deterministic data file for the benchmark: rows of cols - 1
// reals with six decimals in [-1, 1) and a last column of 0 or 1, the side
// of a fixed hyperplane, with 2 % of the labels flipped.
//   generate <rows> <cols> <seed> <file>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// xorshift64*: the same numbers on every machine.
std::uint64_t dalsi(std::uint64_t* stav) {
  *stav ^= *stav >> 12;
  *stav ^= *stav << 25;
  *stav ^= *stav >> 27;
  return *stav * 2685821657736338717ULL;
}

// A multiple of 1e-6 in [-1, 1), as an integer count of millionths.
long milliontiny(std::uint64_t* stav) {
  return static_cast<long>(dalsi(stav) % 2000000) - 1000000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: generate <rows> <cols> <seed> <file>\n");
    return 2;
  }
  const long r = std::atol(argv[1]);
  const int s = std::atoi(argv[2]);
  std::uint64_t stav = std::strtoull(argv[3], nullptr, 10) * 0x9E3779B97F4A7C15ULL + 1;
  std::FILE* f = std::fopen(argv[4], "w");
  if (f == nullptr || r < 1 || s < 1) return 1;
  std::vector<long> w(static_cast<size_t>(s));
  for (long& v : w) v = milliontiny(&stav);
  std::vector<long> x(static_cast<size_t>(s));
  for (long i = 0; i < r; ++i) {
    long long suma = w[static_cast<size_t>(s - 1)];
    for (int j = 0; j + 1 < s; ++j) {
      x[static_cast<size_t>(j)] = milliontiny(&stav);
      suma += static_cast<long long>(x[static_cast<size_t>(j)]) * w[static_cast<size_t>(j)] / 1000000;
      long v = x[static_cast<size_t>(j)];
      std::fprintf(f, "%s%ld.%06ld ", v < 0 ? "-" : "", std::labs(v) / 1000000, std::labs(v) % 1000000);
    }
    int cil = suma > 0 ? 1 : 0;
    if (dalsi(&stav) % 100 < 2) cil = 1 - cil;
    std::fprintf(f, "%d\n", cil);
  }
  return std::fclose(f) == 0 ? 0 : 1;
}
