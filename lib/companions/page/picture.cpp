// The report page's pictures as SVG: the learning curve, the patterns of
// two inputs with the line and side of the weights, the weights' curves and
// table, and the histograms of the net inputs.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/page/page_texts.h"
#include "page_ids.h"
#include "page_parts.h"
#include "trainer/messages.h"
#include "trainer/training.h"

// The picture of two inputs: its side and margin.
constexpr double STRANA = 420, OKRAJ = 30;
// Marks and colours of the targets, taken in turn.
constexpr const char* const BARVY[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};
constexpr int BAREV = 6;
// The weight curves' dash patterns, each taken for the next BAREV weights,
// so that the colours, which repeat, are told apart: 24 curves differ.
constexpr const char* const CARKY[] = {"none", "7 3", "2 3", "9 3 2 3"};
constexpr int CAREK = 4;
static const char* carky_vahy(int j) { return CARKY[(j / BAREV) % CAREK]; }

// The x of pass p on an axis of pruchodu passes, from x0 for a width of sirka.
static double x_pruchodu(int p, int pruchodu, bool od_nuly, double x0, double sirka) {
  const double a = od_nuly ? 0 : 1;
  if (pruchodu >= LOG_OD) {
    const double k = od_nuly ? 1 : 0;
    return x0 + sirka * std::log10(p + k) / std::log10(pruchodu + k);
  }
  if (pruchodu <= a) return x0 + sirka / 2;
  return x0 + sirka * (p - a) / (pruchodu - a);
}

Krivka body_krivky(const Prubeh& pr) {
  Krivka k;
  double nejvic = 0;
  for (std::size_t i = 1; i < pr.pruchod.size(); ++i)
    if (std::isfinite(pr.suma[i])) nejvic = std::max(nejvic, pr.suma[i]);
  if (nejvic <= 0) nejvic = 1;
  k.nejvic = nejvic;
  for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
    const bool je = i > 0 && std::isfinite(pr.suma[i]);
    k.je.push_back(je);
    k.x.push_back(x_pruchodu(pr.pruchod[i], pr.pruchodu, false, VLEVO, SIRKA - VLEVO - VPRAVO));
    // The sum's share of the largest first: the height times a sum may
    // overflow.
    k.y.push_back(je ? VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * (pr.suma[i] / nejvic) : 0);
  }
  return k;
}

// Axis lines and end labels of a chart.
static std::string osy(const std::string& x_popis, const std::string& y_popis, const std::string& x0,
                const std::string& x1, const std::string& y0, const std::string& y1) {
  std::string s;
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, VYSKA - DOLE, SIRKA - VPRAVO, VYSKA - DOLE);
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, NAHORE, VLEVO, VYSKA - DOLE);
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", VLEVO, VYSKA - DOLE + 16, x0.c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">%s</text>", SIRKA - VPRAVO, VYSKA - DOLE + 16, x1.c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"middle\">%s</text>", (VLEVO + SIRKA - VPRAVO) / 2, VYSKA - 6, x_popis.c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">%s</text>", VLEVO - 4, VYSKA - DOLE, y0.c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">%s</text>", VLEVO - 4, NAHORE + 10, y1.c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" transform=\"rotate(-90 %g %g)\" text-anchor=\"middle\">%s</text>", 14.0,
             (NAHORE + VYSKA - DOLE) / 2, 14.0, (NAHORE + VYSKA - DOLE) / 2, y_popis.c_str());
  return s;
}

// Points of the curve drawn as markers up to this many.
constexpr int ZNACKY_DO = 100;

// A step of 1, 2 or 5 times a power of ten by which at most deset ticks
// cover rozsah; at least 1 where cele.
static double krok_osy(double rozsah, int deset, bool cele) {
  if (!(rozsah > 0) || !std::isfinite(rozsah)) return 1;
  for (double e = std::floor(std::log10(rozsah / deset));; e += 1)
    for (double m : {1.0, 2.0, 5.0}) {
      const double k = m * std::pow(10.0, e);
      if (rozsah / k <= deset) return cele && k < 1 ? 1 : k;
    }
}

