// neuron-prepare's judgement of a spreadsheet's export and its rewrite for
// the trainer, in two passes over the text: one that judges, one that
// writes.
#include "companions/prepare.h"

#include <cstring>

#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/text.h"
#include "companions/prepare_numbers.h"
#include "trainer/constants.h"
#include "trainer/platform.h"

// --- The first pass ------------------------------------------------------

namespace {

// Records that the separator is guessed from.
constexpr int VZORKU_ODDELOVACE = 50;
// Bytes gathered before each write of the prepared file.
constexpr std::size_t VYROVNAVAC_ZAPISU = std::size_t{1} << 20;

// What the first pass writes as it judges, and whether what it wrote holds.
// A row is written with the decimal mark that the cells so far show, and a
// target as a number while every target so far is one (targets of numbers
// and words are a fault); a cell like 1,065 before any cell told the mark
// makes the rows written void, and the second pass writes them all again.
struct Psani {
  std::FILE* fw = nullptr;
  std::vector<char> ven;      // rows not yet written to fw
  std::size_t uzito = 0;
  bool plati = true;          // every row written so far is as the end decides
  bool chyba = false;         // a write to fw failed
};

// The bytes of the record z's fields from the first to the last: room for
// its row, whose numbers are never longer than their cells.
inline std::size_t delka_zaznamu(const Zaznam& z) { return z.pole[z.poli - 1].po; }

// Room for at least n bytes behind the rows of *w, after writing them to
// w->fw when they fill its buffer; false (w->chyba) when that write fails.
bool pripravit_misto(Psani* w, std::size_t n) {
  if (w->uzito + n <= w->ven.size()) return true;
  if (std::fwrite(w->ven.data(), 1, w->uzito, w->fw) != w->uzito) {
    w->chyba = true;
    w->plati = false;
    return false;
  }
  w->uzito = 0;
  if (n > w->ven.size()) w->ven.resize(n);
  return true;
}

// zapis_cislo for a cell without the plain form, or a long one.
NEURON_MIMO_RADEK char* zapis_jine_cislo(const char* t, std::size_t n, const ProstyTvar& v,
                                         char desetinna, char* w) {
  if (v.prosty) {
    if (v.znacka != 0 && desetinna == 0) return nullptr;
    const std::size_t kde = v.znacka != 0 ? n - v.za - 1 : n;  // the mark
    for (std::size_t k = 0; k < kde; ++k) *w++ = t[k];
    if (kde == n) return w;
    if (v.znacka == desetinna) *w++ = '.';
    for (std::size_t k = kde + 1; k < n; ++k) *w++ = t[k];
    return w;
  }
  PrevodCisla p;
  bool znacka = false;
  std::size_t delka = 0;
  if (desetinna == 0) {
    if (!projdi_cislo(t, n, '.', w, &delka, &p, &znacka) || znacka) return nullptr;
    return w + delka;
  }
  // A cell that is no number with that mark ends the run with a fault.
  if (!projdi_cislo(t, n, desetinna, w, &delka, &p, &znacka)) return w;
  return w + delka;
}

// Writes the number cell [t, t + n), judged by posud_cislo (its plain form
// v), at w with the decimal mark desetinna that the cells tell so far (0
// while none has); the end of what was written, or null when the mark it
// needs is not known yet. PRESAH_PRIPRAVY
// bytes behind the cell are readable and behind w writable.
NEURON_V_RADKU char* zapis_cislo(const char* t, std::size_t n, const ProstyTvar& v,
                                 char desetinna, char* w) {
  if (!v.prosty || n > PRESAH_PRIPRAVY) return zapis_jine_cislo(t, n, v, desetinna, w);
  std::memcpy(w, t, PRESAH_PRIPRAVY);
  if (v.znacka == 0) return w + n;
  if (desetinna == 0) return nullptr;
  const std::size_t kde = n - v.za - 1;  // the mark
  if (v.znacka == desetinna) {
    w[kde] = '.';
    return w + n;
  }
  // A thousands separator, with three digits after it.
  std::memcpy(w + kde, t + kde + 1, 4);
  return w + n - 1;
}

// Whether the record's every field is empty.
bool cely_prazdny(const Zaznam& z) {
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (!prazdna_bunka(t, n)) return false;
  }
  return true;
}

