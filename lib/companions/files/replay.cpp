// The report of a run: the replay held to the result file, the passes and
// patterns kept for the page, the columns' statistics.
#include "companions/files/replay.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "companions/files/text.h"
#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "trainer/constants.h"
#include "trainer/line_reader.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"
#include "trainer/training.h"

namespace {

// The result file as the replay reads it, a line at a time.
struct Radky {
  Ctecka ctecka{};           // its buffer released however the replay ends
  Stav stav = Stav::hotovo;  // Stav::malo_pameti or Stav::neotevren once
                             //   reading has failed
  long long cislo = 0;       // the lines handed out
  // Every line of a result file ends as its first does, with a newline or
  // (as a Windows run's read on another system) a carriage return and a
  // newline. The first line that does not, from 1, and how it ends.
  KonecRadku konec = KonecRadku::lf;
  long long spatny = 0;
  KonecRadku spatny_konec = KonecRadku::lf;
  Radky() = default;
  Radky(const Radky&) = delete;
  Radky& operator=(const Radky&) = delete;
  ~Radky() { zavri_ctecku(&ctecka); }
};

// The next line of the file, whole, without its line end; false at the end
// of the file or when reading fails, which r->stav then says.
bool dalsi_radek(Radky* r, const char** radek, std::size_t* delka) {
  char* z;
  KonecRadku konec = KonecRadku::lf;
  const Cteni cteni = cti_cely_radek(&r->ctecka, &z, delka, &konec);
  if (cteni == Cteni::radek) {
    r->cislo += 1;
    if (r->cislo == 1 && (konec == KonecRadku::lf || konec == KonecRadku::cr_lf)) r->konec = konec;
    if (konec != r->konec && r->spatny == 0) {
      r->spatny = r->cislo;
      r->spatny_konec = konec;
    }
    *radek = z;
    return true;
  }
  if (cteni == Cteni::malo_pameti) r->stav = Stav::malo_pameti;
  else if (std::ferror(r->ctecka.fr) != 0) r->stav = Stav::neotevren;
  return false;
}

// Where a line read ended otherwise than the trainer ends its lines, before
// any other difference, that is the difference *rozdil describes.
void konec_radku(const Radky& r, Rozdil* rozdil) {
  if (r.spatny == 0 || (rozdil->neshoda != Neshoda::zadna && rozdil->radek < r.spatny)) return;
  *rozdil = Rozdil();
  rozdil->neshoda = Neshoda::konec_radku;
  rozdil->radek = r.spatny;
  rozdil->konec = r.spatny_konec;
  rozdil->ocekavany = r.spatny == 1 ? KonecRadku::zadny : r.konec;
}

// The replay's state, for the pass receiver.
struct Prehravani {
  Radky* radky;
  std::vector<int> plan;    // the passes to keep
  std::size_t dalsi = 0;    // the next of them
  Prubeh* prubeh;
  Rozdil* rozdil;
  const Vzory* vzory;       // the training data and settings, for the steps
  const Nastaveni* nastaveni;
  std::vector<double> od;   // the weights before the next kept pass
  std::vector<double> uceni;   // the weights as the steps of a pass move them
  std::vector<double> zaznam;  // the weights after the steps of a pass that
                               //   moved one, before they are kept
  std::vector<double> zaznam_chyb;  // the errors of a pass's steps, alike
  std::vector<double> predchozi;  // the weights after the pass before
  // The first pass of the lowest sum so far, its sum, weights after it and
  // before it.
  int nejlepsi = 0;
  double nejlepsi_suma = 0;
  std::vector<double> nejlepsi_w, nejlepsi_od;
};

// The patterns' values that a block of them takes at most, so that the
// block stays in the processor's cache while every kept pass's weights are
// taken to it.
constexpr std::size_t HODNOT_NARAZ = 32768;

// The distinct targets of v, rising, a not-a-number last, as long as they
// are at most nejvic; else more than nejvic of them.
std::vector<double> nekolik_cilu(const Vzory& v, std::size_t nejvic) {
  std::vector<double> ruzne;
  bool nan = false;
  for (int i = 0; i < v.r && ruzne.size() <= nejvic; ++i) {
    const double t = v.cile[i];
    if (std::isnan(t)) nan = true;
    else if (std::find(ruzne.begin(), ruzne.end(), t) == ruzne.end()) ruzne.push_back(t);
  }
  std::sort(ruzne.begin(), ruzne.end());
  if (nan) ruzne.push_back(std::nan(""));
  return ruzne;
}

// The bins' range of the histograms of pass k, whose weights are w, in *h:
// the net inputs of the patterns vzorek of v, and 0.
void rozsah_histogramu(const Vzory& v, const std::vector<int>& vzorek, const double* w, Histogramy* h) {
  double od = 0, po = 0;
  for (int i : vzorek) {
    const double suma = cisty_vstup_vzoru(v.x[i], w, v.s);
    if (!std::isfinite(suma)) continue;
    od = std::min(od, suma);
    po = std::max(po, suma);
  }
  if (static_cast<int>(vzorek.size()) < v.r) {
    // Taken in halves, which no finite range overflows.
    const double navic = (po / 2 - od / 2) * 0.2;
    od = std::max(-DBL_MAX, od - navic);
    po = std::min(DBL_MAX, po + navic);
  }
  if (po == od) {
    od = -1;
    po = 1;
  }
  h->od.push_back(od);
  h->po.push_back(po);
}

// The bins of one pass: where the net input suma is counted among the
// counts of a target, 0 below od, the bin from 1, SLOUPCU_HISTOGRAMU + 1
// above po, then not-a-number. Taken in halves, which no finite range
// overflows, and by a factor known for the pass, as the counting of
// millions of net inputs wants.
struct Prihradky {
  double od, po, pul_od, skala;
  Prihradky(double od_, double po_)
      : od(od_), po(po_), pul_od(od_ / 2), skala(SLOUPCU_HISTOGRAMU / (po_ / 2 - od_ / 2)) {}
  int misto(double suma) const {
    if (suma >= od && suma <= po)
      return 1 + std::min(static_cast<int>((suma / 2 - pul_od) * skala), SLOUPCU_HISTOGRAMU - 1);
    if (std::isnan(suma)) return SLOUPCU_HISTOGRAMU + 2;
    return suma < od ? 0 : SLOUPCU_HISTOGRAMU + 1;
  }
};

// The tables (t, when not null) and the histograms (h, when not null; its
// targets set) of the patterns v under the weights of every kept pass of
// pr, with the net inputs as training takes them. A block of patterns at a
// time meets all the kept weights, so that the patterns are read from
// memory once and not once for each pass.
void secti_vzory(const Vzory& v, const Prubeh& pr, int funkce, std::vector<Tabulka>* t, Histogramy* h) {
  const std::size_t s = static_cast<std::size_t>(v.s);
  const std::size_t pruchodu = pr.pruchod.size();
  if (t != nullptr) t->assign(pruchodu, Tabulka());
  if (h != nullptr) {
    const std::vector<int> vzorek = vyber_vzory(v.r, VZORKU_ROZSAHU);
    for (std::size_t k = 0; k < pruchodu; ++k) rozsah_histogramu(v, vzorek, &pr.vahy[k * s], h);
    h->n.assign(pruchodu * h->tridy.size() * Histogramy::NA_TRIDU, 0);
  }
  const std::size_t naraz = s < HODNOT_NARAZ ? HODNOT_NARAZ / s : 1;
  const int blok = naraz < static_cast<std::size_t>(v.r) ? static_cast<int>(naraz) : v.r;
  std::vector<double> suma(static_cast<std::size_t>(blok > 0 ? blok : 1));
  std::vector<int> trida(h != nullptr ? suma.size() : 0);
  for (int i = 0; i < v.r; i += blok) {
    const int n = v.r - i < blok ? v.r - i : blok;
    for (int j = 0; j < n && h != nullptr; ++j) trida[static_cast<std::size_t>(j)] = trida_cile(h->tridy, v.cile[i + j]);
    for (std::size_t k = 0; k < pruchodu; ++k) {
      ciste_vstupy_vzoru(v.x + i, n, &pr.vahy[k * s], v.s, suma.data());
      if (t != nullptr) zapocti_vzory(&(*t)[k], v.cile + i, suma.data(), n, funkce);
      if (h == nullptr) continue;
      long long* pocty = &h->n[k * h->tridy.size() * Histogramy::NA_TRIDU];
      const Prihradky prihradky(h->od[k], h->po[k]);
      for (int j = 0; j < n; ++j)
        pocty[trida[static_cast<std::size_t>(j)] * Histogramy::NA_TRIDU + prihradky.misto(suma[static_cast<std::size_t>(j)])] += 1;
    }
  }
}

// Keeps the pass, its sum and weights.
void uchovej(Prehravani* p, int pruchod, double suma, const double* w, int s) {
  Prubeh* pr = p->prubeh;
  pr->pruchod.push_back(pruchod);
  pr->suma.push_back(suma);
  pr->vahy.insert(pr->vahy.end(), w, w + s);
}

// The numbers the page writes of the steps kept so far beyond one per
// presentation, with navic more steps that moved a weight: the patterns'
// inputs and targets, and for each step that moved a weight its error and
// the weights after it.
long long cisel_kroku(const Vzory& v, const Prubeh* pr, std::size_t navic = 0) {
  const long long s = v.s;
  const long long pohnulo = static_cast<long long>(pr->kroky_vahy.size()) / (s > 0 ? s : 1) +
                            static_cast<long long>(navic);
  return static_cast<long long>(v.r) * s + pohnulo * (s + 1);
}

// The steps that moved a weight which the page can keep beyond those kept
// in pr: as many as NEJVIC_CISEL_KROKU numbers hold.
std::size_t mist_kroku(const Vzory& v, const Prubeh* pr) {
  const long long zbyva = NEJVIC_CISEL_KROKU - cisel_kroku(v, pr);
  return zbyva > 0 ? static_cast<std::size_t>(zbyva / (static_cast<long long>(v.s) + 1)) : 0;
}

// Room for the steps of the passes planned, reserved at once, so that the
// steps' vectors never grow by copying: flags and an error a presentation,
// the weights before each pass, and the weights after every step that can
// be kept. Only the room they fill is ever touched.
void rezervuj_kroky(const Vzory& v, std::size_t se_kroky, Prubeh* pr) {
  const std::size_t s = static_cast<std::size_t>(v.s);
  const std::size_t predlozeni = static_cast<std::size_t>(pr->predlozeni);
  pr->kroky_druh.reserve(predlozeni);
  pr->kroky_chyba.reserve(predlozeni);
  pr->kroky_od.reserve(se_kroky * s);
  pr->kroky_vahy.reserve(std::min(mist_kroku(v, pr), predlozeni) * s);
}

// Forgets the steps: their numbers would be too many.
void zahod_kroky(Prubeh* pr) {
  pr->kroky = false;
  std::vector<double>().swap(pr->kroky_od);
  std::vector<unsigned char>().swap(pr->kroky_druh);
  std::vector<double>().swap(pr->kroky_chyba);
  std::vector<double>().swap(pr->kroky_vahy);
}

// The steps of the kept pass whose weights after it the fast training gave
// as w: the rule taken literally, pattern by pattern, from p->od, the
// weights before it, and held to w bit for bit; the steps are forgotten
// when they differ or their weights are too many. The flags go straight to
// their place, the errors and the weights first to p->zaznam_chyb and
// p->zaznam, the weights as many as can be kept.
void kroky_pruchodu(Prehravani* p, const double* w, int s) {
  Prubeh* pr = p->prubeh;
  const Vzory& v = *p->vzory;
  const Nastaveni& n = *p->nastaveni;
  const std::size_t r = static_cast<std::size_t>(v.r);
  const std::size_t sw = static_cast<std::size_t>(s);
  pr->kroky_od.insert(pr->kroky_od.end(), p->od.begin(), p->od.end());
  const std::size_t k = pr->kroky_druh.size();
  pr->kroky_druh.resize(k + r);
  p->uceni.assign(p->od.begin(), p->od.end());
  p->zaznam_chyb.resize(r);
  p->zaznam.resize(std::min(r, mist_kroku(v, pr)) * sw);
  ZaznamKroku z{pr->kroky_druh.data() + k, p->zaznam_chyb.data(), p->zaznam.data(), p->zaznam.size()};
  ucici_zamet_se_zaznamem(v.r, s, v.x, v.cile, p->uceni.data(), n.rychlost, n.funkce, &z);
  // The same bits, but that a NaN's sign and payload follow whichever
  // operand the machine kept.
  bool stejne = true;
  for (std::size_t j = 0; j < sw && stejne; ++j)
    stejne = (std::isnan(p->uceni[j]) && std::isnan(w[j])) || std::memcmp(&p->uceni[j], &w[j], sizeof(double)) == 0;
  if (!stejne || cisel_kroku(v, pr, z.pohnulo) > NEJVIC_CISEL_KROKU) {
    zahod_kroky(pr);
    return;
  }
  pr->kroky_chyba.insert(pr->kroky_chyba.end(), p->zaznam_chyb.begin(),
                         p->zaznam_chyb.begin() + static_cast<std::ptrdiff_t>(z.chyb));
  pr->kroky_vahy.insert(pr->kroky_vahy.end(), p->zaznam.begin(),
                        p->zaznam.begin() + static_cast<std::ptrdiff_t>(z.pohnulo * sw));
}

// Holds the file's next line, line radek of the file from 1, to the text
// beh of delka bytes, which the run writes there; false, with the
// difference described, when they differ, and when reading fails.
bool porovnej(Prehravani* p, long long radek, const char* beh, std::size_t delka, Neshoda jak,
              int pruchod) {
  const char* text = nullptr;
  std::size_t delka_textu = 0;
  const bool je = dalsi_radek(p->radky, &text, &delka_textu);
  if (p->radky->stav != Stav::hotovo) return false;
  if (je && stejny_radek(text, delka_textu, beh, delka)) return true;
  Rozdil* rozdil = p->rozdil;
  rozdil->neshoda = jak;
  rozdil->pruchod = pruchod;
  rozdil->radek = radek;
  rozdil->beh.assign(beh, delka);
  rozdil->soubor = je ? std::string(text, delka_textu) : "";
  return false;
}

bool po_pruchodu(void* kontext, int pruchod, double suma_chyb, const double* w, int s) {
  Prehravani* p = static_cast<Prehravani*>(kontext);
  char soucet[DELKA_CISLA];
  const std::size_t delka = text_souctu(soucet, suma_chyb);
  if (!porovnej(p, pruchod, soucet, delka, Neshoda::pruchod, pruchod)) return false;
  if (p->nejlepsi == 0 || suma_chyb < p->nejlepsi_suma ||
      (std::isnan(p->nejlepsi_suma) && !std::isnan(suma_chyb))) {
    p->nejlepsi = pruchod;
    p->nejlepsi_suma = suma_chyb;
    p->nejlepsi_w.assign(w, w + s);
    p->nejlepsi_od = p->predchozi;
  }
  p->predchozi.assign(w, w + s);
  if (p->prubeh->nekonecny == 0 && !std::isfinite(suma_chyb)) p->prubeh->nekonecny = pruchod;
  if (p->dalsi < p->plan.size() && p->plan[p->dalsi] == pruchod) {
    uchovej(p, pruchod, suma_chyb, w, s);
    if (p->prubeh->kroky) kroky_pruchodu(p, w, s);
    p->dalsi += 1;
  }
  // The weights after this pass are those before the next kept one.
  if (p->prubeh->kroky && p->dalsi < p->plan.size() && p->plan[p->dalsi] == pruchod + 1)
    p->od.assign(w, w + s);
  return true;
}

// Keeps the best pass of p among the kept ones, where the plan left it
// out, with its steps when the steps are kept.
void uchovej_nejlepsi(Prehravani* p) {
  Prubeh* pr = p->prubeh;
  pr->nejlepsi = p->nejlepsi;
  const std::vector<int>::iterator kde = std::lower_bound(pr->pruchod.begin(), pr->pruchod.end(), p->nejlepsi);
  if (kde != pr->pruchod.end() && *kde == p->nejlepsi) return;
  const std::size_t k = static_cast<std::size_t>(kde - pr->pruchod.begin());
  const std::size_t s = static_cast<std::size_t>(pr->s);
  pr->pruchod.insert(kde, p->nejlepsi);
  pr->suma.insert(pr->suma.begin() + static_cast<std::ptrdiff_t>(k), p->nejlepsi_suma);
  pr->vahy.insert(pr->vahy.begin() + static_cast<std::ptrdiff_t>(k * s), p->nejlepsi_w.begin(), p->nejlepsi_w.end());
  if (!pr->kroky) return;
  // The best pass's steps, taken apart and put in their place.
  Prubeh zvlast;
  zvlast.s = pr->s;
  zvlast.kroky = true;
  Prehravani q = *p;
  q.prubeh = &zvlast;
  q.od = p->nejlepsi_od;
  kroky_pruchodu(&q, p->nejlepsi_w.data(), pr->s);
  const std::size_t r = static_cast<std::size_t>(p->vzory->r);
  std::size_t chyb = 0, pohnulo = 0;
  for (std::size_t i = 0; i < (k - 1) * r; ++i) {
    chyb += (pr->kroky_druh[i] & KROK_CHYBA) != 0 ? 1 : 0;
    pohnulo += (pr->kroky_druh[i] & KROK_POHYB) != 0 ? 1 : 0;
  }
  auto vloz = [](auto* kam, std::size_t od, const auto& co) {
    kam->insert(kam->begin() + static_cast<std::ptrdiff_t>(od), co.begin(), co.end());
  };
  vloz(&pr->kroky_od, (k - 1) * s, zvlast.kroky_od);
  vloz(&pr->kroky_druh, (k - 1) * r, zvlast.kroky_druh);
  vloz(&pr->kroky_chyba, chyb, zvlast.kroky_chyba);
  vloz(&pr->kroky_vahy, pohnulo * s, zvlast.kroky_vahy);
  if (!zvlast.kroky || cisel_kroku(*p->vzory, pr) > NEJVIC_CISEL_KROKU) zahod_kroky(pr);
}

// Whether every target of the patterns v is 0 or 1.
bool nula_jedna(const Vzory& v) {
  for (int i = 0; i < v.r; ++i)
    if (!cil_nula_jedna(v.cile[i])) return false;
  return true;
}

}  // namespace

