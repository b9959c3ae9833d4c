// Checking the data file before a run: what the trainer's own analysis of
// it finds, and what in it a person would not expect.
#include "companions/check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "companions/apply.h"
#include "companions/companion_messages.h"
#include "companions/files/export_reader.h"
#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "companions/prepare.h"
#include "companions/scale.h"
#include "trainer/constants.h"
#include "trainer/file_path.h"
#include "trainer/memory.h"

namespace {

// Few distinct values are gathered as they come; more are sorted in a copy
// of them all.
constexpr std::size_t NEJVICE_SBIRANYCH = 64;

}  // namespace

std::vector<double> ruzne_hodnoty(int r, Hodnota hodnota, const void* kontext) {
  std::vector<double> ruzne;
  std::vector<double> nan;
  bool mnoho = false;
  for (int i = 0; i < r && !mnoho; ++i) {
    const double t = hodnota(kontext, i);
    if (std::isnan(t)) {
      if (nan.empty()) nan.push_back(t);
    } else if (std::find(ruzne.begin(), ruzne.end(), t) == ruzne.end()) {
      mnoho = ruzne.size() == NEJVICE_SBIRANYCH;
      ruzne.push_back(t);
    }
  }
  if (mnoho) {
    ruzne.clear();
    ruzne.shrink_to_fit();
    ruzne.reserve(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i) {
      const double t = hodnota(kontext, i);
      if (!std::isnan(t)) ruzne.push_back(t);
    }
    std::sort(ruzne.begin(), ruzne.end());
    ruzne.erase(std::unique(ruzne.begin(), ruzne.end()), ruzne.end());
    ruzne.shrink_to_fit();
    // The zero that stands is the first in the order of i.
    const auto nula = std::lower_bound(ruzne.begin(), ruzne.end(), 0.0);
    if (nula != ruzne.end() && *nula == 0.0) {
      int i = 0;
      while (hodnota(kontext, i) != 0.0) ++i;
      *nula = hodnota(kontext, i);
    }
  } else {
    std::sort(ruzne.begin(), ruzne.end());
  }
  ruzne.insert(ruzne.end(), nan.begin(), nan.end());
  return ruzne;
}

namespace {

// The bits of a value as the search for equal inputs compares them, a zero
// of either sign counted as one: so a NaN equals itself.
std::uint64_t bity_vstupu(double v) {
  v += 0.0;
  std::uint64_t bity;
  std::memcpy(&bity, &v, sizeof(bity));
  return bity;
}

// Whether rows a and b of x have equal inputs, the first vstupu values.
bool stejne_vstupy(double** x, std::size_t vstupu, std::size_t a, std::size_t b) {
  for (std::size_t j = 0; j < vstupu; ++j)
    if (bity_vstupu(x[a][j]) != bity_vstupu(x[b][j])) return false;
  return true;
}

// Patterns with equal inputs and different targets in the r x s matrix x,
// the targets last: returns how many rows such groups hold, with *prvni_a
// the first row of the earliest group and *prvni_b its first row of another
// target (0-based).
int rozporne_vzory(double** x, std::size_t r, std::size_t s, std::size_t* prvni_a,
                   std::size_t* prvni_b) {
  // One key of eight bytes a row, no more than the row's target takes: a
  // hash of its inputs in the high bits and its index in the low ones. One
  // sort then orders the rows by hash and, within a hash, as in the file.
  const std::size_t vstupu = s - 1;
  unsigned bitu_indexu = 1;
  while (bitu_indexu < 63 && (std::uint64_t{1} << bitu_indexu) < r) ++bitu_indexu;
  const std::uint64_t index = (std::uint64_t{1} << bitu_indexu) - 1;
  std::vector<std::uint64_t> klice(r);
  for (std::size_t i = 0; i < r; ++i) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t j = 0; j < vstupu; ++j) h = (h ^ bity_vstupu(x[i][j])) * 1099511628211ULL;
    // The multiplications carry a difference only upwards; a last mix
    // spreads it over the high bits, which the key keeps.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    klice[i] = (h & ~index) | i;
  }
  std::sort(klice.begin(), klice.end());
  auto radek = [&](std::size_t k) { return static_cast<std::size_t>(klice[k] & index); };
  int rozpornych = 0;
  // The rows of keys [a, b), all of equal inputs and in file order.
  auto posud_skupinu = [&](std::size_t a, std::size_t b) {
    const std::size_t prvni = radek(a);
    for (std::size_t k = a + 1; k < b; ++k) {
      const double t_prvni = x[prvni][vstupu], t = x[radek(k)][vstupu];
      if (t == t_prvni || (std::isnan(t) && std::isnan(t_prvni))) continue;
      if (rozpornych == 0 || prvni < *prvni_a) {
        *prvni_a = prvni;
        *prvni_b = radek(k);
      }
      rozpornych += static_cast<int>(b - a);
      return;
    }
  };
  for (std::size_t k = 0; k < r;) {
    std::size_t konec = k + 1;
    while (konec < r && (klice[konec] & ~index) == (klice[k] & ~index)) ++konec;
    bool jedna = true;
    for (std::size_t m = k + 1; m < konec && jedna; ++m)
      jedna = stejne_vstupy(x, vstupu, radek(k), radek(m));
    if (jedna) {
      posud_skupinu(k, konec);
    } else {
      // Rows of different inputs under one hash, which is rare: ordered
      // in place by their inputs, then by index, they fall into groups.
      auto mensi = [&](std::uint64_t a, std::uint64_t b) {
        const std::size_t ra = static_cast<std::size_t>(a & index);
        const std::size_t rb = static_cast<std::size_t>(b & index);
        for (std::size_t j = 0; j < vstupu; ++j) {
          const std::uint64_t va = bity_vstupu(x[ra][j]), vb = bity_vstupu(x[rb][j]);
          if (va != vb) return va < vb;
        }
        return ra < rb;
      };
      std::sort(klice.begin() + static_cast<std::ptrdiff_t>(k),
                klice.begin() + static_cast<std::ptrdiff_t>(konec), mensi);
      for (std::size_t a = k; a < konec;) {
        std::size_t b = a + 1;
        while (b < konec && stejne_vstupy(x, vstupu, radek(a), radek(b))) ++b;
        posud_skupinu(a, b);
        a = b;
      }
    }
    k = konec;
  }
  return rozpornych;
}

