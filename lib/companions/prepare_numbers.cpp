// What the numbers of an export say of its decimal mark, and whether the
// trainer reads them in range.
#include "companions/prepare_numbers.h"

#include <new>

#include "trainer/constants.h"
#include "trainer/matrix_file.h"

void zapamatuj_stopu(Stopa* s, long long radek, std::size_t sloupec, const char* t, std::size_t n) {
  if (s->radek != 0) return;
  s->radek = radek;
  s->sloupec = static_cast<long long>(sloupec) + 1;
  s->text.assign(t, n);
}

void spoj_stopy(Stopa* a, const Stopa& b) {
  if (a->radek == 0 || (b.radek != 0 && b.radek < a->radek)) *a = b;
}

void spoj_desetinne(Desetinne* d, const Desetinne& c) {
  spoj_stopy(&d->carka, c.carka);
  spoj_stopy(&d->tecka, c.tecka);
  spoj_stopy(&d->nejasna_carka, c.nejasna_carka);
  spoj_stopy(&d->nejasna_tecka, c.nejasna_tecka);
  spoj_stopy(&d->mimo_carka, c.mimo_carka);
  spoj_stopy(&d->mimo_tecka, c.mimo_tecka);
  d->carka_desetinna = d->carka_desetinna || c.carka_desetinna;
  d->tecka_desetinna = d->tecka_desetinna || c.tecka_desetinna;
  d->carka_tisicu = d->carka_tisicu || c.carka_tisicu;
  d->tecka_tisicu = d->tecka_tisicu || c.tecka_tisicu;
  d->carek += c.carek;
  d->tisice_carka += c.tisice_carka;
  d->tisice_tecka += c.tisice_tecka;
  d->okraje += c.okraje;
}

NEURON_MIMO_RADEK bool posud_jine_cislo(const char* t, std::size_t n, long long radek,
                                        std::size_t sloupec, Desetinne* d) {
  PrevodCisla p, q;
  bool znacka = false;
  const bool s_carkou = projdi_cislo(t, n, ',', nullptr, nullptr, &p, &znacka);
  if (!znacka) {
    if (!s_carkou) return false;
    d->tisice_carka += p.tisice;
    d->tisice_tecka += p.tisice;
    d->okraje += p.okraje;
    d->k_overeni = d->k_overeni || muze_byt_mimo_rozsah(t, n);
    return true;
  }
  const bool s_teckou = projdi_cislo(t, n, '.', nullptr, nullptr, &q, &znacka);
  if (!s_carkou && !s_teckou) return false;
  if (s_carkou) {
    d->carek += p.carka;
    d->tisice_carka += p.tisice;
  }
  if (s_teckou) d->tisice_tecka += q.tisice;
  d->okraje += s_carkou ? p.okraje : q.okraje;
  d->k_overeni = d->k_overeni || muze_byt_mimo_rozsah(t, n);
  Stopa* stopa = nullptr;
  if (s_carkou && s_teckou) {
    stopa = p.s_desetinnou ? &d->nejasna_carka : &d->nejasna_tecka;
  } else if (s_carkou) {
    stopa = &d->carka;
    d->carka_desetinna = d->carka_desetinna || p.s_desetinnou;
    d->tecka_tisicu = d->tecka_tisicu || p.tisice_znackou;
  } else {
    stopa = &d->tecka;
    d->tecka_desetinna = d->tecka_desetinna || q.s_desetinnou;
    d->carka_tisicu = d->carka_tisicu || q.tisice_znackou;
  }
  zapamatuj_stopu(stopa, radek, sloupec, t, n);
  return true;
}

void over_rozsah(const char* t, std::size_t n, long long radek, std::size_t sloupec, char zadana,
                 Desetinne* d) {
  if (!muze_byt_mimo_rozsah(t, n)) return;
  std::string cislo;
  for (char desetinna : {',', '.'}) {
    Stopa* mimo = desetinna == ',' ? &d->mimo_carka : &d->mimo_tecka;
    if ((zadana != 0 && desetinna != zadana) || mimo->radek != 0) continue;
    PrevodCisla p;
    cislo.clear();
    if (!prepis_cislo(t, n, desetinna, &cislo, &p)) continue;
    const std::size_t delka = cislo.size();
    cislo.append(PRESAH_CTENI, '\0');
    double v = 0.0;
    int chyba = 0;
    const CteniTokenu c = posud_token(cislo.data(), cislo.data() + delka, &v, &chyba);
    if (c == CteniTokenu::malo_pameti) throw std::bad_alloc();
    if (c != CteniTokenu::cislo) zapamatuj_stopu(mimo, radek, sloupec, t, n);
  }
}

