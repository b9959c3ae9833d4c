// The conversion of number_conversion.h, over the loader's own reader.
#include "reference/number_conversion.h"

#include <cstdio>
#include <cstring>

#include "trainer/messages.h"
#include "trainer/number_reading.h"

int preved_retezec_na_double(const char* jmeno_souboru, int r, int s,
                             const char* cislo_string, double* cislo) {
  const char* odpad = nullptr;
  int chyba = 0;
  const Prevod prevod = rozeber_cislo(cislo_string, cislo, &odpad, &chyba);
  if (prevod == Prevod::neplatne) {
    std::printf(ZPRAVA_NEPLATNE_CISLO, jmeno_souboru, r + 1, s + 1,
                cislo_string, std::strerror(chyba));
    return 1;
  }
  if (prevod == Prevod::se_zbytkem) std::printf(ZPRAVA_ZAHOZENO, odpad, r + 1, s + 1);
  return 0;
}

