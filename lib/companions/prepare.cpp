// neuron-prepare's judgement of a spreadsheet's export, the first of its
// two passes over the text, which writes the rows as it judges where it
// can; the second pass and the names file in prepare_write.cpp.
#include "companions/prepare.h"

#include "prepare_parts.h"

#include <algorithm>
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

// What the first pass follows of the columns: whether each chosen one
// holds percent cells or plain numbers, with its first number, and the
// columns that are to be empty in every row.
struct Sloupce {
  std::vector<char> druh;            // 0 no number yet, 1 plain numbers, 2 percent cells
  std::vector<Stopa> prvni;          // the first number of each
  std::vector<std::size_t> prazdne;  // the columns left out as empty
  std::vector<char> neprazdne;       // columns found to hold a cell after all
  bool znovu = false;                //   one was found in this pass: judge again
};

// A number of column j that is a percent cell or is not, against the
// column's first: false after the fault of a column of both.
NEURON_MIMO_RADEK bool novy_druh(char druh, long long radek, std::size_t j, const char* t,
                                 std::size_t n, Sloupce* sl, Priprava* p) {
  if (sl->druh[j] == 0) {
    sl->druh[j] = druh;
    zapamatuj_stopu(&sl->prvni[j], radek, j, t, n);
    return true;
  }
  Stopa tato;
  zapamatuj_stopu(&tato, radek, j, t, n);
  const Stopa& procento = druh == 2 ? tato : sl->prvni[j];
  const Stopa& prosty = druh == 2 ? sl->prvni[j] : tato;
  p->vada = VadaPripravy::smisena_procenta;
  p->radek = procento.radek;
  p->sloupec = procento.sloupec;
  p->text = procento.text;
  p->radek2 = prosty.radek;
  p->sloupec2 = prosty.sloupec;
  p->text2 = prosty.text;
  return false;
}

