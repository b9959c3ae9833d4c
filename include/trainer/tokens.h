// Splitting a data line into tokens at the delimiters of ODDELOVACE: the
// one loop over a line's tokens that every read of the loader shares, the
// count of a line's tokens, and the test of a digit that the readers of both
// files share. Private to the library's sources.
#ifndef NEURON_TOKENS_H
#define NEURON_TOKENS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "trainer/constants.h"
#include "trainer/platform.h"

// For every byte value, whether it is one of ODDELOVACE.
struct TabulkaOddelovacu {
  bool je[256];
};
constexpr TabulkaOddelovacu vytvor_tabulku_oddelovacu() {
  TabulkaOddelovacu t{};
  for (const char* c = ODDELOVACE; *c != '\0'; ++c) t.je[static_cast<unsigned char>(*c)] = true;
  return t;
}
inline constexpr TabulkaOddelovacu ODDELOVAC = vytvor_tabulku_oddelovacu();

inline bool je_oddelovac(char c) { return ODDELOVAC.je[static_cast<unsigned char>(c)]; }

// Whether c is a decimal digit: a char of a line, or what getc returns
// (EOF is none).
inline bool je_cislice(int c) { return c >= '0' && c <= '9'; }

// The end of the token that starts at p: the first delimiter, or konec.
inline const char* konec_tokenu(const char* p, const char* konec) {
  while (p < konec && !je_oddelovac(*p)) ++p;
  return p;
}

// Hands every token of the line [radek, konec) in order to na_token(p),
// p its first byte. na_token returns the token's end (a delimiter, or
// konec), or null to stop the line there. Returns false when na_token
// stopped it.
template <typename F>
NEURON_V_RADKU bool projdi_tokeny(const char* radek, const char* konec, F na_token) {
  const char* p = radek;
  while (p < konec && je_oddelovac(*p)) ++p;
  while (p < konec) {
    p = na_token(p);
    if (p == nullptr) return false;
    if (p == konec) break;
    // Past the delimiter that ended the token, and any that follow it.
    for (++p; p < konec && je_oddelovac(*p);) ++p;
  }
  return true;
}

// Marks with its top bit every byte of w that equals c; exact, as no carry
// crosses a byte.
inline std::uint64_t shodne_bajty(std::uint64_t w, char c) {
  const std::uint64_t y = w ^ (0x0101010101010101 * static_cast<unsigned char>(c));
  return ~(((y & 0x7F7F7F7F7F7F7F7F) + 0x7F7F7F7F7F7F7F7F) | y) & 0x8080808080808080;
}

// Number of tokens in [radek, radek + delka), which holds no newline, with
// PRESAH_CTENI readable bytes behind it: every byte that is no delimiter and
// follows a delimiter or the start of the line begins one. Eight bytes are
// taken at a time (on a little-endian machine; elsewhere one).
inline long long pocet_tokenu(const char* radek, std::size_t delka) {
  long long n = 0;
  if (!MALY_KONEC) {
    const char* const konec = radek + delka;
    projdi_tokeny(radek, konec, [&](const char* p) {
      n += 1;
      return konec_tokenu(p, konec);
    });
    return n;
  }
  constexpr std::uint64_t HORNI = 0x8080808080808080;
  std::uint64_t predchozi = 0x80;  // the byte before the line counts as a delimiter
  for (std::size_t k = 0; k < delka; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, radek + k, 8);
    std::uint64_t oddelovace = 0;
    for (const char* c = ODDELOVACE; *c != '\0'; ++c)
      if (*c != '\n') oddelovace |= shodne_bajty(w, *c);
    if (delka - k < 8) oddelovace |= HORNI << (8 * (delka - k));  // past the end
    const std::uint64_t zacatky = ~oddelovace & HORNI & ((oddelovace << 8) | predchozi);
    n += static_cast<long long>(((zacatky >> 7) * 0x0101010101010101) >> 56);
    predchozi = oddelovace >> 56;
  }
  return n;
}

#endif
