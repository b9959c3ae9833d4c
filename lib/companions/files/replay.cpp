// The report of a run: the replay held to the result file, the passes and
// patterns kept for the page, the columns' statistics.
#include "companions/files/replay.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/text.h"
#include "trainer/constants.h"
#include "trainer/line_reader.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/messages.h"
#include "trainer/platform.h"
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

struct Pocitani;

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
  Pocitani* pocitani = nullptr;  // the kept passes' tables and histograms, or null
  PrijemceSum sumy;         // the net inputs of the next pass's error sweep,
                            //   wanted when that pass is kept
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

// The bins' range of a pass's histograms, *od to *po: the net inputs sumy
// of a sample of the r patterns, and 0.
void rozsah_histogramu(const std::vector<double>& sumy, int r, double* od, double* po) {
  double nejmene = 0, nejvic = 0;
  for (double suma : sumy) {
    if (!std::isfinite(suma)) continue;
    nejmene = std::min(nejmene, suma);
    nejvic = std::max(nejvic, suma);
  }
  if (static_cast<int>(sumy.size()) < r) {
    // Taken in halves, which no finite range overflows.
    const double navic = (nejvic / 2 - nejmene / 2) * 0.2;
    nejmene = std::max(-DBL_MAX, nejmene - navic);
    nejvic = std::min(DBL_MAX, nejvic + navic);
  }
  if (nejvic == nejmene) {
    nejmene = -1;
    nejvic = 1;
  }
  *od = nejmene;
  *po = nejvic;
}

// The bins of one pass: where the net input suma is counted among the
// counts of a target, 0 below od, the bin from 1, SLOUPCU_HISTOGRAMU + 1
// above po, then not-a-number. Taken in halves, which no finite range
// overflows, and by a factor known for the pass, as the counting of
// millions of net inputs wants. A range so narrow that the factor is
// infinite puts what the bins cannot tell apart in the last bin.
struct Prihradky {
  static constexpr double POSLEDNI = SLOUPCU_HISTOGRAMU - 1;
  double od, po, pul_od, skala;
  Prihradky(double od_, double po_)
      : od(od_), po(po_), pul_od(od_ / 2), skala(SLOUPCU_HISTOGRAMU / (po_ / 2 - od_ / 2)) {}
  // The bin from 0 of suma within the range: (suma / 2 - pul_od) * skala,
  // the halving a product by 0.5 of the same bits, is at least 0 there,
  // and its integer part is the bin up to the last.
  double podil(double suma) const { return (suma * 0.5 - pul_od) * skala; }
  int misto(double suma) const {
    if (suma >= od && suma <= po) {
      const double p = podil(suma);
      return 1 + static_cast<int>(p < POSLEDNI ? p : POSLEDNI);
    }
    if (std::isnan(suma)) return SLOUPCU_HISTOGRAMU + 2;
    return suma < od ? 0 : SLOUPCU_HISTOGRAMU + 1;
  }
};

// The counts of a pass's histograms as they are counted: two sets, the
// patterns taken into them in turn, so that two patterns in a row in one
// bin do not wait on each other's count.
constexpr std::size_t NEJVIC_POCTU = NEJVIC_TRID_HISTOGRAMU * Histogramy::NA_TRIDU;
using DvojePocty = long long[2][NEJVIC_POCTU];

