// The powers of ten that the number reader and the number writer share.
// Private to the library's sources.
#ifndef NEURON_POWERS_OF_TEN_H
#define NEURON_POWERS_OF_TEN_H

#include <cstdint>

#include "trainer/constants.h"

// Powers of ten that a double, and up to 10^8 an integer, holds exactly.
inline constexpr double MOCNINY_DESETI[NEJVETSI_PRESNA_MOCNINA + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t CELE_MOCNINY_DESETI[] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

#endif
