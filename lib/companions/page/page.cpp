// The report's page: the document and its sections, with the pictures of
// picture.cpp, the data of page_data.cpp and the script that lets the reader
// go from pass to pass.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/page/page_texts.h"
#include "companions/prepare.h"
#include "page_ids.h"
#include "page_parts.h"
#include "trainer/constants.h"
#include "trainer/messages.h"
#include "trainer/number_text.h"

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

std::string text_cisla(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char text[DELKA_CISLA];
  return std::string(text, formatuj_cislo(text, v, true));
}

std::string bod(double v) {
  char text[DELKA_CISLA_STRANKY];
  return std::string(text, zapis_bod(text, v));
}

std::string cislo_json(double v) {
  char text[DELKA_CISLA_STRANKY];
  return std::string(text, zapis_cislo_json(text, v));
}

// Writes the text t, without its zero byte, at out; returns the end.
static char* zapis_text(char* out, const char* t) {
  const std::size_t n = std::strlen(t);
  std::memcpy(out, t, n);
  return out + n;
}

char* zapis_cislo_json(char* out, double v) {
  if (std::fabs(v) <= 1e308) return formatuj_cislo(out, v, true);
  if (std::isnan(v)) return zapis_text(out, "\"nan\"");
  if (std::isinf(v)) return zapis_text(out, v > 0 ? "\"inf\"" : "\"-inf\"");
  // The few largest doubles round to 15 digits past the largest double, a
  // text that JSON.parse reads as an infinity: they take the shortest
  // digits that read back as themselves.
  char* konec = formatuj_cislo(out, v, true);
  double zpet = 0;
  const std::from_chars_result c = std::from_chars(out, konec, zpet);
  if (c.ec != std::errc() || !std::isfinite(zpet)) konec = std::to_chars(out, out + DELKA_CISLA_STRANKY, v).ptr;
  return konec;
}

// Powers of ten that a double's 15 digits are divided by.
static constexpr std::uint64_t MOCNINY_DESETI[] = {1,
                                                   10,
                                                   100,
                                                   1000,
                                                   10000,
                                                   100000,
                                                   1000000,
                                                   10000000,
                                                   100000000,
                                                   1000000000,
                                                   10000000000,
                                                   100000000000,
                                                   1000000000000,
                                                   10000000000000,
                                                   100000000000000,
                                                   1000000000000000};

// The hundredths of finite 0 < a < 1e12, rounded as "%.2f" rounds them, from
// its 15 digits as formatuj_cislo rounds them, into *n; false where those
// digits end halfway between two hundredths, which only a's exact value
// decides. Below 1e12 every value halfway between two hundredths has at
// most 15 digits, so that none lies strictly between a and its 15 digits,
// which then fall among the values rounding as a does.
static bool setiny(double a, std::uint64_t* n) {
  int e = 0;
  const std::uint64_t m = zaokrouhli_na_15(a, &e, false);  // a is m 10^(e - 14)
  const int k = 12 - e;                                       // m's digits below the hundredths
  if (k <= 0) {
    *n = m;  // a rounded up to 1e12 itself
    return true;
  }
  if (k > 15) {
    *n = 0;  // below a thousandth
    return true;
  }
  const std::uint64_t p = MOCNINY_DESETI[k];
  const std::uint64_t zbytek = m % p;
  if (zbytek == p / 2) return false;
  *n = m / p + (zbytek > p / 2 ? 1 : 0);
  return true;
}

char* zapis_bod(char* out, double v) {
  v = v + 0.0;
  const double a = std::fabs(v);
  std::uint64_t n = 0;
  if (!(a > 0 && a < 1e12 && setiny(a, &n)))
    return std::to_chars(out, out + DELKA_CISLA_STRANKY, v, std::chars_format::fixed, 2).ptr;
  if (v < 0) *out++ = '-';
  out = std::to_chars(out, out + DELKA_CISLA_STRANKY, n / 100).ptr;
  *out++ = '.';
  *out++ = static_cast<char>('0' + n / 10 % 10);
  *out++ = static_cast<char>('0' + n % 10);
  return out;
}

void Pisar::text(const char* t, std::size_t n) {
  if (sizeof(blok_) - n_ < n) vyprazdni();
  if (n >= sizeof(blok_)) {
    // A text as long as the block goes on as it is.
    if (s_ != nullptr) s_->append(t, n);
    else if (!selhal_) selhal_ = std::fwrite(t, 1, n, f_) != n;
    return;
  }
  std::memcpy(blok_ + n_, t, n);
  n_ += n;
}

void Pisar::text(const char* t) { text(t, std::strlen(t)); }

void Pisar::bod(double v) {
  mist_pro_cislo();
  n_ = static_cast<std::size_t>(zapis_bod(blok_ + n_, v) - blok_);
}

