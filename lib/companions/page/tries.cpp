// The report page's tries of other settings: the section with its form,
// and the data its script trains on, every number to the last bit, with
// the figures that neuron-scale would scale the inputs with.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/page/page_texts.h"
#include "companions/scale.h"
#include "page_ids.h"
#include "page_parts.h"
#include "trainer/constants.h"
#include "trainer/messages.h"
#include "trainer/number_text.h"
#include "trainer/result_file.h"
#include "trainer/setup_file.h"

std::string cislo_presne(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "\"-nan\"" : "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  char text[DELKA_CISLA + 8];
  return std::string(text, std::to_chars(text, text + sizeof(text), v).ptr);
}

namespace {

// A text as a JSON string with its line ends, safe within a script element.
std::string retezec_json(const char* t) {
  std::string v = "\"";
  for (const char* c = t; *c != '\0'; ++c) {
    if (*c == '\n') v += "\\n";
    else if (*c == '"' || *c == '\\') v += std::string("\\") + *c;
    else if (*c == '<') v += "\\u003c";
    else v += *c;
  }
  return v + "\"";
}

// Writes v to *w as a number of the tries' data: the 15 digits that the
// files write, where they read back as v (as the data a file held mostly
// do), else cislo_presne. The first costs a tenth of the second.
void pis_cislo_dat(Pisar* w, double v) {
  char text[DELKA_CISLA];
  if (const char* konec = formatuj_cislo_vratne(text, v)) w->text(text, static_cast<std::size_t>(konec - text));
  else w->text(cislo_presne(v));
}

// The inputs (all columns but the bias input) and the targets of v, to *w.
void pis_vzory_pokusu(const Vzory& v, Pisar* w) {
  w->text(vypln("{\"r\":%d,\"x\":[", v.r));
  bool prvni = true;
  for (int i = 0; i < v.r; ++i)
    for (int j = 0; j + 1 < v.s; ++j) {
      if (!prvni) w->znak(',');
      prvni = false;
      pis_cislo_dat(w, v.x[i][j]);
    }
  w->text("],\"t\":[");
  for (int i = 0; i < v.r; ++i) {
    if (i > 0) w->znak(',');
    pis_cislo_dat(w, v.cile[i]);
  }
  w->text("]}");
}

// The fault c of scaling the file jmeno as neuron-scale tells it.
std::string text_vady(const Skalovani& c, const std::string& jmeno) {
  switch (c.vada) {
    case VadaSkalovani::nekonecna_hodnota:
      return vypln(ZPRAVA_NEKONECNA_HODNOTA, jmeno.c_str(), c.radek, c.sloupec, PRESNOST_VYPISU, c.hodnota);
    case VadaSkalovani::vysledek_mimo_rozsah:
      return vypln(ZPRAVA_VYSLEDEK_MIMO_ROZSAH, jmeno.c_str(), c.radek, c.sloupec, PRESNOST_VYPISU, c.hodnota);
    case VadaSkalovani::odchylka_mimo_rozsah:
      return vypln(ZPRAVA_ODCHYLKA_MIMO_ROZSAH, c.sloupec, jmeno.c_str());
    case VadaSkalovani::zadna:
      break;
  }
  return "";
}

// Judges v's inputs as neuron-scale scales them with st; the fault, if
// any, into *c. The targets, written as neuron-scale writes them, must
// read back finite where they are: a target that does not fails as a
// value out of range. Only a finite target above 1.7976931348623e308 can
// have 15 digits that overflow (1.79769313486232e+308, DBL_MAX's own).
void zkus_skalovat(const Vzory& v, const std::vector<Statistika>& st, Skalovani* c) {
  posud_skalovani(v.x, v.r, v.s, st, c);
  for (int i = 0; i < v.r && c->vada == VadaSkalovani::zadna; ++i) {
    const double t = v.cile[i];
    if (std::isfinite(t) && std::fabs(t) > 1.7976931348623e308 &&
        !std::isfinite(std::strtod(text_cisla(t).c_str(), nullptr)))
      *c = {VadaSkalovani::vysledek_mimo_rozsah, i + 1, v.s, t};
  }
}

}  // namespace