std::vector<std::string> varovani_matice_dat(double** x, int r, int s, const Nastaveni& n) {
  std::vector<std::string> varovani = varovani_hodnot(x, r, s);
  for (std::string& v : varovani_cilu(x, r, s, n)) varovani.push_back(std::move(v));
  return varovani;
}


int nejvic_pruchodu(int s) {
  const long long vejde_se = NEJVIC_HODNOT_VAH / (s > 0 ? s : 1);
  if (vejde_se >= NEJVIC_PRUCHODU) return NEJVIC_PRUCHODU;
  return vejde_se < NEJMENE_PRUCHODU ? NEJMENE_PRUCHODU : static_cast<int>(vejde_se);
}

int prvnich_pruchodu(int nejvic) {
  return nejvic >= PRVNICH_PRUCHODU + 4 ? PRVNICH_PRUCHODU : (nejvic - 2) / 2;
}

std::vector<int> vyber_pruchody(int pruchodu, int nejvic) {
  std::vector<int> v;
  if (pruchodu < nejvic) {
    for (int k = 0; k <= pruchodu; ++k) v.push_back(k);
    return v;
  }
  const int prvnich = prvnich_pruchodu(nejvic);
  for (int k = 0; k <= prvnich; ++k) v.push_back(k);
  // The rest at even steps of the logarithm, from the first pass after
  // those to the last, each at least one pass after the one before: where
  // the steps are shorter than a pass, every pass is kept.
  const int zbyva = nejvic - prvnich - 2;  // one place for the best pass
  const double od = prvnich + 1;
  const double pomer = std::log(pruchodu / od);
  for (int k = 0; k < zbyva; ++k) {
    if (k + 1 == zbyva) {
      v.push_back(std::max(pruchodu, v.back() + 1));
      break;
    }
    const double cil = od * std::exp(pomer * k / (zbyva - 1));
    const int p = static_cast<int>(std::min(cil, static_cast<double>(pruchodu)));
    v.push_back(std::max(p, v.back() + 1));
  }
  return v;
}