// Whether no field of the first record is a number, and one is not empty.
bool vypada_jako_hlavicka(const Zaznam& z) {
  Desetinne d;
  bool neco = false;
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (prazdna_bunka(t, n)) continue;
    ProstyTvar v;
    if (posud_cislo(t, n, 1, j, &d, &v)) return false;
    neco = true;
  }
  return neco;
}

// The separator of the text: of tab, semicolon and comma, in that order,
// the first that parts the first records alike into two fields or more;
// else the one that parts the first record into the most. 0 when none
// parts it.
char najdi_oddelovac(ZdrojTextu* zdroj) {
  const char kandidati[] = {'\t', ';', ','};
  char nejlepsi = 0;
  std::size_t nejvic = 1;
  Zaznam z;
  for (char o : kandidati) {
    if (!pretoc_zdroj(zdroj)) return 0;
    long long radek = 1;
    std::size_t prvni = 0;
    bool stejne = true;
    for (int k = 0; k < VZORKU_ODDELOVACE; ++k) {
      if (cti_zaznam(zdroj, o, &radek, &z) != CteniZaznamu::zaznam) break;
      if (cely_prazdny(z)) continue;
      if (prvni == 0) prvni = pocet_poli(z);
      if (pocet_poli(z) != prvni) stejne = false;
    }
    if (prvni >= 2 && stejne) return o;
    if (prvni > nejvic) {
      nejvic = prvni;
      nejlepsi = o;
    }
  }
  return nejlepsi;
}

// The column [t, e) names: its number from 1, or a name of the header;
// -1 when none.
long long najdi_sloupec(const char* t, const char* e, const Priprava& p) {
  std::size_t n = static_cast<std::size_t>(e - t);
  t = orez(t, &n);
  if (n == 0) return -1;
  bool cislo = n <= 9;
  for (std::size_t k = 0; k < n && cislo; ++k) cislo = je_cislice(t[k]);
  if (cislo) {
    long long j = 0;
    for (std::size_t k = 0; k < n; ++k) j = j * 10 + (t[k] - '0');
    return j >= 1 && j <= p.poli ? j - 1 : -1;
  }
  if (!p.hlavicka) return -1;
  for (std::size_t j = 0; j < p.jmena.size(); ++j) {
    if (p.jmena[j].size() == n && std::memcmp(p.jmena[j].data(), t, n) == 0) {
      return static_cast<long long>(j);
    }
  }
  return -1;
}

// The target and input columns the options name, into *p; false after the
// fault.
bool vyber_sloupce(const ZadaniPripravy& zadani, Priprava* p) {
  p->cil = static_cast<std::size_t>(p->poli - 1);
  if (zadani.cil != nullptr) {
    const long long j = najdi_sloupec(zadani.cil, zadani.cil + std::strlen(zadani.cil), *p);
    if (j < 0) {
      p->vada = VadaPripravy::neznamy_sloupec;
      p->text = zadani.cil;
      return false;
    }
    p->cil = static_cast<std::size_t>(j);
  }
  std::vector<char> vybrany(static_cast<std::size_t>(p->poli), 0);
  if (zadani.vstupy == nullptr) {
    for (std::size_t j = 0; j < vybrany.size(); ++j) {
      if (j != p->cil) p->vstupy.push_back(j);
    }
    return true;
  }
  const char* t = zadani.vstupy;
  for (;;) {
    const char* e = std::strchr(t, ',');
    if (e == nullptr) e = t + std::strlen(t);
    // A range a-b of numbers, or a single column.
    long long od = najdi_sloupec(t, e, *p), po = od;
    const char* pomlcka = static_cast<const char*>(std::memchr(t, '-', static_cast<std::size_t>(e - t)));
    if (od < 0 && pomlcka != nullptr) {
      od = najdi_sloupec(t, pomlcka, *p);
      po = najdi_sloupec(pomlcka + 1, e, *p);
      if (od > po) po = -1;
    }
    if (od < 0 || po < 0) {
      p->vada = VadaPripravy::neznamy_sloupec;
      p->text.assign(t, e);
      return false;
    }
    for (long long j = od; j <= po; ++j) {
      const std::size_t u = static_cast<std::size_t>(j);
      if (u == p->cil || vybrany[u]) {
        p->vada = u == p->cil ? VadaPripravy::cil_mezi_vstupy : VadaPripravy::sloupec_dvakrat;
        p->sloupec = j + 1;
        return false;
      }
      vybrany[u] = 1;
      p->vstupy.push_back(u);
    }
    if (*e == '\0') return true;
    t = e + 1;
  }
}