// Ticks and labels of the pass axis, at whole passes, and of the sum axis.
static std::string znacky_os(const Prubeh& pr, const Krivka& k, bool cele_sumy) {
  std::string s;
  auto carka_x = [&](int p) {
    const double x = x_pruchodu(p, pr.pruchodu, false, VLEVO, SIRKA - VLEVO - VPRAVO);
    s += vypln("<line class=\"osa\" x1=\"%s\" y1=\"%g\" x2=\"%s\" y2=\"%g\"/>", bod(x).c_str(), VYSKA - DOLE,
               bod(x).c_str(), VYSKA - DOLE + 4);
    s += vypln("<text x=\"%s\" y=\"%g\" text-anchor=\"middle\">%d</text>", bod(x).c_str(), VYSKA - DOLE + 16, p);
    return x;
  };
  double posledni = -1e9;
  if (pr.pruchodu >= LOG_OD) {
    for (long long p = 1; p <= pr.pruchodu; p *= 10) posledni = carka_x(static_cast<int>(p));
  } else {
    const int krok = static_cast<int>(krok_osy(pr.pruchodu - 1, 8, true));
    for (int p = 1; p <= pr.pruchodu; p = p == 1 && krok > 1 ? krok : p + krok) posledni = carka_x(p);
  }
  if (x_pruchodu(pr.pruchodu, pr.pruchodu, false, VLEVO, SIRKA - VLEVO - VPRAVO) - posledni > 30) carka_x(pr.pruchodu);
  const double krok = krok_osy(k.nejvic, 5, cele_sumy);
  for (int i = 0; i * krok <= k.nejvic * (1 + 1e-9) && i <= 10; ++i) {
    const double y = VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * (i * krok / k.nejvic);
    s += vypln("<line class=\"mrizka\" x1=\"%g\" y1=\"%s\" x2=\"%g\" y2=\"%s\"/>", VLEVO, bod(y).c_str(),
               SIRKA - VPRAVO, bod(y).c_str());
    s += vypln("<text x=\"%g\" y=\"%s\" text-anchor=\"end\">%s</text>", VLEVO - 4, bod(y + 4).c_str(),
               uvoz(popis_osy(i * krok)).c_str());
  }
  return s;
}

// The circle's centre at SVG (x, y): cx="x" cy="y".
static void stred(double x, double y, Pisar* w) {
  w->text(" cx=\"");
  w->bod(x);
  w->text("\" cy=\"");
  w->bod(y);
  w->znak('"');
}

