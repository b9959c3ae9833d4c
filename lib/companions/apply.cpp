// Applying a trained neuron: the weights of a result file, and the neuron
// on every pattern of a data file.
#include "companions/apply.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "trainer/constants.h"
#include "companions/files/file_names.h"
#include "trainer/line_reader.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"
#include "trainer/tokens.h"
#include "trainer/training.h"
#include "companions/files/whole_file.h"

namespace {

// A weight written with PRESNOST_VYPISU significant digits lies within half
// a unit of its last digit of the trained one: 0.5 * 10^(1 - 15) of the
// written value.
constexpr double ZAOKROUHLENI_VAHY = 5e-15;

// Converts the weights in [p, konec), line i of the file, into the vector
// *w of *n; false, with the fault in *c, at the first that is no number.
bool preved_vahy(long long i, const char* p, const char* konec, double** w, int* n,
                 CteniVah* c) {
  // Within the line: the bytes behind konec that the count reads are there.
  const long long pocet = pocet_tokenu(p, static_cast<std::size_t>(konec - p));
  if (pocet > INT_MAX) {
    c->vada = VadaVah::malo_pameti;
    return false;
  }
  *w = static_cast<double*>(std::malloc(static_cast<std::size_t>(pocet > 0 ? pocet : 1) * sizeof(double)));
  if (*w == nullptr) {
    c->vada = VadaVah::malo_pameti;
    return false;
  }
  int j = 0;
  const bool prevedeno = projdi_tokeny(p, konec, [&](const char* t) -> const char* {
    const char* b = konec_tokenu(t, konec);
    int chyba = 0;
    if (preved_vahu(t, b, &(*w)[j], &chyba)) {
      j += 1;
      return b;
    }
    c->vada = VadaVah::neplatna_vaha;
    c->radek = i + 1;
    c->sloupec = j + 1;
    c->chyba = chyba;
    try {
      c->token.assign(t, static_cast<std::size_t>(b - t));
    } catch (const std::bad_alloc&) {
      c->vada = VadaVah::malo_pameti;
    }
    return nullptr;
  });
  if (!prevedeno) uvolni_pamet_pro_vektor(w);
  *n = prevedeno ? j : 0;
  return prevedeno;
}

// The rows of the table aplikuj writes, made one at a time as the write
// comes to them, with the summary of the patterns so far.
struct Aplikace {
  double** x;
  const double* w;
  int n;
  int funkce;
  double* vzor;    // the pattern as training sees it, the bias input last
  double radek[3];  // net input, output and, with targets, the target
  Souhrn* souhrn;
};

// Row i of the table for the Aplikace at kontext.
const double* radek_aplikace(void* kontext, int i) {
  Aplikace* a = static_cast<Aplikace*>(kontext);
  Souhrn* souhrn = a->souhrn;
  const int n = a->n;
  std::memcpy(a->vzor, a->x[i], static_cast<std::size_t>(n - 1) * sizeof(double));
  a->vzor[n - 1] = PRAH;
  const double suma = cisty_vstup_vzoru(a->vzor, a->w, n);
  const double y = vystup_neuronu(suma, a->funkce);
  a->radek[0] = suma;
  a->radek[1] = y;
  if (suma == 0.0) {
    if (souhrn->na_primce == 0) souhrn->prvni_na_primce = i + 1;
    souhrn->na_primce += 1;
  } else if (blizko_nuly(a->vzor, a->w, n)) {
    if (souhrn->blizko_nuly == 0) souhrn->prvni_blizko = i + 1;
    souhrn->blizko_nuly += 1;
  }
  if (!souhrn->s_cili) return a->radek;
  const double cil = a->x[i][n - 1];
  a->radek[2] = cil;
  const double chyba = cil - y;
  souhrn->suma_chyb = souhrn->suma_chyb + chyba * chyba;
  if (!cil_nula_jedna(cil)) {
    souhrn->nula_jedna = false;
  } else {
    zapocti(&souhrn->tabulka, cil, vystup_jedna(suma, a->funkce));
  }
  return a->radek;
}

// Where and what zapis_tabulky writes.
struct ZapisAplikace {
  int r;
  Aplikace* aplikace;
};

// The table of the ZapisAplikace at kontext, to the stream fw.
Stav zapis_tabulky(std::FILE* fw, void* kontext) {
  ZapisAplikace* t = static_cast<ZapisAplikace*>(kontext);
  return zapis_radky_do(fw, t->r, t->aplikace->souhrn->s_cili ? 3 : 2, radek_aplikace,
                     t->aplikace);
}

// Whether the sign of the net input suma alone tells whether the sigmoid's
// output lies above 0.5. It does just where suma is positive; for |suma|
// above 2^-40 the output lies some 2^-42 away from 0.5, which the rounding
// of the exponential, the sum and the quotient, a few units of 2^-53,
// cannot cross. Nearer 0, and for a NaN, the output itself decides.
inline bool rozhoduje_znamenko(double suma) {
  constexpr double OD = 0x1p-40;
  return std::fabs(suma) > OD;
}

}  // namespace

