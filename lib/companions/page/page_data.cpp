// The report page's data for its script, as JSON: the kept passes and
// their steps, the patterns, where each pass is drawn, and the texts the
// script fills in.
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "companions/companion_messages.h"
#include "companions/page/page_texts.h"
#include "page_parts.h"
#include "trainer/messages.h"

std::string cislo_json(double v) {
  if (std::isnan(v)) return "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  // The digits of "%.*g", without the C library's formatting machinery,
  // which a page of millions of numbers would wait for.
  char text[DELKA_CISLA];
  std::to_chars_result r = std::to_chars(text, text + sizeof(text), v, std::chars_format::general, PRESNOST_VYPISU);
  // The few largest doubles round to 15 digits past the largest double, a
  // text that JSON.parse reads as an infinity: they take the shortest
  // digits that read back as themselves.
  if (std::fabs(v) > 1e308) {
    double zpet = 0;
    const std::from_chars_result c = std::from_chars(text, r.ptr, zpet);
    if (c.ec != std::errc() || !std::isfinite(zpet)) r = std::to_chars(text, text + sizeof(text), v);
  }
  return std::string(text, r.ptr);
}

// The histograms of every kept pass for the script: the x of the bars'
// places, and per pass the bins' range as labelled, the x of 0 and the
// counts, target after target.
static std::string json_histogramu(const Histogramy& h) {
  std::string s = vypln("{\"dole\":%g,\"nahore\":%g,\"nan\":", VYSKA_HISTOGRAMU - DOLE, NAHORE) +
                  text_json(STRANKA_HISTOGRAM_NAN) + ",\"x\":[";
  for (int m = 0; m <= MIST_HISTOGRAMU; ++m) s += (m > 0 ? "," : "") + bod(x_mista(m));
  s += "],\"popisy\":[";
  for (std::size_t k = 0; k < h.od.size(); ++k)
    s += (k > 0 ? ",[\"" : "[\"") + popis_osy(h.od[k]) + "\",\"" + popis_osy(h.po[k]) + "\"]";
  s += "],\"nula\":[";
  for (std::size_t k = 0; k < h.od.size(); ++k) s += (k > 0 ? "," : "") + bod(x_nuly(h, k));
  s += vypln("],\"trid\":%d,\"n\":[", static_cast<int>(h.tridy.size()));
  for (std::size_t i = 0; i < h.n.size(); ++i) s += (i > 0 ? "," : "") + vypln("%lld", h.n[i]);
  return s + "]}";
}
// Writes the steps' JSON to a string through a block of its own, so that
// a million numbers are not a million appends; a whole number, as the
// page's errors mostly are, without the general formatting.
namespace {

class Pisar {
 public:
  explicit Pisar(std::string* s) : s_(s) {}
  ~Pisar() { vyprazdni(); }
  Pisar(const Pisar&) = delete;
  Pisar& operator=(const Pisar&) = delete;
  void znak(char c) {
    if (n_ == sizeof(blok_)) vyprazdni();
    blok_[n_++] = c;
  }
  // cislo_json(v).
  void cislo(double v) {
    if (n_ + 32 > sizeof(blok_)) vyprazdni();
    if (v == 0 && !std::signbit(v)) {
      blok_[n_++] = '0';
    } else if (v == std::trunc(v) && std::fabs(v) < 1e15 && v != 0) {
      n_ = static_cast<std::size_t>(std::to_chars(blok_ + n_, blok_ + sizeof(blok_), static_cast<long long>(v)).ptr - blok_);
    } else {
      vyprazdni();
      s_->append(cislo_json(v));
    }
  }
  void vyprazdni() {
    s_->append(blok_, n_);
    n_ = 0;
  }

 private:
  std::string* s_;
  char blok_[65536];
  std::size_t n_ = 0;
};

}  // namespace

