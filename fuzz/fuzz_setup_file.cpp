// Fuzz target: arbitrary bytes as the setup file, read into the record and
// echoed from it, then through the three readers of a run, which must take
// the same values; the record must hold together, and under glibc the real
// read must consume and give what "%lf" does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "reference/setup_readers.h"
#include "trainer/setup_file.h"

namespace {

std::FILE* soubor_s(const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::tmpfile();
  if (f == nullptr) return nullptr;
  std::fwrite(data, 1, size, f);
  std::rewind(f);
  return f;
}

std::string obsah(std::FILE* f) {
  std::string s;
  int c;
  while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
  return s;
}

void over(bool podminka) {
  if (!podminka) std::abort();
}

// What every reading must hold: each line's value ends within its text, the
// name is where its line begins, a missing number is 0, and a real that
// was read is strtod's value of its text.
void over_zaznam(const ZaznamNastaveni& z) {
  over(z.prectenych >= 0 && z.prectenych <= POCET_NASTAVENI);
  over(z.necitelny || z.prectenych == POCET_NASTAVENI);
  for (int k = 0; k < z.prectenych; ++k)
    over(z.radky[k].delka_hodnoty <= z.radky[k].text.size());
  if (z.prectenych > NASTAVENI_JMENO) {
    const RadekNastaveni& r = z.radky[NASTAVENI_JMENO];
    over(r.text.compare(0, r.delka_hodnoty, z.hodnoty.jmeno) == 0);
    over(std::strlen(z.hodnoty.jmeno) == r.delka_hodnoty);
  }
  const double realne[2] = {z.hodnoty.rychlost, z.hodnoty.presnost};
  for (int i = 0; i < 2; ++i) {
    const int k = NASTAVENI_RYCHLOST + i;
    if (z.prectenych <= k) break;
    const RadekNastaveni& r = z.radky[k];
    if (r.chybi) {
      over(realne[i] == 0.0);
      continue;
    }
    const std::string text(r.text, 0, r.delka_hodnoty);
    const double v = std::strtod(text.c_str(), nullptr);
    over(std::isnan(v) ? std::isnan(realne[i]) : v == realne[i]);
  }
  if (z.prectenych > NASTAVENI_FUNKCE && z.radky[NASTAVENI_FUNKCE].chybi)
    over(z.hodnoty.funkce == 0);
}

#ifdef __GLIBC__
// The real reader against fscanf on the same bytes: the same outcome, the
// same value and the same bytes left.
void porovnej_s_fscanf(const std::uint8_t* data, std::size_t size) {
  std::FILE* a = soubor_s(data, size);
  std::FILE* b = soubor_s(data, size);
  if (a != nullptr && b != nullptr) {
    double moje = 0.0;
    std::string vzato;
    const bool precteno = cti_realne_cislo(a, &moje, &vzato);
    double jeho = 0.0;
    const bool jeho_precteno = std::fscanf(b, "%lf", &jeho) == 1;
    over(precteno == jeho_precteno);
    if (precteno)
      over(std::isnan(moje) ? std::isnan(jeho) && std::signbit(moje) == std::signbit(jeho)
                            : moje == jeho && std::signbit(moje) == std::signbit(jeho));
    over(obsah(a) == obsah(b));
  }
  if (a != nullptr) std::fclose(a);
  if (b != nullptr) std::fclose(b);
}
#endif

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* fr = soubor_s(data, size);
  if (fr == nullptr) return 0;
  ZaznamNastaveni z;
  precti_nastaveni(fr, &z);
  over_zaznam(z);
  vypis_nastaveni(stdout, z);
  // The readers of a run on the same bytes.
  std::rewind(fr);
  Nastaveni n;
  cti_string_ze_souboru(fr, sizeof(n.jmeno), n.jmeno, n.bez_pripony);
  n.funkce = cti_int_ze_souboru(fr);
  n.rychlost = cti_double_ze_souboru(fr);
  n.presnost = cti_double_ze_souboru(fr);
  n.max_pruchody = cti_int_ze_souboru(fr);
  over(std::strcmp(n.jmeno, z.hodnoty.jmeno) == 0 && n.funkce == z.hodnoty.funkce &&
       n.max_pruchody == z.hodnoty.max_pruchody);
  std::fclose(fr);
#ifdef __GLIBC__
  porovnej_s_fscanf(data, size);
#endif
  return 0;
}