void svg_krivky(const Prubeh& pr, const Krivka& k, Pisar* w) {
  w->text(vypln("<svg id=\"%s\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", ID_GRAF_KRIVKY, SIRKA, VYSKA, SIRKA, VYSKA));
  w->text(osy(pr.pruchodu >= LOG_OD ? STRANKA_OSA_PRUCHODU_LOG : STRANKA_OSA_PRUCHODU_LIN, STRANKA_OSA_SUMY, "", "", "", ""));
  bool cele = true;
  int bodu = 0;
  for (std::size_t i = 1; i < pr.suma.size(); ++i) {
    if (std::isfinite(pr.suma[i]) && pr.suma[i] != std::floor(pr.suma[i])) cele = false;
    bodu += k.je[i] ? 1 : 0;
  }
  w->text(znacky_os(pr, k, cele));
  w->text("<polyline class=\"krivka\" points=\"");
  for (std::size_t i = 0; i < k.je.size(); ++i) {
    if (!k.je[i]) continue;
    w->bod(k.x[i]);
    w->znak(',');
    w->bod(k.y[i]);
    w->znak(' ');
  }
  w->text("\"/>");
  if (bodu <= ZNACKY_DO)
    for (std::size_t i = 0; i < k.je.size(); ++i) {
      if (!k.je[i]) continue;
      w->text("<circle class=\"bod\" r=\"3\"");
      stred(k.x[i], k.y[i], w);
      w->text("/>");
    }
  const std::size_t b = static_cast<std::size_t>(
      std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
  if (b < k.je.size() && k.je[b]) {
    w->text("<circle id=\"znacka_nejlepsi\" r=\"7\"");
    stred(k.x[b], k.y[b], w);
    w->text("/>");
  }
  const std::size_t p = k.je.size() - 1;
  w->text(vypln("<circle id=\"%s\" r=\"5\"", ID_ZNACKA_KRIVKY));
  stred(k.x[p], k.y[p], w);
  w->text(k.je[p] ? "/></svg>" : " visibility=\"hidden\"/></svg>");
}

// The power of two by which values up to m in magnitude are taken: 0 for
// ordinary ones, else the one that brings m below 1.
static int meritko(double m) {
  if (m == 0 || (std::ilogb(m) >= -OBYCEJNY_EXPONENT && std::ilogb(m) <= OBYCEJNY_EXPONENT)) return 0;
  return std::ilogb(m) + 1;
}

// Both ends of the scaled range [*a, *b], a tenth of its width further
// out, or one unscaled unit where it has none.
static void rozsir(int e, double* a, double* b) {
  const double d = *b - *a > 0 ? (*b - *a) * 0.1 : std::scalbn(1.0, -e);
  *a -= d;
  *b += d;
}

Pohled pohled(const Vzory& v, const Vzory& test) {
  Pohled p;
  bool prvni = true;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  for (const Vzory* z : {&v, &test})
    for (int i = 0; i < z->r && z->x != nullptr; ++i) {
      const double a = z->x[i][0], b = z->x[i][1];
      if (!std::isfinite(a) || !std::isfinite(b)) continue;
      if (prvni || a < x0) x0 = a;
      if (prvni || a > x1) x1 = a;
      if (prvni || b < y0) y0 = b;
      if (prvni || b > y1) y1 = b;
      prvni = false;
    }
  p.ex = meritko(std::max(std::fabs(x0), std::fabs(x1)));
  p.ey = meritko(std::max(std::fabs(y0), std::fabs(y1)));
  p.x0 = std::scalbn(x0, -p.ex);
  p.x1 = std::scalbn(x1, -p.ex);
  p.y0 = std::scalbn(y0, -p.ey);
  p.y1 = std::scalbn(y1, -p.ey);
  rozsir(p.ex, &p.x0, &p.x1);
  rozsir(p.ey, &p.y0, &p.y1);
  p.ax = (STRANA - 2 * OKRAJ) / (p.x1 - p.x0);
  p.bx = OKRAJ - p.ax * p.x0;
  p.ay = -(STRANA - 2 * OKRAJ) / (p.y1 - p.y0);
  p.by = STRANA - OKRAJ - p.ay * p.y0;
  return p;
}

// A bound of the view in the data's own units, for its label.
static double mez(double u, int e) { return std::max(-DBL_MAX, std::min(DBL_MAX, std::scalbn(u, e))); }

// The side's function in the view's scaled inputs: k[0] u + k[1] v + k[2]
// has the sign and the zeros of w[0] x + w[1] y + w[2], the finite w taken
// by a power of two so that its largest term lies near 1 where it is not
// ordinary.
static void koeficienty(const Pohled& p, const double* w, double* k) {
  const int e[3] = {p.ex, p.ey, 0};
  bool nenulovy = false;
  int nejvic = 0;
  for (int j = 0; j < 3; ++j) {
    if (w[j] == 0) continue;
    const int ej = std::ilogb(w[j]) + e[j];
    nejvic = nenulovy ? std::max(nejvic, ej) : ej;
    nenulovy = true;
  }
  const int E = nejvic >= -OBYCEJNY_EXPONENT && nejvic <= OBYCEJNY_EXPONENT ? 0 : nejvic;
  for (int j = 0; j < 3; ++j) k[j] = std::scalbn(w[j], e[j] - E);
}

// The side of the view where w[0] x + w[1] y + w[2] > 0, and the line
// where it is 0, as SVG paths; the script computes them alike.
// Weights that are not all finite draw neither.
void strana_a_primka(const Pohled& p, const double* w, std::string* strana, std::string* primka) {
  strana->clear();
  primka->clear();
  if (!std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2])) return;
  double k[3];
  koeficienty(p, w, k);
  const double roh[4][2] = {{p.x0, p.y0}, {p.x1, p.y0}, {p.x1, p.y1}, {p.x0, p.y1}};
  std::vector<std::pair<double, double>> uvnitr, rez;
  for (int j = 0; j < 4; ++j) {
    const double* a = roh[j];
    const double* b = roh[(j + 1) % 4];
    const double fa = k[0] * a[0] + k[1] * a[1] + k[2];
    const double fb = k[0] * b[0] + k[1] * b[1] + k[2];
    if (fa > 0) uvnitr.push_back({a[0], a[1]});
    if ((fa > 0) != (fb > 0) && !std::isnan(fa) && !std::isnan(fb)) {
      const double t = fa / (fa - fb);
      const std::pair<double, double> q = {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
      uvnitr.push_back(q);
      rez.push_back(q);
    }
  }
  auto cesta = [&](const std::vector<std::pair<double, double>>& body, bool zavrit) {
    std::string d;
    for (std::size_t j = 0; j < body.size(); ++j)
      d += (j == 0 ? "M" : "L") + bod(p.ax * body[j].first + p.bx) + " " + bod(p.ay * body[j].second + p.by);
    return zavrit && !d.empty() ? d + "Z" : d;
  };
  *strana = uvnitr.size() >= 3 ? cesta(uvnitr, true) : "";
  *primka = rez.size() >= 2 ? cesta({rez[0], rez[1]}, false) : "";
}

// The field's opacity per tenth of output.
constexpr double KRYTI_DESETINY = 0.05;

// The opacity of level m's half-plane, so that m + 1 of them laid over each
// other cover 0.05 (m + 1).
static double kryti_urovne(int m) { return 1 - (1 - KRYTI_DESETINY * (m + 1)) / (1 - KRYTI_DESETINY * m); }

std::vector<std::string> cesty_stupnu(const Pohled& p, const double* w) {
  std::vector<std::string> cesty;
  for (int m = 0; m < UROVNI; ++m) {
    const double posunute[3] = {w[0], w[1], w[2] - UROVNE_SIGMOIDY[m]};
    std::string strana, primka;
    strana_a_primka(p, posunute, &strana, &primka);
    cesty.push_back(strana);
  }
  return cesty;
}