// Counts the r net inputs sumy into dvoje, the pattern i's among those of
// its target, from zaklad[i] on, by the bins p.
void zapocti_do_prihradek(const double* sumy, const unsigned char* zaklad, int r, const Prihradky& p,
                          DvojePocty& dvoje) {
  int i = 0;
#ifdef NEURON_SSE2
  // Four net inputs at a time, where all lie in the range; their bins as
  // misto takes them, SSE2's minimum giving its second operand for a NaN.
  const __m128d od = _mm_set1_pd(p.od);
  const __m128d po = _mm_set1_pd(p.po);
  const __m128d pul = _mm_set1_pd(0.5);
  const __m128d pul_od = _mm_set1_pd(p.pul_od);
  const __m128d skala = _mm_set1_pd(p.skala);
  const __m128d posledni = _mm_set1_pd(Prihradky::POSLEDNI);
  long long* const a = dvoje[0] + 1;  // the bins from 1
  long long* const b = dvoje[1] + 1;
  for (; i + 3 < r; i += 4) {
    const __m128d s0 = _mm_loadu_pd(sumy + i);
    const __m128d s1 = _mm_loadu_pd(sumy + i + 2);
    const __m128d v_rozsahu = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(s0, od), _mm_cmple_pd(s0, po)),
                                         _mm_and_pd(_mm_cmpge_pd(s1, od), _mm_cmple_pd(s1, po)));
    if (_mm_movemask_pd(v_rozsahu) != 3) {
      for (int k = 0; k < 4; k += 2) {
        dvoje[0][zaklad[i + k] + p.misto(sumy[i + k])] += 1;
        dvoje[1][zaklad[i + k + 1] + p.misto(sumy[i + k + 1])] += 1;
      }
      continue;
    }
    const __m128d p0 = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(s0, pul), pul_od), skala);
    const __m128d p1 = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(s1, pul), pul_od), skala);
    // The four bins, from 0 to the last, in 32-bit lanes.
    const __m128i ctyri = _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_min_pd(p0, posledni)),
                                             _mm_cvttpd_epi32(_mm_min_pd(p1, posledni)));
    const std::uint64_t prvni = static_cast<std::uint64_t>(_mm_cvtsi128_si64(ctyri));
    const std::uint64_t druhe =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(ctyri, ctyri)));
    a[zaklad[i] + static_cast<std::uint32_t>(prvni)] += 1;
    b[zaklad[i + 1] + static_cast<std::uint32_t>(prvni >> 32)] += 1;
    a[zaklad[i + 2] + static_cast<std::uint32_t>(druhe)] += 1;
    b[zaklad[i + 3] + static_cast<std::uint32_t>(druhe >> 32)] += 1;
  }
#endif
  for (; i + 1 < r; i += 2) {
    dvoje[0][zaklad[i] + p.misto(sumy[i])] += 1;
    dvoje[1][zaklad[i + 1] + p.misto(sumy[i + 1])] += 1;
  }
  if (i < r) dvoje[0][zaklad[i] + p.misto(sumy[i])] += 1;
}

// The tables and histograms of the kept passes on the training patterns,
// counted from every pattern's net input under each kept pass's weights:
// those its error sweep takes, which training hands over a share at a time
// (trenuj's sumy), so that they are never all held at once.
struct Pocitani {
  const Vzory* v = nullptr;
  int funkce = 0;
  bool tabulky = false;         // the tables, for 0/1 targets
  bool histogramy = false;      // the histograms, for few enough targets
  std::vector<Tabulka> tabulka;  // per kept pass so far
  Histogramy histogram;         // its targets set, and per kept pass so far
  std::vector<int> vzorek;      // the patterns the bins' range is taken from
  // Whether a pass's net inputs are held whole, for few patterns; else
  // they come a share at a time, and the sample's are taken anew from its
  // rows, radky_vzorku.
  bool drzi = true;
  std::vector<double*> radky_vzorku;
  // Per pattern, where its target's counts begin: its target's place
  // times Histogramy::NA_TRIDU; of every pattern where the net inputs are
  // held whole, else of the share being counted.
  std::vector<unsigned char> zaklad;
  // The pass being counted: whether its counting began, its table, its
  // bins' range and counts so far, and room for its sample's net inputs
  // and for its net inputs (all of them, or a share).
  bool zacato = false;
  Tabulka t;
  double od = 0, po = 0;
  DvojePocty pocty;
  std::vector<double> vzorku;
  std::vector<double> sumy;
};

// Begins counting a pass whose weights are w: the bins' range from the
// net inputs of the sample, those held in sumy or, coming a share at a
// time, taken anew as the error sweep takes them.
void zacni_pocitat(Pocitani* c, const double* w, const double* sumy) {
  const Vzory& v = *c->v;
  c->zacato = true;
  c->t = Tabulka();
  if (!c->histogramy) return;
  c->vzorku.resize(c->vzorek.size());
  if (c->drzi) {
    for (std::size_t k = 0; k < c->vzorek.size(); ++k) c->vzorku[k] = sumy[c->vzorek[k]];
  } else {
    ciste_vstupy_vzoru(c->radky_vzorku.data(), static_cast<int>(c->radky_vzorku.size()), w, v.s,
                       c->vzorku.data());
  }
  rozsah_histogramu(c->vzorku, v.r, &c->od, &c->po);
  std::memset(c->pocty, 0, sizeof(c->pocty));
}