bool preved_vahu(const char* a, const char* b, double* w, int* chyba) {
  *chyba = 0;
  // A sign of +, which a hand may write, is the only thing from_chars does
  // not take of what strtod takes in a plain decimal.
  const char* p = a;
  if (b - p > 1 && *p == '+' && p[1] != '-' && p[1] != '+') ++p;
  double v;
  const std::from_chars_result vysledek = std::from_chars(p, b, v);
  if (vysledek.ec == std::errc::result_out_of_range) {
    // The largest double, written to PRESNOST_VYPISU digits, is a little
    // larger still and reads as out of range; it stands for that double.
    const char* cislo = p + (*p == '-' ? 1 : 0);
    char nejvetsi[DELKA_CISLA];
    std::snprintf(nejvetsi, sizeof(nejvetsi), "%.*g", PRESNOST_VYPISU, DBL_MAX);
    const std::size_t delka = std::strlen(nejvetsi);
    if (static_cast<std::size_t>(b - cislo) == delka && std::memcmp(cislo, nejvetsi, delka) == 0) {
      *w = *p == '-' ? -DBL_MAX : DBL_MAX;
      return true;
    }
    *chyba = ERANGE;
    return false;
  }
  if (vysledek.ec != std::errc() || vysledek.ptr != b) return false;
  *w = v;
  return true;
}

void cti_vahy(std::FILE* fr, double** w, int* n, CteniVah* c) {
  *c = CteniVah();
  *w = nullptr;
  *n = 0;
  Ctecka ctecka;
  if (!otevri_ctecku(&ctecka, fr)) {
    c->vada = VadaVah::malo_pameti;
    return;
  }
  // The weight line: its start, then the weights up to the closing
  // parenthesis. The last such line counts.
  const std::size_t uvod = sizeof(VETA_VAHY) - 1;
  bool nalezeno = false;
  char* radek;
  std::size_t delka;
  Cteni stav = Cteni::radek;
  for (long long i = 0;
       c->vada == VadaVah::zadna && (stav = cti_radek(&ctecka, &radek, &delka)) == Cteni::radek;
       ++i) {
    if (!zacina_radek_vah(radek, delka)) continue;
    const char* konec = static_cast<const char*>(std::memchr(radek + uvod, ')', delka - uvod));
    if (konec == nullptr) continue;
    uvolni_pamet_pro_vektor(w);
    nalezeno = preved_vahy(i, radek + uvod, konec, w, n, c);
    c->radek_vah = i + 1;
  }
  if (c->vada == VadaVah::zadna) {
    if (stav == Cteni::malo_pameti) c->vada = VadaVah::malo_pameti;
    else if (std::ferror(fr) != 0) c->vada = VadaVah::neotevren;
    else if (!nalezeno) c->vada = VadaVah::bez_vah;
  }
  zavri_ctecku(&ctecka);
  if (c->vada != VadaVah::zadna) {
    uvolni_pamet_pro_vektor(w);
    *n = 0;
    c->radek_vah = 0;
  }
}

void nacti_vahy(const char* jmeno_souboru, double** w, int* n, CteniVah* c) {
  std::FILE* fr = std::fopen(jmeno_souboru, "r");
  if (fr == nullptr) {
    const Stav stav = stav_neotevreni();
    *c = CteniVah();
    *w = nullptr;
    *n = 0;
    c->vada = stav == Stav::malo_pameti ? VadaVah::malo_pameti : VadaVah::neotevren;
    return;
  }
  cti_vahy(fr, w, n, c);
  std::fclose(fr);
}

bool vystup_jedna(double suma, int funkce) {
  if (funkce != 0 && !rozhoduje_znamenko(suma)) return vystup_neuronu(suma, funkce) > 0.5;
  return suma > 0.0;
}

void zapocti_vzory(Tabulka* t, const double* cile, const double* sumy, int n, int funkce) {
  // Of the four cells, the patterns of target 1, of output 1 and of both;
  // the rest follow. Counted first by the signs, without a branch; where
  // some sign does not decide for the sigmoid, pattern by pattern.
  long long cile_jedna = 0, vystupy_jedna = 0, obe = 0;
  bool jiste = true;
  for (int i = 0; i < n; ++i) {
    const long long c = cile[i] == 1.0 ? 1 : 0;
    const long long y = sumy[i] > 0.0 ? 1 : 0;
    cile_jedna += c;
    vystupy_jedna += y;
    obe += c & y;
    jiste &= rozhoduje_znamenko(sumy[i]);
  }
  if (funkce != 0 && !jiste) {
    vystupy_jedna = 0;
    obe = 0;
    for (int i = 0; i < n; ++i) {
      const long long y = vystup_jedna(sumy[i], funkce) ? 1 : 0;
      vystupy_jedna += y;
      obe += (cile[i] == 1.0 ? 1 : 0) & y;
    }
  }
  t->n[1][1] += obe;
  t->n[1][0] += cile_jedna - obe;
  t->n[0][1] += vystupy_jedna - obe;
  t->n[0][0] += n - cile_jedna - vystupy_jedna + obe;
}