void Pisar::cele(long long v) {
  mist_pro_cislo();
  n_ = static_cast<std::size_t>(std::to_chars(blok_ + n_, blok_ + sizeof(blok_), v).ptr - blok_);
}

bool Pisar::vyprazdni() {
  if (n_ > 0 && s_ != nullptr) s_->append(blok_, n_);
  else if (n_ > 0 && !selhal_) selhal_ = std::fwrite(blok_, 1, n_, f_) != n_;
  n_ = 0;
  return !selhal_;
}

std::string popis_osy(double v) { return vypln("%.4g", v); }

std::string prvek_s_id(const char* znacka, const char* id, const std::string& obsah) {
  return vypln("<%s id=\"%s\">", znacka, id) + obsah + "</" + znacka + ">";
}

// The share of the patterns classified right, "k z n (p %)".
static std::string spravne(const Tabulka& t, int n) {
  const long long k = t.n[0][0] + t.n[1][1];
  return vypln(STRANKA_SPRAVNE, k, n) + vypln(" (%.1f %%)", n > 0 ? 100.0 * static_cast<double>(k) / n : 0.0);
}

static void tabulka_zarazeni(const char* id, const std::string& kde, const Tabulka& t, int n, Pisar* w) {
  const std::string podil = prvek_s_id("span", (std::string(ID_SPRAVNE) + id).c_str(), spravne(t, n));
  w->text("<p>" + vypln(STRANKA_ZARAZENI, kde.c_str(), podil.c_str()) + "</p>");
  w->text(vypln("<table id=\"tabulka_%s\">", id));
  w->text(STRANKA_TABULKA_HLAVA);
  for (int a = 0; a < 2; ++a) {
    w->text("<tr><th>" + vypln(STRANKA_CIL_RADEK, a) + "</th>");
    for (int b = 0; b < 2; ++b) w->text(vypln("<td id=\"%s_%d_%d\">%lld</td>", id, a, b, t.n[a][b]));
    w->text("</tr>");
  }
  w->text("</table>");
}

static void oddil_nastaveni(const Podklady& p, Pisar* w) {
  const ZaznamNastaveni& z = *p.nastaveni;
  w->text("<section><h2>" + vypln(STRANKA_NASTAVENI, SETUP_SOUBOR) + "</h2><table>");
  w->text(STRANKA_SLOUPCE_NASTAVENI);
  for (int k = 0; k < POCET_NASTAVENI; ++k) {
    w->text(vypln("<tr><td>%d</td><td>%s</td><td><code>%s</code></td><td>%s</td></tr>", k + 1,
                  KONTROLA_NAZVY_NASTAVENI[k], uvoz(z.radky[k].text).c_str(),
                  uvoz(hodnota_nastaveni(z.hodnoty, k)).c_str()));
    for (const std::string& v : p.varovani[k])
      w->text("<tr><td></td><td colspan=\"3\" class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</td></tr>");
  }
  w->text("</table></section>\n");
}

// The columns' statistics, a row a column.
static void tabulka_statistiky(const std::vector<Statistika>& statistika,
                               const std::vector<std::string>& jmena, Pisar* w) {
  w->text(std::string("<h3>") + STRANKA_STATISTIKA + "</h3><table>");
  w->text(STRANKA_SLOUPCE_STATISTIKY);
  for (std::size_t j = 0; j < statistika.size(); ++j) {
    const Statistika& a = statistika[j];
    w->text("<tr><td>");
    w->cele(static_cast<long long>(j) + 1);
    w->text(jmeno_za_cislem(jmena, static_cast<int>(j) + 1));
    for (double v : {a.min, a.max, a.prumer, a.odchylka}) {
      w->text("</td><td>");
      w->text(uvoz(text_cisla(v)));
    }
    w->text("</td></tr>");
  }
  w->text("</table>");
}

static void oddil_dat(const Podklady& p, Pisar* w) {
  w->text("<section><h2>" + uvoz(vypln(STRANKA_DATA, p.jmeno_dat.c_str())) + "</h2><p>" +
          vypln(STRANKA_TVAR, p.radku, p.sloupcu, p.sloupcu - 1) + "</p>");
  for (const std::string& v : p.varovani_dat)
    w->text("<p class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</p>");
  if (p.statistika.empty()) {
    w->text("</section>\n");
    return;
  }
  tabulka_statistiky(p.statistika, p.jmena, w);
  RozdilRozsahu d;
  if (rozsahy_se_lisi(p.vzory.x, p.vzory.r, p.vzory.s, &d))
    w->text("<p class=\"poznamka\">" +
            uvoz(vypln(STRANKA_ROZSAHY, d.pomer.c_str(), d.mensi,
                       jmeno_sloupce(&p.jmena, d.mensi).c_str(), d.rozsah_mensi.c_str(), d.vetsi,
                       jmeno_sloupce(&p.jmena, d.vetsi).c_str(), d.rozsah_vetsi.c_str(),
                       p.jmeno_dat.c_str(),
                       jmeno_vedle_dat(p.jmeno_dat.c_str(), PRIPONA_SKALOVANI).c_str())) +
            "</p>");
  w->text("</section>\n");
}