int trida_cile(const std::vector<double>& cile, double t) {
  if (std::isnan(t)) return static_cast<int>(cile.size()) - 1;
  return static_cast<int>(std::lower_bound(cile.begin(), cile.end(), t) - cile.begin());
}

std::vector<int> vyber_vzory(int r, int nejvic) {
  std::vector<int> v;
  const int krok = r <= nejvic ? 1 : r / nejvic;
  const int pocet = r <= nejvic ? r : nejvic;
  for (int k = 0; k < pocet; ++k) v.push_back(k * krok);
  return v;
}

Stav prehrej_beh(const Vzory& trenink, const Vzory& test, double* w, const Nastaveni& n,
                 std::FILE* vysledek, int pruchodu, bool histogramy, Prubeh* prubeh, Rozdil* rozdil) {
  *prubeh = Prubeh();
  *rozdil = Rozdil();
  Radky radky;
  if (!otevri_ctecku(&radky.ctecka, vysledek)) return Stav::malo_pameti;
  prubeh->s = trenink.s;
  prubeh->nula_jedna = nula_jedna(trenink);
  Prehravani p{};
  p.radky = &radky;
  const int nejvic = nejvic_pruchodu(trenink.s);
  p.plan = vyber_pruchody(pruchodu, nejvic);
  prubeh->nejvic = nejvic;
  prubeh->prvnich = prvnich_pruchodu(nejvic);
  p.dalsi = 1;
  p.prubeh = prubeh;
  p.rozdil = rozdil;
  p.vzory = &trenink;
  p.nastaveni = &n;
  // The passes with steps: those planned but pass 0, and the best one
  // where the plan may leave it out.
  const std::size_t se_kroky = p.plan.size() - (p.plan.back() + 1 == static_cast<int>(p.plan.size()) ? 1 : 0);
  prubeh->predlozeni = static_cast<long long>(trenink.r) * static_cast<long long>(se_kroky);
  prubeh->kroky = prubeh->predlozeni <= NEJVIC_KROKU && cisel_kroku(trenink, prubeh) <= NEJVIC_CISEL_KROKU;
  if (prubeh->kroky) rezervuj_kroky(trenink, se_kroky, prubeh);
  // The kept passes, the best one among them.
  prubeh->pruchod.reserve(p.plan.size() + 1);
  prubeh->suma.reserve(p.plan.size() + 1);
  prubeh->vahy.reserve((p.plan.size() + 1) * static_cast<std::size_t>(trenink.s));
  uchovej(&p, 0, 0.0, w, trenink.s);
  p.od.assign(w, w + trenink.s);
  const int probehlo = trenuj(trenink.r, trenink.s, trenink.x, trenink.cile, w, n.rychlost,
                              n.presnost, n.funkce, n.max_pruchody, po_pruchodu, &p);
  if (rozdil->neshoda == Neshoda::zadna && radky.stav == Stav::hotovo) {
    prubeh->pruchodu = probehlo;
    const long long k = probehlo;
    char veta[DELKA_VETY];
    const std::size_t delka = text_vety(veta, probehlo, n.max_pruchody);
    const std::string vahy = text_radku_vah(w, trenink.s);
    const char* navic = nullptr;
    std::size_t delka_navic = 0;
    if (porovnej(&p, k + 1, veta, delka, Neshoda::radek, 0) &&
        porovnej(&p, k + 2, vahy.data(), vahy.size(), Neshoda::radek, 0) &&
        dalsi_radek(&radky, &navic, &delka_navic)) {
      rozdil->neshoda = Neshoda::navic;
      rozdil->radek = k + 3;
      rozdil->soubor.assign(navic, delka_navic);
    }
    prubeh->veta.assign(veta, delka);
    uchovej_nejlepsi(&p);
    prubeh->predlozeni = static_cast<long long>(trenink.r) * static_cast<long long>(prubeh->pruchod.size() - 1);
  }
  zavri_ctecku(&radky.ctecka);
  if (radky.stav != Stav::hotovo) {
    *rozdil = Rozdil();
    return radky.stav;
  }
  konec_radku(radky, rozdil);
  if (rozdil->neshoda != Neshoda::zadna) return Stav::hotovo;
  Histogramy* h = nullptr;
  if (histogramy) {
    prubeh->histogram.tridy = nekolik_cilu(trenink, NEJVIC_TRID_HISTOGRAMU);
    prubeh->histogramy = prubeh->histogram.tridy.size() <= NEJVIC_TRID_HISTOGRAMU;
    if (prubeh->histogramy) h = &prubeh->histogram;
  }
  if (prubeh->nula_jedna || h != nullptr)
    secti_vzory(trenink, *prubeh, n.funkce, prubeh->nula_jedna ? &prubeh->trenink : nullptr, h);
  if (prubeh->nula_jedna && test.x != nullptr) secti_vzory(test, *prubeh, n.funkce, &prubeh->test, nullptr);
  return Stav::hotovo;
}

