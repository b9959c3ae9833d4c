// The report of a run: the replay held to the result file, the passes and
// patterns kept for the page, the columns' statistics.
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "constants.h"
#include "line_reader.h"
#include "messages.h"
#include "training.h"

bool nacti_radky(const char* jmeno, std::vector<std::string>* radky, Stav* stav) {
  Stav jen_zde;
  if (stav == nullptr) stav = &jen_zde;
  *stav = Stav::neotevren;
  radky->clear();
  std::FILE* fr = std::fopen(jmeno, "r");
  if (fr == nullptr) {
    *stav = stav_neotevreni();
    return false;
  }
  Ctecka c;
  if (!otevri_ctecku(&c, fr)) {
    std::fclose(fr);
    *stav = Stav::malo_pameti;
    return false;
  }
  char* radek;
  std::size_t delka;
  Cteni cteni;
  while ((cteni = cti_radek(&c, &radek, &delka)) == Cteni::radek) radky->emplace_back(radek, delka);
  const bool precteno = cteni == Cteni::konec && std::ferror(fr) == 0;
  if (cteni == Cteni::malo_pameti) *stav = Stav::malo_pameti;
  else if (precteno) *stav = Stav::hotovo;
  zavri_ctecku(&c);
  std::fclose(fr);
  if (!precteno) radky->clear();
  return precteno;
}

