// Cases for the report page's script, as the page's C++ gives them, which
// page_numbers_test.js holds the script's functions to: numbers and their
// texts, and the side, line and levels of weights in views of the picture
// of two inputs. Writes to standard output, a case a line, fields apart by
// tabs, doubles as the 16 hexadecimal digits of their bits:
//
//   seed   the seed of the random cases
//   cislo  v, its "%.15g" (as the page shows it), "%.6g", "%.2f" (as a
//          point of the SVG), "%.1f"
//   obraz  the view as the page's JSON holds it
//   urovne the sigmoid's levels as the page's JSON holds them
//   vahy   w1, w2, w3, the side, the line, and the nine levels' sides
//
//   page_numbers_cases [SEED]
#include <cfloat>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "companions/page/page_parts.h"

namespace {

// Random cases of numbers, beyond the table, and of weights per view.
constexpr int NAHODNYCH_CISEL = 120000;
constexpr int POHLEDU = 60;
constexpr int VAH_NA_POHLED = 400;

std::string bity(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof(b));
  char t[17];
  std::snprintf(t, sizeof(t), "%016" PRIx64, b);
  return t;
}

// v as printf("%.<presnost>g") or, with f, "%.<presnost>f" writes it; NaN and
// the infinities as the page spells them.
std::string c_text(double v, int presnost, bool f) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char t[DELKA_CISLA + 320];
  if (f) std::snprintf(t, sizeof(t), "%.*f", presnost, v);
  else std::snprintf(t, sizeof(t), "%.*g", presnost, v);
  return t;
}

void cislo(double v) {
  std::printf("cislo\t%s\t%s\t%s\t%s\t%s\n", bity(v).c_str(), text_cisla(v).c_str(), c_text(v, 6, false).c_str(),
              std::isfinite(v) ? bod(v).c_str() : c_text(v, 2, true).c_str(), c_text(v, 1, true).c_str());
}

constexpr double NEKONECNO = std::numeric_limits<double>::infinity();

// The numbers that show the forms and the roundings apart, each with its
// neighbours.
void tabulka_cisel() {
  const double cisla[] = {0.0, 0.5, 1, 0.1, 1.0 / 3, 100000000000000.5, 100000000000001.5, 999999999999999.5,
                          1234567890123455, 1234567890123445, 123456789012345.6, 1e15, 1e14, 1e-5, 1e-4,
                          9.5e-5, 1.5e300, 1e21, 1e22, 123456.5, 1234565, 0.125, 0.375, 6.25, 6.35, 0.005,
                          4.9406564584124654e-324, 2.2250738585072014e-308, 2.225073858507201e-308, DBL_MAX,
                          1e308, 1e-300, 1e-320, 100, 1e100, 0.001, 2.5, 0.015};
  for (double v : cisla)
    for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, NEKONECNO)}) {
      cislo(w);
      cislo(-w);
    }
  cislo(std::numeric_limits<double>::quiet_NaN());
  cislo(NEKONECNO);
  cislo(-NEKONECNO);
}

// Random numbers: bit patterns, decimals of 1 to 17 digits over the whole
// range, and exact ties at 15 and 6 digits and at 2 and 1 decimals.
double nahodne_cislo(std::mt19937_64& g) {
  switch (g() % 6) {
    case 0: {
      const std::uint64_t b = g();
      double v;
      std::memcpy(&v, &b, sizeof(v));
      return v;
    }
    case 1:
    case 2: {
      char t[64];
      std::snprintf(t, sizeof(t), "%.*ge%d", static_cast<int>(g() % 17), std::ldexp(static_cast<double>(g() >> 11), -53) * 10,
                    static_cast<int>(g() % 640) - 330);
      return std::strtod(t, nullptr);
    }
    case 3:  // a sixteenth digit 5, or a half after fifteen digits
      return g() % 2 ? static_cast<double>((100000000000000 + g() % 800000000000000) * 10 + 5)
                     : static_cast<double>(100000000000000 + g() % 900000000000000) + 0.5;
    case 4:  // a half after six digits, or eighths on the page's scale
      return g() % 2 ? static_cast<double>(100000 + g() % 900000) + 0.5 : static_cast<double>(g() % 8000) / 8 - 200;
    default:  // the page's coordinates and percentages
      return std::ldexp(static_cast<double>(g() >> 11), -53) * 1000 - 100;
  }
}

// A double as the page's JSON holds it and the script reads it back.
double precteny(double v) {
  const std::string t = cislo_json(v);
  double r = v;
  std::from_chars(t.data(), t.data() + t.size(), r);
  return r;
}

