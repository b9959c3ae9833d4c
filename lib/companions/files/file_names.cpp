// The names of the companions' files, and file identity.
#include "companions/files/file_names.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Where the name jmeno leads: its folders resolved as far as they exist
// (links too), the rest as written; on Windows in lower case, as its file
// systems fold case. Empty when it cannot be found.
std::filesystem::path kam_vede(const char* jmeno) {
  std::error_code e;
  const std::filesystem::path plna = std::filesystem::absolute(jmeno, e);
  if (e) return {};
  std::filesystem::path cesta = std::filesystem::weakly_canonical(plna, e);
  if (e) return {};
#if defined(_WIN32)
  std::wstring text = cesta.wstring();
  for (wchar_t& z : text)
    if (z >= L'A' && z <= L'Z') z = static_cast<wchar_t>(z - L'A' + L'a');
  cesta = text;
#endif
  return cesta;
}

}  // namespace

std::string jmeno_vedle_dat(const char* jmeno, const char* pripona, const char* odebrat) {
  // The name begins after the last separator of a folder.
  std::size_t zacatek = 0;
  for (std::size_t k = 0; jmeno[k] != '\0'; ++k) {
    const bool oddelovac = jmeno[k] == '/'
#if defined(_WIN32)
                           || jmeno[k] == '\\' || jmeno[k] == ':'
#endif
        ;
    if (oddelovac) zacatek = k + 1;
  }
  const std::size_t delka = std::strlen(jmeno);
  const std::size_t delka_odebrat = odebrat != nullptr ? std::strlen(odebrat) : 0;
  if (delka_odebrat > 0 && delka - zacatek > delka_odebrat &&
      std::strcmp(jmeno + delka - delka_odebrat, odebrat) == 0)
    return std::string(jmeno, delka - delka_odebrat) + pripona;
  const char* tecka = std::strrchr(jmeno + zacatek, '.');
  const std::size_t bez_pripony =
      tecka != nullptr && tecka != jmeno + zacatek ? static_cast<std::size_t>(tecka - jmeno) : delka;
  return std::string(jmeno, bez_pripony) + pripona;
}

bool tentyz_soubor(const char* a, const char* b) {
  if (std::strcmp(a, b) == 0) return true;
  std::error_code e;
  if (std::filesystem::equivalent(a, b, e) && !e) return true;
  const std::filesystem::path pa = kam_vede(a);
  return !pa.empty() && pa == kam_vede(b);
}