// Whether the cell [t, t + n) holds a zero byte, which no text of a
// spreadsheet holds: after a fault (the cell at radek and column sloupec,
// from 0) in *p.
bool s_nulou(const char* t, std::size_t n, long long radek, std::size_t sloupec, Priprava* p) {
  if (std::memchr(t, '\0', n) == nullptr) return false;
  p->vada = VadaPripravy::nula_v_bunce;
  p->radek = radek;
  p->sloupec = static_cast<long long>(sloupec) + 1;
  p->text.assign(t, n);
  return true;
}

// Whether the names in the header z of the columns chosen hold no zero
// byte; false after the fault.
bool jmena_bez_nuly(const Zaznam& z, Priprava* p) {
  if (!p->hlavicka) return true;
  for (std::size_t k = 0; k <= p->vstupy.size(); ++k) {
    const std::size_t j = k < p->vstupy.size() ? p->vstupy[k] : p->cil;
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (s_nulou(t, n, z.radek, j, p)) return false;
  }
  return true;
}

// The header's names, or "sloupec N"; a line end inside a name a blank.
void pojmenuj(const Zaznam& z, Priprava* p) {
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = orez(pole(z, j, &n), &n);
    std::string jmeno;
    if (p->hlavicka) jmeno.assign(t, n);
    for (char& c : jmeno) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    if (jmeno.empty()) jmeno = "sloupec " + std::to_string(j + 1);
    p->jmena.push_back(jmeno);
  }
}

// The classes of the targets as the file gives them, in order of first
// appearance, up to VYPSANYCH_TRID + 1 of them, with the rows of the first
// two.
struct Tridy {
  std::vector<std::string> seznam;
  long long radku[2] = {0, 0};
  Stopa cislo, slovo;  // the first target that is a number, the first that is not
  Desetinne desetinne;
};

void pridej_tridu(Tridy* tr, const char* t, std::size_t n) {
  for (std::size_t k = 0; k < tr->seznam.size(); ++k) {
    const std::string& s = tr->seznam[k];
    if (s.size() == n && std::memcmp(s.data(), t, n) == 0) {
      if (k < 2) ++tr->radku[k];
      return;
    }
  }
  if (tr->seznam.size() > VYPSANYCH_TRID) return;
  if (tr->seznam.size() < 2) ++tr->radku[tr->seznam.size()];
  tr->seznam.emplace_back(t, n);
}

// The target cell of a data row with the classes the options name: false
// after the fault.
bool posud_tridu(const char* t, std::size_t n, long long radek, Priprava* p) {
  const bool jedna = p->trida1.size() == n && std::memcmp(p->trida1.data(), t, n) == 0;
  if (p->proti_ostatnim) {
    if (!jedna && s_nulou(t, n, radek, p->cil, p)) return false;
    ++(jedna ? p->trid1 : p->trid0);
    return true;
  }
  if (jedna) {
    ++p->trid1;
  } else if (p->trida0.size() == n && std::memcmp(p->trida0.data(), t, n) == 0) {
    ++p->trid0;
  } else {
    if (s_nulou(t, n, radek, p->cil, p)) return false;
    p->vada = VadaPripravy::neznama_trida;
    p->radek = radek;
    p->text.assign(t, n);
    return false;
  }
  return true;
}