// Where the counts of the n targets cile begin among the histograms of the
// targets tridy (nekolik_cilu's), into zaklad: the place trida_cile gives
// each, times Histogramy::NA_TRIDU.
void mista_cilu(const std::vector<double>& tridy, const double* cile, int n, unsigned char* zaklad) {
  for (int i = 0; i < n; ++i)
    zaklad[i] = static_cast<unsigned char>(trida_cile(tridy, cile[i]) * Histogramy::NA_TRIDU);
}

// Counts the net inputs sumy of the n patterns from od on under the
// weights w into the pass being counted (a PrijemceSum's prijmi).
void pricti_sumy(void* kontext, const double* w, int od, int n, const double* sumy) {
  Pocitani* c = static_cast<Pocitani*>(kontext);
  if (od == 0) zacni_pocitat(c, w, sumy);
  if (c->tabulky) zapocti_vzory(&c->t, c->v->cile + od, sumy, n, c->funkce);
  if (!c->histogramy) return;
  const unsigned char* zaklad = c->zaklad.data() + od;
  if (!c->drzi) {
    mista_cilu(c->histogram.tridy, c->v->cile + od, n, c->zaklad.data());
    zaklad = c->zaklad.data();
  }
  zapocti_do_prihradek(sumy, zaklad, n, Prihradky(c->od, c->po), c->pocty);
}

// Ends counting the pass whose weights are w, keeping its counts as the
// kept pass at place k among those counted so far.
void zapocti_pruchod(Pocitani* c, std::size_t k, const double* w) {
  if (!c->zacato) zacni_pocitat(c, w, nullptr);  // a pass of no patterns
  c->zacato = false;
  if (c->tabulky) c->tabulka.insert(c->tabulka.begin() + static_cast<std::ptrdiff_t>(k), c->t);
  if (!c->histogramy) return;
  Histogramy& h = c->histogram;
  h.od.insert(h.od.begin() + static_cast<std::ptrdiff_t>(k), c->od);
  h.po.insert(h.po.begin() + static_cast<std::ptrdiff_t>(k), c->po);
  const std::size_t pocet = h.tridy.size() * Histogramy::NA_TRIDU;
  const std::vector<long long>::iterator kde = h.n.begin() + static_cast<std::ptrdiff_t>(k * pocet);
  long long* pocty = &*h.n.insert(kde, pocet, 0);
  for (std::size_t m = 0; m < pocet; ++m) pocty[m] = c->pocty[0][m] + c->pocty[1][m];
}

// Counts the kept pass at place k among those counted so far, whose
// weights are w, taking every pattern's net input, a share at a time as
// the error sweep hands them over.
void zapocti_vahy(Pocitani* c, std::size_t k, const double* w) {
  const Vzory& v = *c->v;
  const int naraz = static_cast<int>(c->sumy.size());
  for (int od = 0; od < v.r; od += naraz) {
    const int n = v.r - od < naraz ? v.r - od : naraz;
    ciste_vstupy_vzoru(v.x + od, n, w, v.s, c->sumy.data());
    pricti_sumy(c, w, od, n, c->sumy.data());
  }
  zapocti_pruchod(c, k, w);
}

// The patterns whose net inputs a pass's counting holds whole, at most; a
// share at a time beyond, taking the sample's net inputs once more, which
// costs at most VZORKU_ROZSAHU / DRZENYCH_SUM of a sweep.
constexpr int DRZENYCH_SUM = 1 << 17;
constexpr int SUM_NARAZ = 1024;

