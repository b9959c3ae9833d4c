// The result file's lines, written by the trainer and held to a run by the
// companions that train it again.
#include "trainer/result_file.h"

#include <algorithm>
#include <cstring>

#include "trainer/constants.h"

namespace {

// The text without its last byte when that is the newline the trainer
// writes after every line.
std::size_t bez_konce(const char* text, std::size_t delka) {
  return delka > 0 && text[delka - 1] == '\n' ? delka - 1 : delka;
}

// Whether the word [a, a + n) is a NaN as a C library writes one.
bool je_nan(const char* a, std::size_t n) {
  static const char* const NAN_TEXTY[] = {"nan", "-nan", "nan(ind)", "-nan(ind)"};
  for (const char* t : NAN_TEXTY)
    if (std::strlen(t) == n && std::memcmp(a, t, n) == 0) return true;
  return false;
}

}  // namespace

std::size_t zaverecna_veta(char* veta, int pruchody, int max_pruchody) {
  static_assert(sizeof(VETA_LIMIT) + 11 <= DELKA_VETY && sizeof(VETA_KONEC) + 11 <= DELKA_VETY,
                "a sentence with the digits of any int");
  const int n = std::snprintf(veta, DELKA_VETY, pruchody == max_pruchody ? VETA_LIMIT : VETA_KONEC,
                              pruchody);
  if (n > 0) return static_cast<std::size_t>(n);
  veta[0] = '\0';
  return 0;
}

bool zapis_soucet(std::FILE* fw, double suma_chyb) {
  return std::fprintf(fw, VETA_SOUCET, PRESNOST_VYPISU, suma_chyb) >= 0;
}

bool zapis_zaver(std::FILE* fw, int pruchody, int max_pruchody, const double* w, int s) {
  char veta[DELKA_VETY];
  bool zapsano = zaverecna_veta(veta, pruchody, max_pruchody) > 0 && std::fputs(veta, fw) >= 0 &&
                 std::fputs(VETA_VAHY, fw) >= 0;
  for (int j = 0; j < s && zapsano; ++j)
    zapsano = std::fprintf(fw, VETA_VAHA, PRESNOST_VYPISU, w[j]) >= 0;
  return zapsano && std::fputs(VETA_VAHY_KONEC, fw) >= 0;
}

std::size_t text_souctu(char* text, double suma_chyb) {
  const int n = std::snprintf(text, DELKA_CISLA, VETA_SOUCET, PRESNOST_VYPISU, suma_chyb);
  return bez_konce(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::size_t text_vety(char* veta, int pruchody, int max_pruchody) {
  return bez_konce(veta, zaverecna_veta(veta, pruchody, max_pruchody));
}

std::string text_radku_vah(const double* w, int s) {
  std::string text = VETA_VAHY;
  char vaha[DELKA_CISLA];
  for (int j = 0; j < s; ++j) {
    const int n = std::snprintf(vaha, sizeof(vaha), VETA_VAHA, PRESNOST_VYPISU, w[j]);
    text.append(vaha, n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  return text.append(VETA_VAHY_KONEC, bez_konce(VETA_VAHY_KONEC, std::strlen(VETA_VAHY_KONEC)));
}

bool zacina_radek_vah(const char* radek, std::size_t delka) {
  const std::size_t uvod = sizeof(VETA_VAHY) - 1;
  return delka >= uvod && std::memcmp(radek, VETA_VAHY, uvod) == 0;
}

int pruchodu_v_souboru(long long radek_vah) {
  // Before the weight line the sentence, and before it the sums.
  const long long pruchodu = radek_vah - 2;
  if (pruchodu < 1) return 1;
  return pruchodu > 2147483647LL ? 2147483647 : static_cast<int>(pruchodu);
}

bool stejny_radek(const char* radek, std::size_t delka, const char* beh, std::size_t delka_behu) {
  if (delka == delka_behu && std::memcmp(radek, beh, delka) == 0) return true;
  const char* a = radek;
  const char* konec_a = radek + delka;
  const char* b = beh;
  const char* konec_b = beh + delka_behu;
  for (;;) {
    const char* za = std::find(a, konec_a, ' ');
    const char* zb = std::find(b, konec_b, ' ');
    const std::size_t na = static_cast<std::size_t>(za - a);
    const std::size_t nb = static_cast<std::size_t>(zb - b);
    if (na != nb || std::memcmp(a, b, na) != 0) {
      // The weight line's first number follows its parenthesis.
      const std::size_t od = na > 0 && nb > 0 && a[0] == '(' && b[0] == '(' ? 1 : 0;
      if (!je_nan(a + od, na - od) || !je_nan(b + od, nb - od)) return false;
    }
    if (za == konec_a || zb == konec_b) return za == konec_a && zb == konec_b;
    a = za + 1;
    b = zb + 1;
  }
}