// The graded field of the weights w: level m's half-plane as a path each.
static std::string stupne_sigmoidy(const Pohled& p, const double* w) {
  const std::vector<std::string> cesty = cesty_stupnu(p, w);
  std::string s;
  for (int m = 0; m < UROVNI; ++m)
    s += vypln("<path class=\"stupen\" fill-opacity=\"%.4f\" d=\"", kryti_urovne(m)) + cesty[static_cast<std::size_t>(m)] + "\"/>";
  return s;
}

// The distinct targets, rising, not-a-numbers last.
static std::vector<double> cile_vzoru(const Vzory& v) {
  return ruzne_hodnoty(
      v.r, [](const void* cile, int i) { return static_cast<const double*>(cile)[i]; }, v.cile);
}

// One mark of target class k at the SVG point x, y: filled for a training
// pattern, hollow (its outline in the class's colour) for a test pattern.
static void znacka(int k, double x, double y, bool duta, Pisar* w) {
  switch (k % 3) {
    case 0:
      w->text("<circle");
      stred(x, y, w);
      w->text(" r=\"4\" ");
      break;
    case 1:
      w->text("<rect x=\"");
      w->bod(x - 4);
      w->text("\" y=\"");
      w->bod(y - 4);
      w->text("\" width=\"8\" height=\"8\" ");
      break;
    default:
      w->text("<path d=\"M");
      const double body[][2] = {{x, y - 5}, {x - 5, y + 4}, {x + 5, y + 4}};
      for (int i = 0; i < 3; ++i) {
        if (i > 0) w->znak('L');
        w->bod(body[i][0]);
        w->znak(' ');
        w->bod(body[i][1]);
      }
      w->text("Z\" ");
  }
  const char* barva = BARVY[k % BAREV];
  w->text(duta ? "class=\"duta\" fill=\"none\" stroke=\"" : "fill=\"");
  w->text(barva);
  w->text(duta ? "\" stroke-width=\"1.5\"/>" : "\"/>");
}

// A term of the line's equation: the weight and, but for the first term,
// its sign apart.
static std::string clen(double w, const char* vstup, bool prvni) {
  const bool zaporny = !std::isnan(w) && std::signbit(w) && w != 0;
  std::string t = prvni ? text_cisla(w) : (zaporny ? " &minus; " + text_cisla(-w) : " + " + text_cisla(w));
  return t + vstup;
}

// The line of the weights w in numbers, or the sentence why none is drawn
// (mimo: the line misses the view); the script writes it alike.
static std::string rovnice(const double* w, bool mimo) {
  if (!std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2])) return STRANKA_VAHY_NEKONECNE;
  if (w[0] == 0 && w[1] == 0) return vypln(STRANKA_BEZ_PRIMKY, text_cisla(w[2] + 0.0).c_str(), w[2] > 0 ? 1 : 0);
  std::string r = std::string(STRANKA_ROVNICE) + clen(w[0], "&middot;x1", true) + clen(w[1], "&middot;x2", false) +
                  clen(w[2], "", false) + " = 0.";
  return mimo ? r + " " + STRANKA_PRIMKA_MIMO : r;
}

Oznaceni oznaceni(const Podklady& p, const Pohled& po) {
  const Prubeh& pr = *p.prubeh;
  const int funkce = p.nastaveni->hodnoty.funkce;
  Oznaceni o;
  // The drawn training patterns, then the drawn test patterns.
  std::vector<std::pair<const Vzory*, int>> vzory;
  for (const Vzory* z : {&p.vzory, &p.test_vzory}) {
    if (z->x == nullptr) continue;
    for (int i : vyber_vzory(z->r, NEJVIC_VZORU)) {
      const double a = z->x[i][0], b = z->x[i][1];
      if (!std::isfinite(a) || !std::isfinite(b)) continue;
      vzory.push_back({z, i});
      o.body.push_back({po.ax * std::scalbn(a, -po.ex) + po.bx, po.ay * std::scalbn(b, -po.ey) + po.by});
    }
  }
  for (std::size_t k = 0; k < pr.pruchod.size(); ++k) {
    const double* w = &pr.vahy[k * static_cast<std::size_t>(pr.s)];
    std::string t;
    for (const std::pair<const Vzory*, int>& v : vzory) {
      const double suma = cisty_vstup_vzoru(v.first->x[v.second], w, pr.s);
      const double cil = v.first->cile[v.second];
      if (funkce == 0 && suma == 0) t += 'n';
      else if (cil_nula_jedna(cil) && vystup_jedna(suma, funkce) != (cil == 1.0)) t += 'x';
      else t += '.';
    }
    o.stav.push_back(t);
  }
  return o;
}