// json_dat_pokusu, to *w.
void pis_data_pokusu(const Vzory& trenink, const Vzory& test, const std::string& jmeno_dat,
                     const std::string& jmeno_testu, Pisar* w) {
  w->text(vypln("{\"s\":%d,\"trenink\":", trenink.s));
  pis_vzory_pokusu(trenink, w);
  w->text(",\"test\":");
  if (test.x != nullptr) pis_vzory_pokusu(test, w);
  else w->text("null");
  Skalovani c;
  const std::vector<Statistika> st = spocti_meritka(trenink.x, trenink.r, trenink.s, &c);
  std::string vada;
  if (c.vada != VadaSkalovani::zadna) {
    vada = text_vady(c, jmeno_dat);
  } else {
    zkus_skalovat(trenink, st, &c);
    if (c.vada != VadaSkalovani::zadna) vada = text_vady(c, jmeno_dat);
  }
  if (vada.empty() && test.x != nullptr) {
    zkus_skalovat(test, st, &c);
    if (c.vada != VadaSkalovani::zadna) vada = text_vady(c, jmeno_testu);
  }
  if (!vada.empty()) {
    if (vada.back() == '\n') vada.pop_back();
    w->text(",\"meritka\":null,\"bez_skalovani\":" + retezec_json(uvoz(vada).c_str()) + "}");
    return;
  }
  w->text(",\"meritka\":[");
  for (std::size_t j = 0; j < st.size(); ++j)
    w->text((j > 0 ? ",[" : "[") + cislo_presne(st[j].prumer) + "," + cislo_presne(st[j].odchylka) + "]");
  w->text("],\"bez_skalovani\":null}");
}

std::string json_dat_pokusu(const Vzory& trenink, const Vzory& test, const std::string& jmeno_dat,
                            const std::string& jmeno_testu) {
  std::string s;
  Pisar w(&s);
  pis_data_pokusu(trenink, test, jmeno_dat, jmeno_testu, &w);
  w.vyprazdni();
  return s;
}