// Target i of the matrix x, its last column of s.
struct CileMatice {
  double** x;
  int s;
};
double cil_matice(const void* kontext, int i) {
  const CileMatice* m = static_cast<const CileMatice*>(kontext);
  return m->x[i][m->s - 1];
}

// The distinct targets of the r x s matrix x, as ruzne_hodnoty gives them.
std::vector<double> ruzne_cile(double** x, int r, int s) {
  const CileMatice m = {x, s};
  return ruzne_hodnoty(r, cil_matice, &m);
}

// Targets listed: the first five of the values v and how many more.
std::string vycet(const std::vector<double>& v) {
  std::string seznam;
  for (std::size_t k = 0; k < v.size() && k < 5; ++k)
    seznam += (k > 0 ? ", " : "") + vypln("%.*g", PRESNOST_VYPISU, v[k]);
  if (v.size() > 5) seznam += vypln(KONTROLA_DALSI_CILE, static_cast<int>(v.size() - 5));
  return seznam;
}

// Whether every value of the r x s matrix x is a finite number.
bool vse_konecne(double** x, int r, int s) {
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < s; ++j)
      if (!std::isfinite(x[i][j])) return false;
  return true;
}

}  // namespace

void zapocti_nalez(void* kontext, const Nalez& n) {
  Postrehy* p = static_cast<Postrehy*>(kontext);
  if (n.neplatne) {
    if (n.radek == 0) {
      p->neplatnych_v_prvnim += 1;
      if (n.sloupec == 0 && std::strncmp(n.text, BOM, DELKA_BOM) == 0) p->bom = true;
    } else if (n.radek == 1) {
      p->neplatnych_ve_druhem += 1;
    }
    return;
  }
  if (p->posledni_se_zbytkem != n.radek) {
    if (p->radku_se_zbytkem++ == 0) {
      p->zbytek_radek = n.radek + 1;
      p->zbytek_sloupec = n.sloupec + 1;
      p->zbytek = n.text;
    }
    p->posledni_se_zbytkem = n.radek;
  }
  // ",5" may be a decimal comma; ",2,3" is values with commas between them,
  // and so is ",1" alone on its row ("0.5,1").
  const std::size_t delka = std::strlen(n.text);
  if (n.text[0] != ',' || delka < 2) return;
  const bool cislice = std::strspn(n.text + 1, "0123456789") == delka - 1;
  if (cislice && n.tokenu > 1) p->desetinnych_carek += 1;
  else p->carek_mezi_cisly += 1;
}