// The kept passes as JSON, added to *s: the largest part of the page, made
// in place.
void json_pruchodu(const Prubeh& pr, std::string* s) {
  *s += "{\"pruchod\":[";
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) *s += (i > 0 ? "," : "") + vypln("%d", pr.pruchod[i]);
  *s += "],\n\"suma\":[";
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    if (i > 0) *s += ",";
    *s += i == 0 ? std::string("null") : cislo_json(pr.suma[i]);
  }
  *s += "],\n\"vahy\":[";
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    *s += i > 0 ? ",[" : "[";
    for (int j = 0; j < pr.s; ++j) {
      if (j > 0) *s += ",";
      *s += cislo_json(pr.vahy[i * static_cast<std::size_t>(pr.s) + static_cast<std::size_t>(j)]);
    }
    *s += "]";
  }
  *s += "],\n\"kroky\":";
  if (!pr.kroky) {
    *s += "null}";
    return;
  }
  // Per kept pass but pass 0: its weights before it, and per pattern the
  // error t - y, alone where the step moved no weight, else with the
  // weights after it.
  const std::size_t sw = static_cast<std::size_t>(pr.s);
  const std::size_t r = pr.pruchod.size() > 1 ? pr.kroky_chyba.size() / (pr.pruchod.size() - 1) : 0;
  std::size_t krok = 0, pohyb = 0;
  *s += "[null";
  Pisar w(s);
  auto text = [&w](const char* t) {
    while (*t != '\0') w.znak(*t++);
  };
  for (std::size_t i = 1; i < pr.pruchod.size(); ++i) {
    text(",\n{\"od\":[");
    for (std::size_t j = 0; j < sw; ++j) {
      if (j > 0) w.znak(',');
      w.cislo(pr.kroky_od[(i - 1) * sw + j]);
    }
    text("],\"k\":[");
    for (std::size_t k = 0; k < r; ++k, ++krok) {
      if (k > 0) w.znak(',');
      if (!pr.kroky_pohnul[krok]) {
        w.cislo(pr.kroky_chyba[krok]);
        continue;
      }
      w.znak('[');
      w.cislo(pr.kroky_chyba[krok]);
      for (std::size_t j = 0; j < sw; ++j) {
        w.znak(',');
        w.cislo(pr.kroky_vahy[pohyb * sw + j]);
      }
      w.znak(']');
      ++pohyb;
    }
    text("]}");
  }
  text("]}");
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
static std::string json_vzoru(const Podklady& p) {
  const Vzory& v = p.vzory;
  std::string s = "{\"rychlost\":" + cislo_json(p.nastaveni->hodnoty.rychlost) +
                  vypln(",\"funkce\":%d,\n\"x\":[", p.nastaveni->hodnoty.funkce);
  for (int i = 0; i < v.r; ++i) {
    s += i > 0 ? ",[" : "[";
    for (int j = 0; j < v.s; ++j) s += (j > 0 ? "," : "") + cislo_json(v.x[i][j]);
    s += "]";
  }
  s += "],\n\"t\":[";
  for (int i = 0; i < v.r; ++i) s += (i > 0 ? "," : "") + cislo_json(v.cile[i]);
  s += "],\n\"texty\":{";
  const std::pair<const char*, const char*> texty[] = {
      {"po_pruchodu", STRANKA_PO_PRUCHODU}, {"vzor", STRANKA_KROK_VZOR},
      {"vstupy", STRANKA_KROK_VSTUPY},     {"cisty", STRANKA_KROK_CISTY},
      {"nula", STRANKA_KROK_NULA},         {"vystup", STRANKA_KROK_VYSTUP},
      {"cil", STRANKA_KROK_CIL},           {"pravidlo", STRANKA_KROK_PRAVIDLO},
      {"bez_zmeny", STRANKA_KROK_BEZ_ZMENY}, {"mala", STRANKA_KROK_MALA}};
  for (std::size_t k = 0; k < sizeof(texty) / sizeof(texty[0]); ++k)
    s += std::string(k > 0 ? "," : "") + "\"" + texty[k].first + "\":" + text_json(texty[k].second);
  return s + "}" + json_jmen(p.jmena) + "}";
}