namespace {

// The data file's name without its extension, as the trainer takes it.
std::string bez_pripony(const std::string& jmeno) {
  std::vector<char> v(jmeno.size() + 1);
  odeber_priponu(jmeno.c_str(), v.data());
  return v.data();
}

// The names of a try's files, the commands before a scaled one, the
// trainer's sentences and the texts the script fills in.
std::string json_souboru(const Podklady& p) {
  const std::string skalovana = jmeno_vedle_dat(p.cesta_dat.c_str(), PRIPONA_SKALOVANI);
  std::string s = "{\"data\":" + retezec_json(p.cesta_dat.c_str()) +
                  ",\"vysledek\":" + retezec_json((bez_pripony(p.cesta_dat) + PRIPONA_VYSLEDKU).c_str()) +
                  ",\"data_skalovana\":" + retezec_json(skalovana.c_str()) +
                  ",\"vysledek_skalovany\":" + retezec_json((bez_pripony(skalovana) + PRIPONA_VYSLEDKU).c_str()) +
                  ",\"setup\":" + retezec_json(SETUP_SOUBOR) + "}";
  s += ",\n\"vety\":{\"limit\":" + retezec_json(VETA_LIMIT) + ",\"konec\":" + retezec_json(VETA_KONEC) +
       ",\"vahy\":" + retezec_json(VETA_VAHY) + ",\"vaha\":" + retezec_json(VETA_VAHA) +
       ",\"vahy_konec\":" + retezec_json(VETA_VAHY_KONEC) + "}";
  return s;
}

std::string json_textu_pokusu() {
  const std::pair<const char*, const char*> texty[] = {
      {"bezi", STRANKA_POKUS_BEZI},           {"hotovo", STRANKA_POKUS_HOTOVO},
      {"zastaven", STRANKA_POKUS_ZASTAVEN},   {"zastaven_radek", STRANKA_POKUS_ZASTAVEN_RADEK},
      {"po_kouscich", STRANKA_POKUS_PO_KOUSCICH}, {"neplatne", STRANKA_POKUS_NEPLATNE},
      {"mnoho", STRANKA_POKUS_MNOHO},         {"pruchod", STRANKA_POKUS_PRUCHOD},
      {"test", STRANKA_POKUS_TEST},           {"test_soucet", STRANKA_POKUS_TEST_SOUCET},
      {"legenda", STRANKA_POKUS_LEGENDA},     {"lin", STRANKA_OSA_PRUCHODU_LIN},
      {"log", STRANKA_OSA_PRUCHODU_LOG},      {"vzor", STRANKA_KROK_VZOR},
      {"vstupy", STRANKA_KROK_VSTUPY},        {"cisty", STRANKA_KROK_CISTY},
      {"nula", STRANKA_KROK_NULA},            {"vystup", STRANKA_KROK_VYSTUP},
      {"cil", STRANKA_KROK_CIL},              {"pravidlo", STRANKA_KROK_PRAVIDLO},
      {"bez_zmeny", STRANKA_KROK_BEZ_ZMENY},  {"mala", STRANKA_KROK_MALA},
      {"aktivace", STRANKA_POKUS_AKTIVACE},   {"rychlost", STRANKA_POKUS_RYCHLOST},
      {"presnost", STRANKA_POKUS_PRESNOST},   {"pruchodu", STRANKA_POKUS_PRUCHODU},
      {"histogram", STRANKA_POKUS_HISTOGRAM}, {"spravne", STRANKA_SPRAVNE}};
  std::string s = "{";
  for (std::size_t k = 0; k < sizeof(texty) / sizeof(texty[0]); ++k)
    s += std::string(k > 0 ? "," : "") + "\"" + texty[k].first + "\":" + retezec_json(texty[k].second);
  return s + "}";
}

// The form of a try, hidden until the script shows it, and the places of
// its progress, curves, table and view.
std::string formular_pokusu(const Podklady& p) {
  const auto pole = [](const char* popis, const char* id) {
    return vypln("<label>%s <input type=\"text\" id=\"%s\" size=\"10\"></label> ", popis, id);
  };
  std::string s = vypln("<div id=\"%s\" hidden><label>%s <select id=\"%s\">%s</select></label> ", ID_POKUS_FORMULAR,
                        STRANKA_POKUS_AKTIVACE, ID_POKUS_AKTIVACE, STRANKA_POKUS_AKTIVACE_VOLBY);
  s += pole(STRANKA_POKUS_RYCHLOST, ID_POKUS_RYCHLOST) + pole(STRANKA_POKUS_PRESNOST, ID_POKUS_PRESNOST) +
       pole(STRANKA_POKUS_PRUCHODU, ID_POKUS_PRUCHODU);
  s += vypln("<label><input type=\"checkbox\" id=\"%s\"> %s</label><br>", ID_POKUS_SKALOVAT, STRANKA_POKUS_SKALOVAT);
  s += vypln("<button id=\"%s\">%s</button> <button id=\"%s\" disabled>%s</button> ", ID_POKUS_SPUSTIT,
             STRANKA_POKUS_SPUSTIT, ID_POKUS_ZASTAVIT, STRANKA_POKUS_ZASTAVIT);
  s += vypln("<progress id=\"%s\" max=\"1\" value=\"0\"></progress> <span id=\"%s\"></span></div>", ID_POKUS_POSTUP,
             ID_POKUS_STAV);
  s += prvek_s_id("div", ID_POKUS_GRAF, "");
  s += vypln("<div class=\"siroka\"><table id=\"%s\"><thead>%s</thead><tbody></tbody></table></div>", ID_POKUS_TABULKA,
             STRANKA_POKUS_SLOUPCE);
  s += vypln("<div id=\"%s\" hidden><p><input type=\"range\" id=\"%s\" min=\"0\" max=\"0\" value=\"0\"> ", ID_POKUS_DETAIL,
             ID_POKUS_POSUVNIK);
  s += prvek_s_id("button", ID_POKUS_PRUCHOD_ZPET, STRANKA_PRUCHOD_ZPET) + prvek_s_id("button", ID_POKUS_VZOR_ZPET, STRANKA_VZOR_ZPET) +
       prvek_s_id("button", ID_POKUS_VZOR_VPRED, STRANKA_VZOR_VPRED) + prvek_s_id("button", ID_POKUS_PRUCHOD_VPRED, STRANKA_PRUCHOD_VPRED) + "</p>";
  s += prvek_s_id("div", ID_POKUS_KROK, "") + prvek_s_id("div", ID_POKUS_OBRAZ, "");
  s += vypln("<p><a id=\"%s\" href=\"#\">%s</a>. %s</p>", ID_POKUS_STAHNOUT, STRANKA_POKUS_STAHNOUT,
             vypln(STRANKA_POKUS_NASTAVENI, SETUP_SOUBOR).c_str());
  s += vypln("<textarea id=\"%s\" readonly rows=\"5\" cols=\"40\"></textarea>", ID_POKUS_NASTAVENI);
  std::string prikaz = p.cesta_testu.empty() ? "" : "--test " + p.cesta_testu + " ";
  prikaz += p.cesta_dat;
  std::string vystupy = jmeno_vedle_dat(p.cesta_dat.c_str(), PRIPONA_SKALOVANI);
  if (!p.cesta_testu.empty()) vystupy += ", " + jmeno_vedle_dat(p.cesta_testu.c_str(), PRIPONA_SKALOVANI);
  s += vypln("<p id=\"%s\" hidden>", ID_POKUS_PRIKAZ) +
       vypln(STRANKA_POKUS_PRIKAZ, uvoz(prikaz).c_str(), uvoz(vystupy).c_str()) + "</p></div>";
  return s;
}

}  // namespace