namespace {

// The state of vahy_pruchodu, for the pass receiver.
struct DoPruchodu {
  Radky* radky;
  Rozdil* rozdil;
  int pruchod;           // the pass whose weights are wanted
  double* vahy;          // where its weights go
  bool dosazeno = false;  // that pass has run and its sum matched
};

// Holds the pass's sum to the file's next line, as po_pruchodu does, and
// stops after the pass wanted, keeping its weights.
bool do_pruchodu(void* kontext, int pruchod, double suma_chyb, const double* w, int s) {
  DoPruchodu* d = static_cast<DoPruchodu*>(kontext);
  char soucet[DELKA_CISLA];
  const std::size_t delka = text_souctu(soucet, suma_chyb);
  const char* text = nullptr;
  std::size_t delka_textu = 0;
  const bool je = dalsi_radek(d->radky, &text, &delka_textu);
  if (d->radky->stav != Stav::hotovo) return false;
  if (!je || !stejny_radek(text, delka_textu, soucet, delka)) {
    Rozdil* r = d->rozdil;
    r->neshoda = Neshoda::pruchod;
    r->pruchod = pruchod;
    r->radek = pruchod;
    r->beh.assign(soucet, delka);
    r->soubor = je ? std::string(text, delka_textu) : "";
    return false;
  }
  if (pruchod < d->pruchod) return true;
  std::memcpy(d->vahy, w, static_cast<std::size_t>(s) * sizeof(double));
  d->dosazeno = true;
  return false;
}

}  // namespace