bool ma_zahlavi(const RozborDat& d, const Postrehy& p) {
  // Words on the first row and none on the second; a byte order mark alone
  // makes no header of the first number.
  return p.neplatnych_v_prvnim > 0 && d.neplatny_radek == 1 && p.neplatnych_ve_druhem == 0 &&
         !(p.bom && p.neplatnych_v_prvnim == 1 && d.neplatny_sloupec == 1);
}

bool vypada_na_utf16(const unsigned char* b, std::size_t n) {
  if (n < 8) return false;
  std::size_t nul[2] = {0, 0}, jinych[2] = {0, 0}, bajtu[2] = {0, 0};
  for (std::size_t k = 0; k < n; ++k) {
    bajtu[k % 2] += 1;
    if (b[k] == 0) nul[k % 2] += 1;
    else if (b[k] >= 0x80) jinych[k % 2] += 1;
  }
  for (int m = 0; m < 2; ++m)
    if (nul[m] * 4 >= bajtu[m] * 3 && nul[1 - m] * 4 < bajtu[1 - m] && jinych[1 - m] == 0)
      return true;
  return false;
}

namespace {

// A word of a command line as both a POSIX shell and cmd.exe take it:
// quoted when it holds more than letters, digits and ._-, a quote inside
// doubled.
std::string slovo_prikazu(const std::string& w) {
  bool holy = !w.empty();
  for (char z : w) {
    const unsigned char c = static_cast<unsigned char>(z);
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-' || c >= 0x80)) holy = false;
  }
  if (holy) return w;
  std::string q = "\"";
  for (char c : w) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// What neuron reads of the cell text t when its cells are tokens of the
// trainer: the value each of its tokens begins with, as the trainer echoes
// them, joined by KONTROLA_A.
std::string co_cte_neuron(const std::string& t) {
  std::string cte;
  std::size_t k = 0;
  while (k < t.size()) {
    while (k < t.size() && std::strchr(ODDELOVACE, t[k]) != nullptr) ++k;
    std::size_t konec = k;
    while (konec < t.size() && std::strchr(ODDELOVACE, t[konec]) == nullptr) ++konec;
    if (konec == k) break;
    const std::string token = t.substr(k, konec - k);
    char* za = nullptr;
    const double v = std::strtod(token.c_str(), &za);
    if (za != token.c_str()) cte += (cte.empty() ? "" : KONTROLA_A) + vypln("%.*g", PRESNOST_VYPISU, v);
    k = konec;
  }
  return cte;
}

// The first quoted cell and the first number with thousands separators of
// the text of *zdroj as pr found it, into *e.
void najdi_priklady(ZdrojTextu* zdroj, const Priprava& pr, PosudekExportu* e) {
  if (!pretoc_zdroj(zdroj)) return;
  long long radek = 1;
  Zaznam z;
  bool hlavicka = pr.hlavicka;
  const bool hledat_uvozovky = pr.v_uvozovkach > 0, hledat_tisice = pr.s_tisici > 0;
  const bool hledat_procenta = pr.procent > 0;
  std::string prepsano;
  while ((hledat_uvozovky && e->uvozovky.empty()) || (hledat_tisice && e->tisice.empty()) ||
         (hledat_procenta && e->procento.empty())) {
    if (cti_zaznam(zdroj, pr.oddelovac, &radek, &z) != CteniZaznamu::zaznam) return;
    for (std::size_t j = 0; j < pocet_poli(z); ++j) {
      std::size_t n = 0;
      const char* t = pole(z, j, &n);
      if (z.pole[j].v_uvozovkach && e->uvozovky.empty()) {
        e->uvozovky = "\"";
        for (std::size_t k = 0; k < n; ++k) e->uvozovky += t[k] == '"' ? std::string("\"\"") : std::string(1, t[k]);
        e->uvozovky += "\"";
      }
      PrevodCisla prevod;
      prepsano.clear();
      const bool cislo = !hlavicka && prepis_cislo(t, n, pr.desetinna, &prepsano, &prevod);
      if (cislo && prevod.procento && e->procento.empty()) {
        e->procento_radek = z.radek;
        e->procento_sloupec = static_cast<long long>(j) + 1;
        std::size_t m = n;
        const char* o = orez(t, &m);
        e->procento.assign(o, m);
      }
      if (cislo && e->tisice.empty() && prevod.tisice) {
        e->tisice_radek = z.radek;
        e->tisice_sloupec = static_cast<long long>(j) + 1;
        std::size_t m = n;
        const char* o = orez(t, &m);
        e->tisice.assign(o, m);
        // The trainer's tokens are the cells only where the separator is
        // one of its delimiters, in a file of bytes.
        if (pr.oddelovac != ',' && pr.kodovani != Kodovani::utf16le &&
            pr.kodovani != Kodovani::utf16be && !z.pole[j].v_uvozovkach)
          e->neuron_cte = co_cte_neuron(e->tisice);
      }
    }
    hlavicka = false;
  }
}

// Whether the first line of the bytes b[0, n) ends with a CR that no LF
// follows: a file of CR line ends, one line to the trainer.
bool konci_cr(const unsigned char* b, std::size_t n) {
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (b[k] == '\n') return false;
    if (b[k] == '\r') return b[k + 1] != '\n';
  }
  return false;
}

// Whether the names and the classes of pr are UTF-8.
bool vse_utf8(const Priprava& pr) {
  bool utf8 = je_text_utf8(pr.trida0) && je_text_utf8(pr.trida1);
  for (const std::string& j : pr.jmena) utf8 = utf8 && je_text_utf8(j);
  return utf8;
}

// The options that would prepare an export, as posud_export finds them.
struct VolbyPripravy {
  ZadaniPripravy zadani;
  std::string cil, vstupy, trida;
};

// Where the judgement pr refuses a cell of an input column that is no
// number: of the columns that hold more than numbers, one of a few words
// becomes the target, where the target column holds numbers and no other
// column words, and the others are left out of the inputs. Into *v, and
// the first column left out into *e; false when the columns cannot be read
// or nothing changes. Without memory, bad_alloc.
bool vyber_sloupce_slov(ZdrojTextu* zdroj, const Priprava& pr, VolbyPripravy* v,
                        PosudekExportu* e) {
  std::vector<DruhSloupce> druhy;
  if (!posud_druhy_sloupcu(zdroj, pr, &druhy)) return false;
  std::vector<char> vstup(druhy.size(), 0), slova(druhy.size(), 0);
  std::vector<std::size_t> se_slovy;
  for (std::size_t j : pr.vstupy) {
    vstup[j] = 1;
    if (druhy[j].slova) se_slovy.push_back(j);
  }
  if (se_slovy.empty()) return false;
  std::size_t cil = pr.cil;
  const DruhSloupce& jediny = druhy[se_slovy[0]];
  if (!druhy[pr.cil].slova && se_slovy.size() == 1 && !jediny.datum &&
      jediny.ruzne.size() <= VYPSANYCH_TRID) {
    cil = se_slovy[0];
    vstup[pr.cil] = 1;
    se_slovy.clear();
  }
  std::vector<std::size_t> vstupy;
  for (std::size_t j : se_slovy) slova[j] = 1;
  for (std::size_t j = 0; j < druhy.size(); ++j) {
    if (vstup[j] && j != cil && !slova[j]) vstupy.push_back(j);
  }
  if (vstupy.empty()) return false;
  if (cil != pr.cil) {
    v->cil = std::to_string(cil + 1);
    v->zadani.cil = v->cil.c_str();
  }
  if (!se_slovy.empty()) {
    v->vstupy = vycet_sloupcu(vstupy);
    v->zadani.vstupy = v->vstupy.c_str();
    const DruhSloupce& prvni = druhy[se_slovy[0]];
    e->vynechanych = static_cast<long long>(se_slovy.size());
    e->vynechany = static_cast<long long>(se_slovy[0]) + 1;
    e->vynechany_jmeno = pr.jmena[se_slovy[0]];
    e->vynechany_radek = prvni.radek;
    e->vynechany_text = prvni.text;
    e->vynechany_datum = prvni.datum;
  }
  return true;
}

// The classes of pr listed, as neuron-prepare lists them.
std::string seznam_trid(const Priprava& pr) {
  std::string seznam;
  for (const std::string& t : pr.tridy) seznam += (seznam.empty() ? "" : ", ") + citace_bunky(t);
  if (pr.dalsi_tridy) seznam += PRIPRAVA_DALSI_TRIDY;
  return seznam;
}

// The options that prepare the text of *zdroj where the judgement *pr
// made without them refuses it, into *v, the judgement made with them into
// *pr: the columns of words, then a class against the rest where there are
// more than two classes.
void najdi_volby(ZdrojTextu* zdroj, VolbyPripravy* v, Priprava* pr, PosudekExportu* e) {
  if (pr->vada == VadaPripravy::neni_cislo && pr->sloupec >= 1 &&
      static_cast<std::size_t>(pr->sloupec) != pr->cil + 1 && vyber_sloupce_slov(zdroj, *pr, v, e)) {
    rozeber_pripravu(zdroj, v->zadani, pr);
  }
  if (pr->vada == VadaPripravy::mnoho_trid && !pr->tridy.empty()) {
    e->tridy = seznam_trid(*pr);
    v->trida = pr->tridy.front();
    v->zadani.trida = v->trida.c_str();
    rozeber_pripravu(zdroj, v->zadani, pr);
  }
}

}  // namespace