void oddil_pokusu(const Podklady& p, Pisar* w) {
  w->text(std::string("<section><h2>") + STRANKA_POKUSY + "</h2><p>" + STRANKA_POKUSY_UVOD + "</p>");
  const long long sloupcu = p.vzory.s;
  const long long hodnot = sloupcu * (static_cast<long long>(p.vzory.r) + p.testu);
  if (hodnot > NEJVIC_HODNOT_POKUSU) {
    w->text("<p class=\"poznamka\">" + vypln(STRANKA_POKUSY_NEJSOU, hodnot, NEJVIC_HODNOT_POKUSU) + "</p></section>\n");
    return;
  }
  w->text("<p>" + vypln(STRANKA_POKUSY_MEZE, NEJVIC_PREDLOZENI_POKUSU, NEJVIC_PRUCHODU_POKUSU) + " " +
          vypln(STRANKA_POKUSY_SHODA, STRANKA_SHODA_SIGMOIDY) + "</p>");
  w->text(formular_pokusu(p));
  const Nastaveni& n = p.nastaveni->hodnoty;
  w->text(vypln("<script type=\"application/json\" id=\"%s\">{\"data\":", ID_POKUS_DATA));
  pis_data_pokusu(p.vzory, p.test_vzory, p.jmeno_dat, p.jmeno_testu, w);
  w->text(vypln(",\n\"nastaveni\":{\"funkce\":%d,\"rychlost\":", n.funkce) + cislo_presne(n.rychlost) +
          ",\"presnost\":" + cislo_presne(n.presnost) + vypln(",\"pruchodu\":%d},\n\"soubory\":", n.max_pruchody) +
          json_souboru(p) +
          vypln(",\n\"meze\":{\"predlozeni\":%lld,\"pruchodu\":%d},\n\"texty\":", NEJVIC_PREDLOZENI_POKUSU,
                NEJVIC_PRUCHODU_POKUSU) +
          json_textu_pokusu() + "}</script></section>\n");
}
