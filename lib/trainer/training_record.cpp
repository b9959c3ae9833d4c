// The rule's learning sweep taken literally, its steps written in place
// for a page of them. Apart from training.cpp, so that the trainer's own
// program holds none of it.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "trainer/training.h"
#include "training_sweeps.h"

namespace {

// Moves the s weights w by the rule's step of the pattern xi, the error
// scaled by the rate being krok, and returns the bits that changed, but
// for s_nan those of a NaN that stays a NaN: its sign and payload follow
// whichever operand the machine kept, and it is no change. Without a NaN
// among the weights before the step no weight can stay one, and the bits
// alone tell.
template <bool s_nan>
std::uint64_t posun_vahy(double* w, const double* xi, int s, double krok) {
  std::uint64_t zmena = 0;
  for (int j = 0; j < s; ++j) {
    const double novy = w[j] + krok * xi[j];
    std::uint64_t a, b;
    std::memcpy(&a, &w[j], sizeof(a));
    std::memcpy(&b, &novy, sizeof(b));
    if (!s_nan || !(std::isnan(novy) && std::isnan(w[j]))) zmena |= a ^ b;
    w[j] = novy;
  }
  return zmena;
}

// Whether one of the s weights w is a NaN.
bool je_nan(const double* w, int s) {
  for (int j = 0; j < s; ++j)
    if (std::isnan(w[j])) return true;
  return false;
}

}  // namespace

void ucici_zamet_se_zaznamem(int r, int s, double** x, const double* spravny_vystup, double* w,
                             double rychlost, int funkce, ZaznamKroku* z) {
  // The record's places held apart, as the flags' bytes may be any
  // object's to the compiler.
  unsigned char* const druh = z->druh;
  double* chyby = z->chyby;
  double* vahy = z->vahy;
  std::size_t mist = z->mist;
  std::size_t pohnulo = 0;
  // Whether a weight is a NaN; a weight becomes one only by a step that
  // changes its bits.
  bool nan = je_nan(w, s);
  for (int i = 0; i < r; ++i) {
    const double* const xi = x[i];
    const double chyba = chyba_doslova(xi, spravny_vystup[i], w, s, funkce);
    // Whether the step changed a weight, told weight by weight as it moves
    // them: the same as comparing the weights before and after.
    const std::uint64_t zmena = nan ? posun_vahy<true>(w, xi, s, rychlost * chyba)
                                    : posun_vahy<false>(w, xi, s, rychlost * chyba);
    std::uint64_t bity_chyby;
    std::memcpy(&bity_chyby, &chyba, sizeof(bity_chyby));
    druh[i] = static_cast<unsigned char>((bity_chyby != 0 ? KROK_CHYBA : 0) | (zmena != 0 ? KROK_POHYB : 0));
    if (bity_chyby != 0) *chyby++ = chyba;
    if (zmena == 0) continue;
    nan = nan || je_nan(w, s);
    pohnulo += 1;
    if (mist < static_cast<std::size_t>(s)) continue;
    std::memcpy(vahy, w, static_cast<std::size_t>(s) * sizeof(double));
    vahy += s;
    mist -= static_cast<std::size_t>(s);
  }
  z->chyb = static_cast<std::size_t>(chyby - z->chyby);
  z->pohnulo = pohnulo;
}
