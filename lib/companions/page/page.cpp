// The report's page: the document and its sections, with the pictures of
// picture.cpp, the data of page_data.cpp and the script that lets the reader
// go from pass to pass.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/page/page_texts.h"
#include "companions/files/file_names.h"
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
  char text[DELKA_CISLA + 320];  // the digits of the largest double, too
  const std::to_chars_result r = std::to_chars(text, text + sizeof(text), v + 0.0, std::chars_format::fixed, 2);
  return std::string(text, r.ptr);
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

static std::string tabulka_zarazeni(const char* id, const std::string& kde, const Tabulka& t, int n) {
  const std::string podil = prvek_s_id("span", (std::string(ID_SPRAVNE) + id).c_str(), spravne(t, n));
  std::string s = "<p>" + vypln(STRANKA_ZARAZENI, kde.c_str(), podil.c_str()) + "</p>";
  s += vypln("<table id=\"tabulka_%s\">", id) + STRANKA_TABULKA_HLAVA;
  for (int a = 0; a < 2; ++a) {
    s += "<tr><th>" + vypln(STRANKA_CIL_RADEK, a) + "</th>";
    for (int b = 0; b < 2; ++b) s += vypln("<td id=\"%s_%d_%d\">%lld</td>", id, a, b, t.n[a][b]);
    s += "</tr>";
  }
  return s + "</table>";
}

