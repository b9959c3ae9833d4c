// Preparation of the training set, the training loop, its passes as a
// caller follows them, and the result file.
#include "trainer/result_file.h"
#include "trainer/training.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plain_training.h"
#include "test_files.h"
#include "trainer/memory.h"
#include "trainer/training_sweeps.h"

namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NAN_ = std::numeric_limits<double>::quiet_NaN();

// A matrix row by row, targets in the last column, and the settings.
struct Trenink {
  const std::vector<double>* matice;
  int s;
  double rychlost;
  double presnost;
  int funkce;
  int max_pruchody;
};

// The row table of the r x s matrix m.
std::vector<double*> radky(std::vector<double>* m, int s) {
  std::vector<double*> x(m->size() / static_cast<std::size_t>(s));
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = m->data() + i * static_cast<std::size_t>(s);
  return x;
}

// Prepares and trains on t with zacni and pracuj; returns the result file.
std::string vysledek_treninku(const Trenink& t) {
  std::vector<double> m = *t.matice;
  std::vector<double*> x = radky(&m, t.s);
  const int r = static_cast<int>(x.size());
  double* spravny_vystup = nullptr;
  double* w = nullptr;
  EXPECT_EQ(zacni(r, t.s, x.data(), &spravny_vystup, &w), 0);
  std::string cesta = docasny_soubor("vysledek.txt");
  EXPECT_EQ(pracuj(cesta.c_str(), r, t.s, x.data(), spravny_vystup, w, t.rychlost, t.presnost,
                   t.funkce, t.max_pruchody),
            0);
  uvolni_pamet_pro_vektor(&spravny_vystup);
  uvolni_pamet_pro_vektor(&w);
  return precti_soubor(cesta);
}

const std::vector<double> AND = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
const std::vector<double> XOR = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0};
const std::vector<double> JEDEN_SLOUPEC = {1, 0, 1};
const std::vector<double> S_NAN = {1, NAN_, 0, 1};
const std::vector<double> NEODDELITELNE = {5, 1, -5, 1, 3, 0, -3, 1};

TEST(Priprava, MovesTargetsOutAndPutsTheBiasInput) {
  const std::vector<double> puvodni = {2, 3, 7, 4, 5, 9};
  const std::vector<double> pripravena = {2, 3, 1, 4, 5, 1};
  {
    std::vector<double> m = puvodni;
    std::vector<double*> x = radky(&m, 3);
    double* spravny_vystup = nullptr;
    ASSERT_EQ(oddel_cile(2, 3, x.data(), &spravny_vystup), Stav::hotovo);
    EXPECT_EQ(std::vector<double>(spravny_vystup, spravny_vystup + 2), (std::vector<double>{7, 9}));
    EXPECT_EQ(m, pripravena);
    uvolni_pamet_pro_vektor(&spravny_vystup);
  }
  {
    std::vector<double> m = puvodni;
    std::vector<double*> x = radky(&m, 3);
    double* spravny_vystup = nullptr;
    double* w = nullptr;
    ASSERT_EQ(zacni(2, 3, x.data(), &spravny_vystup, &w), 0);
    EXPECT_EQ(std::vector<double>(spravny_vystup, spravny_vystup + 2), (std::vector<double>{7, 9}));
    EXPECT_EQ(m, pripravena);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(w[j], 0.0);
    uvolni_pamet_pro_vektor(&spravny_vystup);
    uvolni_pamet_pro_vektor(&w);
    EXPECT_EQ(w, nullptr);
  }
}

// A result file: the error sums, the closing sentence with the number of
// passes, and the weights, each followed by its blank.
std::string text_vysledku(const char* sumy, const std::string& veta, const char* vahy) {
  return sumy + veta + VETA_VAHY + vahy + VETA_VAHY_KONEC;
}