static std::string json_tabulek(const std::vector<Tabulka>& t) {
  std::string s = "[";
  for (std::size_t i = 0; i < t.size(); ++i)
    s += vypln("%s[%lld,%lld,%lld,%lld]", i > 0 ? "," : "", t[i].n[0][0], t[i].n[0][1], t[i].n[1][0], t[i].n[1][1]);
  return s + "]";
}

std::string json_obrazu(const Pohled& po) {
  return vypln("{\"obycejny\":%d,\"ex\":%d,\"ey\":%d,", OBYCEJNY_EXPONENT, po.ex, po.ey) + "\"x0\":" + cislo_json(po.x0) +
         ",\"x1\":" + cislo_json(po.x1) + ",\"y0\":" + cislo_json(po.y0) + ",\"y1\":" + cislo_json(po.y1) +
         ",\"ax\":" + cislo_json(po.ax) + ",\"bx\":" + cislo_json(po.bx) + ",\"ay\":" + cislo_json(po.ay) +
         ",\"by\":" + cislo_json(po.by) + "}";
}

std::string json_podkladu(const Podklady& p, const Krivka& k, const std::vector<double>& x_vah, const Pohled* po,
                          const Oznaceni* o) {
  const Prubeh& pr = *p.prubeh;
  std::string s = "{\"krivka\":[";
  for (std::size_t i = 0; i < k.je.size(); ++i)
    s += (i > 0 ? "," : "") + (k.je[i] ? "[" + bod(k.x[i]) + "," + bod(k.y[i]) + "]" : std::string("null"));
  s += "],\n\"x_vah\":";
  if (x_vah.empty()) {
    s += "null";
  } else {
    s += "[";
    for (std::size_t i = 0; i < x_vah.size(); ++i) s += (i > 0 ? "," : "") + bod(x_vah[i]);
    s += "]";
  }
  s += ",\n\"obraz\":" + (po == nullptr ? std::string("null") : json_obrazu(*po));
  s += ",\n\"oznaceni\":";
  if (o == nullptr) {
    s += "null";
  } else {
    s += "{\"body\":[";
    for (std::size_t i = 0; i < o->body.size(); ++i)
      s += (i > 0 ? ",[" : "[") + bod(o->body[i].first) + "," + bod(o->body[i].second) + "]";
    s += "],\n\"stav\":[";
    for (std::size_t i = 0; i < o->stav.size(); ++i) s += (i > 0 ? ",\"" : "\"") + o->stav[i] + "\"";
    s += "]}";
  }
  s += ",\n\"trenink\":" + (pr.nula_jedna ? json_tabulek(pr.trenink) : std::string("null"));
  s += ",\n\"test\":" + (pr.nula_jedna && !pr.test.empty() ? json_tabulek(pr.test) : std::string("null"));
  s += vypln(",\n\"vzoru\":%d,\"testu\":%d", p.vzory.r, p.testu);
  s += ",\n\"vzory\":" + (pr.kroky ? json_vzoru(p) : std::string("null"));
  s += ",\n\"histogram\":" + (pr.histogramy && po == nullptr ? json_histogramu(pr.histogram) : std::string("null"));
  s += ",\n\"stupne\":";
  if (po != nullptr && p.nastaveni->hodnoty.funkce != 0) {
    for (int m = 0; m < UROVNI; ++m) s += (m > 0 ? "," : "[") + cislo_json(UROVNE_SIGMOIDY[m]);
    s += "]";
  } else {
    s += "null";
  }
  s += std::string(",\n\"rovnice\":{\"rovnice\":") + text_json(STRANKA_ROVNICE) + ",\"bez\":" + text_json(STRANKA_BEZ_PRIMKY) +
       ",\"mimo\":" + text_json(STRANKA_PRIMKA_MIMO) + ",\"nekonecne\":" + text_json(STRANKA_VAHY_NEKONECNE) + "}";
  return s + "}";
}
