// The report's page: static HTML and SVG of the last pass, the kept passes
// as JSON, and a script that lets the reader go from pass to pass.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "companions/apply.h"
#include "companions/check.h"
#include "companions/companion_messages.h"
#include "trainer/constants.h"
#include "companions/files/file_names.h"
#include "companions/files/replay.h"
#include "trainer/training.h"

namespace {

// The learning curve's and the weights' drawing area, in SVG units.
constexpr double SIRKA = 640, VYSKA = 300, VLEVO = 70, VPRAVO = 20, NAHORE = 20, DOLE = 40;
// The picture of two inputs: its side and margin.
constexpr double STRANA = 420, OKRAJ = 30;
// From this many passes on the pass axis is logarithmic.
constexpr int LOG_OD = 100;
// Marks and colours of the targets, taken in turn.
constexpr const char* const BARVY[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};
constexpr int BAREV = 6;
// The weight curves' dash patterns, each taken for the next BAREV weights,
// so that the colours, which repeat, are told apart: 24 curves differ.
constexpr const char* const CARKY[] = {"none", "7 3", "2 3", "9 3 2 3"};
constexpr int CAREK = 4;
const char* carky_vahy(int j) { return CARKY[(j / BAREV) % CAREK]; }

std::string uvoz(const std::string& t) {
  std::string v;
  for (char c : t) {
    switch (c) {
      case '&': v += "&amp;"; break;
      case '<': v += "&lt;"; break;
      case '>': v += "&gt;"; break;
      case '"': v += "&quot;"; break;
      default: v += c;
    }
  }
  return v;
}

// A number as the result file writes it; NaN and the infinities in one
// spelling on every C library.
std::string g(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return cislo_json(v);
}
// A point's coordinate, "%.2f", a negative zero as 0.
std::string bod(double v) {
  char text[DELKA_CISLA + 320];  // the digits of the largest double, too
  const std::to_chars_result r = std::to_chars(text, text + sizeof(text), v + 0.0, std::chars_format::fixed, 2);
  return std::string(text, r.ptr);
}
// An axis label: four digits.
std::string popis(double v) { return vypln("%.4g", v); }

// The x of pass p on an axis of pruchodu passes, from x0 for a width of sirka.
double x_pruchodu(int p, int pruchodu, bool od_nuly, double x0, double sirka) {
  const double a = od_nuly ? 0 : 1;
  if (pruchodu >= LOG_OD) {
    const double k = od_nuly ? 1 : 0;
    return x0 + sirka * std::log10(p + k) / std::log10(pruchodu + k);
  }
  if (pruchodu <= a) return x0 + sirka / 2;
  return x0 + sirka * (p - a) / (pruchodu - a);
}

// The points of the learning curve per kept pass, empty where none.
struct Krivka {
  std::vector<double> x, y;
  std::vector<bool> je;
  double nejvic = 1;
};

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
std::string osy(const std::string& x_popis, const std::string& y_popis, const std::string& x0,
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
double krok_osy(double rozsah, int deset, bool cele) {
  if (!(rozsah > 0) || !std::isfinite(rozsah)) return 1;
  for (double e = std::floor(std::log10(rozsah / deset));; e += 1)
    for (double m : {1.0, 2.0, 5.0}) {
      const double k = m * std::pow(10.0, e);
      if (rozsah / k <= deset) return cele && k < 1 ? 1 : k;
    }
}

// Ticks and labels of the pass axis, at whole passes, and of the sum axis.
std::string znacky_os(const Prubeh& pr, const Krivka& k, bool cele_sumy) {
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
               uvoz(popis(i * krok)).c_str());
  }
  return s;
}

