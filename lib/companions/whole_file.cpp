// Writing files whole or not at all, through a new file beside each.
#include "whole_file.h"

#include <new>
#include <string>
#include <system_error>

namespace {

// Names tried for the new file beside the output, the output's name and
// PRIPONA_DOCASNA and then a number, before the write gives up.
constexpr const char PRIPONA_DOCASNA[] = ".tmp";
constexpr int NEJVICE_DOCASNYCH = 100;

}  // namespace

Stav zapis_vedle(const char* jmeno_souboru, Zapisovac zapis, void* kontext, ZapisVedle* z) {
  namespace fs = std::filesystem;
  z->cil.clear();
  z->docasne.clear();
  try {
    std::error_code e;
    fs::path cil = jmeno_souboru;
    if (fs::is_symlink(cil, e)) {
      fs::path odkaz = fs::canonical(cil, e);
      if (!e) cil = odkaz;
    }
    // A folder never takes the new file's name: refused before anything is
    // written, so that a write of several files stops before any of them
    // takes its name.
    if (fs::is_directory(cil, e)) return Stav::neotevren;
    // A name that no file has yet, so that nothing is written over on the
    // way.
    const std::string zaklad = cil.string() + PRIPONA_DOCASNA;
    std::string docasne = zaklad;
    for (int k = 1; fs::exists(docasne, e) || e; ++k) {
      if (k == NEJVICE_DOCASNYCH) return Stav::neotevren;
      docasne = zaklad + std::to_string(k);
    }
    z->cil = cil;
    z->docasne = docasne;
    const Stav stav = zapis(docasne.c_str(), kontext);
    if (stav != Stav::hotovo) zrus_zapis(z);
    return stav;
  } catch (const std::bad_alloc&) {
    zrus_zapis(z);
    return Stav::malo_pameti;
  }
}

Stav dokonci_zapis(ZapisVedle* z) {
  namespace fs = std::filesystem;
  if (z->docasne.empty()) return Stav::hotovo;
  std::error_code e;
  // A file that was there keeps who may read and write it.
  const fs::file_status byl = fs::status(z->cil, e);
  if (!e && fs::is_regular_file(byl)) fs::permissions(z->docasne, byl.permissions(), e);
  fs::rename(z->docasne, z->cil, e);
  if (e) {
    zrus_zapis(z);
    return Stav::neotevren;
  }
  z->docasne.clear();
  return Stav::hotovo;
}

void zrus_zapis(ZapisVedle* z) {
  if (z->docasne.empty()) return;
  std::error_code e;
  std::filesystem::remove(z->docasne, e);
  z->docasne.clear();
}

Stav zapis_cely(const char* jmeno_souboru, Zapisovac zapis, void* kontext) {
  ZapisVedle z;
  const Stav stav = zapis_vedle(jmeno_souboru, zapis, kontext, &z);
  return stav == Stav::hotovo ? dokonci_zapis(&z) : stav;
}