// The marks of one pass's letters; the script draws them alike.
static void znacky_oznaceni(const Oznaceni& o, const std::string& stav, Pisar* w) {
  for (std::size_t i = 0; i < stav.size(); ++i) {
    const double x = o.body[i].first, y = o.body[i].second;
    if (stav[i] == 'x') {
      w->text("<circle class=\"spatne\" r=\"7\"");
      stred(x, y, w);
      w->text("/>");
    }
    if (stav[i] != 'n') continue;
    w->text("<path class=\"nula\" d=\"M");
    const double body[][2] = {{x - 8, y}, {x, y - 8}, {x + 8, y}, {x, y + 8}};
    for (int j = 0; j < 4; ++j) {
      if (j > 0) w->znak('L');
      w->bod(body[j][0]);
      w->znak(' ');
      w->bod(body[j][1]);
    }
    w->text("Z\"/>");
  }
}

// The marks of the drawn patterns of z, in the colours of the targets cile,
// hollow for the test patterns.
static void znacky_vzoru(const Vzory& z, const Pohled& po, const std::vector<double>& cile, bool duta, Pisar* w) {
  if (z.x == nullptr) return;
  for (int i : vyber_vzory(z.r, NEJVIC_VZORU)) {
    const double a = z.x[i][0], b = z.x[i][1];
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    znacka(trida_cile(cile, z.cile[i]), po.ax * std::scalbn(a, -po.ex) + po.bx, po.ay * std::scalbn(b, -po.ey) + po.by,
           duta, w);
  }
}

// The bounds of the view and the names of the inputs along the picture.
static std::string popisy_obrazu(const Pohled& po, const std::vector<std::string>& jmena) {
  std::string s;
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", OKRAJ, STRANA - 8, uvoz(popis_osy(mez(po.x0, po.ex))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">%s</text>", STRANA - OKRAJ, STRANA - 8, uvoz(popis_osy(mez(po.x1, po.ex))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", 2.0, STRANA - OKRAJ, uvoz(popis_osy(mez(po.y0, po.ey))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", 2.0, OKRAJ - 6, uvoz(popis_osy(mez(po.y1, po.ey))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"middle\">%s</text>", STRANA / 2, STRANA - 8, popis_vstupu(jmena, 1).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" transform=\"rotate(-90 %g %g)\" text-anchor=\"middle\">%s</text>", 12.0,
             STRANA / 2, 12.0, STRANA / 2, popis_vstupu(jmena, 2).c_str());
  return s;
}

