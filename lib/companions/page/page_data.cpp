// The report page's data for its script, as JSON: the kept passes and
// their steps, the patterns, where each pass is drawn, and the texts the
// script fills in.
#include <string>
#include <utility>
#include <vector>

#include "companions/companion_messages.h"
#include "companions/page/page_texts.h"
#include "page_parts.h"
#include "trainer/messages.h"
#include "trainer/training.h"

// Writes the values v[0..n) to *w, a comma between each two.
static void cisla(const double* v, std::size_t n, Pisar* w) {
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) w->znak(',');
    w->cislo(v[i]);
  }
}

// The histograms of every kept pass for the script: the x of the bars'
// places, and per pass the bins' range as labelled, the x of 0 and the
// counts, target after target.
static void json_histogramu(const Histogramy& h, Pisar* w) {
  w->text(vypln("{\"dole\":%g,\"nahore\":%g,\"nan\":", VYSKA_HISTOGRAMU - DOLE, NAHORE));
  w->text(text_json(STRANKA_HISTOGRAM_NAN));
  w->text(",\"x\":[");
  for (int m = 0; m <= MIST_HISTOGRAMU; ++m) {
    if (m > 0) w->znak(',');
    w->bod(x_mista(m));
  }
  w->text("],\"popisy\":[");
  for (std::size_t k = 0; k < h.od.size(); ++k) {
    w->text(k > 0 ? ",[\"" : "[\"");
    w->text(popis_osy(h.od[k]));
    w->text("\",\"");
    w->text(popis_osy(h.po[k]));
    w->text("\"]");
  }
  w->text("],\"nula\":[");
  for (std::size_t k = 0; k < h.od.size(); ++k) {
    if (k > 0) w->znak(',');
    w->bod(x_nuly(h, k));
  }
  w->text(vypln("],\"trid\":%d,\"n\":[", static_cast<int>(h.tridy.size())));
  for (std::size_t i = 0; i < h.n.size(); ++i) {
    if (i > 0) w->znak(',');
    w->cele(h.n[i]);
  }
  w->text("]}");
}

// The kept passes as JSON: the largest part of the page.
void json_pruchodu(const Prubeh& pr, Pisar* w) {
  w->text("{\"pruchod\":[");
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    if (i > 0) w->znak(',');
    w->cele(pr.pruchod[i]);
  }
  w->text("],\n\"suma\":[");
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    if (i > 0) w->znak(',');
    if (i == 0) w->text("null");
    else w->cislo(pr.suma[i]);
  }
  w->text("],\n\"vahy\":[");
  const std::size_t sw = static_cast<std::size_t>(pr.s);
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    w->text(i > 0 ? ",[" : "[");
    cisla(&pr.vahy[i * sw], sw, w);
    w->znak(']');
  }
  w->text("],\n\"kroky\":");
  if (!pr.kroky) {
    w->text("null}");
    return;
  }
  // Per kept pass but pass 0: its weights before it, and per pattern the
  // error t - y, alone where the step moved no weight, else with the
  // weights after it.
  const std::size_t r = pr.pruchod.size() > 1 ? pr.kroky_druh.size() / (pr.pruchod.size() - 1) : 0;
  std::size_t krok = 0, chyba = 0, pohyb = 0;
  w->text("[null");
  for (std::size_t i = 1; i < pr.pruchod.size(); ++i) {
    w->text(",\n{\"od\":[");
    cisla(&pr.kroky_od[(i - 1) * sw], sw, w);
    w->text("],\"k\":[");
    for (std::size_t k = 0; k < r; ++k, ++krok) {
      if (k > 0) w->znak(',');
      const unsigned char druh = pr.kroky_druh[krok];
      if (druh == 0) {
        w->znak('0');
        continue;
      }
      const double t_y = (druh & KROK_CHYBA) != 0 ? pr.kroky_chyba[chyba++] : 0.0;
      if ((druh & KROK_POHYB) == 0) {
        w->cislo(t_y);
        continue;
      }
      w->znak('[');
      w->cislo(t_y);
      w->znak(',');
      cisla(&pr.kroky_vahy[pohyb * sw], sw, w);
      w->znak(']');
      ++pohyb;
    }
    w->text("]}");
  }
  w->text("]}");
}

std::string text_json(const char* t) {
  std::string v = "\"";
  for (const char* c = t; *c != '\0'; ++c) {
    if (*c == '"' || *c == '\\') v += '\\';
    if (*c == '<') v += "\\u003c";
    else v += *c;
  }
  return v + "\"";
}