// A view of random patterns: of ordinary magnitudes, or of very large or
// very small ones, which the view takes scaled.
Pohled nahodny_pohled(std::mt19937_64& g) {
  const int vzoru = 2 + static_cast<int>(g() % 6);
  const int exponent = g() % 3 == 0 ? static_cast<int>(g() % 2000) - 1000 : static_cast<int>(g() % 20) - 10;
  std::vector<double> hodnoty(static_cast<std::size_t>(vzoru) * 3);
  std::vector<double*> radky(static_cast<std::size_t>(vzoru));
  for (int i = 0; i < vzoru; ++i) {
    double* x = &hodnoty[static_cast<std::size_t>(i) * 3];
    for (int j = 0; j < 2; ++j) x[j] = std::ldexp(std::ldexp(static_cast<double>(g() >> 11), -53) * 2 - 1, exponent);
    x[2] = 1;
    radky[static_cast<std::size_t>(i)] = x;
  }
  const double cile[8] = {0};
  Vzory v;
  v.r = vzoru;
  v.s = 3;
  v.x = radky.data();
  v.cile = cile;
  Pohled p = pohled(v, Vzory());
  // The script computes from the view as the page writes it.
  for (double* c : {&p.x0, &p.x1, &p.y0, &p.y1, &p.ax, &p.bx, &p.ay, &p.by}) *c = precteny(*c);
  return p;
}

// Random weights: bit patterns, zeros, and values near the data's scale or
// far from it, each of either sign.
double nahodna_vaha(std::mt19937_64& g, const Pohled& p) {
  const double znamenko = g() % 2 ? -1 : 1;
  const double m = std::ldexp(static_cast<double>(g() >> 11), -53);
  switch (g() % 5) {
    case 0: {
      const std::uint64_t b = g();
      double v;
      std::memcpy(&v, &b, sizeof(v));
      return std::isfinite(v) ? v : 0;
    }
    case 1: return 0;
    case 2: return znamenko * std::ldexp(m, -p.ex - static_cast<int>(g() % 4));
    case 3: return znamenko * std::ldexp(m, static_cast<int>(g() % 2100) - 1050);
    default: return znamenko * m * 4;
  }
}

void vahy(const Pohled& p, const double* w) {
  std::string strana, primka;
  strana_a_primka(p, w, &strana, &primka);
  std::printf("vahy\t%s\t%s\t%s\t%s\t%s", bity(w[0]).c_str(), bity(w[1]).c_str(), bity(w[2]).c_str(), strana.c_str(),
              primka.c_str());
  for (const std::string& c : cesty_stupnu(p, w)) std::printf("\t%s", c.c_str());
  std::printf("\n");
}

// Views with weights: the table's (a line through the view, along its
// edges, through its corners, none, not finite), then random ones.
void pohledy(std::mt19937_64& g) {
  std::string urovne;
  for (int m = 0; m < UROVNI; ++m) urovne += (m > 0 ? "," : "") + cislo_json(UROVNE_SIGMOIDY[m]);
  std::printf("urovne\t[%s]\n", urovne.c_str());
  for (int i = 0; i < POHLEDU; ++i) {
    const Pohled p = nahodny_pohled(g);
    std::printf("obraz\t%s\n", json_obrazu(p).c_str());
    const double a = std::scalbn(1.0, -p.ex), b = std::scalbn(1.0, -p.ey);
    const double tabulka[][3] = {{a, b, -0.5},  {a, 0, 0},      {0, b, 0}, {0, 0, 1},     {0, 0, -1},  {0, 0, 0},
                                 {-a, -b, 0},   {a, -b, 1e-300}, {1, 1, 1e300}, {DBL_MAX, DBL_MAX, -DBL_MAX},
                                 {4.9406564584124654e-324, 0, 0}, {NEKONECNO, 1, 0}, {1, std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const double* w : tabulka) vahy(p, w);
    for (int j = 0; j < VAH_NA_POHLED; ++j) {
      const double w[3] = {nahodna_vaha(g, p), nahodna_vaha(g, p), nahodna_vaha(g, p)};
      vahy(p, w);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : std::random_device()();
  std::mt19937_64 g(seed);
  std::printf("seed\t%" PRIu64 "\n", seed);
  tabulka_cisel();
  for (int i = 0; i < NAHODNYCH_CISEL; ++i) cislo(nahodne_cislo(g));
  pohledy(g);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
