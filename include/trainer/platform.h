// What the fast paths may assume of the processor and ask of the compiler.
// Private to the library's sources.
#ifndef NEURON_PLATFORM_H
#define NEURON_PLATFORM_H

// SSE2 is part of every x86-64 processor. Its packed operations round each
// lane exactly as the scalar ones do, so a fast path that uses it gives the
// same bits as the portable form beside it. NEURON_PRENOSNE builds the
// portable forms on any processor, so that the tests can check them here.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(NEURON_PRENOSNE)
#include <emmintrin.h>
#define NEURON_SSE2 1
#endif

// The number conversions' own code reads and writes digits eight bytes at a
// time in the order of text in memory, which is a little-endian machine's
// (x86 and ARM as Linux and Windows run them). A big-endian machine takes
// the library's conversions instead.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr bool MALY_KONEC = false;
#else
constexpr bool MALY_KONEC = true;
#endif

// What the compiler is asked to keep out of line, or to put in line.
#if defined(__GNUC__) || defined(__clang__)
#define NEURON_MIMO_RADEK __attribute__((noinline))
#define NEURON_V_RADKU inline __attribute__((always_inline))
#else
#define NEURON_MIMO_RADEK
#define NEURON_V_RADKU inline
#endif

#endif