// The classes of --tridy or --trida into *p.
void nastav_tridy(const ZadaniPripravy& zadani, Priprava* p) {
  if (zadani.trida != nullptr) {
    std::size_t n = std::strlen(zadani.trida);
    const char* t = orez(zadani.trida, &n);
    p->cil_tridy = true;
    p->proti_ostatnim = true;
    p->trida1.assign(t, n);
  } else if (zadani.tridy != nullptr) {
    const char* carka = std::strchr(zadani.tridy, ',');
    std::size_t n = carka != nullptr ? static_cast<std::size_t>(carka - zadani.tridy)
                                     : std::strlen(zadani.tridy);
    const char* t = orez(zadani.tridy, &n);
    p->cil_tridy = true;
    p->trida0.assign(t, n);
    if (carka != nullptr) {
      n = std::strlen(carka + 1);
      t = orez(carka + 1, &n);
      p->trida1.assign(t, n);
    }
  }
}

// A data row one of whose cells, column j, is no number or, as the
// target, empty: the first empty cell of its columns drops the row (true)
// or is the fault; else column j's cell is. False after the fault.
bool vadny_radek(const Zaznam& z, Priprava* p, std::size_t j) {
  std::size_t n = 0;
  for (std::size_t k = 0; k <= p->vstupy.size(); ++k) {
    const std::size_t sloupec = k < p->vstupy.size() ? p->vstupy[k] : p->cil;
    const char* t = pole(z, sloupec, &n);
    if (!prazdna_bunka(t, n)) continue;
    if (p->vynechat_prazdne) {
      if (p->vynechanych++ == 0) p->prvni_vynechany = z.radek;
      return true;
    }
    p->vada = VadaPripravy::prazdna_bunka;
    p->radek = z.radek;
    p->sloupec = static_cast<long long>(sloupec) + 1;
    return false;
  }
  const char* t = pole(z, j, &n);
  if (s_nulou(t, n, z.radek, j, p)) return false;
  p->vada = VadaPripravy::neni_cislo;
  p->radek = z.radek;
  p->sloupec = static_cast<long long>(j) + 1;
  p->text.assign(t, n);
  return false;
}

// The target cell [t, t + n) of a data row, without blanks around it,
// where the file decides what the targets are: judged, its plain form into
// *tvar, while they may yet be all numbers or all words (a number begins
// with a digit, a sign or a mark, most words with none of them), and as
// the trainer reads it while they are all numbers. False after a fault.
bool posud_cil(const char* t, std::size_t n, long long radek, char zadana, Tridy* tr,
               ProstyTvar* tvar, Priprava* p) {
  const bool obe = tr->cislo.radek != 0 && tr->slovo.radek != 0;
  if (obe) return true;  // a fault at the end
  const bool muze_byt_cislo = je_cislice(t[0]) || t[0] == '-' || t[0] == '+' || t[0] == ',' ||
                              t[0] == '.';
  if (muze_byt_cislo && posud_cislo(t, n, radek, p->cil, &tr->desetinne, tvar)) {
    zapamatuj_stopu(&tr->cislo, radek, p->cil, t, n);
  } else {
    if (s_nulou(t, n, radek, p->cil, p)) return false;
    zapamatuj_stopu(&tr->slovo, radek, p->cil, t, n);
    pridej_tridu(tr, t, n);
  }
  if (tr->slovo.radek == 0 && tr->desetinne.k_overeni) {
    over_rozsah(t, n, radek, p->cil, zadana, &tr->desetinne);
  }
  return true;
}