// The picture's legend: the shaded side or the sigmoid's scale, the marks
// of the targets cile and of the test patterns, and the marks of the
// patterns wrongly classified and on the line.
static void legenda_obrazu(const Podklady& p, const std::vector<double>& cile, Pisar* w) {
  std::string s = "<p>";
  if (p.nastaveni->hodnoty.funkce != 0) {
    // The scale of the field: a tenth of output a box, 0 to 1.
    s += "<svg width=\"62\" height=\"14\" viewBox=\"0 0 62 14\">";
    for (int m = 0; m <= UROVNI; ++m)
      s += vypln("<rect class=\"vzorek_stupne\" x=\"%d\" y=\"1\" width=\"6\" height=\"12\" fill-opacity=\"%.2f\"/>",
                 1 + 6 * m, KRYTI_DESETINY * m);
    s += std::string("</svg> ") + STRANKA_STUPNE_SIGMOIDY + " &nbsp; ";
  } else {
    s += std::string("<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\"><rect class=\"vzorek_strany\" x=\"1\" y=\"1\" "
                     "width=\"12\" height=\"12\"/></svg> ") + STRANKA_STRANA_1 + " &nbsp; ";
  }
  for (std::size_t k = 0; k < cile.size() && k < 12; ++k) {
    w->text(s + "<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">");
    znacka(static_cast<int>(k), 7, 7, false, w);
    s = "</svg> " + popis_cile(p.jmena, uvoz(text_cisla(cile[k]))) + " &nbsp; ";
  }
  if (p.test_vzory.x != nullptr && p.test_vzory.r > 0) {
    w->text(s + "<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">");
    znacka(0, 7, 7, true, w);
    s = "</svg> " + uvoz(vypln(STRANKA_TEST_DUTE, p.jmeno_testu.c_str())) + " &nbsp; ";
  }
  s += "<br><svg width=\"18\" height=\"18\" viewBox=\"0 0 18 18\"><circle class=\"spatne\" r=\"7\" cx=\"9\" cy=\"9\"/></svg> " +
       std::string(STRANKA_SPATNE) + " &nbsp; ";
  if (p.nastaveni->hodnoty.funkce == 0)
    s += "<svg width=\"18\" height=\"18\" viewBox=\"0 0 18 18\"><path class=\"nula\" d=\"M1 9L9 1L17 9L9 17Z\"/></svg> " +
         std::string(STRANKA_NULA);
  w->text(s + "</p>");
}

void svg_vzoru(const Podklady& p, const Pohled& po, const Oznaceni& o, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  const double* vahy = &pr.vahy[pr.vahy.size() - static_cast<std::size_t>(pr.s)];
  std::string strana, primka;
  strana_a_primka(po, vahy, &strana, &primka);
  w->text(vypln("<svg id=\"obraz\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", STRANA, STRANA, STRANA, STRANA));
  w->text(vypln("<rect class=\"pole\" x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\"/>", OKRAJ, OKRAJ, STRANA - 2 * OKRAJ, STRANA - 2 * OKRAJ));
  if (p.nastaveni->hodnoty.funkce != 0) w->text(prvek_s_id("g", ID_STUPNE, stupne_sigmoidy(po, vahy)));
  else w->text(vypln("<path id=\"%s\" d=\"", ID_STRANA) + strana + "\"/>");
  const std::vector<double> cile = cile_vzoru(p.vzory);
  znacky_vzoru(p.vzory, po, cile, false, w);
  znacky_vzoru(p.test_vzory, po, cile, true, w);
  w->text(vypln("<g id=\"%s\">", ID_OZNACENI));
  znacky_oznaceni(o, o.stav.back(), w);
  w->text("</g>");
  w->text(vypln("<circle id=\"%s\" r=\"9\" cx=\"0\" cy=\"0\" visibility=\"hidden\"/>", ID_ZVYRAZNENI));
  w->text(vypln("<path id=\"%s\" d=\"\"/>", ID_PRIMKA_PRED));
  w->text(vypln("<path id=\"%s\" d=\"", ID_PRIMKA) + primka + "\"/>");
  w->text(popisy_obrazu(po, p.jmena));
  w->text("</svg>" + prvek_s_id("p", ID_ROVNICE, rovnice(vahy, primka.empty())));
  legenda_obrazu(p, cile, w);
  const int kreslenych = static_cast<int>(vyber_vzory(p.vzory.r, NEJVIC_VZORU).size());
  if (kreslenych < p.vzory.r)
    w->text("<p>" + vypln(STRANKA_VZORKU, kreslenych, p.vzory.r, p.vzory.r / NEJVIC_VZORU) + "</p>");
}

// Where v lies from lo to hi, 0 to 1: (v - lo) / (hi - lo), taken in halves,
// which neither difference of finite values overflows, and which give the
// same quotient.
static double podil(double v, double lo, double hi) { return (v / 2 - lo / 2) / (hi / 2 - lo / 2); }

// The weights as curves over the kept passes, and the x of each pass.
void svg_vah(const Prubeh& pr, std::vector<double>* x, Pisar* w) {
  const int s = pr.s;
  double lo = 0, hi = 0;
  for (double v : pr.vahy)
    if (std::isfinite(v)) { lo = std::min(lo, v); hi = std::max(hi, v); }
  if (hi <= lo) hi = lo + 1;
  w->text(vypln("<svg id=\"graf_vah\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", SIRKA, VYSKA, SIRKA, VYSKA));
  w->text(osy(pr.pruchodu >= LOG_OD ? STRANKA_OSA_PRUCHODU_LOG : STRANKA_OSA_PRUCHODU_LIN, "w", "0",
              vypln("%d", pr.pruchodu), uvoz(popis_osy(lo)), uvoz(popis_osy(hi))));
  // The zero line, which the range always holds: a weight above it pulls
  // the net input up with its input.
  const std::string y0 = bod(VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * podil(0, lo, hi));
  w->text(vypln("<line id=\"nula_vah\" stroke=\"#888\" x1=\"%g\" y1=\"%s\" x2=\"%g\" y2=\"%s\"/>", VLEVO, y0.c_str(),
                SIRKA - VPRAVO, y0.c_str()));
  w->text(vypln("<text x=\"%g\" y=\"%s\" text-anchor=\"end\">0</text>", VLEVO - 4, y0.c_str()));
  x->clear();
  std::vector<std::string> x_bodu;
  for (int p : pr.pruchod) {
    x->push_back(x_pruchodu(p, pr.pruchodu, true, VLEVO, SIRKA - VLEVO - VPRAVO));
    x_bodu.push_back(bod(x->back()) + ",");
  }
  for (int j = 0; j < s; ++j) {
    w->text(vypln("<polyline class=\"vaha\" stroke=\"%s\" stroke-dasharray=\"%s\" points=\"", BARVY[j % BAREV],
                  carky_vahy(j)));
    for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
      const double v = pr.vahy[i * static_cast<std::size_t>(s) + static_cast<std::size_t>(j)];
      if (!std::isfinite(v)) continue;
      w->text(x_bodu[i]);
      w->bod(VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * podil(v, lo, hi));
      w->znak(' ');
    }
    w->text("\"/>");
  }
  const std::string xp = bod(x->back());
  w->text(vypln("<line id=\"%s\" x1=\"%s\" y1=\"%g\" x2=\"%s\" y2=\"%g\"/>", ID_ZNACKA_VAH, xp.c_str(), NAHORE, xp.c_str(), VYSKA - DOLE));
  w->text("</svg>");
}

void tabulka_vah(const Prubeh& pr, const std::vector<std::string>& jmena, Pisar* w) {
  w->text("<table id=\"tabulka_vah\">");
  w->text(STRANKA_SLOUPCE_VAH);
  const std::size_t z = pr.vahy.size() - static_cast<std::size_t>(pr.s);
  for (int j = 0; j < pr.s; ++j) {
    const std::string jmeno = popis_vahy(jmena, j + 1, pr.s);
    w->text(vypln("<tr><td><svg class=\"vzorek\" width=\"28\" height=\"8\"><line x1=\"0\" y1=\"4\" x2=\"28\" "
                  "y2=\"4\" stroke=\"%s\" stroke-width=\"2\" stroke-dasharray=\"%s\"/></svg> %s</td>"
                  "<td id=\"%s%d\">%s</td></tr>",
                  BARVY[j % BAREV], carky_vahy(j), jmeno.c_str(), ID_VAHA, j,
                  uvoz(text_cisla(pr.vahy[z + static_cast<std::size_t>(j)])).c_str()));
  }
  w->text("</table>");
}

double x_mista(int m) { return VLEVO + (SIRKA - VLEVO - VPRAVO) * m / MIST_HISTOGRAMU; }

// The counts of target t at kept pass k: below, the bins, above, NaN.
static const long long* pocty(const Histogramy& h, std::size_t k, std::size_t t) {
  return &h.n[(k * h.tridy.size() + t) * Histogramy::NA_TRIDU];
}

// The most patterns in one bar of kept pass k, at least 1.
static long long nejvic_v_pruhu(const Histogramy& h, std::size_t k) {
  long long nejvic = 1;
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    for (int m = 0; m <= SLOUPCU_HISTOGRAMU + 1; ++m) nejvic = std::max(nejvic, pocty(h, k, t)[m]);
  return nejvic;
}

// The bars of target t at kept pass k as one path, nejvic patterns
// reaching the top; the script draws them alike.
static std::string pruhy(const Histogramy& h, std::size_t k, std::size_t t, long long nejvic) {
  const long long* n = pocty(h, k, t);
  const double dole = VYSKA_HISTOGRAMU - DOLE;
  auto y = [&](long long c) { return bod(dole - (dole - NAHORE) * static_cast<double>(c) / static_cast<double>(nejvic)); };
  std::string d;
  auto pruh = [&](int m, long long c) {
    if (c == 0) return;
    d += "M" + bod(x_mista(m)) + " " + bod(dole) + "L" + bod(x_mista(m)) + " " + y(c) + "L" + bod(x_mista(m + 1)) +
         " " + y(c) + "L" + bod(x_mista(m + 1)) + " " + bod(dole) + "Z";
  };
  pruh(0, n[0]);
  d += "M" + bod(x_mista(2)) + " " + bod(dole);
  for (int b = 0; b < SLOUPCU_HISTOGRAMU; ++b)
    d += "L" + bod(x_mista(2 + b)) + " " + y(n[1 + b]) + "L" + bod(x_mista(3 + b)) + " " + y(n[1 + b]);
  d += "L" + bod(x_mista(2 + SLOUPCU_HISTOGRAMU)) + " " + bod(dole) + "Z";
  pruh(MIST_HISTOGRAMU - 1, n[SLOUPCU_HISTOGRAMU + 1]);
  return d;
}

// The x of the net input 0 at kept pass k.
double x_nuly(const Histogramy& h, std::size_t k) {
  return x_mista(2) + (x_mista(2 + SLOUPCU_HISTOGRAMU) - x_mista(2)) * podil(0, h.od[k], h.po[k]);
}

// The patterns of kept pass k whose net input is NaN.
static long long bez_cisla(const Histogramy& h, std::size_t k) {
  long long n = 0;
  for (std::size_t t = 0; t < h.tridy.size(); ++t) n += pocty(h, k, t)[SLOUPCU_HISTOGRAMU + 2];
  return n;
}

// The histograms of the net inputs at the last pass, with their legend.
// The histograms' axes and their labels, for kept pass k.
static std::string osy_histogramu(const Prubeh& pr, std::size_t k) {
  const Histogramy& h = pr.histogram;
  const double dole = VYSKA_HISTOGRAMU - DOLE;
  std::string s;
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, dole, SIRKA - VPRAVO, dole);
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, NAHORE, VLEVO, dole);
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">0</text>", VLEVO - 4, dole);
  s += vypln("<text id=\"%s\" x=\"%g\" y=\"%g\" text-anchor=\"end\">%lld</text>", ID_HISTOGRAM_NEJVIC, VLEVO - 4,
             NAHORE + 10, nejvic_v_pruhu(h, k));
  s += vypln("<text x=\"%g\" y=\"%g\" transform=\"rotate(-90 %g %g)\" text-anchor=\"middle\">%s</text>", 14.0,
             (NAHORE + dole) / 2, 14.0, (NAHORE + dole) / 2, STRANKA_HISTOGRAM_VZORU);
  s += vypln("<text id=\"%s\" x=\"%s\" y=\"%g\">%s</text>", ID_HISTOGRAM_OD, bod(x_mista(2)).c_str(), dole + 16,
             uvoz(popis_osy(h.od[k])).c_str());
  s += vypln("<text id=\"%s\" x=\"%s\" y=\"%g\" text-anchor=\"end\">%s</text>", ID_HISTOGRAM_PO,
             bod(x_mista(2 + SLOUPCU_HISTOGRAMU)).c_str(), dole + 16, uvoz(popis_osy(h.po[k])).c_str());
  // Below and above, named where some pass has patterns there.
  bool pod = false, nad = false;
  for (std::size_t j = 0; j < pr.pruchod.size(); ++j)
    for (std::size_t t = 0; t < h.tridy.size(); ++t) {
      pod = pod || pocty(h, j, t)[0] > 0;
      nad = nad || pocty(h, j, t)[SLOUPCU_HISTOGRAMU + 1] > 0;
    }
  if (pod)
    s += vypln("<text x=\"%s\" y=\"%g\" text-anchor=\"middle\">%s</text>", bod((x_mista(0) + x_mista(1)) / 2).c_str(),
               dole + 28, STRANKA_HISTOGRAM_POD);
  if (nad)
    s += vypln("<text x=\"%s\" y=\"%g\" text-anchor=\"middle\">%s</text>",
               bod((x_mista(MIST_HISTOGRAMU - 1) + x_mista(MIST_HISTOGRAMU)) / 2).c_str(), dole + 28, STRANKA_HISTOGRAM_NAD);
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"middle\">%s</text>", (VLEVO + SIRKA - VPRAVO) / 2,
             VYSKA_HISTOGRAMU - 6, STRANKA_HISTOGRAM_OSA);
  return s;
}