inline bool posud_druh(bool procento, long long radek, std::size_t j, const char* t,
                       std::size_t n, Sloupce* sl, Priprava* p) {
  const char druh = procento ? 2 : 1;
  return sl->druh[j] == druh || novy_druh(druh, radek, j, t, n, sl, p);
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

// The empty columns that stay left out, those marked in prazdny, into
// sl->prazdne.
void nech_prazdne(const std::vector<char>& prazdny, Sloupce* sl) {
  sl->prazdne.clear();
  for (std::size_t j = 0; j < prazdny.size(); ++j) {
    if (prazdny[j]) sl->prazdne.push_back(j);
  }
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

// The target and input columns the options name, into *p, those the
// options leave to the file of the columns but the empty ones sl->prazdne,
// which keeps those left out; false after the fault.
bool vyber_sloupce(const ZadaniPripravy& zadani, Priprava* p, Sloupce* sl) {
  std::vector<char> prazdny(static_cast<std::size_t>(p->poli), 0);
  for (std::size_t j : sl->prazdne) prazdny[j] = 1;
  p->cil = static_cast<std::size_t>(p->poli - 1);
  while (p->cil > 0 && prazdny[p->cil]) --p->cil;
  if (zadani.cil != nullptr) {
    const long long j = najdi_sloupec(zadani.cil, zadani.cil + std::strlen(zadani.cil), *p);
    if (j < 0) {
      p->vada = VadaPripravy::neznamy_sloupec;
      p->text = zadani.cil;
      return false;
    }
    p->cil = static_cast<std::size_t>(j);
  }
  prazdny[p->cil] = 0;
  std::vector<char> vybrany(static_cast<std::size_t>(p->poli), 0);
  if (zadani.vstupy == nullptr) {
    for (std::size_t j = 0; j < vybrany.size(); ++j) {
      if (j != p->cil && !prazdny[j]) p->vstupy.push_back(j);
    }
    nech_prazdne(prazdny, sl);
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
      prazdny[u] = 0;
      p->vstupy.push_back(u);
    }
    if (*e == '\0') break;
    t = e + 1;
  }
  // Both given: no column is left to the file.
  if (zadani.cil != nullptr) prazdny.assign(prazdny.size(), 0);
  nech_prazdne(prazdny, sl);
  return true;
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
               ProstyTvar* tvar, Sloupce* sl, Priprava* p) {
  const bool obe = tr->cislo.radek != 0 && tr->slovo.radek != 0;
  if (obe) return true;  // a fault at the end
  const bool muze_byt_cislo = je_cislice(t[0]) || t[0] == '-' || t[0] == '+' || t[0] == ',' ||
                              t[0] == '.';
  if (muze_byt_cislo && posud_cislo(t, n, radek, p->cil, &tr->desetinne, tvar)) {
    zapamatuj_stopu(&tr->cislo, radek, p->cil, t, n);
    if (!posud_druh(tvar->procento, radek, p->cil, t, n, sl, p)) return false;
    p->procent += tvar->procento;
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
bool posud_radek(const Zaznam& z, Priprava* p, Desetinne* d, Tridy* tr, Sloupce* sl,
                 char zadana, Psani* w) {
  if (static_cast<long long>(pocet_poli(z)) != p->poli) {
    p->vada = VadaPripravy::jiny_pocet_poli;
    p->radek = z.radek;
    p->pocet = static_cast<long long>(pocet_poli(z));
    p->sloupcu = p->poli;
    return false;
  }
  std::size_t n = 0;
  for (std::size_t j : sl->prazdne) {
    const char* t = pole(z, j, &n);
    if (prazdna_bunka(t, n)) continue;
    // A column left out as empty holds a cell: it is one of the file's.
    sl->neprazdne[j] = 1;
    sl->znovu = true;
    return false;
  }
  d->k_overeni = false;
  tr->desetinne.k_overeni = false;
  char* v = nullptr;  // where the row is written, while it is
  if (w != nullptr && w->plati && pripravit_misto(w, misto_radku(z) + PRESAH_PRIPRAVY)) {
    v = w->ven.data() + w->uzito;
  }
  ProstyTvar tvar;
  long long uvozovek = 0;
  for (std::size_t j : p->vstupy) {
    const char* t = pole(z, j, &n);
    uvozovek += z.pole[j].v_uvozovkach;
    if (!posud_cislo(t, n, z.radek, j, d, &tvar)) return vadny_radek(z, p, j);
    if (!posud_druh(tvar.procento, z.radek, j, t, n, sl, p)) return false;
    p->procent += tvar.procento;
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
    if (!posud_cil(t, n, z.radek, zadana, tr, &tvar, sl, p)) return false;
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

}  // namespace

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

namespace {

// Whether the first record *z, of which a field is a number, is the header
// all the same: more of its fields are no numbers than numbers, and one of
// them stands over a number in the next record ("a;b-c;3;d" over
// "1;2;3;4"). Reads the next record, then the
// first again into *z, *radek after it; p->vada when it cannot be read
// again.
bool slova_nad_cisly(ZdrojTextu* zdroj, long long* radek, Zaznam* z, Priprava* p) {
  std::vector<char> slovo(pocet_poli(*z), 0);
  std::size_t slov = 0, cisel = 0;
  Desetinne d;
  ProstyTvar v;
  for (std::size_t j = 0; j < pocet_poli(*z); ++j) {
    std::size_t n = 0;
    const char* t = pole(*z, j, &n);
    if (prazdna_bunka(t, n)) continue;
    if (posud_cislo(t, n, 1, j, &d, &v)) {
      ++cisel;
      continue;
    }
    slovo[j] = 1;
    ++slov;
  }
  // A row of numbers with a word among them is data, with a fault.
  if (slov <= cisel) return false;
  bool hlavicka = false;
  Zaznam druhy;
  if (dalsi_zaznam(zdroj, radek, &druhy, p) && pocet_poli(druhy) == slovo.size()) {
    for (std::size_t j = 0; j < slovo.size() && !hlavicka; ++j) {
      std::size_t n = 0;
      const char* t = pole(druhy, j, &n);
      hlavicka = slovo[j] && posud_cislo(t, n, 2, j, &d, &v);
    }
  }
  // A fault of the next record is the pass's to find.
  p->vada = VadaPripravy::zadna;
  p->prazdnych_radku = 0;
  *radek = 1;
  if (!pretoc_zdroj(zdroj) || !dalsi_zaznam(zdroj, radek, z, p)) p->vada = VadaPripravy::neotevren;
  return hlavicka;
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
  if (zadani.hlavicka == -1 && !p->hlavicka) p->hlavicka = slova_nad_cisly(zdroj, radek, z, p);
  if (p->vada != VadaPripravy::zadna) return false;
  if (p->hlavicka) p->radek_hlavicky = z->radek;
  pojmenuj(*z, p);
  return true;
}

// The columns of the first record z that are empty, but those found to
// hold a cell in a pass before, into sl.
void najdi_prazdne(const Zaznam& z, Sloupce* sl) {
  sl->prazdne.clear();
  sl->druh.assign(pocet_poli(z), 0);
  sl->prvni.assign(pocet_poli(z), Stopa());
  sl->neprazdne.resize(pocet_poli(z), 0);
  sl->znovu = false;
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (!sl->neprazdne[j] && prazdna_bunka(t, n)) sl->prazdne.push_back(j);
  }
}

// The first name of the columns written that another of them bears too,
// and how many do, into *p.
void najdi_opakovane(Priprava* p) {
  if (!p->hlavicka) return;
  std::vector<std::size_t> sloupce = p->vstupy;
  sloupce.push_back(p->cil);
  std::vector<std::size_t> poradi(sloupce.size());
  for (std::size_t k = 0; k < poradi.size(); ++k) poradi[k] = k;
  std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
    return p->jmena[sloupce[a]] < p->jmena[sloupce[b]];
  });
  std::size_t prvni = poradi.size();  // the earliest of a name borne twice
  for (std::size_t k = 0; k < poradi.size();) {
    std::size_t l = k + 1;
    while (l < poradi.size() && p->jmena[sloupce[poradi[l]]] == p->jmena[sloupce[poradi[k]]]) ++l;
    if (l - k > 1 && (prvni == poradi.size() || poradi[k] < prvni)) {
      prvni = poradi[k];
      p->opakovani = static_cast<long long>(l - k);
    }
    k = l;
  }
  if (prvni < poradi.size()) p->opakovane_jmeno = p->jmena[sloupce[prvni]];
}

// What the whole file decides after its rows were judged, d and tr their
// numbers and targets, into *p.
void dokonci_rozbor(const ZadaniPripravy& zadani, Desetinne d, const Tridy& tr, Priprava* p) {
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
  najdi_opakovane(p);
}

// One pass of the judgement, writing with *w as it judges when w is not
// null; false when a column left out as empty held a cell, and the pass is
// void.
bool rozeber_jednou(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p, Sloupce* sl,
                    Psani* w) {
  *p = Priprava();
  p->vynechat_prazdne = zadani.vynechat_prazdne;
  long long radek = 1;
  Zaznam z;
  if (!zacni_rozbor(zdroj, zadani, &radek, &z, p)) return true;
  najdi_prazdne(z, sl);
  if (!vyber_sloupce(zadani, p, sl) || !jmena_bez_nuly(z, p)) return true;
  nastav_tridy(zadani, p);
  Desetinne d;
  Tridy tr;
  bool dalsi = p->hlavicka ? dalsi_zaznam(zdroj, &radek, &z, p) : true;
  while (dalsi) {
    if (!posud_radek(z, p, &d, &tr, sl, zadani.desetinna, w)) return !sl->znovu;
    dalsi = dalsi_zaznam(zdroj, &radek, &z, p);
  }
  p->prazdne_sloupce = sl->prazdne;
  dokonci_rozbor(zadani, d, tr, p);
  return true;
}

}  // namespace

// The first pass, writing with *w as it judges when w is not null: again,
// without writing, each time a column taken as empty holds a cell.
void rozeber(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p, Psani* w) {
  Sloupce sl;
  while (!rozeber_jednou(zdroj, zadani, p, &sl, w)) {
    if (w != nullptr) w->plati = false;
  }
}

void rozeber_pripravu(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p) {
  rozeber(zdroj, zadani, p, nullptr);
}
