// Writing a file whole or not at all, through a new file beside it.
#include "whole_file.h"

#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace {

// Names tried for the new file beside the output, the output's name and
// PRIPONA_DOCASNA and then a number, before the write gives up.
constexpr const char PRIPONA_DOCASNA[] = ".tmp";
constexpr int NEJVICE_DOCASNYCH = 100;

// Has zapis write the unused name docasne beside cil, then gives it the
// name and the permissions of cil; removes it after any failure.
Stav zapis_a_prejmenuj(const std::filesystem::path& cil, const std::string& docasne,
                       Zapisovac zapis, void* kontext) {
  namespace fs = std::filesystem;
  Stav stav = zapis(docasne.c_str(), kontext);
  std::error_code e;
  if (stav == Stav::hotovo) {
    // A file that was there keeps who may read and write it.
    const fs::file_status byl = fs::status(cil, e);
    if (!e && fs::is_regular_file(byl)) fs::permissions(docasne, byl.permissions(), e);
    fs::rename(docasne, cil, e);
    if (e) stav = Stav::neotevren;
  }
  if (stav != Stav::hotovo) fs::remove(docasne, e);
  return stav;
}

}  // namespace

Stav zapis_cely(const char* jmeno_souboru, Zapisovac zapis, void* kontext) {
  namespace fs = std::filesystem;
  try {
    std::error_code e;
    fs::path cil = jmeno_souboru;
    if (fs::is_symlink(cil, e)) {
      fs::path odkaz = fs::canonical(cil, e);
      if (!e) cil = odkaz;
    }
    // A name that no file has yet, so that nothing is written over on the
    // way.
    const std::string zaklad = cil.string() + PRIPONA_DOCASNA;
    std::string docasne = zaklad;
    for (int k = 1; fs::exists(docasne, e) || e; ++k) {
      if (k == NEJVICE_DOCASNYCH) return Stav::neotevren;
      docasne = zaklad + std::to_string(k);
    }
    return zapis_a_prejmenuj(cil, docasne, zapis, kontext);
  } catch (const std::bad_alloc&) {
    return Stav::malo_pameti;
  }
}