// One data record of the first pass, and with *w its row written; false
// after a fault.
bool posud_radek(const Zaznam& z, Priprava* p, Desetinne* d, Tridy* tr, char zadana, Psani* w) {
  if (static_cast<long long>(pocet_poli(z)) != p->poli) {
    p->vada = VadaPripravy::jiny_pocet_poli;
    p->radek = z.radek;
    p->pocet = static_cast<long long>(pocet_poli(z));
    p->sloupcu = p->poli;
    return false;
  }
  d->k_overeni = false;
  tr->desetinne.k_overeni = false;
  char* v = nullptr;  // where the row is written, while it is
  if (w != nullptr && w->plati && pripravit_misto(w, delka_zaznamu(z) + 2 * z.poli + 2 + PRESAH_PRIPRAVY)) {
    v = w->ven.data() + w->uzito;
  }
  std::size_t n = 0;
  ProstyTvar tvar;
  long long uvozovek = 0;
  for (std::size_t j : p->vstupy) {
    const char* t = pole(z, j, &n);
    uvozovek += z.pole[j].v_uvozovkach;
    if (!posud_cislo(t, n, z.radek, j, d, &tvar)) return vadny_radek(z, p, j);
    if (v != nullptr) v = zapis_cislo(t, n, tvar, desetinna_ted(*d, zadana), v);
    if (v != nullptr) *v++ = '\t';
  }
  const char* t = orez_bunku(pole(z, p->cil, &n), &n);
  if (n == 0) return vadny_radek(z, p, p->cil);
  uvozovek += z.pole[p->cil].v_uvozovkach;
  if (p->cil_tridy) {
    if (!posud_tridu(t, n, z.radek, p)) return false;
    if (v != nullptr) {
      const bool jedna = p->trida1.size() == n && std::memcmp(p->trida1.data(), t, n) == 0;
      *v++ = jedna ? '1' : '0';
    }
  } else {
    if (!posud_cil(t, n, z.radek, zadana, tr, &tvar, p)) return false;
    const bool cisla = tr->slovo.radek == 0;
    if (v != nullptr && cisla) {
      // The targets' mark is the inputs' when they tell one.
      char desetinna = desetinna_ted(*d, zadana);
      if (desetinna == 0) desetinna = desetinna_ted(tr->desetinne, 0);
      v = zapis_cislo(t, n, tvar, desetinna, v);
    } else if (v != nullptr) {
      const bool nula = tr->seznam[0].size() == n && std::memcmp(tr->seznam[0].data(), t, n) == 0;
      *v++ = nula ? '0' : '1';
    }
  }
  if (d->k_overeni) {
    for (std::size_t j : p->vstupy) {
      const char* c = pole(z, j, &n);
      over_rozsah(c, n, z.radek, j, zadana, d);
    }
  }
  ++p->radku;
  p->v_uvozovkach += uvozovek;
  if (w != nullptr && w->plati) {
    if (v == nullptr) {
      w->plati = false;
    } else {
      *v++ = '\n';
      w->uzito = static_cast<std::size_t>(v - w->ven.data());
    }
  }
  return true;
}

// What the targets found in the first pass make of the target column, and
// of the decimal mark; false after the fault.
bool rozhodni_cile(const Tridy& tr, Desetinne* d, Priprava* p) {
  if (p->cil_tridy) {
    const bool chybi0 = !p->proti_ostatnim && p->trid0 == 0;
    if (chybi0 || p->trid1 == 0) {
      p->vada = VadaPripravy::trida_chybi;
      p->text = chybi0 ? p->trida0 : p->trida1;
      return false;
    }
    return true;
  }
  if (tr.slovo.radek == 0) {
    spoj_desetinne(d, tr.desetinne);
    return true;
  }
  if (tr.cislo.radek != 0) {
    // Numbers and words: neither all numbers nor classes, unless the
    // options say classes.
    p->vada = VadaPripravy::cisla_a_slova;
    p->radek = tr.slovo.radek;
    p->sloupec = tr.slovo.sloupec;
    p->text = tr.slovo.text;
    p->radek2 = tr.cislo.radek;
    p->sloupec2 = tr.cislo.sloupec;
    p->text2 = tr.cislo.text;
    return false;
  }
  if (tr.seznam.size() > 2) {
    p->vada = VadaPripravy::mnoho_trid;
    p->tridy.assign(tr.seznam.begin(), tr.seznam.begin() + static_cast<long>(
        tr.seznam.size() > VYPSANYCH_TRID ? VYPSANYCH_TRID : tr.seznam.size()));
    p->dalsi_tridy = tr.seznam.size() > VYPSANYCH_TRID;
    return false;
  }
  p->cil_tridy = true;
  p->trida0 = tr.seznam[0];
  p->trid0 = tr.radku[0];
  if (tr.seznam.size() > 1) {
    p->trida1 = tr.seznam[1];
    p->trid1 = tr.radku[1];
  }
  return true;
}