static std::string oddil_nastaveni(const Podklady& p) {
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

static std::string oddil_dat(const Podklady& p) {
  std::string s = "<section><h2>" + uvoz(vypln(STRANKA_DATA, p.jmeno_dat.c_str())) + "</h2><p>" +
                  vypln(STRANKA_TVAR, p.radku, p.sloupcu, p.sloupcu - 1) + "</p>";
  for (const std::string& v : p.varovani_dat)
    s += "<p class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</p>";
  if (p.statistika.empty()) return s + "</section>\n";
  s += std::string("<h3>") + STRANKA_STATISTIKA + "</h3><table>" + STRANKA_SLOUPCE_STATISTIKY;
  for (std::size_t j = 0; j < p.statistika.size(); ++j) {
    const Statistika& a = p.statistika[j];
    s += vypln("<tr><td>%d</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>", static_cast<int>(j) + 1,
               uvoz(text_cisla(a.min)).c_str(), uvoz(text_cisla(a.max)).c_str(), uvoz(text_cisla(a.prumer)).c_str(), uvoz(text_cisla(a.odchylka)).c_str());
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


// The page's head and title.
static std::string hlavicka(const Podklady& p) {
  return "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
         uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</title><style>" + STYL_STRANKY +
         "</style></head>\n<body>\n<h1>" + uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</h1>\n";
}

// The result file's sentence, passes and last sum.
static std::string oddil_vysledku(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  return "<section><h2>" + uvoz(vypln(STRANKA_VYSLEDEK, p.jmeno_vysledku.c_str())) + "</h2><p>" + uvoz(p.veta) +
         "</p><p>" + uvoz(vypln(STRANKA_POCET_PRUCHODU, pr.pruchodu, text_cisla(pr.suma.back()).c_str())) + "</p><p>" +
         STRANKA_SHODA + "</p></section>\n";
}

// The learning curve, the chosen pass's sum, and the notes on the first
// infinite sum, the best pass and the passes kept.
static std::string oddil_krivky(const Prubeh& pr, const Krivka& k) {
  const int kept = static_cast<int>(pr.pruchod.size());
  std::string s = std::string("<section><h2>") + STRANKA_KRIVKA + "</h2><p>" +
                  vypln(STRANKA_KRIVKA_POPIS, pr.pruchodu >= LOG_OD ? STRANKA_LOGARITMICKA : "") + "</p>" +
                  svg_krivky(pr, k);
  s += "<p>" +
       vypln(STRANKA_SOUCET_PRUCHODU, prvek_s_id("span", ID_PRUCHOD_SOUCTU, vypln("%d", pr.pruchodu)).c_str(),
             prvek_s_id("span", ID_SOUCET_PRUCHODU, uvoz(text_cisla(pr.suma.back()))).c_str()) +
       "</p>";
  if (pr.nekonecny > 0) s += "<p class=\"poznamka\" id=\"nekonecny\">" + vypln(STRANKA_NEKONECNY, pr.nekonecny) + "</p>";
  if (pr.nejlepsi > 0) {
    const std::size_t b = static_cast<std::size_t>(
        std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
    s += "<p id=\"nejlepsi\">" + vypln(STRANKA_NEJLEPSI, pr.nejlepsi, uvoz(text_cisla(pr.suma[b])).c_str()) +
         vypln(" <button id=\"%s\" data-index=\"%d\" hidden>%s</button>", ID_UKAZ_NEJLEPSI, static_cast<int>(b),
               STRANKA_UKAZ_NEJLEPSI) + "</p>";
  }
  if (kept - 1 < pr.pruchodu) s += "<p>" + vypln(STRANKA_VYBRANO_PRUCHODU, kept - 1, pr.pruchodu, pr.prvnich) + "</p>";
  if (pr.nejvic < NEJVIC_PRUCHODU && kept - 1 < pr.pruchodu)
    s += "<p>" + vypln(STRANKA_MALO_PRUCHODU, pr.s, NEJVIC_HODNOT_VAH, pr.nejvic) + "</p>";
  return s + "</section>\n";
}

// The section's opening words and the controls, hidden until the script
// shows them.
static std::string ovladani(const Prubeh& pr) {
  const int kept = static_cast<int>(pr.pruchod.size());
  const std::string pruchod = prvek_s_id("span", ID_CISLO_PRUCHODU, vypln("%d", pr.pruchodu));
  std::string s = std::string("<section><h2>") + STRANKA_PRUCHOD_ZA_PRUCHODEM + "</h2><p>" +
                  vypln(STRANKA_PRUCHOD, pruchod.c_str(), pr.pruchodu) + " " + STRANKA_PRUCHOD_NULA + "</p>";
  s += std::string("<p>") + (pr.kroky ? STRANKA_KROKY : STRANKA_KROKY_NEDRZENY) + " " +
       vypln(STRANKA_KROKY_MEZ, NEJVIC_KROKU, pr.predlozeni, NEJVIC_CISEL_KROKU) + "</p>";
  s += vypln("<div id=\"%s\" hidden><input type=\"range\" id=\"%s\" min=\"0\" max=\"%d\" value=\"%d\"> "
             "<button id=\"%s\" data-prehrat=\"%s\" data-zastavit=\"%s\">%s</button> "
             "<label>%s <select id=\"%s\">%s</select></label><br>",
             ID_OVLADANI, ID_POSUVNIK, kept - 1, kept - 1, ID_PREHRAT, STRANKA_PREHRAT, STRANKA_ZASTAVIT,
             STRANKA_PREHRAT, STRANKA_RYCHLOST, ID_RYCHLOST, STRANKA_RYCHLOSTI);
  s += prvek_s_id("button", ID_PRUCHOD_ZPET, STRANKA_PRUCHOD_ZPET);
  if (pr.kroky)
    s += prvek_s_id("button", ID_VZOR_ZPET, STRANKA_VZOR_ZPET) + prvek_s_id("button", ID_VZOR_VPRED, STRANKA_VZOR_VPRED);
  return s + prvek_s_id("button", ID_PRUCHOD_VPRED, STRANKA_PRUCHOD_VPRED) + prvek_s_id("div", ID_KROK, "") + "</div>";
}

// The tables of the 0/1 targets as classified, on the training data and
// on the test file.
static std::string tabulky_zarazeni(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  std::string s = tabulka_zarazeni(ID_TRENINK, STRANKA_TRENOVACICH, pr.trenink.back(), p.vzory.r);
  if (!pr.test.empty())
    s += tabulka_zarazeni(ID_TEST, uvoz(vypln(STRANKA_TESTOVACICH, p.jmeno_testu.c_str())), pr.test.back(), p.testu);
  if (p.nastaveni->hodnoty.funkce != 0) s += std::string("<p>") + STRANKA_SIGMOIDA_POLOVINA + "</p>";
  return s;
}

std::string stranka(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  const Krivka k = body_krivky(pr);
  std::string s = hlavicka(p) + oddil_nastaveni(p) + oddil_dat(p) + oddil_vysledku(p) + oddil_krivky(pr, k) + ovladani(pr);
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
  if (pr.nula_jedna) s += tabulky_zarazeni(p);
  s += "</section>\n";
  s += vypln("<script type=\"application/json\" id=\"%s\">", ID_PRUCHODY);
  json_pruchodu(pr, &s);
  s += "</script>\n";
  s += vypln("<script type=\"application/json\" id=\"%s\">", ID_PODKLADY) + json_podkladu(p, k, x_vah, dva ? &po : nullptr, dva ? &o : nullptr) + "</script>\n";
  s += oddil_pokusu(p);
  s += std::string("<script>") + SKRIPT_ID_STRANKY + "</script>\n<script id=\"" + ID_SKRIPT_CISEL + "\">" +
       SKRIPT_CISEL_STRANKY + "</script>\n<script>" + SKRIPT_STRANKY + "</script>\n<script id=\"" + ID_SKRIPT_UCENI +
       "\">" + SKRIPT_UCENI_STRANKY + "</script>\n<script>" + SKRIPT_POKUSU_STRANKY + "</script>\n</body></html>\n";
  return s;
}