namespace {

// The earlier of two traces in the file's order, either of which may be
// none.
const Stopa& drivejsi(const Stopa& a, const Stopa& b) {
  return a.radek != 0 && (b.radek == 0 || a.radek < b.radek ||
                          (a.radek == b.radek && a.sloupec <= b.sloupec))
             ? a
             : b;
}

// Whether the cell text is a number with the decimal mark that is not
// desetinna, and would be one with desetinna but that the group of
// thousands it would then have begins with 0: 0,123 with a point.
bool nula_pred_tisici(const std::string& text, char desetinna) {
  std::size_t n = text.size();
  const char* t = orez(text.data(), &n);
  ProstyTvar v;
  if (!prosty_tvar(t, n, &v) || !v.nula || prosty_s_desetinnou(v, desetinna)) return false;
  v.nula = false;
  return prosty_s_desetinnou(v, desetinna);
}

// Of the cells that read either way, the first of a mark that the cells
// which decided the mark desetinna never show in the role it then takes:
// 1,065 read as 1065 where no comma parts thousands elsewhere, only a
// point stands as the decimal mark. Null when there is none.
const Stopa* nedolozena(const Desetinne& d, char desetinna) {
  const bool carka = d.nejasna_carka.radek == 0 ||
                     (desetinna == ',' ? d.carka_desetinna : d.carka_tisicu);
  const bool tecka = d.nejasna_tecka.radek == 0 ||
                     (desetinna == '.' ? d.tecka_desetinna : d.tecka_tisicu);
  if (carka && tecka) return nullptr;
  if (!carka && !tecka) return &drivejsi(d.nejasna_carka, d.nejasna_tecka);
  return carka ? &d.nejasna_tecka : &d.nejasna_carka;
}

}  // namespace

bool rozhodni_desetinnou(const Desetinne& d, char desetinna, Priprava* p) {
  const Stopa* vada = nullptr;
  const Stopa* druha = nullptr;  // the second cell the fault names
  if (desetinna != 0) {
    p->desetinna = desetinna;
    vada = desetinna == ',' ? &d.tecka : &d.carka;
    if (vada->radek != 0) {
      p->vada = nula_pred_tisici(vada->text, desetinna) ? VadaPripravy::nula_v_tisicich
                                                         : VadaPripravy::jina_desetinna;
    }
  } else if (d.carka.radek != 0 && d.tecka.radek != 0) {
    p->vada = VadaPripravy::smisene_desetinne;
    vada = &d.carka;
    druha = &d.tecka;
  } else if (d.carka.radek != 0 || d.tecka.radek != 0) {
    p->desetinna = d.carka.radek != 0 ? ',' : '.';
    vada = nedolozena(d, p->desetinna);
    if (vada != nullptr) {
      p->vada = VadaPripravy::nedolozena_desetinna;
      druha = p->desetinna == ',' ? &d.carka : &d.tecka;
    }
  } else if (d.nejasna_carka.radek != 0 || d.nejasna_tecka.radek != 0) {
    p->vada = VadaPripravy::nejasna_desetinna;
    vada = &drivejsi(d.nejasna_carka, d.nejasna_tecka);
  }
  if (p->vada == VadaPripravy::zadna) return true;
  p->radek = vada->radek;
  p->sloupec = vada->sloupec;
  p->text = vada->text;
  if (druha != nullptr) {
    p->radek2 = druha->radek;
    p->sloupec2 = druha->sloupec;
    p->text2 = druha->text;
  }
  return false;
}

bool rozhodni_rozsah(const Desetinne& d, Priprava* p) {
  const Stopa& mimo = p->desetinna == ',' ? d.mimo_carka : d.mimo_tecka;
  if (mimo.radek == 0) return true;
  p->vada = VadaPripravy::mimo_rozsah;
  p->radek = mimo.radek;
  p->sloupec = mimo.sloupec;
  p->text = mimo.text;
  return false;
}