std::string svg_krivky(const Prubeh& pr, const Krivka& k) {
  std::string s = vypln("<svg id=\"graf_krivky\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", SIRKA, VYSKA, SIRKA, VYSKA);
  s += osy(pr.pruchodu >= LOG_OD ? STRANKA_OSA_PRUCHODU_LOG : STRANKA_OSA_PRUCHODU_LIN, STRANKA_OSA_SUMY, "", "", "", "");
  bool cele = true;
  int bodu = 0;
  for (std::size_t i = 1; i < pr.suma.size(); ++i) {
    if (std::isfinite(pr.suma[i]) && pr.suma[i] != std::floor(pr.suma[i])) cele = false;
    bodu += k.je[i] ? 1 : 0;
  }
  s += znacky_os(pr, k, cele);
  std::string body;
  for (std::size_t i = 0; i < k.je.size(); ++i)
    if (k.je[i]) body += bod(k.x[i]) + "," + bod(k.y[i]) + " ";
  s += "<polyline class=\"krivka\" points=\"" + body + "\"/>";
  if (bodu <= ZNACKY_DO)
    for (std::size_t i = 0; i < k.je.size(); ++i)
      if (k.je[i]) s += "<circle class=\"bod\" r=\"3\" cx=\"" + bod(k.x[i]) + "\" cy=\"" + bod(k.y[i]) + "\"/>";
  const std::size_t b = static_cast<std::size_t>(
      std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
  if (b < k.je.size() && k.je[b])
    s += "<circle id=\"znacka_nejlepsi\" r=\"7\" cx=\"" + bod(k.x[b]) + "\" cy=\"" + bod(k.y[b]) + "\"/>";
  const std::size_t p = k.je.size() - 1;
  s += "<circle id=\"znacka_krivky\" r=\"5\" cx=\"" + bod(k.x[p]) + "\" cy=\"" + bod(k.y[p]) + "\"" +
       (k.je[p] ? "" : " visibility=\"hidden\"") + "/>";
  return s + "</svg>";
}

// Exponents of two within which the picture's arithmetic takes the data and
// the weights as they are: nothing it computes of them can overflow or come
// near the subnormals. Beyond them it takes them scaled by powers of two,
// which is exact, so that the page draws data and weights of any finite
// magnitude and writes only finite numbers.
constexpr int OBYCEJNY_EXPONENT = 256;

// The power of two by which values up to m in magnitude are taken: 0 for
// ordinary ones, else the one that brings m below 1.
int meritko(double m) {
  if (m == 0 || (std::ilogb(m) >= -OBYCEJNY_EXPONENT && std::ilogb(m) <= OBYCEJNY_EXPONENT)) return 0;
  return std::ilogb(m) + 1;
}

// The view of the picture of two inputs, fixed to the data. The inputs are
// taken scaled, u = x 2^-ex and v = y 2^-ey; the view holds u from x0 to x1
// and v from y0 to y1, and draws (u, v) at SVG (ax u + bx, ay v + by).
struct Pohled {
  int ex = 0, ey = 0;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  double ax = 1, bx = 0, ay = 1, by = 0;
};

// Both ends of the scaled range [*a, *b], a tenth of its width further
// out, or one unscaled unit where it has none.
void rozsir(int e, double* a, double* b) {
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
double mez(double u, int e) { return std::max(-DBL_MAX, std::min(DBL_MAX, std::scalbn(u, e))); }

// The side's function in the view's scaled inputs: k[0] u + k[1] v + k[2]
// has the sign and the zeros of w[0] x + w[1] y + w[2], the finite w taken
// by a power of two so that its largest term lies near 1 where it is not
// ordinary.
void koeficienty(const Pohled& p, const double* w, double* k) {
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

// The sigmoid's output drawn as a graded field: the half-planes where the
// net input exceeds the level at which the sigmoid gives 0.1, 0.2, ..., 0.9
// (ln(p / (1 - p)) to the page's 15 digits, so that the script, which reads
// them from the page, takes the same numbers), laid over each other, each
// of an opacity that brings the field's to 0.05 per tenth of output. The
// line itself, output 0.5, is the level 0.
constexpr double UROVNE_SIGMOIDY[] = {-2.19722457733622,  -1.38629436111989, -0.847297860387204,
                                      -0.405465108108164, 0.0,               0.405465108108164,
                                      0.847297860387204,  1.38629436111989,  2.19722457733622};
constexpr int UROVNI = 9;
constexpr double KRYTI_DESETINY = 0.05;

// The opacity of level m's half-plane, so that m + 1 of them laid over each
// other cover 0.05 (m + 1).
double kryti_urovne(int m) { return 1 - (1 - KRYTI_DESETINY * (m + 1)) / (1 - KRYTI_DESETINY * m); }

// The graded field of the weights w: level m's half-plane as a path each.
std::string stupne_sigmoidy(const Pohled& p, const double* w) {
  std::string s;
  for (int m = 0; m < UROVNI; ++m) {
    const double posunute[3] = {w[0], w[1], w[2] - UROVNE_SIGMOIDY[m]};
    std::string strana, primka;
    strana_a_primka(p, posunute, &strana, &primka);
    s += vypln("<path class=\"stupen\" fill-opacity=\"%.4f\" d=\"", kryti_urovne(m)) + strana + "\"/>";
  }
  return s;
}

// The distinct targets, rising, not-a-numbers last.
std::vector<double> cile_vzoru(const Vzory& v) {
  return ruzne_hodnoty(
      v.r, [](const void* cile, int i) { return static_cast<const double*>(cile)[i]; }, v.cile);
}

// One mark of target class k at the SVG point x, y: filled for a training
// pattern, hollow (its outline in the class's colour) for a test pattern.
std::string znacka(int k, double x, double y, bool duta = false) {
  const char* barva = BARVY[k % BAREV];
  const std::string barvy = duta ? vypln("class=\"duta\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\"", barva)
                                 : vypln("fill=\"%s\"", barva);
  switch (k % 3) {
    case 0:
      return vypln("<circle cx=\"%s\" cy=\"%s\" r=\"4\" %s/>", bod(x).c_str(), bod(y).c_str(), barvy.c_str());
    case 1:
      return vypln("<rect x=\"%s\" y=\"%s\" width=\"8\" height=\"8\" %s/>", bod(x - 4).c_str(),
                   bod(y - 4).c_str(), barvy.c_str());
    default:
      return vypln("<path d=\"M%s %sL%s %sL%s %sZ\" %s/>", bod(x).c_str(), bod(y - 5).c_str(),
                   bod(x - 5).c_str(), bod(y + 4).c_str(), bod(x + 5).c_str(), bod(y + 4).c_str(), barvy.c_str());
  }
}

// A term of the line's equation: the weight and, but for the first term,
// its sign apart.
std::string clen(double w, const char* vstup, bool prvni) {
  const bool zaporny = !std::isnan(w) && std::signbit(w) && w != 0;
  std::string t = prvni ? g(w) : (zaporny ? " &minus; " + g(-w) : " + " + g(w));
  return t + vstup;
}

// The line of the weights w in numbers, or the sentence why none is drawn
// (mimo: the line misses the view); the script writes it alike.
std::string rovnice(const double* w, bool mimo) {
  if (!std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2])) return STRANKA_VAHY_NEKONECNE;
  if (w[0] == 0 && w[1] == 0) return vypln(STRANKA_BEZ_PRIMKY, g(w[2] + 0.0).c_str(), w[2] > 0 ? 1 : 0);
  std::string r = std::string(STRANKA_ROVNICE) + clen(w[0], "&middot;x1", true) + clen(w[1], "&middot;x2", false) +
                  clen(w[2], "", false) + " = 0.";
  return mimo ? r + " " + STRANKA_PRIMKA_MIMO : r;
}

// The drawn patterns' points in the picture, the training patterns' and then
// the test patterns', and, for every kept pass, a letter per pattern: x wrongly classified (a 0/1 target the unit misses),
// n net input exactly 0 for the threshold unit (which gives 0 there), .
// neither; the net inputs taken as training takes them.
struct Oznaceni {
  std::vector<std::pair<double, double>> body;
  std::vector<std::string> stav;
};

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
std::string znacky_oznaceni(const Oznaceni& o, const std::string& stav) {
  std::string s;
  for (std::size_t i = 0; i < stav.size(); ++i) {
    const std::string x = bod(o.body[i].first), y = bod(o.body[i].second);
    if (stav[i] == 'x') s += "<circle class=\"spatne\" r=\"7\" cx=\"" + x + "\" cy=\"" + y + "\"/>";
    if (stav[i] == 'n')
      s += "<path class=\"nula\" d=\"M" + bod(o.body[i].first - 8) + " " + y + "L" + x + " " + bod(o.body[i].second - 8) + "L" +
           bod(o.body[i].first + 8) + " " + y + "L" + x + " " + bod(o.body[i].second + 8) + "Z\"/>";
  }
  return s;
}

std::string svg_vzoru(const Podklady& p, const Pohled& po, const Oznaceni& o) {
  const Prubeh& pr = *p.prubeh;
  std::string strana, primka;
  strana_a_primka(po, &pr.vahy[pr.vahy.size() - static_cast<std::size_t>(pr.s)], &strana, &primka);
  std::string s = vypln("<svg id=\"obraz\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", STRANA, STRANA, STRANA, STRANA);
  s += vypln("<rect class=\"pole\" x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\"/>", OKRAJ, OKRAJ, STRANA - 2 * OKRAJ, STRANA - 2 * OKRAJ);
  const bool sigmoida = p.nastaveni->hodnoty.funkce != 0;
  const double* w = &pr.vahy[pr.vahy.size() - static_cast<std::size_t>(pr.s)];
  if (sigmoida) s += "<g id=\"stupne\">" + stupne_sigmoidy(po, w) + "</g>";
  else s += "<path id=\"strana\" d=\"" + strana + "\"/>";
  const std::vector<double> cile = cile_vzoru(p.vzory);
  for (int i : vyber_vzory(p.vzory.r, NEJVIC_VZORU)) {
    const double a = p.vzory.x[i][0], b = p.vzory.x[i][1];
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    const int k = trida_cile(cile, p.vzory.cile[i]);
    s += znacka(k, po.ax * std::scalbn(a, -po.ex) + po.bx, po.ay * std::scalbn(b, -po.ey) + po.by);
  }
  const Vzory& t = p.test_vzory;
  if (t.x != nullptr)
    for (int i : vyber_vzory(t.r, NEJVIC_VZORU)) {
      const double a = t.x[i][0], b = t.x[i][1];
      if (!std::isfinite(a) || !std::isfinite(b)) continue;
      s += znacka(trida_cile(cile, t.cile[i]), po.ax * std::scalbn(a, -po.ex) + po.bx,
                  po.ay * std::scalbn(b, -po.ey) + po.by, true);
    }
  s += "<g id=\"oznaceni\">" + znacky_oznaceni(o, o.stav.back()) + "</g>";
  s += "<circle id=\"zvyrazneni\" r=\"9\" cx=\"0\" cy=\"0\" visibility=\"hidden\"/>";
  s += "<path id=\"primka_pred\" d=\"\"/>";
  s += "<path id=\"primka\" d=\"" + primka + "\"/>";
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", OKRAJ, STRANA - 8, uvoz(popis(mez(po.x0, po.ex))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">%s</text>", STRANA - OKRAJ, STRANA - 8, uvoz(popis(mez(po.x1, po.ex))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", 2.0, STRANA - OKRAJ, uvoz(popis(mez(po.y0, po.ey))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\">%s</text>", 2.0, OKRAJ - 6, uvoz(popis(mez(po.y1, po.ey))).c_str());
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"middle\">%s</text>", STRANA / 2, STRANA - 8, STRANKA_VSTUP_1);
  s += vypln("<text x=\"%g\" y=\"%g\" transform=\"rotate(-90 %g %g)\" text-anchor=\"middle\">%s</text>", 12.0,
             STRANA / 2, 12.0, STRANA / 2, STRANKA_VSTUP_2);
  s += "</svg><p id=\"rovnice\">" + rovnice(&pr.vahy[pr.vahy.size() - static_cast<std::size_t>(pr.s)], primka.empty()) + "</p><p>";
  if (sigmoida) {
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
  for (std::size_t k = 0; k < cile.size() && k < 12; ++k)
    s += "<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">" + znacka(static_cast<int>(k), 7, 7) + "</svg> " +
         vypln(STRANKA_CIL, uvoz(g(cile[k])).c_str()) + " &nbsp; ";
  if (t.x != nullptr && t.r > 0)
    s += "<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\">" + znacka(0, 7, 7, true) + "</svg> " +
         uvoz(vypln(STRANKA_TEST_DUTE, p.jmeno_testu.c_str())) + " &nbsp; ";
  s += "<br><svg width=\"18\" height=\"18\" viewBox=\"0 0 18 18\"><circle class=\"spatne\" r=\"7\" cx=\"9\" cy=\"9\"/></svg> " +
       std::string(STRANKA_SPATNE) + " &nbsp; ";
  if (p.nastaveni->hodnoty.funkce == 0)
    s += "<svg width=\"18\" height=\"18\" viewBox=\"0 0 18 18\"><path class=\"nula\" d=\"M1 9L9 1L17 9L9 17Z\"/></svg> " +
         std::string(STRANKA_NULA);
  s += "</p>";
  const int kreslenych = static_cast<int>(vyber_vzory(p.vzory.r, NEJVIC_VZORU).size());
  if (kreslenych < p.vzory.r)
    s += "<p>" + vypln(STRANKA_VZORKU, kreslenych, p.vzory.r, p.vzory.r / NEJVIC_VZORU) + "</p>";
  return s;
}

// Where v lies from lo to hi, 0 to 1: (v - lo) / (hi - lo), taken in halves,
// which neither difference of finite values overflows, and which give the
// same quotient.
double podil(double v, double lo, double hi) { return (v / 2 - lo / 2) / (hi / 2 - lo / 2); }

// The weights as curves over the kept passes, and the x of each pass.
std::string svg_vah(const Prubeh& pr, std::vector<double>* x) {
  const int s = pr.s;
  double lo = 0, hi = 0;
  for (double v : pr.vahy)
    if (std::isfinite(v)) { lo = std::min(lo, v); hi = std::max(hi, v); }
  if (hi <= lo) hi = lo + 1;
  std::string svg = vypln("<svg id=\"graf_vah\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", SIRKA, VYSKA, SIRKA, VYSKA);
  svg += osy(pr.pruchodu >= LOG_OD ? STRANKA_OSA_PRUCHODU_LOG : STRANKA_OSA_PRUCHODU_LIN, "w", "0",
             vypln("%d", pr.pruchodu), uvoz(popis(lo)), uvoz(popis(hi)));
  // The zero line, which the range always holds: a weight above it pulls
  // the net input up with its input.
  const std::string y0 = bod(VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * podil(0, lo, hi));
  svg += vypln("<line id=\"nula_vah\" stroke=\"#888\" x1=\"%g\" y1=\"%s\" x2=\"%g\" y2=\"%s\"/>", VLEVO, y0.c_str(),
               SIRKA - VPRAVO, y0.c_str());
  svg += vypln("<text x=\"%g\" y=\"%s\" text-anchor=\"end\">0</text>", VLEVO - 4, y0.c_str());
  x->clear();
  std::vector<std::string> x_bodu;
  for (int p : pr.pruchod) {
    x->push_back(x_pruchodu(p, pr.pruchodu, true, VLEVO, SIRKA - VLEVO - VPRAVO));
    x_bodu.push_back(bod(x->back()) + ",");
  }
  for (int j = 0; j < s; ++j) {
    svg += vypln("<polyline class=\"vaha\" stroke=\"%s\" stroke-dasharray=\"%s\" points=\"", BARVY[j % BAREV],
                 carky_vahy(j));
    for (std::size_t i = 0; i < pr.pruchod.size(); ++i) {
      const double v = pr.vahy[i * static_cast<std::size_t>(s) + static_cast<std::size_t>(j)];
      if (std::isfinite(v))
        svg += x_bodu[i] + bod(VYSKA - DOLE - (VYSKA - DOLE - NAHORE) * podil(v, lo, hi)) + " ";
    }
    svg += "\"/>";
  }
  const std::string xp = bod(x->back());
  svg += vypln("<line id=\"znacka_vah\" x1=\"%s\" y1=\"%g\" x2=\"%s\" y2=\"%g\"/>", xp.c_str(), NAHORE, xp.c_str(), VYSKA - DOLE);
  return svg + "</svg>";
}

std::string tabulka_vah(const Prubeh& pr) {
  std::string t = std::string("<table id=\"tabulka_vah\">") + STRANKA_SLOUPCE_VAH;
  const std::size_t z = pr.vahy.size() - static_cast<std::size_t>(pr.s);
  for (int j = 0; j < pr.s; ++j) {
    const std::string jmeno = j + 1 < pr.s ? vypln(STRANKA_VAHA, j + 1, j + 1) : vypln(STRANKA_VAHA_PRAHU, j + 1);
    t += vypln("<tr><td><svg class=\"vzorek\" width=\"28\" height=\"8\"><line x1=\"0\" y1=\"4\" x2=\"28\" "
               "y2=\"4\" stroke=\"%s\" stroke-width=\"2\" stroke-dasharray=\"%s\"/></svg> %s</td>"
               "<td id=\"vaha_%d\">%s</td></tr>",
               BARVY[j % BAREV], carky_vahy(j), jmeno.c_str(), j, uvoz(g(pr.vahy[z + static_cast<std::size_t>(j)])).c_str());
  }
  return t + "</table>";
}

std::string text_json(const char* t);

// The histograms' height, and the places of their bars across the chart:
// below the bins, a gap, the bins, a gap, above them.
constexpr double VYSKA_HISTOGRAMU = 260;
constexpr int MIST_HISTOGRAMU = SLOUPCU_HISTOGRAMU + 4;
double x_mista(int m) { return VLEVO + (SIRKA - VLEVO - VPRAVO) * m / MIST_HISTOGRAMU; }

// The counts of target t at kept pass k: below, the bins, above, NaN.
const long long* pocty(const Histogramy& h, std::size_t k, std::size_t t) {
  return &h.n[(k * h.tridy.size() + t) * Histogramy::NA_TRIDU];
}

// The most patterns in one bar of kept pass k, at least 1.
long long nejvic_v_pruhu(const Histogramy& h, std::size_t k) {
  long long nejvic = 1;
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    for (int m = 0; m <= SLOUPCU_HISTOGRAMU + 1; ++m) nejvic = std::max(nejvic, pocty(h, k, t)[m]);
  return nejvic;
}

// The bars of target t at kept pass k as one path, nejvic patterns
// reaching the top; the script draws them alike.
std::string pruhy(const Histogramy& h, std::size_t k, std::size_t t, long long nejvic) {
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
long long bez_cisla(const Histogramy& h, std::size_t k) {
  long long n = 0;
  for (std::size_t t = 0; t < h.tridy.size(); ++t) n += pocty(h, k, t)[SLOUPCU_HISTOGRAMU + 2];
  return n;
}

// The histograms of the net inputs at the last pass, with their legend.
std::string svg_histogramu(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  const Histogramy& h = pr.histogram;
  const std::size_t k = pr.pruchod.size() - 1;
  const double dole = VYSKA_HISTOGRAMU - DOLE;
  std::string s = "<p>" +
                  vypln(STRANKA_HISTOGRAMY, pr.pruchod[k],
                        p.nastaveni->hodnoty.funkce == 0 ? STRANKA_HISTOGRAMY_PRAHOVA : STRANKA_HISTOGRAMY_SIGMOIDA) +
                  "</p>";
  s += vypln("<svg id=\"histogram\" viewBox=\"0 0 %g %g\" width=\"%g\" height=\"%g\">", SIRKA, VYSKA_HISTOGRAMU,
             SIRKA, VYSKA_HISTOGRAMU);
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, dole, SIRKA - VPRAVO, dole);
  s += vypln("<line class=\"osa\" x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\"/>", VLEVO, NAHORE, VLEVO, dole);
  s += vypln("<text x=\"%g\" y=\"%g\" text-anchor=\"end\">0</text>", VLEVO - 4, dole);
  s += vypln("<text id=\"histogram_nejvic\" x=\"%g\" y=\"%g\" text-anchor=\"end\">%lld</text>", VLEVO - 4,
             NAHORE + 10, nejvic_v_pruhu(h, k));
  s += vypln("<text x=\"%g\" y=\"%g\" transform=\"rotate(-90 %g %g)\" text-anchor=\"middle\">%s</text>", 14.0,
             (NAHORE + dole) / 2, 14.0, (NAHORE + dole) / 2, STRANKA_HISTOGRAM_VZORU);
  s += vypln("<text id=\"histogram_od\" x=\"%s\" y=\"%g\">%s</text>", bod(x_mista(2)).c_str(), dole + 16,
             uvoz(popis(h.od[k])).c_str());
  s += vypln("<text id=\"histogram_po\" x=\"%s\" y=\"%g\" text-anchor=\"end\">%s</text>",
             bod(x_mista(2 + SLOUPCU_HISTOGRAMU)).c_str(), dole + 16, uvoz(popis(h.po[k])).c_str());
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
  const long long nejvic = nejvic_v_pruhu(h, k);
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    s += vypln("<path class=\"histogram\" id=\"histogram_%d\" fill=\"%s\" stroke=\"%s\" d=\"", static_cast<int>(t),
               BARVY[t % BAREV], BARVY[t % BAREV]) + pruhy(h, k, t, nejvic) + "\"/>";
  const std::string x0 = bod(x_nuly(h, k));
  s += vypln("<line id=\"histogram_nula\" x1=\"%s\" y1=\"%g\" x2=\"%s\" y2=\"%g\"/>", x0.c_str(), NAHORE, x0.c_str(), dole);
  s += vypln("<text id=\"histogram_nula_popis\" x=\"%s\" y=\"%g\" text-anchor=\"middle\">0</text>", x0.c_str(), NAHORE - 6);
  s += "</svg><p>";
  for (std::size_t t = 0; t < h.tridy.size(); ++t)
    s += vypln("<svg width=\"14\" height=\"14\" viewBox=\"0 0 14 14\"><rect x=\"1\" y=\"1\" width=\"12\" "
               "height=\"12\" fill=\"%s\" fill-opacity=\"0.3\" stroke=\"%s\"/></svg> ",
               BARVY[t % BAREV], BARVY[t % BAREV]) +
         vypln(STRANKA_CIL, uvoz(g(h.tridy[t])).c_str()) + " &nbsp; ";
  const long long nan = bez_cisla(h, k);
  std::string bez = STRANKA_HISTOGRAM_NAN;
  bez.replace(bez.find("{1}"), 3, vypln("%lld", nan));
  s += std::string("</p><p id=\"histogram_nan\"") + (nan > 0 ? ">" + bez : std::string(" hidden>")) + "</p>";
  if (p.vzory.r > VZORKU_ROZSAHU) s += "<p>" + vypln(STRANKA_HISTOGRAM_VZOREK, VZORKU_ROZSAHU) + "</p>";
  return s;
}

// The histograms of every kept pass for the script: the x of the bars'
// places, and per pass the bins' range as labelled, the x of 0 and the
// counts, target after target.
std::string json_histogramu(const Histogramy& h) {
  std::string s = vypln("{\"dole\":%g,\"nahore\":%g,\"nan\":", VYSKA_HISTOGRAMU - DOLE, NAHORE) +
                  text_json(STRANKA_HISTOGRAM_NAN) + ",\"x\":[";
  for (int m = 0; m <= MIST_HISTOGRAMU; ++m) s += (m > 0 ? "," : "") + bod(x_mista(m));
  s += "],\"popisy\":[";
  for (std::size_t k = 0; k < h.od.size(); ++k)
    s += (k > 0 ? ",[\"" : "[\"") + popis(h.od[k]) + "\",\"" + popis(h.po[k]) + "\"]";
  s += "],\"nula\":[";
  for (std::size_t k = 0; k < h.od.size(); ++k) s += (k > 0 ? "," : "") + bod(x_nuly(h, k));
  s += vypln("],\"trid\":%d,\"n\":[", static_cast<int>(h.tridy.size()));
  for (std::size_t i = 0; i < h.n.size(); ++i) s += (i > 0 ? "," : "") + vypln("%lld", h.n[i]);
  return s + "]}";
}

std::string spravne(const Tabulka& t, int n) {
  const long long k = t.n[0][0] + t.n[1][1];
  return vypln(STRANKA_SPRAVNE, k, n) + vypln(" (%.1f %%)", n > 0 ? 100.0 * static_cast<double>(k) / n : 0.0);
}

std::string tabulka_zarazeni(const char* id, const std::string& kde, const Tabulka& t, int n) {
  std::string s = "<p>" + vypln(STRANKA_ZARAZENI, kde.c_str(), (std::string("spravne_") + id).c_str(), spravne(t, n).c_str()) + "</p>";
  s += vypln("<table id=\"tabulka_%s\">", id) + STRANKA_TABULKA_HLAVA;
  for (int a = 0; a < 2; ++a) {
    s += "<tr><th>" + vypln(STRANKA_CIL_RADEK, a) + "</th>";
    for (int b = 0; b < 2; ++b) s += vypln("<td id=\"%s_%d_%d\">%lld</td>", id, a, b, t.n[a][b]);
    s += "</tr>";
  }
  return s + "</table>";
}

std::string oddil_nastaveni(const Podklady& p) {
  const ZaznamNastaveni& z = *p.nastaveni;
  std::string s = "<section><h2>" + vypln(STRANKA_NASTAVENI, SETUP_SOUBOR) + "</h2><table>" + STRANKA_SLOUPCE_NASTAVENI;
  for (int k = 0; k < POCET_NASTAVENI; ++k) {
    s += vypln("<tr><td>%d</td><td>%s</td><td><code>%s</code></td><td>%s</td></tr>", k + 1,
               KONTROLA_NAZVY_NASTAVENI[k], uvoz(z.radky[k].text).c_str(),
               uvoz(hodnota_nastaveni(z.hodnoty, k)).c_str());
    for (const std::string& v : p.varovani[k])
      s += "<tr><td></td><td colspan=\"3\" class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</td></tr>";
  }
  return s + "</table></section>\n";
}

std::string oddil_dat(const Podklady& p) {
  std::string s = "<section><h2>" + uvoz(vypln(STRANKA_DATA, p.jmeno_dat.c_str())) + "</h2><p>" +
                  vypln(STRANKA_TVAR, p.radku, p.sloupcu, p.sloupcu - 1) + "</p>";
  for (const std::string& v : p.varovani_dat)
    s += "<p class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</p>";
  if (p.statistika.empty()) return s + "</section>\n";
  s += std::string("<h3>") + STRANKA_STATISTIKA + "</h3><table>" + STRANKA_SLOUPCE_STATISTIKY;
  for (std::size_t j = 0; j < p.statistika.size(); ++j) {
    const Statistika& a = p.statistika[j];
    s += vypln("<tr><td>%d</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>", static_cast<int>(j) + 1,
               uvoz(g(a.min)).c_str(), uvoz(g(a.max)).c_str(), uvoz(g(a.prumer)).c_str(), uvoz(g(a.odchylka)).c_str());
  }
  s += "</table>";
  RozdilRozsahu d;
  if (rozsahy_se_lisi(p.vzory.x, p.vzory.r, p.vzory.s, &d))
    s += "<p class=\"poznamka\">" +
         uvoz(vypln(STRANKA_ROZSAHY, d.pomer.c_str(), d.mensi, d.rozsah_mensi.c_str(), d.vetsi,
                    d.rozsah_vetsi.c_str(), p.jmeno_dat.c_str(),
                    jmeno_vedle_dat(p.jmeno_dat.c_str(), PRIPONA_SKALOVANI).c_str())) +
         "</p>";
  return s + "</section>\n";
}

// Writes the steps' JSON to a string through a block of its own, so that
// a million numbers are not a million appends; a whole number, as the
// page's errors mostly are, without the general formatting.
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

// A text as a JSON string, safe within a script element.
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
std::string json_vzoru(const Podklady& p) {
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
  return s + "}}";
}

std::string json_tabulek(const std::vector<Tabulka>& t) {
  std::string s = "[";
  for (std::size_t i = 0; i < t.size(); ++i)
    s += vypln("%s[%lld,%lld,%lld,%lld]", i > 0 ? "," : "", t[i].n[0][0], t[i].n[0][1], t[i].n[1][0], t[i].n[1][1]);
  return s + "]";
}

// What the script needs beyond the passes: where each pass is drawn.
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
  s += ",\n\"obraz\":";
  s += po == nullptr ? "null"
                     : vypln("{\"obycejny\":%d,\"ex\":%d,\"ey\":%d,", OBYCEJNY_EXPONENT, po->ex, po->ey) + "\"x0\":" + g(po->x0) + ",\"x1\":" + g(po->x1) + ",\"y0\":" + g(po->y0) + ",\"y1\":" + g(po->y1) +
                           ",\"ax\":" + g(po->ax) + ",\"bx\":" + g(po->bx) + ",\"ay\":" + g(po->ay) + ",\"by\":" + g(po->by) + "}";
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

constexpr const char STYL[] =
    "body{font-family:sans-serif;margin:1em auto;max-width:900px;color:#222}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;padding:2px 8px;text-align:left}"
    ".varovani{color:#a00}.poznamka{background:#fff3cd;padding:4px}"
    "svg text{font-size:12px;fill:#333}.osa{stroke:#333}.krivka{fill:none;stroke:#1f77b4;stroke-width:1.5}"
    ".vaha{fill:none;stroke-width:1.5}.histogram{fill-opacity:.3;stroke-width:1.5}"
    "#histogram_nula{stroke:#000;stroke-width:1.5;stroke-dasharray:5 3}#znacka_krivky{fill:#d62728}#znacka_vah{stroke:#d62728;stroke-width:2}"
    ".bod{fill:#1f77b4}#znacka_nejlepsi{fill:none;stroke:#2ca02c;stroke-width:2.5}.mrizka{stroke:#ddd}"
    ".pole{fill:#fafafa;stroke:#999}#strana{fill:#2ca02c;fill-opacity:.15}.stupen,.vzorek_stupne{fill:#2ca02c}"
    ".vzorek_stupne{stroke:#999;stroke-width:.5}#primka{stroke:#000;stroke-width:2;fill:none}"
    "#graf_krivky{cursor:crosshair}#posuvnik{width:60%}"
    "svg{max-width:100%;height:auto}table{display:block;overflow-x:auto;max-width:100%}"
    "body{padding:0 8px}h1,h2,h3,p,code{overflow-wrap:anywhere}#ovladani button,#ovladani select{margin:2px}"
    "#primka_pred{stroke:#555;stroke-width:1.5;stroke-dasharray:6 4;fill:none}"
    "#zvyrazneni{fill:none;stroke:#ff7f0e;stroke-width:3}#krok{background:#eef5fb;padding:4px 8px}"
    ".spatne{fill:none;stroke:#d62728;stroke-width:2}.nula{fill:none;stroke:#9467bd;stroke-width:2}"
    "@media print{#ovladani input,#ovladani button,#ovladani label,#ukaz_nejlepsi{display:none}"
    "svg,table,section>p{break-inside:avoid}body{max-width:none;margin:0}}"
    "#krok table{margin:.2em 0}.zmena{font-weight:bold}.vzorek_strany{fill:#2ca02c;fill-opacity:.15;stroke:#999}";

// The interaction: the slider, play and pause, a pass picked on the curve
// or in the address (#pruchod=N).
constexpr const char SKRIPT[] = R"JS((function(){
var T=document.body;
window.addEventListener('error',function(e){T.setAttribute('data-chyba',String(e.message));});
function el(id){return document.getElementById(id);}
var d=JSON.parse(el('pruchody').textContent),q=JSON.parse(el('podklady').textContent);
var K=d.pruchod.length,i=K-1,hra=null;
function cislo(v){return v==='nan'?NaN:v==='inf'?Infinity:v==='-inf'?-Infinity:v;}
function g15(v){if(isNaN(v))return 'nan';if(!isFinite(v))return v>0?'inf':'-inf';if(v===0)return '0';
var e=parseInt(v.toExponential(14).split('e')[1],10),s;
function bez(t){return t.indexOf('.')<0?t:t.replace(/0+$/,'').replace(/\.$/,'');}
if(e<-4||e>=15){var m=v.toExponential(14).split('e');var x=Math.abs(parseInt(m[1],10));
s=bez(m[0])+'e'+(m[1][0]==='-'?'-':'+')+(x<10?'0':'')+x;}else s=bez(v.toFixed(14-e));return s;}
function b(v){return (v+0).toFixed(2);}
function e2(v){v=Math.abs(v);var e=Math.max(-1074,Math.min(1023,Math.floor(Math.log2(v))));
while(e>-1074&&Math.pow(2,e)>v)e--;while(e<1023&&Math.pow(2,e+1)<=v)e++;return e;}
function sc(v,e){while(e>1000){v*=Math.pow(2,1000);e-=1000;}while(e<-1000){v*=Math.pow(2,-1000);e+=1000;}return v*Math.pow(2,e);}
function koef(w){var o=q.obraz,e=[o.ex,o.ey,0],n=null;for(var j=0;j<3;j++)if(w[j]!==0){var f=e2(w[j])+e[j];n=n===null?f:Math.max(n,f);}
var E=n===null||Math.abs(n)<=o.obycejny?0:n;return [sc(w[0],e[0]-E),sc(w[1],e[1]-E),sc(w[2],-E)];}
function strana(w){if(!(isFinite(w[0])&&isFinite(w[1])&&isFinite(w[2])))return ['',''];var o=q.obraz,R=[[o.x0,o.y0],[o.x1,o.y0],[o.x1,o.y1],[o.x0,o.y1]],u=[],r=[],f=koef(w);
for(var k=0;k<4;k++){var a=R[k],c=R[(k+1)%4],fa=f[0]*a[0]+f[1]*a[1]+f[2],fb=f[0]*c[0]+f[1]*c[1]+f[2];
if(fa>0)u.push(a);if((fa>0)!==(fb>0)&&!isNaN(fa)&&!isNaN(fb)){var t=fa/(fa-fb),p=[a[0]+t*(c[0]-a[0]),a[1]+t*(c[1]-a[1])];u.push(p);r.push(p);}}
function cesta(B,z){var s='';for(var k=0;k<B.length;k++)s+=(k?'L':'M')+b(o.ax*B[k][0]+o.bx)+' '+b(o.ay*B[k][1]+o.by);return z&&s?s+'Z':s;}
return [u.length>=3?cesta(u,true):'',r.length>=2?cesta([r[0],r[1]],false):''];}
function clen(v,x,p){var z=!isNaN(v)&&v<0;return (p?g15(v):z?' &minus; '+g15(-v):' + '+g15(v))+x;}
function rovnice(w,mimo){var R=q.rovnice;if(!(isFinite(w[0])&&isFinite(w[1])&&isFinite(w[2])))return R.nekonecne;
if(w[0]===0&&w[1]===0)return R.bez.replace('%s',g15(w[2]+0)).replace('%d',w[2]>0?'1':'0');
var r=R.rovnice+clen(w[0],'&middot;x1',true)+clen(w[1],'&middot;x2',false)+clen(w[2],'',false)+' = 0.';return mimo?r+' '+R.mimo:r;}
function oznac(t){var s='',B=q.oznaceni.body;for(var n=0;n<t.length;n++){var x=B[n][0],y=B[n][1];
if(t[n]==='x')s+='<circle class="spatne" r="7" cx="'+b(x)+'" cy="'+b(y)+'"/>';
if(t[n]==='n')s+='<path class="nula" d="M'+b(x-8)+' '+b(y)+'L'+b(x)+' '+b(y-8)+'L'+b(x+8)+' '+b(y)+'L'+b(x)+' '+b(y+8)+'Z"/>';}return s;}
function histogram(k){var H=q.histogram;if(!H)return;var S=H.x.length-5,N=S+3,D=H.dole,nej=1,t,m,o,u=0,P,Z;
function pruh(m,v){if(v>0)P+='M'+x(m)+' '+b(D)+'L'+x(m)+' '+y(v)+'L'+x(m+1)+' '+y(v)+'L'+x(m+1)+' '+b(D)+'Z';}
for(t=0;t<H.trid;t++)for(m=0;m<=S+1;m++)nej=Math.max(nej,H.n[(k*H.trid+t)*N+m]);
function y(c){return b(D-(D-H.nahore)*c/nej);}function x(m){return b(H.x[m]);}
for(t=0;t<H.trid;t++){o=(k*H.trid+t)*N;var c=H.n.slice(o,o+N);P='';u+=c[S+2];
pruh(0,c[0]);P+='M'+x(2)+' '+b(D);for(m=0;m<S;m++)P+='L'+x(2+m)+' '+y(c[1+m])+'L'+x(3+m)+' '+y(c[1+m]);
P+='L'+x(2+S)+' '+b(D)+'Z';pruh(S+3,c[S+1]);el('histogram_'+t).setAttribute('d',P);}
Z=el('histogram_nula');Z.setAttribute('x1',b(H.nula[k]));Z.setAttribute('x2',b(H.nula[k]));el('histogram_nula_popis').setAttribute('x',b(H.nula[k]));
el('histogram_od').textContent=H.popisy[k][0];el('histogram_po').textContent=H.popisy[k][1];
el('histogram_nejvic').textContent=String(nej);el('histogram_pruchod').textContent=String(d.pruchod[k]);
P=el('histogram_nan');P.hidden=u===0;P.textContent=u>0?H.nan.split('{1}').join(String(u)):'';}
function tabulka(id,t,n){var k=t[0]+t[3];el('spravne_'+id).textContent=k+' z '+n+' ('+(n>0?(100*k/n):0).toFixed(1)+' %)';
for(var a=0;a<2;a++)for(var c=0;c<2;c++)el(id+'_'+a+'_'+c).textContent=String(t[2*a+c]);}
var V=q.vzory,R=q.vzoru,j=-1,moje='',W=[];
function kroky(k){return d.kroky&&k>0&&d.kroky[k]?d.kroky[k]:null;}
function po_krocich(k){if(W[k])return W[k];var c=kroky(k),w=c.od.map(cislo),a=[];
for(var m=0;m<c.k.length;m++){var e=c.k[m];if(Array.isArray(e))w=e.slice(1).map(cislo);a.push(w);}return W[k]=a;}
function chyba_kroku(k,m){var e=kroky(k).k[m];return cislo(Array.isArray(e)?e[0]:e);}
function t(n,a){var s=V.texty[n];for(var m=0;m<a.length;m++)s=s.split('{'+(m+1)+'}').join(a[m]);return s;}
function g6(v){if(v===0)return '0';if(!isFinite(v))return g15(v);var s=v.toPrecision(6);
if(s.indexOf('e')<0&&s.indexOf('.')>=0)s=s.replace(/0+$/,'').replace(/\.$/,'');return s;}
function panel(k,m){var P=el('krok');if(!P)return;if(!V||m<0){P.innerHTML=V?t('po_pruchodu',[String(d.pruchod[k])]):'';return;}
var c=kroky(k),x=V.x[m].map(cislo),tt=cislo(V.t[m]),e=chyba_kroku(k,m),A=po_krocich(k),pred=m>0?A[m-1]:c.od.map(cislo),po=A[m],su=0;
for(var n=0;n<x.length;n++)su=su+x[n]*pred[n];
var h='<p><b id="krok_vzor">'+t('vzor',[String(d.pruchod[k]),String(m+1),String(R)])+'</b></p><p>'+V.texty.vstupy+' = (<span id="krok_x">'+x.map(g15).join(', ')+'</span>); '+
V.texty.cisty+' = <span id="krok_suma">'+g6(su)+'</span>; '+V.texty.vystup+' = <span id="krok_y">'+(V.funkce===0?g15(tt-e):g6(tt-e))+'</span>; '+
V.texty.cil+' = <span id="krok_t">'+g15(tt)+'</span>; t &minus; y = <span id="krok_chyba">'+g15(e)+'</span></p>';
if(su===0&&V.funkce===0)h+='<p id="krok_nula">'+V.texty.nula+'.</p>';
var zm=Array.isArray(c.k[m]);
if(zm){h+='<p>'+t('pravidlo',[g15(cislo(V.rychlost))])+'</p><table id="krok_pravidlo">';
for(n=0;n<po.length;n++)h+='<tr'+(Object.is(po[n],pred[n])?'':' class="zmena"')+'><td>w'+(n+1)+'</td><td>'+g15(pred[n])+' + '+g15(cislo(V.rychlost))+'&middot;('+g15(e)+')&middot;'+g15(x[n])+'</td><td>= <span id="krok_w'+n+'">'+g15(po[n])+'</span></td></tr>';
h+='</table>';}else h+='<p id="krok_bez_zmeny">'+(e===0?V.texty.bez_zmeny:t('mala',[g15(e)]))+'</p>';
P.innerHTML=h;}
function ukaz(k,m){if(m===undefined||!kroky(k))m=-1;i=k;j=m;var w=m<0?d.vahy[k].map(cislo):po_krocich(k)[m];
el('cislo_pruchodu').textContent=String(d.pruchod[k]);el('posuvnik').value=String(k);
var z=el('znacka_krivky'),p=q.krivka[k];if(p){z.setAttribute('cx',b(p[0]));z.setAttribute('cy',b(p[1]));z.removeAttribute('visibility');}else z.setAttribute('visibility','hidden');
if(q.obraz){var s=strana(w);if(q.stupne){var P=el('stupne').children;for(var n=0;n<q.stupne.length;n++)P[n].setAttribute('d',strana([w[0],w[1],w[2]-q.stupne[n]])[0]);}else el('strana').setAttribute('d',s[0]);el('primka').setAttribute('d',s[1]);el('rovnice').innerHTML=rovnice(w,!s[1]);el('oznaceni').innerHTML=m<0?oznac(q.oznaceni.stav[k]):'';
var Z=el('zvyrazneni'),o=q.obraz;
if(m>=0){var pr=m>0?po_krocich(k)[m-1]:kroky(k).od.map(cislo);el('primka_pred').setAttribute('d',strana(pr)[1]);
var X=cislo(V.x[m][0]),Y=cislo(V.x[m][1]);
if(isFinite(X)&&isFinite(Y)){Z.setAttribute('cx',b(o.ax*sc(X,-o.ex)+o.bx));Z.setAttribute('cy',b(o.ay*sc(Y,-o.ey)+o.by));Z.removeAttribute('visibility');}
else Z.setAttribute('visibility','hidden');}else{el('primka_pred').setAttribute('d','');Z.setAttribute('visibility','hidden');}}
if(q.x_vah){var M=el('znacka_vah');M.setAttribute('x1',b(q.x_vah[k]));M.setAttribute('x2',b(q.x_vah[k]));
for(var n=0;n<w.length;n++)el('vaha_'+n).textContent=g15(w[n]);histogram(k);}
if(q.trenink)tabulka('trenink',q.trenink[k],q.vzoru);if(q.test)tabulka('test',q.test[k],q.testu);
el('pruchod_souctu').textContent=String(d.pruchod[k]);el('soucet_pruchodu').textContent=k>0?g15(cislo(d.suma[k])):'-';panel(k,m);}
function adresa(){var h='#pruchod='+d.pruchod[i]+(j>=0?'&vzor='+(j+1):'');if(location.hash===h)return;moje=h;
try{history.replaceState(null,'',h);}catch(x){location.replace(h);}}
function vyber(k,m){ukaz(k,m);adresa();}
function nejblizsi(n){var k=0;for(var m=1;m<K;m++)if(Math.abs(d.pruchod[m]-n)<Math.abs(d.pruchod[k]-n))k=m;return k;}
function z_adresy(){if(location.hash===moje&&moje!=='')return;var m=/pruchod=(\d+)(?:&vzor=(\d+))?/.exec(location.hash);
if(m){var k=nejblizsi(parseInt(m[1],10)),v=m[2]?parseInt(m[2],10)-1:-1;ukaz(k,v>=0&&v<R?v:-1);}}
function dalsi(){if(j>=0&&j<R-1)return [i,j+1];if(j>=0)return [i,-1];if(i<K-1)return kroky(i+1)?[i+1,0]:[i+1,-1];return null;}
function predchozi(){if(j>0)return [i,j-1];if(j===0)return [i-1,-1];if(kroky(i))return [i,R-1];if(i>0)return [i-1,-1];return null;}
function zastav(){if(hra!==null){clearInterval(hra);hra=null;}el('prehrat').textContent=el('prehrat').getAttribute('data-prehrat');}
el('posuvnik').addEventListener('input',function(){zastav();vyber(parseInt(this.value,10),-1);});
function tlacitko(id,f){var B=el(id);if(B)B.addEventListener('click',function(){zastav();var c=f();if(c)vyber(c[0],c[1]);});}
tlacitko('vzor_vpred',dalsi);tlacitko('vzor_zpet',predchozi);
tlacitko('pruchod_vpred',function(){return i<K-1?[i+1,j]:null;});tlacitko('pruchod_zpet',function(){return i>0?[i-1,j]:null;});
el('prehrat').addEventListener('click',function(){if(hra!==null){zastav();return;}var kr=!!d.kroky;
if(i>=K-1&&j<0){if(kr)ukaz(1,0);else ukaz(0);}this.textContent=this.getAttribute('data-zastavit');
hra=setInterval(function(){var c=kr?dalsi():(i<K-1?[i+1,-1]:null);if(c===null)zastav();else vyber(c[0],c[1]);},parseInt(el('rychlost').value,10));});
el('rychlost').addEventListener('change',function(){if(hra!==null){zastav();el('prehrat').click();}});
el('graf_krivky').addEventListener('click',function(e){var r=this.getBoundingClientRect(),x=(e.clientX-r.left)*this.viewBox.baseVal.width/r.width,k=-1;
for(var m=0;m<K;m++)if(q.krivka[m]&&(k<0||Math.abs(q.krivka[m][0]-x)<Math.abs(q.krivka[k][0]-x)))k=m;if(k>=0){zastav();vyber(k,-1);}});
var N=el('ukaz_nejlepsi');if(N){N.hidden=false;N.addEventListener('click',function(){zastav();vyber(parseInt(this.getAttribute('data-index'),10),-1);});}
window.addEventListener('hashchange',z_adresy);
el('ovladani').hidden=false;panel(i,-1);z_adresy();T.setAttribute('data-stav','hotovo');
})();)JS";

}  // namespace