// Reads the next record that is not empty into *z, counting those passed;
// false at the end, after setting p->vada where that is a fault.
bool dalsi_zaznam(ZdrojTextu* zdroj, long long* radek, Zaznam* z, Priprava* p) {
  for (;;) {
    const CteniZaznamu c = cti_zaznam(zdroj, p->oddelovac, radek, z);
    if (c == CteniZaznamu::uvozovky) {
      p->vada = VadaPripravy::neuzavrene_uvozovky;
      p->radek = z->radek;
    } else if (c == CteniZaznamu::chyba_cteni) {
      p->vada = VadaPripravy::neotevren;
    }
    if (c != CteniZaznamu::zaznam) return false;
    if (!cely_prazdny(*z)) return true;
    ++p->prazdnych_radku;
  }
}

// The separator and the header: the first record read into *z.
bool zacni_rozbor(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, long long* radek, Zaznam* z,
                  Priprava* p) {
  p->kodovani = zdroj->kodovani;
  p->oddelovac = zadani.oddelovac;
  if (p->oddelovac == 0) {
    p->oddelovac = najdi_oddelovac(zdroj);
    p->oddelovac_nalezen = true;
  }
  if (zdroj->chyba || !pretoc_zdroj(zdroj)) {
    p->vada = VadaPripravy::neotevren;
    return false;
  }
  if (!dalsi_zaznam(zdroj, radek, z, p)) {
    if (p->vada == VadaPripravy::zadna) p->vada = VadaPripravy::bez_dat;
    return false;
  }
  if (p->oddelovac == 0) {
    p->vada = VadaPripravy::bez_oddelovace;
    return false;
  }
  p->poli = static_cast<long long>(pocet_poli(*z));
  if (p->poli == 1 && !p->oddelovac_nalezen) {
    // The separator given parts nothing: every record would be one class.
    const char jiny = najdi_oddelovac(zdroj);
    if (jiny != 0) {
      p->vada = VadaPripravy::spatny_oddelovac;
      p->radek = z->radek;
      p->jiny_oddelovac = jiny;
      return false;
    }
    *radek = 1;
    if (zdroj->chyba || !pretoc_zdroj(zdroj) || !dalsi_zaznam(zdroj, radek, z, p)) {
      p->vada = VadaPripravy::neotevren;
      return false;
    }
  }
  p->hlavicka = zadani.hlavicka == -1 ? vypada_jako_hlavicka(*z) : zadani.hlavicka == 1;
  if (p->hlavicka) p->radek_hlavicky = z->radek;
  pojmenuj(*z, p);
  return true;
}

}  // namespace