PosudekExportu posud_export(const char* jmeno, const RozborDat& d) {
  PosudekExportu e;
  if (d.vada == Vada::neotevren || d.vada == Vada::malo_pameti) return e;
  errno = 0;
  std::FILE* f = std::fopen(jmeno, "rb");
  if (f == nullptr && errno == ENOMEM) throw std::bad_alloc();
  if (f == nullptr) return e;
  unsigned char zacatek[512];
  const std::size_t n = std::fread(zacatek, 1, sizeof(zacatek), f);
  const bool bom16 = n >= 2 && ((zacatek[0] == 0xff && zacatek[1] == 0xfe) ||
                                (zacatek[0] == 0xfe && zacatek[1] == 0xff));
  std::string prikaz = "neuron-prepare";
  if (!bom16 && vypada_na_utf16(zacatek, n)) {
    std::fclose(f);
    e.posouzen = true;
    e.utf16_bez_bom = true;
    e.prikaz = prikaz + " " + jmeno;
    return e;
  }
  // Even a file the trainer reads in full may be an export it misreads:
  // "1 065;1" is three numbers to it on every row.
  ZdrojTextu zdroj;
  if (std::fseek(f, 0, SEEK_SET) != 0 || !otevri_zdroj(&zdroj, f, nullptr, 0)) {
    std::fclose(f);
    return e;
  }
  VolbyPripravy v;
  Priprava pr;
  rozeber_pripravu(&zdroj, v.zadani, &pr);
  najdi_volby(&zdroj, &v, &pr, &e);
  if (pr.vada != VadaPripravy::zadna && (!v.cil.empty() || !v.vstupy.empty())) {
    // Options that do not prepare the file are no hint: the command as
    // it stands, whose refusal says why.
    v = VolbyPripravy();
    e = PosudekExportu();
    rozeber_pripravu(&zdroj, v.zadani, &pr);
  }
  const bool cte_pole = pr.vada != VadaPripravy::neotevren && pr.vada != VadaPripravy::bez_dat &&
                        pr.vada != VadaPripravy::bez_oddelovace;
  if (cte_pole) {
    e.posouzen = true;
    e.utf16 = pr.kodovani == Kodovani::utf16le || pr.kodovani == Kodovani::utf16be;
    e.konce_cr = !e.utf16 && konci_cr(zacatek, n);
    e.kodova_stranka = pr.kodovani == Kodovani::utf8 && !vse_utf8(pr);
    e.hlavicka = pr.hlavicka;
    e.v_uvozovkach = pr.v_uvozovkach;
    e.carek = pr.carek;
    e.procent = pr.procent;
    e.opakovane_jmeno = pr.opakovane_jmeno;
    e.opakovani = pr.opakovani;
    if (pr.cil_tridy || !v.trida.empty()) {
      e.cil = static_cast<long long>(pr.cil) + 1;
      e.trida0 = pr.trida0;
      e.trida1 = v.trida.empty() ? pr.trida1 : v.trida;
    }
    if (!v.cil.empty()) prikaz += " --cil " + v.cil;
    if (!v.vstupy.empty()) prikaz += " --vstupy " + v.vstupy;
    if (!v.trida.empty()) prikaz += " --trida " + slovo_prikazu(v.trida);
    e.prikaz = prikaz + " " + jmeno;
    e.projde = pr.vada == VadaPripravy::zadna;
    e.pripraveno = jmeno_vedle_dat(jmeno, PRIPONA_PRIPRAVENO);
    e.jen_znaky = e.projde && !e.utf16 && !e.konce_cr && pr.v_uvozovkach == 0 &&
                  pr.s_tisici == 0 && pr.procent == 0 && !pr.cil_tridy && e.vynechanych == 0 &&
                  pr.prazdne_sloupce.empty();
    najdi_priklady(&zdroj, pr, &e);
  }
  std::fclose(f);
  return e;
}