// The training patterns and settings the steps are shown with, and the
// script's texts.
static void json_vzoru(const Podklady& p, Pisar* w) {
  const Vzory& v = p.vzory;
  w->text("{\"rychlost\":");
  w->cislo(p.nastaveni->hodnoty.rychlost);
  w->text(vypln(",\"funkce\":%d,\n\"x\":[", p.nastaveni->hodnoty.funkce));
  for (int i = 0; i < v.r; ++i) {
    w->text(i > 0 ? ",[" : "[");
    cisla(v.x[i], static_cast<std::size_t>(v.s), w);
    w->znak(']');
  }
  w->text("],\n\"t\":[");
  cisla(v.cile, static_cast<std::size_t>(v.r), w);
  w->text("],\n\"texty\":{");
  const std::pair<const char*, const char*> texty[] = {
      {"po_pruchodu", STRANKA_PO_PRUCHODU}, {"vzor", STRANKA_KROK_VZOR},
      {"vstupy", STRANKA_KROK_VSTUPY},     {"cisty", STRANKA_KROK_CISTY},
      {"nula", STRANKA_KROK_NULA},         {"vystup", STRANKA_KROK_VYSTUP},
      {"cil", STRANKA_KROK_CIL},           {"pravidlo", STRANKA_KROK_PRAVIDLO},
      {"bez_zmeny", STRANKA_KROK_BEZ_ZMENY}, {"mala", STRANKA_KROK_MALA}};
  for (std::size_t k = 0; k < sizeof(texty) / sizeof(texty[0]); ++k)
    w->text(std::string(k > 0 ? "," : "") + "\"" + texty[k].first + "\":" + text_json(texty[k].second));
  w->text("}" + json_jmen(p.jmena) + "}");
}

static void json_tabulek(const std::vector<Tabulka>& t, Pisar* w) {
  w->znak('[');
  for (std::size_t i = 0; i < t.size(); ++i) {
    w->text(i > 0 ? ",[" : "[");
    for (int k = 0; k < 4; ++k) {
      if (k > 0) w->znak(',');
      w->cele(t[i].n[k / 2][k % 2]);
    }
    w->znak(']');
  }
  w->znak(']');
}

std::string json_obrazu(const Pohled& po) {
  return vypln("{\"obycejny\":%d,\"ex\":%d,\"ey\":%d,", OBYCEJNY_EXPONENT, po.ex, po.ey) + "\"x0\":" + cislo_json(po.x0) +
         ",\"x1\":" + cislo_json(po.x1) + ",\"y0\":" + cislo_json(po.y0) + ",\"y1\":" + cislo_json(po.y1) +
         ",\"ax\":" + cislo_json(po.ax) + ",\"bx\":" + cislo_json(po.bx) + ",\"ay\":" + cislo_json(po.ay) +
         ",\"by\":" + cislo_json(po.by) + "}";
}

// The points of the drawn patterns and their letters at every kept pass.
static void json_oznaceni(const Oznaceni& o, Pisar* w) {
  w->text("{\"body\":[");
  for (std::size_t i = 0; i < o.body.size(); ++i) {
    w->text(i > 0 ? ",[" : "[");
    w->bod(o.body[i].first);
    w->znak(',');
    w->bod(o.body[i].second);
    w->znak(']');
  }
  w->text("],\n\"stav\":[");
  for (std::size_t i = 0; i < o.stav.size(); ++i) {
    w->text(i > 0 ? ",\"" : "\"");
    w->text(o.stav[i]);
    w->znak('"');
  }
  w->text("]}");
}

void json_podkladu(const Podklady& p, const Krivka& k, const std::vector<double>& x_vah, const Pohled* po,
                   const Oznaceni* o, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  w->text("{\"krivka\":[");
  for (std::size_t i = 0; i < k.je.size(); ++i) {
    if (i > 0) w->znak(',');
    if (!k.je[i]) {
      w->text("null");
      continue;
    }
    w->znak('[');
    w->bod(k.x[i]);
    w->znak(',');
    w->bod(k.y[i]);
    w->znak(']');
  }
  w->text("],\n\"x_vah\":");
  if (x_vah.empty()) {
    w->text("null");
  } else {
    w->znak('[');
    for (std::size_t i = 0; i < x_vah.size(); ++i) {
      if (i > 0) w->znak(',');
      w->bod(x_vah[i]);
    }
    w->znak(']');
  }
  w->text(",\n\"obraz\":");
  w->text(po == nullptr ? std::string("null") : json_obrazu(*po));
  w->text(",\n\"oznaceni\":");
  if (o == nullptr) w->text("null");
  else json_oznaceni(*o, w);
  w->text(",\n\"trenink\":");
  if (pr.nula_jedna) json_tabulek(pr.trenink, w);
  else w->text("null");
  w->text(",\n\"test\":");
  if (pr.nula_jedna && !pr.test.empty()) json_tabulek(pr.test, w);
  else w->text("null");
  w->text(vypln(",\n\"vzoru\":%d,\"testu\":%d", p.vzory.r, p.testu));
  w->text(",\n\"vzory\":");
  if (pr.kroky) json_vzoru(p, w);
  else w->text("null");
  w->text(",\n\"histogram\":");
  if (pr.histogramy && po == nullptr) json_histogramu(pr.histogram, w);
  else w->text("null");
  w->text(",\n\"stupne\":");
  if (po != nullptr && p.nastaveni->hodnoty.funkce != 0) {
    w->znak('[');
    cisla(UROVNE_SIGMOIDY, UROVNI, w);
    w->znak(']');
  } else {
    w->text("null");
  }
  w->text(std::string(",\n\"rovnice\":{\"rovnice\":") + text_json(STRANKA_ROVNICE) + ",\"bez\":" + text_json(STRANKA_BEZ_PRIMKY) +
          ",\"mimo\":" + text_json(STRANKA_PRIMKA_MIMO) + ",\"nekonecne\":" + text_json(STRANKA_VAHY_NEKONECNE) + "}");
  w->znak('}');
}
