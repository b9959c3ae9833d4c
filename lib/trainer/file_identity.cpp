// File identity: two names of one file, there or not yet.
#include "trainer/file_identity.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "trainer/file_path.h"

namespace {

namespace fs = std::filesystem;

// A chain of symbolic links longer than this is taken for a loop, as the
// systems take it.
constexpr int NEJVICE_ODKAZU = 40;

// A failure of the library's memory, which its calls that take an
// error_code report there: thrown as bad_alloc, so that it never passes
// for an answer.
void hlas_pamet(const std::error_code& e) {
  if (e == std::errc::not_enough_memory) throw std::bad_alloc();
}

// Where the name jmeno leads: a symbolic link at the name followed to its
// end, which need not be there, then its folders resolved as far as they
// exist (links too), the rest as written; on Windows in lower case, as its
// file systems fold case. Empty when it cannot be found. Without memory,
// bad_alloc.
fs::path kam_vede(const char* jmeno) {
  std::error_code e;
  fs::path p = cesta_souboru(jmeno);
  for (int k = 0;; ++k) {
    const bool odkaz = fs::is_symlink(fs::symlink_status(p, e));
    hlas_pamet(e);
    if (!odkaz) break;
    const fs::path kam = fs::read_symlink(p, e);
    hlas_pamet(e);
    if (e || k == NEJVICE_ODKAZU) return {};
    p = kam.is_absolute() ? kam : p.parent_path() / kam;
  }
  const fs::path plna = fs::absolute(p, e);
  hlas_pamet(e);
  if (e) return {};
  fs::path cesta = fs::weakly_canonical(plna, e);
  hlas_pamet(e);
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

Stav porovnej_soubory(const char* a, const char* b, bool* tentyz) {
  if (std::strcmp(a, b) == 0) {
    *tentyz = true;
    return Stav::hotovo;
  }
  try {
    std::error_code e;
    const fs::path pa = cesta_souboru(a);
    const fs::path pb = cesta_souboru(b);
    const bool stejne = fs::equivalent(pa, pb, e);
    hlas_pamet(e);
    if (stejne && !e) {
      *tentyz = true;
      return Stav::hotovo;
    }
    // A name of no file (or a link that leads to none) beside a file that
    // is there: two files once the first is created, found without asking
    // for the working folder.
    const bool je_a = fs::exists(fs::status(pa, e));
    hlas_pamet(e);
    const bool je_b = fs::exists(fs::status(pb, e));
    hlas_pamet(e);
    if (je_a != je_b) {
      *tentyz = false;
      return Stav::hotovo;
    }
    const fs::path kam_a = kam_vede(a);
    *tentyz = !kam_a.empty() && kam_a == kam_vede(b);
    return Stav::hotovo;
  } catch (const std::bad_alloc&) {
    return Stav::malo_pameti;
  }
}