// The page's head and title.
static void hlavicka(const Podklady& p, Pisar* w) {
  const std::string titulek = uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str()));
  w->text("<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>");
  w->text(titulek);
  w->text("</title><style>");
  w->text(STYL_STRANKY);
  w->text("</style></head>\n<body>\n<h1>");
  w->text(titulek);
  w->text("</h1>\n");
}

// The result file's sentence, passes and last sum.
static void oddil_vysledku(const Podklady& p, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  w->text("<section><h2>" + uvoz(vypln(STRANKA_VYSLEDEK, p.jmeno_vysledku.c_str())) + "</h2><p>" + uvoz(p.veta) +
          "</p><p>" + uvoz(vypln(STRANKA_POCET_PRUCHODU, pr.pruchodu, text_cisla(pr.suma.back()).c_str())) + "</p><p>" +
          STRANKA_SHODA + "</p></section>\n");
}

// The learning curve, the chosen pass's sum, and the notes on the first
// infinite sum, the best pass and the passes kept.
static void oddil_krivky(const Prubeh& pr, const Krivka& k, Pisar* w) {
  const int kept = static_cast<int>(pr.pruchod.size());
  w->text(std::string("<section><h2>") + STRANKA_KRIVKA + "</h2><p>" +
          vypln(STRANKA_KRIVKA_POPIS, pr.pruchodu >= LOG_OD ? STRANKA_LOGARITMICKA : "") + "</p>");
  svg_krivky(pr, k, w);
  w->text("<p>" +
          vypln(STRANKA_SOUCET_PRUCHODU, prvek_s_id("span", ID_PRUCHOD_SOUCTU, vypln("%d", pr.pruchodu)).c_str(),
                prvek_s_id("span", ID_SOUCET_PRUCHODU, uvoz(text_cisla(pr.suma.back()))).c_str()) +
          "</p>");
  if (pr.nekonecny > 0) w->text("<p class=\"poznamka\" id=\"nekonecny\">" + vypln(STRANKA_NEKONECNY, pr.nekonecny) + "</p>");
  if (pr.nejlepsi > 0) {
    const std::size_t b = static_cast<std::size_t>(
        std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
    w->text("<p id=\"nejlepsi\">" + vypln(STRANKA_NEJLEPSI, pr.nejlepsi, uvoz(text_cisla(pr.suma[b])).c_str()) +
            vypln(" <button id=\"%s\" data-index=\"%d\" hidden>%s</button>", ID_UKAZ_NEJLEPSI, static_cast<int>(b),
                  STRANKA_UKAZ_NEJLEPSI) + "</p>");
  }
  if (kept - 1 < pr.pruchodu) w->text("<p>" + vypln(STRANKA_VYBRANO_PRUCHODU, kept - 1, pr.pruchodu, pr.prvnich) + "</p>");
  if (pr.nejvic < NEJVIC_PRUCHODU && kept - 1 < pr.pruchodu)
    w->text("<p>" + vypln(STRANKA_MALO_PRUCHODU, pr.s, NEJVIC_HODNOT_VAH, pr.nejvic) + "</p>");
  w->text("</section>\n");
}

// The section's opening words and the controls, hidden until the script
// shows them.
static void ovladani(const Prubeh& pr, Pisar* w) {
  const int kept = static_cast<int>(pr.pruchod.size());
  const std::string pruchod = prvek_s_id("span", ID_CISLO_PRUCHODU, vypln("%d", pr.pruchodu));
  w->text(std::string("<section><h2>") + STRANKA_PRUCHOD_ZA_PRUCHODEM + "</h2><p>" +
          vypln(STRANKA_PRUCHOD, pruchod.c_str(), pr.pruchodu) + " " + STRANKA_PRUCHOD_NULA + "</p>");
  w->text(std::string("<p>") + (pr.kroky ? STRANKA_KROKY : STRANKA_KROKY_NEDRZENY) + " " +
          vypln(STRANKA_KROKY_MEZ, NEJVIC_KROKU, pr.predlozeni, NEJVIC_CISEL_KROKU) + "</p>");
  w->text(vypln("<div id=\"%s\" hidden><input type=\"range\" id=\"%s\" min=\"0\" max=\"%d\" value=\"%d\"> "
                "<button id=\"%s\" data-prehrat=\"%s\" data-zastavit=\"%s\">%s</button> "
                "<label>%s <select id=\"%s\">%s</select></label><br>",
                ID_OVLADANI, ID_POSUVNIK, kept - 1, kept - 1, ID_PREHRAT, STRANKA_PREHRAT, STRANKA_ZASTAVIT,
                STRANKA_PREHRAT, STRANKA_RYCHLOST, ID_RYCHLOST, STRANKA_RYCHLOSTI));
  w->text(prvek_s_id("button", ID_PRUCHOD_ZPET, STRANKA_PRUCHOD_ZPET));
  if (pr.kroky) {
    w->text(prvek_s_id("button", ID_VZOR_ZPET, STRANKA_VZOR_ZPET));
    w->text(prvek_s_id("button", ID_VZOR_VPRED, STRANKA_VZOR_VPRED));
  }
  w->text(prvek_s_id("button", ID_PRUCHOD_VPRED, STRANKA_PRUCHOD_VPRED));
  w->text(prvek_s_id("div", ID_KROK, ""));
  w->text("</div>");
}

// The tables of the 0/1 targets as classified, on the training data and
// on the test file.
static void tabulky_zarazeni(const Podklady& p, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  tabulka_zarazeni(ID_TRENINK, STRANKA_TRENOVACICH, pr.trenink.back(), p.vzory.r, w);
  if (!pr.test.empty())
    tabulka_zarazeni(ID_TEST, uvoz(vypln(STRANKA_TESTOVACICH, p.jmeno_testu.c_str())), pr.test.back(), p.testu, w);
  if (p.nastaveni->hodnoty.funkce != 0) w->text(std::string("<p>") + STRANKA_SIGMOIDA_POLOVINA + "</p>");
}

// The page, part after part, to *w; its end left in w's block.
static void pis_stranku(const Podklady& p, Pisar* w) {
  const Prubeh& pr = *p.prubeh;
  const Krivka k = body_krivky(pr);
  hlavicka(p, w);
  oddil_nastaveni(p, w);
  oddil_dat(p, w);
  oddil_vysledku(p, w);
  oddil_krivky(pr, k, w);
  ovladani(pr, w);
  std::vector<double> x_vah;
  Pohled po;
  Oznaceni o;
  const bool dva = pr.s == 3;
  if (dva) {
    po = pohled(p.vzory, p.test_vzory);
    o = oznaceni(p, po);
    w->text(std::string("<p>") + (p.nastaveni->hodnoty.funkce != 0 ? STRANKA_VZORY_SIGMOIDY : STRANKA_VZORY) + "</p>");
    svg_vzoru(p, po, o, w);
  } else {
    w->text(std::string("<p>") + STRANKA_VAHY_KRIVKY + "</p>");
    svg_vah(pr, &x_vah, w);
    tabulka_vah(pr, p.jmena, w);
    if (pr.histogramy) svg_histogramu(p, w);
    else if (!pr.histogram.tridy.empty()) w->text("<p>" + vypln(STRANKA_HISTOGRAM_MNOHO_TRID, NEJVIC_TRID_HISTOGRAMU) + "</p>");
  }
  if (pr.nula_jedna) tabulky_zarazeni(p, w);
  w->text("</section>\n");
  w->text(vypln("<script type=\"application/json\" id=\"%s\">", ID_PRUCHODY));
  json_pruchodu(pr, w);
  w->text("</script>\n");
  w->text(vypln("<script type=\"application/json\" id=\"%s\">", ID_PODKLADY));
  json_podkladu(p, k, x_vah, dva ? &po : nullptr, dva ? &o : nullptr, w);
  w->text("</script>\n");
  oddil_pokusu(p, w);
  w->text("<script>");
  w->text(SKRIPT_ID_STRANKY);
  w->text(std::string("</script>\n<script id=\"") + ID_SKRIPT_CISEL + "\">");
  w->text(SKRIPT_CISEL_STRANKY);
  w->text("</script>\n<script>");
  w->text(SKRIPT_STRANKY);
  w->text(std::string("</script>\n<script id=\"") + ID_SKRIPT_UCENI + "\">");
  w->text(SKRIPT_UCENI_STRANKY);
  w->text("</script>\n<script>");
  w->text(SKRIPT_POKUSU_STRANKY);
  w->text("</script>\n</body></html>\n");
}

std::string stranka(const Podklady& p) {
  std::string s;
  Pisar w(&s);
  pis_stranku(p, &w);
  w.vyprazdni();
  return s;
}

Stav zapis_stranku_do(std::FILE* fw, const Podklady& p) {
  Pisar w(fw);
  pis_stranku(p, &w);
  return w.vyprazdni() ? Stav::hotovo : Stav::neuzavren;
}