namespace {

// The first pass, writing with *w as it judges when w is not null.
void rozeber(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p, Psani* w) {
  *p = Priprava();
  p->vynechat_prazdne = zadani.vynechat_prazdne;
  long long radek = 1;
  Zaznam z;
  if (!zacni_rozbor(zdroj, zadani, &radek, &z, p)) return;
  if (!vyber_sloupce(zadani, p) || !jmena_bez_nuly(z, p)) return;
  nastav_tridy(zadani, p);
  Desetinne d;
  Tridy tr;
  bool dalsi = p->hlavicka ? dalsi_zaznam(zdroj, &radek, &z, p) : true;
  while (dalsi) {
    if (!posud_radek(z, p, &d, &tr, zadani.desetinna, w)) return;
    dalsi = dalsi_zaznam(zdroj, &radek, &z, p);
  }
  if (p->vada != VadaPripravy::zadna) return;
  if (p->radku == 0) {
    p->vada = p->vynechanych > 0 ? VadaPripravy::bez_radku : VadaPripravy::bez_dat;
    return;
  }
  if (!rozhodni_cile(tr, &d, p)) return;
  if (!rozhodni_desetinnou(d, zadani.desetinna, p)) return;
  if (!rozhodni_rozsah(d, p)) return;
  p->carek = p->desetinna == ',' ? d.carek : 0;
  p->s_tisici = p->desetinna == ',' ? d.tisice_carka : d.tisice_tecka;
  p->s_okraji = d.okraje;
}

}  // namespace

void rozeber_pripravu(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p) {
  rozeber(zdroj, zadani, p, nullptr);
}

// --- The second pass ---------------------------------------------------

namespace {

// The row of z as the prepared file holds it, written at w, which has room
// for z's text and two bytes a field more; the end of what was written, or
// w itself when the row is dropped for an empty cell.
char* prepis_radek(const Zaznam& z, const Priprava& p, char* w) {
  std::size_t n = 0;
  if (p.vynechat_prazdne) {
    for (std::size_t k = 0; k <= p.vstupy.size(); ++k) {
      const char* t = pole(z, k < p.vstupy.size() ? p.vstupy[k] : p.cil, &n);
      if (prazdna_bunka(t, n)) return w;
    }
  }
  PrevodCisla q;
  bool znacka = false;
  std::size_t delka = 0;
  for (std::size_t j : p.vstupy) {
    const char* t = pole(z, j, &n);
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
    *w++ = '\t';
  }
  const char* t = pole(z, p.cil, &n);
  if (!p.cil_tridy) {
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
  } else {
    t = orez_bunku(t, &n);
    const bool jedna = p.trida1.size() == n && std::memcmp(p.trida1.data(), t, n) == 0;
    *w++ = jedna ? '1' : '0';
  }
  *w++ = '\n';
  return w;
}

// Writes the rows of the text of *zdroj to fw; false when the text cannot
// be read again or a write fails.
bool zapis_radky_pripravy(ZdrojTextu* zdroj, const Priprava& p, std::FILE* fw) {
  if (!pretoc_zdroj(zdroj)) return false;
  Priprava q;  // the counts of the second reading, unused
  q.oddelovac = p.oddelovac;
  long long radek = 1;
  Zaznam z;
  std::vector<char> ven(VYROVNAVAC_ZAPISU);
  std::size_t uzito = 0;
  bool dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  if (dalsi && p.hlavicka) dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  while (dalsi) {
    const std::size_t nejvic = delka_zaznamu(z) + 2 * pocet_poli(z) + 2;
    if (uzito + nejvic > ven.size()) {
      if (std::fwrite(ven.data(), 1, uzito, fw) != uzito) return false;
      uzito = 0;
      if (nejvic > ven.size()) ven.resize(nejvic);
    }
    uzito = static_cast<std::size_t>(prepis_radek(z, p, ven.data() + uzito) - ven.data());
    dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  }
  if (q.vada != VadaPripravy::zadna) return false;
  return std::fwrite(ven.data(), 1, uzito, fw) == uzito;
}

}  // namespace

