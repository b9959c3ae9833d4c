// The chain's steps that are not read in line: the library's reader and strtod.
#include "number_reading.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

const char* precti_presne_vse(const char* p, const char* konec, double* cislo,
                              const char** dosah) {
  if (dosah != nullptr) *dosah = nullptr;
  Mantisa c;
  p = cti_mantisu<false>(p, konec, &c);
  if (c.cislic == 0) return nullptr;
  int exponent = -c.desetinnych;
  if (p < konec && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool zaporny = p < konec && *p == '-';
    if (p < konec && (*p == '-' || *p == '+')) ++p;
    const char* const cifry = p;
    int e = 0;
    for (; p < konec && je_cislice(*p); ++p)
      if (e < MEZ_EXPONENTU) e = e * 10 + (*p - '0');
    if (p == cifry) return nullptr;
    exponent += zaporny ? -e : e;
  }
  if (dosah != nullptr) *dosah = p;
  if (c.cislic > NEJVICE_CISLIC || c.m > NEJVETSI_PRESNA_MANTISA) return nullptr;
  // A zero stays a zero whatever its exponent.
  double v;
  if (c.m == 0) {
    v = 0.0;
  } else if (exponent < 0 && exponent >= -NEJVETSI_PRESNA_MOCNINA) {
    v = static_cast<double>(c.m) / MOCNINY_DESETI[-exponent];
  } else if (exponent >= 0 && exponent <= NEJVETSI_PRESNA_MOCNINA) {
    v = static_cast<double>(c.m) * MOCNINY_DESETI[exponent];
  } else {
    return nullptr;
  }
  *cislo = se_znamenkem(v, c.zaporne);
  return p;
}

bool precti_knihovnou(const char* a, const char* b, double* cislo) {
  double v;
  auto [konec, chyba] = std::from_chars(a, b, v);
  // Not taken: what from_chars cannot read whole (a leading '+', white
  // space, hexadecimal forms, characters left over), infinities and
  // not-a-numbers (which it reads and strtod reads too, but the echo wants
  // strtod's), and range errors.
  if (chyba != std::errc() || konec != b || !std::isfinite(v)) return false;
  // strtod may report a range error for a result up to DBL_MIN itself: a
  // value just below DBL_MIN rounds up to it and is still too small. A zero
  // is fine only when its digits are all zeros.
  if (std::fabs(v) <= DBL_MIN) {
    if (v != 0.0) return false;
    for (const char* q = a; q < b && *q != 'e' && *q != 'E'; ++q)
      if (*q >= '1' && *q <= '9') return false;
  }
  *cislo = v;
  return true;
}

void uvolni_posudek(Posudek* p) {
  std::free(p->kopie);
  *p = Posudek{};
}

Prevod rozeber_cislo(const char* cislo_string, double* cislo, const char** zbytek, int* chyba) {
  char* odpad = nullptr;
  errno = 0;
  *cislo = std::strtod(cislo_string, &odpad);
  *chyba = errno;
  *zbytek = odpad;
  if (*chyba != 0 || odpad == cislo_string) return Prevod::neplatne;
  return *odpad != '\0' ? Prevod::se_zbytkem : Prevod::prevedeno;
}

Prevod preved_strtod(const char* a, const char* b, double* cislo, Posudek* posudek) {
  // strtod wants the token zero-terminated.
  const std::size_t n = static_cast<std::size_t>(b - a);
  if (posudek->kapacita < n + 1) {
    char* vetsi = static_cast<char*>(std::realloc(posudek->kopie, n + 1));
    if (vetsi == nullptr) return Prevod::malo_pameti;
    posudek->kopie = vetsi;
    posudek->kapacita = n + 1;
  }
  std::memcpy(posudek->kopie, a, n);
  posudek->kopie[n] = '\0';
  return rozeber_cislo(posudek->kopie, cislo, &posudek->zbytek, &posudek->chyba);
}