namespace {

bool je_radek_vah(const std::string& radek) {
  return radek.compare(0, std::strlen(VETA_VAHY), VETA_VAHY) == 0;
}

// The line the trainer writes, without its line end.
std::string bez_konce(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The closing sentence and the weight line after pruchodu passes.
std::string veta_behu(int pruchodu, int max_pruchody) {
  return bez_konce(vypln(pruchodu == max_pruchody ? VETA_LIMIT : VETA_KONEC, pruchodu));
}
std::string radek_vah(const double* w, int s) {
  std::string text = VETA_VAHY;
  for (int j = 0; j < s; ++j) text += vypln(VETA_VAHA, PRESNOST_VYPISU, w[j]);
  return text + bez_konce(VETA_VAHY_KONEC);
}

// The replay's state, for the pass receiver.
struct Prehravani {
  const std::vector<std::string>* radky;
  const Vzory* trenink;
  const Vzory* test;
  int funkce;
  std::vector<int> plan;    // the passes to keep
  std::size_t dalsi = 0;    // the next of them
  Prubeh* prubeh;
  Rozdil* rozdil;
};

// Patterns whose net inputs are taken at a time.
constexpr int VZORU_NARAZ = 256;

// Counts pattern i by its target and the unit's output for the net input suma.
void zapocti(const Vzory& v, int i, double suma, int funkce, Tabulka* t) {
  const double y = vystup_neuronu(suma, funkce);
  t->n[v.cile[i] == 1.0 ? 1 : 0][y > 0.5 ? 1 : 0] += 1;
}

// Adds pattern counts by target and output to *t, for the weights w, with
// the net inputs as training takes them.
void zarad(const Vzory& v, const double* w, int funkce, Tabulka* t) {
  double suma[VZORU_NARAZ];
  for (int i = 0; i < v.r; i += VZORU_NARAZ) {
    const int n = v.r - i < VZORU_NARAZ ? v.r - i : VZORU_NARAZ;
    ciste_vstupy_vzoru(v.x + i, n, w, v.s, suma);
    for (int k = 0; k < n; ++k) zapocti(v, i + k, suma[k], funkce, t);
  }
}

// Keeps the pass, its sum and weights, and its tables.
void uchovej(Prehravani* p, int pruchod, double suma, const double* w, int s) {
  Prubeh* pr = p->prubeh;
  pr->pruchod.push_back(pruchod);
  pr->suma.push_back(suma);
  pr->vahy.insert(pr->vahy.end(), w, w + s);
  if (!pr->nula_jedna) return;
  Tabulka t;
  zarad(*p->trenink, w, p->funkce, &t);
  pr->trenink.push_back(t);
  if (p->test->x == nullptr) return;
  Tabulka u;
  zarad(*p->test, w, p->funkce, &u);
  pr->test.push_back(u);
}

// Whether the line of the file says what the run's line says: the same
// bytes, or the same words but for numbers that are NaN in both, which one
// C library writes "nan" and another "-nan" (or "nan(ind)").
bool stejny_radek(const std::string& soubor, const std::string& beh) {
  if (soubor == beh) return true;
  std::size_t a = 0, b = 0;
  for (;;) {
    const std::size_t konec_a = std::min(soubor.find(' ', a), soubor.size());
    const std::size_t konec_b = std::min(beh.find(' ', b), beh.size());
    const std::string slovo_a = soubor.substr(a, konec_a - a);
    const std::string slovo_b = beh.substr(b, konec_b - b);
    if (slovo_a != slovo_b) {
      // The weight line's first number follows its parenthesis.
      const std::size_t od = !slovo_a.empty() && slovo_a[0] == '(' ? 1 : 0;
      if (slovo_a.compare(0, od, slovo_b, 0, od) != 0) return false;
      char* zbytek_a;
      char* zbytek_b;
      const double x = std::strtod(slovo_a.c_str() + od, &zbytek_a);
      const double y = std::strtod(slovo_b.c_str() + od, &zbytek_b);
      if (!std::isnan(x) || !std::isnan(y) || *zbytek_a != '\0' || *zbytek_b != '\0') return false;
    }
    if (konec_a == soubor.size() || konec_b == beh.size())
      return konec_a == soubor.size() && konec_b == beh.size();
    a = konec_a + 1;
    b = konec_b + 1;
  }
}

// Compares the line index k of the file with what the run writes there;
// false, with the difference described, when they differ.
bool porovnej(const std::vector<std::string>& radky, std::size_t k, const std::string& beh,
              Neshoda jak, int pruchod, Rozdil* rozdil) {
  if (k < radky.size() && stejny_radek(radky[k], beh)) return true;
  rozdil->neshoda = jak;
  rozdil->pruchod = pruchod;
  rozdil->radek = static_cast<long long>(k) + 1;
  rozdil->beh = beh;
  rozdil->soubor = k < radky.size() ? radky[k] : "";
  return false;
}

bool po_pruchodu(void* kontext, int pruchod, double suma_chyb, const double* w, int s) {
  Prehravani* p = static_cast<Prehravani*>(kontext);
  const std::string beh = bez_konce(vypln(VETA_SOUCET, PRESNOST_VYPISU, suma_chyb));
  if (!porovnej(*p->radky, static_cast<std::size_t>(pruchod) - 1, beh, Neshoda::pruchod,
                pruchod, p->rozdil))
    return false;
  if (p->dalsi < p->plan.size() && p->plan[p->dalsi] == pruchod) {
    uchovej(p, pruchod, suma_chyb, w, s);
    p->dalsi += 1;
  }
  return true;
}

}  // namespace

bool ma_radek_vah(const std::vector<std::string>& radky) {
  for (const std::string& r : radky)
    if (je_radek_vah(r)) return true;
  return false;
}

int pruchodu_v_souboru(const std::vector<std::string>& radky) {
  std::size_t k = radky.size();
  while (k > 0 && !je_radek_vah(radky[k - 1])) --k;
  // k - 1 is the weight line; before it the sentence and the sums.
  const long long pruchodu = static_cast<long long>(k) - 2;
  if (pruchodu < 1) return 1;
  return pruchodu > 2147483647LL ? 2147483647 : static_cast<int>(pruchodu);
}

std::vector<int> vyber_pruchody(int pruchodu, int nejvic) {
  std::vector<int> v;
  if (pruchodu < nejvic) {
    for (int k = 0; k <= pruchodu; ++k) v.push_back(k);
    return v;
  }
  for (int k = 0; k < nejvic; ++k)
    v.push_back(static_cast<int>(static_cast<long long>(k) * pruchodu / (nejvic - 1)));
  return v;
}

std::vector<int> vyber_vzory(int r, int nejvic) {
  std::vector<int> v;
  const int krok = r <= nejvic ? 1 : r / nejvic;
  const int pocet = r <= nejvic ? r : nejvic;
  for (int k = 0; k < pocet; ++k) v.push_back(k * krok);
  return v;
}

void prehrej_beh(const Vzory& trenink, const Vzory& test, double* w, const Nastaveni& n,
                 const std::vector<std::string>& radky, Prubeh* prubeh, Rozdil* rozdil) {
  *prubeh = Prubeh();
  *rozdil = Rozdil();
  prubeh->s = trenink.s;
  prubeh->nula_jedna = true;
  for (int i = 0; i < trenink.r; ++i)
    if (trenink.cile[i] != 0.0 && trenink.cile[i] != 1.0) prubeh->nula_jedna = false;
  Prehravani p{&radky, &trenink, &test, n.funkce,
               vyber_pruchody(pruchodu_v_souboru(radky), NEJVIC_PRUCHODU), 1, prubeh, rozdil};
  uchovej(&p, 0, 0.0, w, trenink.s);
  const int pruchodu = trenuj(trenink.r, trenink.s, trenink.x, trenink.cile, w, n.rychlost,
                              n.presnost, n.funkce, n.max_pruchody, po_pruchodu, &p);
  if (rozdil->neshoda != Neshoda::zadna) return;
  prubeh->pruchodu = pruchodu;
  const std::size_t k = static_cast<std::size_t>(pruchodu);
  if (!porovnej(radky, k, veta_behu(pruchodu, n.max_pruchody), Neshoda::radek, 0, rozdil)) return;
  if (!porovnej(radky, k + 1, radek_vah(w, trenink.s), Neshoda::radek, 0, rozdil)) return;
  if (radky.size() > k + 2) {
    rozdil->neshoda = Neshoda::navic;
    rozdil->radek = static_cast<long long>(k) + 3;
    rozdil->soubor = radky[k + 2];
  }
}

std::string cislo_json(double v) {
  if (std::isnan(v)) return "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  return vypln("%.*g", PRESNOST_VYPISU, v);
}