Stav zapis_pripravu(std::FILE* fw, void* kontext) {
  ZapisPripravy* k = static_cast<ZapisPripravy*>(kontext);
  bool zapsano;
  if (k->znovu) {
    zapsano = zapis_radky_pripravy(k->zdroj, *k->priprava, fw);
  } else {
    Psani w;
    w.fw = fw;
    w.ven.resize(VYROVNAVAC_ZAPISU);
    rozeber(k->zdroj, *k->zadani, k->priprava, &w);
    zapsano = k->priprava->vada == VadaPripravy::zadna && !w.chyba;
    if (zapsano && !w.plati) {
      // The rows written are void: all again, into a new file.
      k->znovu = true;
      return Stav::neuzavren;
    }
    if (zapsano) zapsano = std::fwrite(w.ven.data(), 1, w.uzito, fw) == w.uzito;
  }
  if (k->priprava->vada != VadaPripravy::zadna || (!zapsano && k->zdroj->chyba)) {
    return Stav::neotevren;
  }
  return zapsano ? Stav::hotovo : Stav::neuzavren;
}

// --- Cells quoted --------------------------------------------------------

namespace {

// The bytes of the character at t[k]: a UTF-8 sequence of two to four, or
// one byte of anything else.
std::size_t bajtu_znaku(const std::string& t, std::size_t k) {
  const unsigned char c = static_cast<unsigned char>(t[k]);
  const std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3
                        : c >= 0xf0 && c <= 0xf4 ? 4 : 1;
  if (t.size() - k < n) return 1;
  for (std::size_t j = 1; j < n; ++j) {
    if ((static_cast<unsigned char>(t[k + j]) & 0xc0) != 0x80) return 1;
  }
  return n;
}

// The bytes of the first CITOVANYCH_ZNAKU characters of t, all of it when
// it has no more.
std::size_t citovanych_bajtu(const std::string& t) {
  std::size_t k = 0;
  for (std::size_t znaku = 0; k < t.size() && znaku < CITOVANYCH_ZNAKU; ++znaku) {
    k += bajtu_znaku(t, k);
  }
  return k;
}

}  // namespace

std::string citace_bunky(const std::string& text) {
  const std::size_t k = citovanych_bajtu(text);
  if (k == text.size()) return vypln(PRIPRAVA_CITACE, viditelny_text(text).c_str());
  return vypln(PRIPRAVA_CITACE_ZKRACENA, viditelny_text(text.substr(0, k)).c_str(),
               static_cast<long long>(text.size()));
}

std::string viditelne_jmeno(const std::string& text) {
  const std::size_t k = citovanych_bajtu(text);
  if (k == text.size()) return viditelny_text(text);
  return vypln(PRIPRAVA_JMENO_ZKRACENE, viditelny_text(text.substr(0, k)).c_str(),
               static_cast<long long>(text.size()));
}

// --- The columns' names ------------------------------------------------

std::string jmeno_souboru_sloupcu(const char* jmeno) {
  return jmeno_vedle_dat(jmeno, PRIPONA_SLOUPCU, PRIPONA_PRIPRAVENO);
}

Stav zapis_jmena_sloupcu(std::FILE* fw, void* kontext) {
  const std::vector<std::string>* jmena = static_cast<const std::vector<std::string>*>(kontext);
  bool dobre = true;
  for (const std::string& j : *jmena) {
    dobre = dobre && std::fwrite(j.data(), 1, j.size(), fw) == j.size() && std::fputc('\n', fw) != EOF;
  }
  return dobre ? Stav::hotovo : Stav::neuzavren;
}

Stav nacti_jmena_sloupcu(const char* jmeno_souboru, std::vector<std::string>* jmena) {
  jmena->clear();
  std::FILE* fr = std::fopen(jmeno_souboru, "rb");
  if (fr == nullptr) return Stav::neotevren;
  std::string radek;
  int c = 0;
  while ((c = std::fgetc(fr)) != EOF) {
    if (c != '\n') {
      radek.push_back(static_cast<char>(c));
      continue;
    }
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    jmena->push_back(radek);
    radek.clear();
  }
  if (!radek.empty()) jmena->push_back(radek);
  const bool chyba = std::ferror(fr) != 0;
  std::fclose(fr);
  if (chyba) jmena->clear();
  return chyba ? Stav::neotevren : Stav::hotovo;
}