std::vector<std::string> varovani_dat(const RozborDat& d, const Postrehy& p,
                                      const PosudekExportu* e) {
  std::vector<std::string> varovani;
  const bool priprava = e != nullptr && e->posouzen && !e->utf16_bez_bom;
  // The editor's fixes where they mend the file; else the preparation
  // alone, which takes the rest of the export too.
  const bool projde = priprava && e->projde;
  const bool editor = !projde || e->jen_znaky;
  std::string oprava;
  if (priprava) {
    oprava = !projde  ? vypln(KONTROLA_PRIPRAVA_SELZE, e->prikaz.c_str())
             : editor ? vypln(KONTROLA_NEBO_PRIPRAVA, e->prikaz.c_str(), e->pripraveno.c_str())
                      : vypln(KONTROLA_PRIPRAVA, e->prikaz.c_str(), e->pripraveno.c_str());
  }
  // What the trainer misreads of any file: the editor's fix, and the
  // preparation where it prepares the file.
  const auto s_opravou = [&](const char* nalez, const char* editorem) {
    return std::string(nalez) + (editor ? editorem : "") + (projde ? oprava : std::string());
  };
  if (p.bom) varovani.push_back(s_opravou(KONTROLA_BOM_DATA, KONTROLA_BOM_DATA_OPRAVA));
  if (ma_zahlavi(d, p)) varovani.push_back(s_opravou(KONTROLA_ZAHLAVI, KONTROLA_ZAHLAVI_OPRAVA));
  if (p.radku_se_zbytkem > 0) {
    varovani.push_back(vypln(KONTROLA_ZBYTKY, static_cast<int>(p.radku_se_zbytkem),
                             static_cast<int>(p.zbytek_radek), static_cast<int>(p.zbytek_sloupec),
                             citace_bunky(p.zbytek).c_str()));
    if (p.carek_mezi_cisly > p.desetinnych_carek)
      varovani.push_back(s_opravou(KONTROLA_CSV, KONTROLA_CSV_OPRAVA));
    else if (p.desetinnych_carek > 0)
      varovani.push_back(s_opravou(KONTROLA_DESETINNA_CARKA, KONTROLA_DESETINNA_CARKA_OPRAVA));
  }
  if (e != nullptr && e->utf16_bez_bom)
    varovani.push_back(vypln(KONTROLA_UTF16_BEZ_BOM, e->prikaz.c_str()));
  if (!priprava) return varovani;
  if (e->konce_cr) varovani.push_back(KONTROLA_KONCE_CR + oprava);
  if (e->utf16) varovani.push_back(KONTROLA_UTF16 + oprava);
  if (e->kodova_stranka) varovani.push_back(KONTROLA_KODOVA_STRANKA + oprava);
  if (e->v_uvozovkach > 0)
    varovani.push_back(vypln(KONTROLA_UVOZOVKY, e->v_uvozovkach,
                             viditelne_jmeno(e->uvozovky).c_str()) + oprava);
  if (e->vynechanych > 0)
    varovani.push_back(vypln(KONTROLA_VYNECHANY, e->vynechany,
                             viditelne_jmeno(e->vynechany_jmeno).c_str(),
                             e->vynechany_datum ? KONTROLA_DATA_DATUM : KONTROLA_DATA_SLOVA,
                             e->vynechany_radek, citace_bunky(e->vynechany_text).c_str(),
                             e->vynechanych) + oprava);
  if (!e->tridy.empty()) {
    varovani.push_back(vypln(KONTROLA_MNOHO_TRID, e->cil, e->tridy.c_str(),
                             citace_bunky(e->trida1).c_str()) + oprava);
  } else if (e->cil > 0) {
    const std::string t0 = citace_bunky(e->trida0), t1 = citace_bunky(e->trida1);
    varovani.push_back(
        vypln(KONTROLA_SLOVA_CILE, e->cil, t0.c_str(), t1.c_str(), t0.c_str(), t1.c_str()) +
        oprava);
  }
  if (!e->tisice.empty()) {
    const std::string t = citace_bunky(e->tisice);
    varovani.push_back((e->neuron_cte.empty()
                            ? vypln(KONTROLA_TISICE_CSV, e->tisice_radek, e->tisice_sloupec, t.c_str())
                            : vypln(KONTROLA_TISICE, e->tisice_radek, e->tisice_sloupec, t.c_str(),
                                    e->neuron_cte.c_str())) +
                       oprava);
  }
  if (e->opakovani > 0)
    varovani.push_back(vypln(KONTROLA_OPAKOVANE_JMENO, viditelne_jmeno(e->opakovane_jmeno).c_str(),
                             e->opakovani));
  if (!e->procento.empty())
    varovani.push_back(vypln(KONTROLA_PROCENTA, e->procent, e->procento_radek,
                             e->procento_sloupec, citace_bunky(e->procento).c_str()) +
                       oprava);
  return varovani;
}