Stav vahy_pruchodu(const Vzory& trenink, double* w, const Nastaveni& n, std::FILE* vysledek,
                   int pruchod, Rozdil* rozdil) {
  *rozdil = Rozdil();
  Radky radky;
  if (!otevri_ctecku(&radky.ctecka, vysledek)) return Stav::malo_pameti;
  DoPruchodu d{&radky, rozdil, pruchod, w};
  const int probehlo = trenuj(trenink.r, trenink.s, trenink.x, trenink.cile, w, n.rychlost,
                              n.presnost, n.funkce, n.max_pruchody, do_pruchodu, &d);
  if (radky.stav != Stav::hotovo) {
    *rozdil = Rozdil();
    return radky.stav;
  }
  if (rozdil->neshoda == Neshoda::zadna && !d.dosazeno) {
    // The run ended before the pass: where the file goes on with sums, the
    // run writes its closing sentence.
    char veta[DELKA_VETY];
    const std::size_t delka = text_vety(veta, probehlo, n.max_pruchody);
    const char* text = nullptr;
    std::size_t delka_textu = 0;
    const bool je = dalsi_radek(&radky, &text, &delka_textu);
    if (radky.stav != Stav::hotovo) {
      *rozdil = Rozdil();
      return radky.stav;
    }
    rozdil->neshoda = Neshoda::radek;
    rozdil->radek = static_cast<long long>(probehlo) + 1;
    rozdil->beh.assign(veta, delka);
    rozdil->soubor = je ? std::string(text, delka_textu) : "";
  }
  konec_radku(radky, rozdil);
  return Stav::hotovo;
}