std::string stranka(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  const Krivka k = body_krivky(pr);
  const int kept = static_cast<int>(pr.pruchod.size());
  std::string s = "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
                  uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</title><style>" + STYL +
                  "</style></head>\n<body>\n<h1>" + uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</h1>\n";
  s += oddil_nastaveni(p);
  s += oddil_dat(p);
  s += "<section><h2>" + uvoz(vypln(STRANKA_VYSLEDEK, p.jmeno_vysledku.c_str())) + "</h2><p>" + uvoz(p.veta) + "</p><p>" +
       uvoz(vypln(STRANKA_POCET_PRUCHODU, pr.pruchodu, g(pr.suma.back()).c_str())) + "</p><p>" + STRANKA_SHODA + "</p></section>\n";
  s += std::string("<section><h2>") + STRANKA_KRIVKA + "</h2><p>" +
       vypln(STRANKA_KRIVKA_POPIS, pr.pruchodu >= LOG_OD ? STRANKA_LOGARITMICKA : "") + "</p>" + svg_krivky(pr, k);
  s += "<p>" + vypln(STRANKA_SOUCET_PRUCHODU, pr.pruchodu, uvoz(g(pr.suma.back())).c_str()) + "</p>";
  if (pr.nekonecny > 0) s += "<p class=\"poznamka\" id=\"nekonecny\">" + vypln(STRANKA_NEKONECNY, pr.nekonecny) + "</p>";
  if (pr.nejlepsi > 0) {
    const std::size_t b = static_cast<std::size_t>(
        std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
    s += "<p id=\"nejlepsi\">" + vypln(STRANKA_NEJLEPSI, pr.nejlepsi, uvoz(g(pr.suma[b])).c_str()) +
         vypln(" <button id=\"ukaz_nejlepsi\" data-index=\"%d\" hidden>%s</button>", static_cast<int>(b),
               STRANKA_UKAZ_NEJLEPSI) + "</p>";
  }
  if (kept - 1 < pr.pruchodu) s += "<p>" + vypln(STRANKA_VYBRANO_PRUCHODU, kept - 1, pr.pruchodu, pr.prvnich) + "</p>";
  if (pr.nejvic < NEJVIC_PRUCHODU && kept - 1 < pr.pruchodu)
    s += "<p>" + vypln(STRANKA_MALO_PRUCHODU, pr.s, NEJVIC_HODNOT_VAH, pr.nejvic) + "</p>";
  s += "</section>\n";
  s += std::string("<section><h2>") + STRANKA_PRUCHOD_ZA_PRUCHODEM + "</h2><p>" + vypln(STRANKA_PRUCHOD, pr.pruchodu, pr.pruchodu) +
       " " + STRANKA_PRUCHOD_NULA + "</p>";
  if (pr.kroky)
    s += std::string("<p>") + STRANKA_KROKY + " " +
         vypln(STRANKA_KROKY_MEZ, NEJVIC_KROKU, pr.predlozeni, NEJVIC_CISEL_KROKU) + "</p>";
  else
    s += std::string("<p>") + STRANKA_KROKY_NEDRZENY + " " +
         vypln(STRANKA_KROKY_MEZ, NEJVIC_KROKU, pr.predlozeni, NEJVIC_CISEL_KROKU) + "</p>";
  s += vypln("<div id=\"ovladani\" hidden><input type=\"range\" id=\"posuvnik\" min=\"0\" max=\"%d\" value=\"%d\"> "
             "<button id=\"prehrat\" data-prehrat=\"%s\" data-zastavit=\"%s\">%s</button> "
             "<label>%s <select id=\"rychlost\">%s</select></label><br>"
             "<button id=\"pruchod_zpet\">%s</button>",
             kept - 1, kept - 1, STRANKA_PREHRAT, STRANKA_ZASTAVIT, STRANKA_PREHRAT, STRANKA_RYCHLOST,
             STRANKA_RYCHLOSTI, STRANKA_PRUCHOD_ZPET);
  if (pr.kroky)
    s += vypln("<button id=\"vzor_zpet\">%s</button><button id=\"vzor_vpred\">%s</button>", STRANKA_VZOR_ZPET,
               STRANKA_VZOR_VPRED);
  s += vypln("<button id=\"pruchod_vpred\">%s</button><div id=\"krok\"></div></div>", STRANKA_PRUCHOD_VPRED);
  std::vector<double> x_vah;
  Pohled po;
  Oznaceni o;
  const bool dva = pr.s == 3;
  if (dva) {
    po = pohled(p.vzory, p.test_vzory);
    o = oznaceni(p, po);
    s += std::string("<p>") + (p.nastaveni->hodnoty.funkce != 0 ? STRANKA_VZORY_SIGMOIDY : STRANKA_VZORY) + "</p>" +
         svg_vzoru(p, po, o);
  } else {
    s += std::string("<p>") + STRANKA_VAHY_KRIVKY + "</p>";
    s += svg_vah(pr, &x_vah);
    s += tabulka_vah(pr);
    if (pr.histogramy) s += svg_histogramu(p);
    else if (!pr.histogram.tridy.empty()) s += "<p>" + vypln(STRANKA_HISTOGRAM_MNOHO_TRID, NEJVIC_TRID_HISTOGRAMU) + "</p>";
  }
  if (pr.nula_jedna) {
    s += tabulka_zarazeni("trenink", STRANKA_TRENOVACICH, pr.trenink.back(), p.vzory.r);
    if (!pr.test.empty())
      s += tabulka_zarazeni("test", uvoz(vypln(STRANKA_TESTOVACICH, p.jmeno_testu.c_str())), pr.test.back(), p.testu);
    if (p.nastaveni->hodnoty.funkce != 0) s += std::string("<p>") + STRANKA_SIGMOIDA_POLOVINA + "</p>";
  }
  s += "</section>\n";
  s += "<script type=\"application/json\" id=\"pruchody\">";
  json_pruchodu(pr, &s);
  s += "</script>\n";
  s += "<script type=\"application/json\" id=\"podklady\">" + json_podkladu(p, k, x_vah, dva ? &po : nullptr, dva ? &o : nullptr) + "</script>\n";
  s += std::string("<script>") + SKRIPT + "</script>\n</body></html>\n";
  return s;
}