std::string seznam_cilu(double** x, int r, int s) { return vycet(ruzne_cile(x, r, s)); }

namespace {

// varovani_cilu with the distinct targets ruzne of x found already.
std::vector<std::string> varovani_cilu_z(double** x, int r, int s, const Nastaveni& n,
                                         const std::vector<double>& ruzne) {
  std::vector<std::string> varovani;
  std::vector<double> mimo;  // the targets the unit never gives
  bool nula_jedna = false;   // a target 0 or 1
  for (double t : ruzne) {
    if (t == 0.0 || t == 1.0) nula_jedna = true;
    else if (n.funkce == 0 || !(t > 0.0 && t < 1.0)) mimo.push_back(t);
  }
  if (!mimo.empty())
    varovani.push_back(vypln(n.funkce == 0 ? KONTROLA_PRAH_CILE : KONTROLA_SIGMOIDA_MIMO,
                             vycet(mimo).c_str()));
  // The sigmoid's output reaches 0 or 1 only by rounding, at net inputs
  // beyond -372 (where its square underflows) and 36.7, so the error sum of
  // such targets stays above 0: a precision of 0 or below is then reached
  // at the pass limit alone. One pass is all a limit of 1 or below runs. A
  // value that is no finite number has its own warning; it may end the run
  // after one pass with an error sum that is no number.
  if (n.funkce != 0 && nula_jedna && n.presnost <= 0.0 && n.max_pruchody > 1 &&
      vse_konecne(x, r, s)) {
    if (n.presnost < 0.0)
      varovani.push_back(vypln(KONTROLA_SIGMOIDA_ZAPORNA, vypln("%g", n.presnost).c_str(),
                               n.max_pruchody));
    else
      varovani.push_back(vypln(KONTROLA_SIGMOIDA_NULA, n.max_pruchody));
  }

  std::size_t prvni_a = 0, prvni_b = 0;
  const int rozpornych = rozporne_vzory(x, static_cast<std::size_t>(r),
                                        static_cast<std::size_t>(s), &prvni_a, &prvni_b);
  if (rozpornych > 0)
    varovani.push_back(vypln(KONTROLA_ROZPOR, static_cast<int>(prvni_a + 1),
                             static_cast<int>(prvni_b + 1), rozpornych));
  return varovani;
}

}  // namespace