bool sedi_tvar(int s, int n) { return s == n || s == n - 1; }

double mez_posunu(const double* xi, const double* w, int n) {
  // Each written weight is within ZAOKROUHLENI_VAHY of its own value of the
  // trained one, and reading it back adds half an ulp. The two sums, the
  // trainer's and this one, each round by at most about n ulps of
  // sum |x w|, whatever their order; the ulps to spare cover the rounding
  // of this bound itself.
  double a = 0.0;
  for (int j = 0; j < n; ++j) {
    const double c = std::fabs(xi[j] * w[j]);
    if (std::isfinite(w[j]) && std::isfinite(c)) a += c;
  }
  return a * (ZAOKROUHLENI_VAHY + (n + 2) * DBL_EPSILON);
}

bool blizko_nuly(const double* xi, const double* w, int n) {
  // With no term to round the net input is the trainer's, 0 or not.
  const double mez = mez_posunu(xi, w, n);
  return mez > 0.0 && std::fabs(cisty_vstup_vzoru(xi, w, n)) <= mez;
}

std::string jmeno_aplikace(const char* data) { return jmeno_vedle_dat(data, PRIPONA_APLIKACE); }

namespace {

// The length of the UTF-8 sequence of a character that shows at t[k]: 2 to
// 4 for a character beyond ASCII written in its shortest form, no
// surrogate, no C1 control, no byte order mark; 0 for anything else.
std::size_t delka_znaku(const std::string& t, std::size_t k) {
  const unsigned char c = static_cast<unsigned char>(t[k]);
  std::size_t n = 0;
  unsigned kod = 0;
  if (c >= 0xc2 && c <= 0xdf) n = 2, kod = c & 0x1f;
  else if (c >= 0xe0 && c <= 0xef) n = 3, kod = c & 0x0f;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, kod = c & 0x07;
  else return 0;
  if (t.size() - k < n) return 0;
  for (std::size_t j = 1; j < n; ++j) {
    const unsigned char d = static_cast<unsigned char>(t[k + j]);
    if ((d & 0xc0) != 0x80) return 0;
    kod = (kod << 6) | (d & 0x3f);
  }
  const bool nejkratsi = (n == 3 && kod >= 0x800) || (n == 4 && kod >= 0x10000) || n == 2;
  const bool znak = kod >= 0xa0 && (kod < 0xd800 || kod > 0xdfff) && kod != 0xfeff &&
                    kod <= 0x10ffff;
  return nejkratsi && znak ? n : 0;
}

}  // namespace

std::string viditelny_text(const std::string& t) {
  static const char HEX[] = "0123456789abcdef";
  std::string v;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(t[k]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      v += static_cast<char>(c);
      continue;
    }
    if (const std::size_t n = c >= 0x80 ? delka_znaku(t, k) : 0; n > 0) {
      v.append(t, k, n);
      k += n - 1;
      continue;
    }
    switch (c) {
      case '\\': v += "\\\\"; continue;
      case '\r': v += "\\r"; continue;
      case '\n': v += "\\n"; continue;
      case '\t': v += "\\t"; continue;
      default: break;
    }
    v += "\\x";
    v += HEX[c >> 4];
    v += HEX[c & 0xf];
  }
  return v;
}

bool je_text_utf8(const std::string& t) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (static_cast<unsigned char>(t[k]) < 0x80) continue;
    const std::size_t n = delka_znaku(t, k);
    if (n == 0) return false;
    k += n - 1;
  }
  return true;
}

Stav aplikuj(int r, int s, double** x, const double* w, int n, int funkce,
             const char* jmeno_vystupu, Souhrn* souhrn) {
  *souhrn = Souhrn{r, s == n, 0.0, true, Tabulka(), 0, 0, 0, 0};
  // One pattern at a time as the write comes to it, so that the table
  // takes no more memory than a row of it.
  Aplikace a = {x, w, n, funkce, nullptr, {0.0, 0.0, 0.0}, souhrn};
  a.vzor = static_cast<double*>(std::malloc(static_cast<std::size_t>(n) * sizeof(double)));
  if (a.vzor == nullptr) return Stav::malo_pameti;
  ZapisAplikace t = {r, &a};
  const Stav stav = zapis_cely(jmeno_vystupu, Podoba::text, zapis_tabulky, &t);
  uvolni_pamet_pro_vektor(&a.vzor);
  return stav;
}