// The histograms' legend, a swatch per target, and the patterns of kept
// pass k whose net input is NaN.
static std::string legenda_histogramu(const Histogramy& h, std::size_t k,
                                      const std::vector<std::string>& jmena) {
  std::string s = "<p>";
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    s += vypln("<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\"><rect x=\"1\" y=\"1\" width=\"12\" "
               "height=\"12\" fill=\"%s\" fill-opacity=\"0.3\" stroke=\"%s\"/></svg> ",
               BARVY[t % BAREV], BARVY[t % BAREV]) +
         popis_cile(jmena, uvoz(text_cisla(h.tridy[t]))) + " &nbsp; ";
  const long long nan = bez_cisla(h, k);
  std::string bez = STRANKA_HISTOGRAM_NAN;
  bez.replace(bez.find("{1}"), 3, vypln("%lld", nan));
  return s + vypln("</p><p id=\"%s\"", ID_HISTOGRAM_NAN) + (nan > 0 ? ">" + bez : std::string(" hidden>")) + "</p>";
}

// The histograms, of a size that no data changes: made as a text of their
// own.
void svg_histogramu(const Podklady& p, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  const Histogramy& h = pr.histogram;
  const std::size_t k = pr.pruchod.size() - 1;
  const double dole = VYSKA_HISTOGRAMU - DOLE;
  std::string s = "<p>" +
                  vypln(STRANKA_HISTOGRAMY, prvek_s_id("span", ID_HISTOGRAM_PRUCHOD, vypln("%d", pr.pruchod[k])).c_str(),
                        p.nastaveni->hodnoty.funkce == 0 ? STRANKA_HISTOGRAMY_PRAHOVA : STRANKA_HISTOGRAMY_SIGMOIDA) +
                  "</p>";
  s += vypln("<svg id=\"histogram\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", SIRKA, VYSKA_HISTOGRAMU,
             SIRKA, VYSKA_HISTOGRAMU);
  s += osy_histogramu(pr, k);
  const long long nejvic = nejvic_v_pruhu(h, k);
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    s += vypln("<path class=\"histogram\" id=\"%s%d\" fill=\"%s\" stroke=\"%s\" d=\"", ID_HISTOGRAM_CILE, static_cast<int>(t),
               BARVY[t % BAREV], BARVY[t % BAREV]) + pruhy(h, k, t, nejvic) + "\"/>";
  const std::string x0 = bod(x_nuly(h, k));
  s += vypln("<line id=\"%s\" x1=\"%s\" y1=\"%g\" x2=\"%s\" y2=\"%g\"/>", ID_HISTOGRAM_NULA, x0.c_str(), NAHORE, x0.c_str(), dole);
  s += vypln("<text id=\"%s\" x=\"%s\" y=\"%g\" text-anchor=\"middle\">0</text>", ID_HISTOGRAM_NULA_POPIS, x0.c_str(), NAHORE - 6);
  s += "</svg>" + legenda_histogramu(h, k, p.jmena);
  if (p.vzory.r > VZORKU_ROZSAHU) s += "<p>" + vypln(STRANKA_HISTOGRAM_VZOREK, VZORKU_ROZSAHU) + "</p>";
  w->text(s);
}