std::vector<std::string> varovani_cilu(double** x, int r, int s, const Nastaveni& n) {
  return varovani_cilu_z(x, r, s, n, ruzne_cile(x, r, s));
}

PosudekCilu posud_cile(double** x, int r, int s, const Nastaveni& n) {
  // The distinct targets once: many of them take a sort of a copy.
  const std::vector<double> ruzne = ruzne_cile(x, r, s);
  return {vycet(ruzne), varovani_cilu_z(x, r, s, n, ruzne)};
}

std::vector<std::string> varovani_rozsahu(double** x, int r, int s, const Nastaveni& n,
                                          const std::vector<std::string>* jmena) {
  RozdilRozsahu d;
  if (!rozsahy_se_lisi(x, r, s, &d)) return {};
  return {vypln(KONTROLA_ROZSAHY, d.pomer.c_str(), d.mensi,
                jmeno_sloupce(jmena, d.mensi, TvarJmena::pred_rozsahem).c_str(), d.rozsah_mensi.c_str(),
                d.vetsi, jmeno_sloupce(jmena, d.vetsi, TvarJmena::pred_rozsahem).c_str(),
                d.rozsah_vetsi.c_str(), n.jmeno, jmeno_vedle_dat(n.jmeno, PRIPONA_SKALOVANI).c_str())};
}

