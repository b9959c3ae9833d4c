// The names of the data file's columns on neuron-report's page, where its
// names file gives them: beside a column's number in the tables, on the
// picture's axes, in the legends and for the script's step panel. Without
// names every text is the one the page writes by number alone.
#include <string>
#include <vector>

#include "companions/companion_messages.h"
#include "companions/files/text.h"
#include "companions/page/page.h"
#include "companions/page/page_texts.h"
#include "companions/prepare.h"
#include "page_parts.h"

std::string jmeno_na_strance(const std::vector<std::string>& jmena, int j) {
  if (j < 1 || j > static_cast<int>(jmena.size())) return {};
  return uvoz(viditelne_jmeno(jmena[static_cast<std::size_t>(j - 1)]));
}

std::string jmeno_za_cislem(const std::vector<std::string>& jmena, int j) {
  const std::string jmeno = jmeno_na_strance(jmena, j);
  return jmeno.empty() ? jmeno : vypln(STRANKA_JMENO_SLOUPCE, jmeno.c_str());
}

std::string popis_vstupu(const std::vector<std::string>& jmena, int j) {
  return vypln(STRANKA_VSTUP, j) + jmeno_za_cislem(jmena, j);
}

std::string popis_cile(const std::vector<std::string>& jmena, const std::string& hodnota) {
  const std::string jmeno = jmeno_na_strance(jmena, static_cast<int>(jmena.size()));
  return jmeno.empty() ? vypln(STRANKA_CIL, hodnota.c_str())
                       : vypln(STRANKA_CIL_JMENO, jmeno.c_str(), hodnota.c_str());
}

std::string popis_vahy(const std::vector<std::string>& jmena, int j, int s) {
  if (j >= s) return vypln(STRANKA_VAHA_PRAHU, j);
  const std::string jmeno = jmeno_na_strance(jmena, j);
  return jmeno.empty() ? vypln(STRANKA_VAHA, j, j) : vypln(STRANKA_VAHA_JMENO, j, j, jmeno.c_str());
}

std::string json_jmen(const std::vector<std::string>& jmena) {
  if (jmena.empty()) return {};
  std::string s = ",\n\"jmena\":[";
  for (std::size_t j = 0; j < jmena.size(); ++j)
    s += (j > 0 ? "," : "") + text_json(uvoz(viditelne_jmeno(jmena[j])).c_str());
  return s + "]";
}
