// Writes a deterministic data file for the benchmark: rows of cols - 1
// reals with six decimals in [-1, 1) and a last column of 0 or 1, the side
// of a fixed hyperplane, with 2 % of the labels flipped. With "repr", each
// real moves by a random fraction of a millionth (53 bits of it) and is
// written with the shortest digits that read back as it, as Python's repr
// writes it (mostly 16 or 17 digits); the labels stay those of the
// six-decimal file.
//   generate <rows> <cols> <seed> <file> [repr]
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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
  const bool repr = argc == 6 && std::string(argv[5]) == "repr";
  if (argc != 5 && !repr) {
    std::fprintf(stderr, "usage: generate <rows> <cols> <seed> <file> [repr]\n");
    return 2;
  }
  const long r = std::atol(argv[1]);
  const int s = std::atoi(argv[2]);
  std::uint64_t stav = std::strtoull(argv[3], nullptr, 10) * 0x9E3779B97F4A7C15ULL + 1;
  std::uint64_t jemne = stav ^ 0xD1B54A32D192ED03ULL;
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
      if (repr) {
        // A millionth's fraction below the six decimals, from its own
        // generator so that the rows stay those of the six-decimal file.
        const double pod = static_cast<double>(dalsi(&jemne) >> 11) / 9007199254740992.0;
        char text[32];
        char* konec = std::to_chars(text, text + sizeof(text), (static_cast<double>(v) + pod) / 1e6).ptr;
        *konec++ = ' ';
        std::fwrite(text, 1, static_cast<size_t>(konec - text), f);
        continue;
      }
      std::fprintf(f, "%s%ld.%06ld ", v < 0 ? "-" : "", std::labs(v) / 1000000, std::labs(v) % 1000000);
    }
    int cil = suma > 0 ? 1 : 0;
    if (dalsi(&stav) % 100 < 2) cil = 1 - cil;
    std::fprintf(f, "%d\n", cil);
  }
  return std::fclose(f) == 0 ? 0 : 1;
}