// Sets c to hold a pass's net inputs whole or take them a share at a time,
// as the r patterns ask, and *sumy to hand them over so.
void priprav_sumy(Pocitani* c, PrijemceSum* sumy) {
  const Vzory& v = *c->v;
  c->drzi = v.r <= DRZENYCH_SUM;
  int naraz = SUM_NARAZ;
  if (c->drzi) {
    naraz = 4;
    while (naraz < v.r) naraz *= 2;
  } else {
    for (int i : c->vzorek) c->radky_vzorku.push_back(v.x[i]);
  }
  c->sumy.resize(static_cast<std::size_t>(std::min(naraz, std::max(v.r, 1))));
  if (c->histogramy) {
    c->zaklad.resize(c->sumy.size());
    if (c->drzi) mista_cilu(c->histogram.tridy, v.cile, v.r, c->zaklad.data());
  }
  sumy->naraz = naraz;
  sumy->misto = c->sumy.data();
  sumy->prijmi = pricti_sumy;
  sumy->kontext = c;
}

// The tables of the patterns v, which are not the training patterns, under
// the weights of every kept pass of pr, with the net inputs as training
// takes them. A block of patterns at a time meets all the kept weights, so
// that the patterns are read from memory once and not once for each pass.
void tabulky_vzoru(const Vzory& v, const Prubeh& pr, int funkce, std::vector<Tabulka>* t) {
  const std::size_t s = static_cast<std::size_t>(v.s);
  const std::size_t pruchodu = pr.pruchod.size();
  t->assign(pruchodu, Tabulka());
  const std::size_t naraz = s < HODNOT_NARAZ ? HODNOT_NARAZ / s : 1;
  const int blok = naraz < static_cast<std::size_t>(v.r) ? static_cast<int>(naraz) : v.r;
  std::vector<double> suma(static_cast<std::size_t>(blok > 0 ? blok : 1));
  for (int i = 0; i < v.r; i += blok) {
    const int n = v.r - i < blok ? v.r - i : blok;
    for (std::size_t k = 0; k < pruchodu; ++k) {
      ciste_vstupy_vzoru(v.x + i, n, &pr.vahy[k * s], v.s, suma.data());
      zapocti_vzory(&(*t)[k], v.cile + i, suma.data(), n, funkce);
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
    if (p->pocitani != nullptr) zapocti_pruchod(p->pocitani, p->prubeh->pruchod.size() - 1, w);
    if (p->prubeh->kroky) kroky_pruchodu(p, w, s);
    p->dalsi += 1;
  }
  const bool dalsi_uchovan = p->dalsi < p->plan.size() && p->plan[p->dalsi] == pruchod + 1;
  // The weights after this pass are those before the next kept one.
  if (p->prubeh->kroky && dalsi_uchovan) p->od.assign(w, w + s);
  // The next pass's net inputs, when it is kept, for its counts.
  p->sumy.chce = p->pocitani != nullptr && dalsi_uchovan;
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
  if (p->pocitani != nullptr) zapocti_vahy(p->pocitani, k, p->nejlepsi_w.data());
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
  // The tables and histograms, counted as the kept passes run, pass 0 first.
  Pocitani pocitani;
  pocitani.v = &trenink;
  pocitani.funkce = n.funkce;
  pocitani.tabulky = prubeh->nula_jedna;
  if (histogramy) {
    pocitani.histogram.tridy = nekolik_cilu(trenink, NEJVIC_TRID_HISTOGRAMU);
    pocitani.histogramy = pocitani.histogram.tridy.size() <= NEJVIC_TRID_HISTOGRAMU;
  }
  if (pocitani.histogramy) {
    pocitani.vzorek = vyber_vzory(trenink.r, VZORKU_ROZSAHU);
  }
  if (pocitani.tabulky || pocitani.histogramy) {
    p.pocitani = &pocitani;
    priprav_sumy(&pocitani, &p.sumy);
    p.sumy.chce = p.plan.size() > 1 && p.plan[1] == 1;
    zapocti_vahy(&pocitani, 0, w);
  }
  const int probehlo = trenuj(trenink.r, trenink.s, trenink.x, trenink.cile, w, n.rychlost,
                              n.presnost, n.funkce, n.max_pruchody, po_pruchodu, &p, &p.sumy);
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
  prubeh->trenink = std::move(pocitani.tabulka);
  prubeh->histogram = std::move(pocitani.histogram);
  prubeh->histogramy = pocitani.histogramy;
  if (prubeh->nula_jedna && test.x != nullptr) tabulky_vzoru(test, *prubeh, n.funkce, &prubeh->test);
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