namespace {

// How a line ends, as ZPRAVA_KONEC_RADKU names it; KonecRadku::zadny as the
// trainer's line end stands for either of its two.
const char* jmeno_konce(KonecRadku konec, bool ocekavany) {
  switch (konec) {
    case KonecRadku::lf: return KONEC_LF;
    case KonecRadku::cr_lf: return KONEC_CR_LF;
    case KonecRadku::cr: return KONEC_CR;
    case KonecRadku::zadny: break;
  }
  return ocekavany ? KONEC_PRVNI : KONEC_ZADNY;
}

}  // namespace

void ohlas_rozdil(const Rozdil& r, const char* jmeno) {
  switch (r.neshoda) {
    case Neshoda::zadna: break;
    case Neshoda::pruchod:
      std::printf(ZPRAVA_JINY_PRUCHOD, jmeno, r.pruchod, r.radek, r.beh.c_str(),
                  viditelny_text(r.soubor).c_str());
      break;
    case Neshoda::radek:
      std::printf(ZPRAVA_JINY_RADEK, jmeno, r.radek, r.beh.c_str(),
                  viditelny_text(r.soubor).c_str());
      break;
    case Neshoda::navic:
      std::printf(ZPRAVA_NAVIC, jmeno, r.radek, viditelny_text(r.soubor).c_str());
      break;
    case Neshoda::konec_radku:
      std::printf(ZPRAVA_KONEC_RADKU, jmeno, r.radek, jmeno_konce(r.konec, false),
                  jmeno_konce(r.ocekavany, true));
      break;
  }
}
