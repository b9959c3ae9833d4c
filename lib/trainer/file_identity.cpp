// File identity: two names of one file, there or not yet.
#include "trainer/file_identity.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A chain of symbolic links longer than this is taken for a loop, as the
// systems take it.
constexpr int NEJVICE_ODKAZU = 40;

// Where the name jmeno leads: a symbolic link at the name followed to its
// end, which need not be there, then its folders resolved as far as they
// exist (links too), the rest as written; on Windows in lower case, as its
// file systems fold case. Empty when it cannot be found. Without memory,
// bad_alloc.
fs::path kam_vede(const char* jmeno) {
  std::error_code e;
  fs::path p = jmeno;
  for (int k = 0; fs::is_symlink(fs::symlink_status(p, e)); ++k) {
    const fs::path odkaz = fs::read_symlink(p, e);
    if (e || k == NEJVICE_ODKAZU) return {};
    p = odkaz.is_absolute() ? odkaz : p.parent_path() / odkaz;
  }
  const fs::path plna = fs::absolute(p, e);
  if (e) return {};
  fs::path cesta = fs::weakly_canonical(plna, e);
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
    if (fs::equivalent(a, b, e) && !e) {
      *tentyz = true;
      return Stav::hotovo;
    }
    const fs::path pa = kam_vede(a);
    *tentyz = !pa.empty() && pa == kam_vede(b);
    return Stav::hotovo;
  } catch (const std::bad_alloc&) {
    return Stav::malo_pameti;
  }
}