TEST(Pracuj, ErrorSumsClosingSentenceAndWeights) {
  struct {
    const char* nazev;
    Trenink t;
    std::string vysledek;
  } cases[] = {
      {"and learned", {&AND, 3, 0.5, 0, 0, 100},
       text_vysledku("3\n2\n1\n2\n0\n", vypln(VETA_KONEC, 5), "1 0.5 -1 ")},
      {"xor reaches the limit", {&XOR, 3, 0.5, 0, 0, 5},
       text_vysledku("2\n2\n2\n2\n2\n", vypln(VETA_LIMIT, 5), "-0.5 0 0.5 ")},
      {"limit 1 names the limit even when the precision is met", {&AND, 3, 0.5, 10, 0, 1},
       text_vysledku("3\n", vypln(VETA_LIMIT, 1), "0.5 0.5 0.5 ")},
      {"limit 0 still runs one pass", {&AND, 3, 0.5, 0, 0, 0},
       text_vysledku("3\n", vypln(VETA_KONEC, 1), "0.5 0.5 0.5 ")},
      {"negative limit still runs one pass", {&AND, 3, 0.5, 0, 0, -4},
       text_vysledku("3\n", vypln(VETA_KONEC, 1), "0.5 0.5 0.5 ")},
      {"a sum equal to the precision stops", {&AND, 3, 0, 1, 0, 100},
       text_vysledku("1\n", vypln(VETA_KONEC, 1), "0 0 0 ")},
      {"sigmoid at zero weights gives 0.5", {&AND, 3, 0, -1, 7, 2},
       text_vysledku("1\n1\n", vypln(VETA_LIMIT, 2), "0 0 0 ")},
      {"one column trains the bias alone", {&JEDEN_SLOUPEC, 1, 0.25, 0, 0, 3},
       text_vysledku("1\n1\n1\n", vypln(VETA_LIMIT, 3), "0.25 ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(vysledek_treninku(c.t), c.vysledek);
  }
}

TEST(Pracuj, ErrorSumThatIsNotANumberEndsTraining) {
  std::string vysledek = vysledek_treninku({&S_NAN, 2, 0.5, 0, 0, 100});
  EXPECT_NE(vysledek.find("\n" + vypln(VETA_KONEC, 1)), std::string::npos)
      << vysledek;
}

TEST(Pracuj, ThresholdSumCountsMisclassifiedPatterns) {
  // At rate 0 the weights stay zero and the unit outputs 0, so the sum
  // counts the patterns whose target is 1.
  std::string vysledek = vysledek_treninku({&NEODDELITELNE, 2, 0, -1, 0, 1});
  EXPECT_EQ(vysledek.substr(0, 2), "3\n");
}

// --- The fast training against the rule taken literally ---------------------

// Every pass a receiver was told of.
struct Zaznam {
  int s = 0;
  int zastavit_po = 0;       // the pass after which the receiver stops, 0 never
  std::vector<int> pruchody;
  std::vector<double> sumy;
  std::vector<double> vahy;  // s per pass
  // Every pattern a pattern receiver was told of, in order.
  std::vector<int> kroky_pruchodu, kroky_vzoru;
  std::vector<double> kroky_sumy, kroky_chyby;
  std::vector<double> kroky_vahy;  // s per pattern, after its step
};

void zaznamenej_vzor(void* kontext, int pruchod, int vzor, double suma, double chyba,
                     const double* w, int s) {
  Zaznam* z = static_cast<Zaznam*>(kontext);
  EXPECT_EQ(s, z->s);
  z->kroky_pruchodu.push_back(pruchod);
  z->kroky_vzoru.push_back(vzor);
  z->kroky_sumy.push_back(suma);
  z->kroky_chyby.push_back(chyba);
  z->kroky_vahy.insert(z->kroky_vahy.end(), w, w + s);
}

bool zaznamenej(void* kontext, int pruchod, double suma_chyb, const double* w, int s) {
  Zaznam* z = static_cast<Zaznam*>(kontext);
  EXPECT_EQ(s, z->s);
  z->pruchody.push_back(pruchod);
  z->sumy.push_back(suma_chyb);
  z->vahy.insert(z->vahy.end(), w, w + s);
  return z->zastavit_po == 0 || pruchod < z->zastavit_po;
}

// The same bits, any NaN standing for any other: the sign and payload of a
// NaN follow whichever operand the machine kept, which the source does not
// fix.
bool stejne_bity(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// Compares two records value by value; a failure names the first pass that
// differs.
void porovnej(const Zaznam& a, const Zaznam& b) {
  ASSERT_EQ(a.pruchody, b.pruchody);
  for (std::size_t k = 0; k < a.sumy.size(); ++k) {
    EXPECT_TRUE(stejne_bity(a.sumy[k], b.sumy[k]))
        << "pass " << k + 1 << ": error sum " << a.sumy[k] << " against " << b.sumy[k];
    for (std::size_t j = 0; j < static_cast<std::size_t>(a.s); ++j) {
      const std::size_t i = k * static_cast<std::size_t>(a.s) + j;
      if (!stejne_bity(a.vahy[i], b.vahy[i])) {
        ADD_FAILURE() << "pass " << k + 1 << ": w[" << j << "] " << a.vahy[i] << " against "
                      << b.vahy[i];
        return;
      }
    }
  }
}

// Which form trains.
enum class Forma {
  doslova,       // trenuj_doslova, the reference
  po_vzorech,    // trenuj_doslova told of every pattern too
  rychle,        // trenuj
  bez_kopie,     // the fast form without room for its copy of the weights
  bez_prijemce,  // trenuj with no receiver
  se_sumami,     // trenuj handing over the net inputs of every other pass, 16 rows at a time
  se_sumami_bez_kopie,  // the same without the copy of the weights, a pass at a time
};

// The receiver of the forms that take the error sweeps' net inputs: each
// pass is recorded as zaznamenej records it; the net inputs of a pass
// asked for must be every pattern's under the weights told, as
// cisty_vstup_vzoru sums them, handed over in row order in shares of
// prijemce.naraz under those weights, and a pass not asked for must hand
// over none. Asks for the odd passes.
struct Sumy {
  Zaznam* z = nullptr;
  double* const* x = nullptr;
  int r = 0, s = 0;
  std::vector<double> sumy;
  std::vector<double> misto;  // the room of a share
  PrijemceSum prijemce;
  int dalsi = 0;          // the first pattern of the next share
  std::vector<double> w;  // the weights the pass's shares came with
  int spatnych = 0;       // passes whose net inputs are not as they must be
};

constexpr double NEPSANO = -7.25;  // what no pass asked for writes over

void prijmi_sumy(void* kontext, const double* w, int od, int n, const double* sumy) {
  Sumy* u = static_cast<Sumy*>(kontext);
  const bool v_poradi = od == u->dalsi && n > 0 && od + n <= u->r && (n == u->prijemce.naraz || od + n == u->r) &&
                        sumy == u->misto.data();
  if (!v_poradi || !u->prijemce.chce) {
    ++u->spatnych;
    return;
  }
  if (od == 0) u->w.assign(w, w + u->s);
  for (int j = 0; j < u->s; ++j)
    if (!stejne_bity(w[j], u->w[static_cast<std::size_t>(j)])) ++u->spatnych;
  std::memcpy(u->sumy.data() + od, sumy, static_cast<std::size_t>(n) * sizeof(double));
  u->dalsi = od + n;
}

bool zaznamenej_sumy(void* kontext, int pruchod, double suma_chyb, const double* w, int s) {
  Sumy* u = static_cast<Sumy*>(kontext);
  const bool chtel = u->prijemce.chce;
  bool spravne = u->dalsi == (chtel ? u->r : 0);
  for (int i = 0; i < u->r; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double ocekavano = chtel ? cisty_vstup_vzoru(u->x[k], w, s) : NEPSANO;
    spravne = spravne && stejne_bity(u->sumy[k], ocekavano);
    u->sumy[k] = NEPSANO;
  }
  for (int j = 0; chtel && j < s; ++j) spravne = spravne && stejne_bity(u->w[static_cast<std::size_t>(j)], w[j]);
  if (!spravne) ++u->spatnych;
  u->dalsi = 0;
  u->prijemce.chce = pruchod % 2 == 0;
  return zaznamenej(u->z, pruchod, suma_chyb, w, s);
}

// Prepares the matrix m (s columns) and trains it in the form f, recording
// each pass in *z (its zastavit_po as the caller set it). Returns the number
// of passes; *w_konec receives the final weights.
int trenuj_formou(Forma f, std::vector<double> m, const Trenink& t, Zaznam* z,
                  std::vector<double>* w_konec) {
  std::vector<double*> x = radky(&m, t.s);
  const int r = static_cast<int>(x.size());
  double* cil = nullptr;
  double* w = nullptr;
  EXPECT_EQ(priprav_trenink(r, t.s, x.data(), &cil, &w), Stav::hotovo);
  z->s = t.s;
  int pruchody = 0;
  switch (f) {
    case Forma::doslova:
      pruchody = trenuj_doslova(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                                t.max_pruchody, zaznamenej, z);
      break;
    case Forma::po_vzorech:
      pruchody = trenuj_doslova(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                                t.max_pruchody, zaznamenej, z, zaznamenej_vzor);
      break;
    case Forma::rychle:
      pruchody = trenuj(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                        t.max_pruchody, zaznamenej, z);
      break;
    case Forma::bez_kopie:
      pruchody = trenuj_s_kopii(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                                t.max_pruchody, zaznamenej, z, nullptr);
      break;
    case Forma::bez_prijemce:
      pruchody = trenuj(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                        t.max_pruchody, nullptr, nullptr);
      break;
    case Forma::se_sumami:
    case Forma::se_sumami_bez_kopie: {
      Sumy u;
      u.z = z;
      u.x = x.data();
      u.r = r;
      u.s = t.s;
      u.sumy.assign(static_cast<std::size_t>(r), NEPSANO);
      // Shares of 16 rows, and the whole pass in one.
      int naraz = 16;
      if (f == Forma::se_sumami_bez_kopie)
        while (naraz < r) naraz *= 2;
      u.misto.assign(static_cast<std::size_t>(std::min(naraz, r)), NEPSANO);
      u.prijemce = {true, naraz, u.misto.data(), prijmi_sumy, &u};
      std::vector<double> kopie(static_cast<std::size_t>(t.s));
      pruchody = trenuj_s_kopii(r, t.s, x.data(), cil, w, t.rychlost, t.presnost, t.funkce,
                                t.max_pruchody, zaznamenej_sumy, &u,
                                f == Forma::se_sumami ? kopie.data() : nullptr, &u.prijemce);
      EXPECT_EQ(u.spatnych, 0) << "passes whose net inputs differ";
      break;
    }
  }
  w_konec->assign(w, w + t.s);
  uvolni_pamet_pro_vektor(&cil);
  uvolni_pamet_pro_vektor(&w);
  return pruchody;
}

// The result file of t from trenuj_do_souboru.
std::string soubor_treninku(const Trenink& t) {
  std::vector<double> m = *t.matice;
  std::vector<double*> x = radky(&m, t.s);
  const int r = static_cast<int>(x.size());
  double* cil = nullptr;
  double* w = nullptr;
  EXPECT_EQ(priprav_trenink(r, t.s, x.data(), &cil, &w), Stav::hotovo);
  const std::string cesta = docasny_soubor("vysledek.txt");
  EXPECT_EQ(trenuj_do_souboru(cesta.c_str(), r, t.s, x.data(), cil, w, t.rychlost, t.presnost,
                              t.funkce, t.max_pruchody),
            Stav::hotovo);
  uvolni_pamet_pro_vektor(&cil);
  uvolni_pamet_pro_vektor(&w);
  return precti_soubor(cesta);
}

// A result file with the sign of every NaN left out (see stejne_bity).
std::string bez_znamenka_nan(std::string text) {
  for (std::size_t p; (p = text.find("-nan")) != std::string::npos;) text.erase(p, 1);
  return text;
}

// The patterns of a case.
enum class Data {
  nahodna,      // inputs in [-1, 1], targets 0 or 1 at random
  oddelitelna,  // the same inputs, targets by the side of a fixed plane
  velka,        // the same, inputs 40 times larger: the sigmoid saturates
                // to exactly 0 or 1, so that its errors are zero too
  realne_cile,  // targets anywhere in [-1, 1]: no error is ever zero
  s_inf_nan,    // every seventh input or so inf, -inf or NaN
  nulove_cile,  // every target 0: at zero weights the threshold unit
                // makes no error at all
};

std::vector<double> vytvor_data(Data d, int r, int s, std::uint64_t seme) {
  std::mt19937_64 nahoda(seme);
  auto realne = [&] { return static_cast<double>(nahoda() % 2001) / 1000.0 - 1.0; };
  std::vector<double> rovina(static_cast<std::size_t>(s));
  for (double& v : rovina) v = realne();
  std::vector<double> m;
  for (int i = 0; i < r; ++i) {
    double strana = rovina[static_cast<std::size_t>(s - 1)];
    for (int j = 0; j + 1 < s; ++j) {
      double v = realne();
      strana += v * rovina[static_cast<std::size_t>(j)];
      if (d == Data::velka) v *= 40.0;
      if (d == Data::s_inf_nan && nahoda() % 7 == 0)
        v = nahoda() % 3 == 0 ? INF : (nahoda() % 2 == 0 ? -INF : NAN_);
      m.push_back(v);
    }
    double cil = strana > 0.0 ? 1.0 : 0.0;
    if (d == Data::realne_cile) cil = realne();
    if (d == Data::nulove_cile) cil = 0.0;
    if (d == Data::nahodna || d == Data::s_inf_nan) cil = static_cast<double>(nahoda() % 2);
    m.push_back(cil);
  }
  return m;
}

// How the reference run of a case must end, so that the case covers what
// it is there for. The threshold unit's error sum is never NaN: its output
// is 0 or 1 whatever the weights.
enum class Konec {
  limit,     // after max(1, max_pruchody) passes
  presnost,  // earlier, at an error sum no longer above the precision
  nan,       // earlier, at an error sum that is not a number
};

// A seed from a case's name (FNV-1a), so that a case keeps its data when
// others are added.
std::uint64_t seme_z(const char* nazev) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char* c = nazev; *c != '\0'; ++c)
    h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
  return h;
}

struct Tvar {
  const char* nazev;
  int r, s, funkce;
  double rychlost, presnost;
  int max_pruchody;
  Data data;
  Konec konec;
};

// The fast sweep takes blocks of four rows, fuses a pass's error sweep with
// the next pass's learning sweep while another pass may follow, skips the
// steps of patterns whose error is zero where that is exact, and works
// apart without the copy of the weights: every case runs the reference and
// the fast form with and without that copy, without a receiver and handing
// over the error sweeps' net inputs, and compares every pass's error sum
// and weights bit for bit and the whole result file.
TEST(Trenuj, SameBitsAsTheRuleOnEveryShape) {
  const Tvar cases[] = {
      {"one row", 1, 3, 0, 0.5, 0, 30, Data::nahodna, Konec::presnost},
      {"two rows", 2, 3, 0, 0.5, 0, 30, Data::oddelitelna, Konec::presnost},
      {"three rows, sigmoid", 3, 4, 1, 0.5, -1, 20, Data::nahodna, Konec::limit},
      {"four rows", 4, 3, 0, 0.5, 0, 40, Data::oddelitelna, Konec::presnost},
      {"five rows, sigmoid", 5, 4, 1, 0.3, -1, 25, Data::nahodna, Konec::limit},
      {"seven rows", 7, 3, 0, 0.25, 0, 60, Data::oddelitelna, Konec::presnost},
      {"eight rows", 8, 5, 0, 0.5, -1, 50, Data::nahodna, Konec::limit},
      {"eight rows, sigmoid", 8, 5, 1, 0.5, -1, 30, Data::nahodna, Konec::limit},
      {"many rows off the block", 203, 6, 0, 0.1, 0, 80, Data::oddelitelna, Konec::limit},
      {"many rows", 1000, 12, 0, 0.01, 0, 40, Data::nahodna, Konec::limit},
      {"many rows, sigmoid", 1001, 12, 1, 0.05, -1, 15, Data::nahodna, Konec::limit},
      {"one column", 9, 1, 0, 0.25, 0, 10, Data::nahodna, Konec::limit},
      {"one column, sigmoid", 6, 1, 1, 0.5, -1, 10, Data::nahodna, Konec::limit},
      {"many columns", 203, 40, 0, 0.1, 0, 30, Data::oddelitelna, Konec::presnost},
      {"many columns, sigmoid", 37, 40, 1, 0.2, -1, 20, Data::nahodna, Konec::limit},
      {"rate 0", 50, 5, 0, 0, 0, 6, Data::nahodna, Konec::limit},
      {"rate 0, sigmoid", 50, 5, 1, 0, -1, 6, Data::nahodna, Konec::limit},
      {"rate -0", 13, 4, 0, -0.0, 0, 5, Data::nahodna, Konec::limit},
      {"negative rate", 40, 6, 0, -0.5, 0, 30, Data::nahodna, Konec::limit},
      {"negative rate, sigmoid", 40, 6, 1, -0.5, -1, 30, Data::nahodna, Konec::limit},
      {"infinite rate", 30, 4, 0, INF, 0, 5, Data::nahodna, Konec::limit},
      {"infinite rate, sigmoid", 30, 4, 1, INF, -1, 5, Data::nahodna, Konec::nan},
      // inf * 0 is NaN: the steps of errors of zero are no zeros here.
      {"infinite rate, no error", 9, 3, 0, INF, 0, 5, Data::nulove_cile, Konec::presnost},
      {"no error at all", 9, 3, 0, 0.5, -1, 5, Data::nulove_cile, Konec::limit},
      {"NaN rate", 30, 4, 0, NAN_, 0, 5, Data::nahodna, Konec::limit},
      {"NaN rate, sigmoid", 30, 4, 1, NAN_, -1, 5, Data::nahodna, Konec::nan},
      {"inputs with inf and NaN", 30, 4, 0, 0.5, 0, 20, Data::s_inf_nan, Konec::limit},
      {"inputs with inf and NaN, sigmoid", 30, 4, 1, 0.5, -1, 20, Data::s_inf_nan, Konec::nan},
      {"limit 0", 30, 4, 0, 0.5, 0, 0, Data::nahodna, Konec::limit},
      {"limit 1", 30, 4, 1, 0.5, -1, 1, Data::nahodna, Konec::limit},
      {"limit 2", 30, 4, 0, 0.5, 0, 2, Data::nahodna, Konec::limit},
      {"limit 2, sigmoid", 30, 4, 1, 0.5, -1, 2, Data::nahodna, Konec::limit},
      {"precision reached mid-way", 61, 5, 0, 0.5, 0, 200, Data::velka, Konec::presnost},
      {"precision reached mid-way, sigmoid", 61, 5, 1, 0.5, 1, 200, Data::oddelitelna,
       Konec::presnost},
      {"saturated sigmoid", 64, 5, 1, 0.5, -1, 20, Data::velka, Konec::limit},
      {"targets that are no class", 41, 5, 0, 0.1, -1, 20, Data::realne_cile, Konec::limit},
      {"targets that are no class, sigmoid", 41, 5, 1, 0.1, -1, 20, Data::realne_cile,
       Konec::limit},
  };
  for (const Tvar& c : cases) {
    SCOPED_TRACE(c.nazev);
    const std::vector<double> m = vytvor_data(c.data, c.r, c.s, seme_z(c.nazev));
    const Trenink t = {&m, c.s, c.rychlost, c.presnost, c.funkce, c.max_pruchody};

    Zaznam vzor;
    std::vector<double> w_vzoru;
    const int pruchody = trenuj_formou(Forma::doslova, m, t, &vzor, &w_vzoru);
    ASSERT_EQ(static_cast<int>(vzor.pruchody.size()), pruchody);
    const double posledni = vzor.sumy.back();
    const int limit = c.max_pruchody > 1 ? c.max_pruchody : 1;
    switch (c.konec) {
      case Konec::limit:
        EXPECT_EQ(pruchody, limit);
        break;
      case Konec::presnost:
        EXPECT_LT(pruchody, limit);
        EXPECT_LE(posledni, c.presnost);
        break;
      case Konec::nan:
        EXPECT_LT(pruchody, limit);
        EXPECT_TRUE(std::isnan(posledni));
        break;
    }

    for (Forma f : {Forma::rychle, Forma::bez_kopie, Forma::bez_prijemce, Forma::se_sumami,
                    Forma::se_sumami_bez_kopie}) {
      SCOPED_TRACE(f == Forma::rychle                ? "fast"
                   : f == Forma::bez_kopie           ? "without the copy"
                   : f == Forma::bez_prijemce        ? "without a receiver"
                   : f == Forma::se_sumami           ? "with the net inputs"
                                                     : "with the net inputs, without the copy");
      Zaznam z;
      std::vector<double> w;
      EXPECT_EQ(trenuj_formou(f, m, t, &z, &w), pruchody);
      if (f != Forma::bez_prijemce) porovnej(z, vzor);
      for (std::size_t j = 0; j < w.size(); ++j)
        EXPECT_TRUE(stejne_bity(w[j], w_vzoru[j])) << "w[" << j << "]";
    }
    // Every pattern of every pass, told in order, and the steps they tell
    // lead from the fast training's weights after one pass to its weights
    // after the next: the net input and error of each pattern are those of
    // the weights before it, the last pattern's weights the pass's.
    {
      SCOPED_TRACE("told of every pattern");
      Zaznam rychle;
      std::vector<double> w_rychle;
      ASSERT_EQ(trenuj_formou(Forma::rychle, m, t, &rychle, &w_rychle), pruchody);
      Zaznam z;
      std::vector<double> w;
      EXPECT_EQ(trenuj_formou(Forma::po_vzorech, m, t, &z, &w), pruchody);
      porovnej(z, vzor);
      std::vector<double> p = m;
      std::vector<double*> x = radky(&p, c.s);
      double* cil = nullptr;
      ASSERT_EQ(oddel_cile(c.r, c.s, x.data(), &cil), Stav::hotovo);
      const std::size_t s = static_cast<std::size_t>(c.s);
      ASSERT_EQ(z.kroky_vzoru.size(), static_cast<std::size_t>(c.r) * static_cast<std::size_t>(pruchody));
      ASSERT_EQ(z.kroky_vahy.size(), z.kroky_vzoru.size() * s);
      std::vector<double> pred(s, 0.0);
      for (std::size_t k = 0; k < z.kroky_vzoru.size(); ++k) {
        const int pruchod = static_cast<int>(k / static_cast<std::size_t>(c.r)) + 1;
        const int i = static_cast<int>(k % static_cast<std::size_t>(c.r));
        ASSERT_EQ(z.kroky_pruchodu[k], pruchod);
        ASSERT_EQ(z.kroky_vzoru[k], i);
        const std::size_t po_pruchodu = static_cast<std::size_t>(pruchod) * s;  // past its weights
        if (i == 0 && pruchod > 1)
          pred.assign(rychle.vahy.data() + po_pruchodu - 2 * s, rychle.vahy.data() + po_pruchodu - s);
        const double suma = cisty_vstup_vzoru(x[static_cast<std::size_t>(i)], pred.data(), c.s);
        EXPECT_TRUE(stejne_bity(z.kroky_sumy[k], suma)) << "pass " << pruchod << ", pattern " << i;
        EXPECT_TRUE(stejne_bity(z.kroky_chyby[k], cil[static_cast<std::size_t>(i)] - vystup_neuronu(suma, c.funkce)))
            << "pass " << pruchod << ", pattern " << i;
        pred.assign(z.kroky_vahy.data() + k * s, z.kroky_vahy.data() + (k + 1) * s);
        if (i + 1 < c.r) continue;
        for (std::size_t j = 0; j < s; ++j)
          EXPECT_TRUE(stejne_bity(pred[j], rychle.vahy[po_pruchodu - s + j]))
              << "pass " << pruchod << ", w[" << j << "]";
      }
      // Each pass's sweep recorded in place of told: the same errors, those
      // other than +0 written, the flags of the error and of a change of a
      // weight's bits (a NaN for a NaN none), the weights after those
      // steps, as many as the room holds, and the pass's weights.
      const std::size_t r = static_cast<std::size_t>(c.r);
      for (std::size_t pruchod = 1; pruchod <= static_cast<std::size_t>(pruchody); ++pruchod) {
        SCOPED_TRACE(pruchod);
        const std::size_t k0 = (pruchod - 1) * r;  // the pass's first step
        std::vector<double> od(s, 0.0);
        if (pruchod > 1) od.assign(rychle.vahy.data() + (pruchod - 2) * s, rychle.vahy.data() + (pruchod - 1) * s);
        std::vector<unsigned char> ocekavane;
        std::vector<double> chyby, vahy;
        for (std::size_t i = 0; i < r; ++i) {
          const double* pred_krokem = i == 0 ? od.data() : &z.kroky_vahy[(k0 + i - 1) * s];
          const double* po_kroku = &z.kroky_vahy[(k0 + i) * s];
          const double chyba = z.kroky_chyby[k0 + i];
          const bool s_chybou = !stejne_bity(chyba, 0.0);
          bool pohyb = false;
          for (std::size_t j = 0; j < s; ++j) pohyb = pohyb || !stejne_bity(pred_krokem[j], po_kroku[j]);
          ocekavane.push_back(static_cast<unsigned char>((s_chybou ? KROK_CHYBA : 0) | (pohyb ? KROK_POHYB : 0)));
          if (s_chybou) chyby.push_back(chyba);
          if (pohyb) vahy.insert(vahy.end(), po_kroku, po_kroku + s);
        }
        // Room for all the moved steps but one: the last is counted, not
        // written.
        const std::size_t pohnulo = vahy.size() / s;
        const std::size_t mist = pohnulo > 0 ? (pohnulo - 1) * s : 0;
        std::vector<double> zapsane_chyby(r), zapsane(vahy.size(), 7.0);
        std::vector<unsigned char> druh(r);
        ZaznamKroku zaznam{druh.data(), zapsane_chyby.data(), zapsane.data(), mist};
        ucici_zamet_se_zaznamem(c.r, c.s, x.data(), cil, od.data(), c.rychlost, c.funkce, &zaznam);
        EXPECT_EQ(zaznam.pohnulo, pohnulo);
        EXPECT_EQ(druh, ocekavane);
        ASSERT_EQ(zaznam.chyb, chyby.size());
        for (std::size_t i = 0; i < chyby.size(); ++i)
          EXPECT_TRUE(stejne_bity(zapsane_chyby[i], chyby[i])) << "error " << i;
        for (std::size_t j = 0; j < zapsane.size(); ++j)
          EXPECT_TRUE(j < mist ? stejne_bity(zapsane[j], vahy[j]) : zapsane[j] == 7.0) << "value " << j;
        for (std::size_t j = 0; j < s; ++j)
          EXPECT_TRUE(stejne_bity(od[j], z.kroky_vahy[(k0 + r - 1) * s + j])) << "w[" << j << "]";
      }
      uvolni_pamet_pro_vektor(&cil);
    }
    EXPECT_EQ(bez_znamenka_nan(soubor_treninku(t)),
              bez_znamenka_nan(prosty_trenink(m, c.s, c.rychlost, c.presnost, c.funkce,
                                              c.max_pruchody)));
  }
}

TEST(TrenujDoSouboru, ReportsAFileItCannotOpenOrWriteAndPrintsNothing) {
  // A slow sigmoid run on targets that are no class: its weights move in
  // every one of its passes, so that they tell which pass they are of.
  const std::vector<double> m = vytvor_data(Data::realne_cile, 4, 3, 5);
  const Trenink t = {&m, 3, 1e-4, -1, 1, 5000};
  Zaznam vzor;
  std::vector<double> w_vzoru;
  ASSERT_EQ(trenuj_formou(Forma::doslova, m, t, &vzor, &w_vzoru), 5000);
  auto vahy_pruchodu = [&](int k) {
    return std::vector<double>(vzor.vahy.begin() + 3 * (k - 1), vzor.vahy.begin() + 3 * k);
  };
  ASSERT_NE(vahy_pruchodu(4999), vahy_pruchodu(5000));
  struct {
    const char* nazev;
    std::string cesta;
    Stav stav;
    bool trenovano;  // some passes ran, but not all
  } cases[] = {
      {"a folder that is not there", docasny_soubor("neni/vysledek.txt"), Stav::neotevren, false},
#ifdef __linux__
      // A disk that is always full: a line fails once the stream's buffer
      // is written out, long before the last pass.
      {"a full disk", "/dev/full", Stav::neuzavren, true},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    std::vector<double> kopie = m;
    std::vector<double*> x = radky(&kopie, 3);
    double* spravny_vystup = nullptr;
    double* w = nullptr;
    ASSERT_EQ(priprav_trenink(4, 3, x.data(), &spravny_vystup, &w), Stav::hotovo);
    testing::internal::CaptureStdout();
    const Stav stav = trenuj_do_souboru(c.cesta.c_str(), 4, 3, x.data(), spravny_vystup, w,
                                        t.rychlost, t.presnost, t.funkce, t.max_pruchody);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(stav, c.stav);
    const std::vector<double> vahy(w, w + 3);
    if (!c.trenovano) {
      EXPECT_EQ(vahy, std::vector<double>(3, 0.0));
    } else {
      // Training stopped at the pass whose line failed, with its weights.
      int k = 1;
      while (k < 5000 && vahy_pruchodu(k) != vahy) ++k;
      EXPECT_LT(k, 5000);
    }
    uvolni_pamet_pro_vektor(&spravny_vystup);
    uvolni_pamet_pro_vektor(&w);
  }
}

TEST(Trenuj, StopsAfterThePassTheReceiverRefuses) {
  // Training that would go on for 50 passes, so that the fast form has
  // already learned the next pass on its copy when the receiver stops it.
  struct {
    int funkce;
    int zastavit_po;
  } cases[] = {{0, 1}, {0, 2}, {0, 7}, {1, 1}, {1, 3}};
  const std::vector<double> m = vytvor_data(Data::nahodna, 23, 4, 99);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "funkce " << c.funkce << ", stop after pass "
                                    << c.zastavit_po);
    const Trenink t = {&m, 4, 0.5, -1, c.funkce, 50};
    Zaznam vzor;
    vzor.zastavit_po = c.zastavit_po;
    std::vector<double> w_vzoru;
    EXPECT_EQ(trenuj_formou(Forma::doslova, m, t, &vzor, &w_vzoru), c.zastavit_po);
    for (Forma f : {Forma::rychle, Forma::bez_kopie}) {
      Zaznam z;
      z.zastavit_po = c.zastavit_po;
      std::vector<double> w;
      EXPECT_EQ(trenuj_formou(f, m, t, &z, &w), c.zastavit_po);
      porovnej(z, vzor);
      // The weights are those of the last pass reported, not the next
      // pass's learning.
      const std::vector<double> posledni(z.vahy.end() - 4, z.vahy.end());
      EXPECT_EQ(w, posledni);
    }
  }
}

}  // namespace
