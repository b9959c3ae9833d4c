// The readers of setup_readers.h, over the quiet readers and their echo.
#include "reference/setup_readers.h"

#include "trainer/setup_file.h"

void cti_string_ze_souboru(std::FILE* fr, std::size_t max_delka, char* s,
                           char* s_bez_pripony) {
  RadekNastaveni radek;
  precti_jmeno(fr, max_delka, s, s_bez_pripony, &radek);
  vypis_jmeno(stdout, s, radek);
}

int cti_int_ze_souboru(std::FILE* fr) {
  RadekNastaveni radek;
  const int hodnota = precti_cele(fr, &radek);
  vypis_cele(stdout, hodnota, radek);
  return hodnota;
}

double cti_double_ze_souboru(std::FILE* fr) {
  RadekNastaveni radek;
  const double hodnota = precti_realne(fr, &radek);
  vypis_realne(stdout, hodnota, radek);
  return hodnota;
}