std::vector<std::string> varovani_hodnot(double** x, int r, int s,
                                         const std::vector<std::string>* jmena) {
  long long nekonecnych = 0;
  int prvni_i = 0, prvni_j = 0;
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < s; ++j) {
      if (std::isfinite(x[i][j])) continue;
      if (nekonecnych++ == 0) {
        prvni_i = i;
        prvni_j = j;
      }
    }
  if (nekonecnych == 0) return {};
  return {vypln(KONTROLA_NEKONECNE, vypln("%g", x[prvni_i][prvni_j]).c_str(), prvni_i + 1,
                prvni_j + 1, jmeno_sloupce(jmena, prvni_j + 1).c_str(), nekonecnych)};
}

bool soubor_selze(MistoSouboru misto) {
  return misto == MistoSouboru::slozka || misto == MistoSouboru::neotevritelny ||
         misto == MistoSouboru::bez_slozky;
}

SouborBehu posud_soubor(const std::string& jmeno) {
  namespace fs = std::filesystem;
  SouborBehu soubor;
  soubor.jmeno = jmeno;
  const fs::path cesta = cesta_souboru(jmeno);
  const fs::path slozka = cesta.has_parent_path() ? cesta.parent_path() : fs::path(".");
  soubor.slozka = jmeno_cesty(slozka);
  std::error_code chyba;
  const fs::file_status stav = fs::status(cesta, chyba);
  if (stav.type() == fs::file_type::directory) {
    soubor.misto = MistoSouboru::slozka;
  } else if (stav.type() == fs::file_type::not_found) {
    // The run creates the file: its folder must be there. Write permission
    // the permissions tell only where no one has it, and an administrator
    // writes all the same: that is a warning, not a failure.
    const fs::file_status stav_slozky = fs::status(slozka, chyba);
    if (stav_slozky.type() != fs::file_type::directory) {
      soubor.misto = MistoSouboru::bez_slozky;
    } else {
#ifndef _WIN32
      // Windows ignores the read-only attribute of a folder.
      constexpr fs::perms zapis = fs::perms::owner_write | fs::perms::group_write |
                                  fs::perms::others_write;
      soubor.slozka_bez_zapisu = (stav_slozky.permissions() & zapis) == fs::perms::none;
#endif
    }
  } else {
    // An existing file the run truncates: opening it for update asks the
    // system the same question, and changes nothing. A name that cannot
    // even be looked at cannot be opened either.
    errno = 0;
    std::FILE* f = stav.type() == fs::file_type::none ? nullptr : std::fopen(jmeno.c_str(), "r+");
    if (f != nullptr) {
      soubor.misto = MistoSouboru::prepsan;
      std::fclose(f);
    } else {
      soubor.misto = errno == ENOMEM ? MistoSouboru::bez_pameti : MistoSouboru::neotevritelny;
    }
  }
  return soubor;
}

std::vector<SouborBehu> soubory_behu(const char* bez_pripony, const char* jmeno_dat) {
  std::vector<SouborBehu> soubory;
  for (const char* pripona : {PRIPONA_VYSTUPU, PRIPONA_VYSLEDKU}) {
    SouborBehu f = posud_soubor(std::string(bez_pripony) + pripona);
    for (const char* vstup : {jmeno_dat, SETUP_SOUBOR}) {
      if (vstup == nullptr || !f.vstup.empty() || !tentyz_soubor(f.jmeno.c_str(), vstup)) continue;
      f.vstup = vstup;
    }
    soubory.push_back(f);
  }
  return soubory;
}

PosudekDat posud_soubor_dat(const char* jmeno, double*** x, double** p_i) {
  PosudekDat p;
  const Prijemce prijemce = {zapocti_nalez, &p.postrehy};
  double** matice = nullptr;
  double* pamet = nullptr;
  rozeber_soubor_dat(jmeno, Rozsah::cely_soubor, &prijemce, &p.rozbor, &matice, &pamet);
  if (x != nullptr) {
    *x = matice;
    *p_i = pamet;
  } else {
    uvolni_pamet_pro_matici(&matice, &pamet);
  }
  if (p.rozbor.vada == Vada::neotevren || p.rozbor.vada == Vada::malo_pameti) return p;
  p.jmena = jmena_pro_data(jmeno, p.rozbor.sloupcu);
  const PosudekExportu e = posud_export(jmeno, p.rozbor);
  p.varovani = varovani_dat(p.rozbor, p.postrehy, &e);
  return p;
}
