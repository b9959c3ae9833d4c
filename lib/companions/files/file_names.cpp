// The names of the companions' files, and file identity.
#include "companions/files/file_names.h"

#include <cstring>
#include <new>

#include "trainer/file_identity.h"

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
  bool tentyz = false;
  if (porovnej_soubory(a, b, &tentyz) != Stav::hotovo) throw std::bad_alloc();
  return tentyz;
}
