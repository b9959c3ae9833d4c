// Doubles where the writing of "%.15g" is decided: the kinds of values that
// the differential run and the unit tests draw, one kind at a time from a
// seeded generator, so that both meet the same cases.
#ifndef NEURON_NUMBER_SAMPLES_H
#define NEURON_NUMBER_SAMPLES_H

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

// The kinds of values, drawn in turn.
enum class DruhVzorku {
  bity,         // any bit pattern (infinities and not-a-numbers among them)
  remiza,       // a decimal of 15 digits and a half that is a double, or 1 ulp beside it
  u_poloviny,   // the double nearest such a decimal at any scale, or 1 ulp beside it
  kratke,       // a decimal of 1 to 17 digits at any scale
  skalovane,    // a six-decimal value less a mean, divided by a deviation
  mocnina,      // a power of ten, or up to 3 ulp beside it
  podnormalni,  // a subnormal
  krajni,       // the largest and smallest doubles and their neighbours
  pocet
};

inline double dalsi_vedle(double v, int kroku) {
  for (; kroku > 0; --kroku) v = std::nextafter(v, HUGE_VAL);
  for (; kroku < 0; ++kroku) v = std::nextafter(v, -HUGE_VAL);
  return v;
}

// One value of the kind d, either sign.
inline double vzorek(std::mt19937_64& nahoda, DruhVzorku d) {
  double v = 0.0;
  const int vedle = static_cast<int>(nahoda() % 3) - 1;  // -1, 0 or 1 ulp
  switch (d) {
    case DruhVzorku::bity: {
      const std::uint64_t b = nahoda();
      std::memcpy(&v, &b, sizeof(v));
      return v;
    }
    case DruhVzorku::remiza: {
      // (2m + 1) / 2 * 10^q is a double for -21 <= q <= 2: for q <= 0 it is
      // u / 2^(1 - q) with 2m + 1 = u * 5^-q, for q > 0 (2m + 1) 5^q 2^(q-1).
      const int q = static_cast<int>(nahoda() % 24) - 21;
      if (q <= 0) {
        double pet = 1.0;
        for (int i = 0; i < -q; ++i) pet *= 5.0;
        const double od = std::ceil(2e14 / pet);
        const double rozsah = std::floor(2e15 / pet) - od;
        double u = od + std::floor(static_cast<double>(nahoda() >> 11) / 9007199254740992.0 * rozsah);
        if (std::fmod(u, 2.0) == 0.0) u += 1.0;
        v = std::ldexp(u, q - 1);
      } else {
        const double pet = q == 1 ? 5.0 : 25.0;
        const double horni = std::floor(9007199254740991.0 / pet);  // (2m + 1) 5^q < 2^53
        const double m = 1e14 + static_cast<double>(nahoda() % static_cast<std::uint64_t>((horni - 2e14) / 2));
        v = std::ldexp((2 * m + 1) * pet, q - 1);
      }
      v = dalsi_vedle(v, vedle);
      break;
    }
    case DruhVzorku::u_poloviny: {
      char text[64];
      std::snprintf(text, sizeof(text), "%llu5e%d",
                    static_cast<unsigned long long>(nahoda() % 900000000000000ULL + 100000000000000ULL),
                    static_cast<int>(nahoda() % 650) - 340);
      v = dalsi_vedle(std::strtod(text, nullptr), vedle);
      break;
    }
    case DruhVzorku::kratke: {
      char text[64];
      std::snprintf(text, sizeof(text), "%.*e", static_cast<int>(nahoda() % 17),
                    std::ldexp(static_cast<double>(nahoda() >> 11),
                               static_cast<int>(nahoda() % 2100) - 1127));
      v = std::strtod(text, nullptr);
      break;
    }
    case DruhVzorku::skalovane: {
      const double x = static_cast<double>(static_cast<long long>(nahoda() % 2000001) - 1000000) / 1e6;
      const double prumer = static_cast<double>(nahoda() >> 11) / 9007199254740992.0 - 0.5;
      const double odchylka = 0.01 + static_cast<double>(nahoda() >> 11) / 9007199254740992.0;
      v = (x - prumer) / odchylka;
      break;
    }
    case DruhVzorku::mocnina: {
      char text[16];
      std::snprintf(text, sizeof(text), "1e%d", static_cast<int>(nahoda() % 632) - 323);
      v = dalsi_vedle(std::strtod(text, nullptr), static_cast<int>(nahoda() % 7) - 3);
      break;
    }
    case DruhVzorku::podnormalni: {
      const std::uint64_t b = nahoda() & 0x000FFFFFFFFFFFFF;
      std::memcpy(&v, &b, sizeof(v));
      break;
    }
    default: {
      const double krajni[] = {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 0.0};
      v = dalsi_vedle(krajni[nahoda() % 4], static_cast<int>(nahoda() % 7) - 3);
      v = std::fabs(v) > DBL_MAX ? DBL_MAX : v;
    }
  }
  return nahoda() % 2 == 0 ? v : -v;
}

#endif
