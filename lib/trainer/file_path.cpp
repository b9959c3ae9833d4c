// File names between UTF-8 and the paths of the filesystem library.
#include "trainer/file_path.h"

#if defined(_WIN32)

// Windows takes the wide characters of UTF-16; MultiByteToWideChar and
// WideCharToMultiByte with no flags convert as the system converts a narrow
// name under the UTF-8 code page. libstdc++ would convert a narrow string
// with a code page of its own, and its u8path and u8string throw on bytes
// that are no UTF-8.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <climits>
#include <utility>

std::filesystem::path cesta_souboru(const std::string& jmeno) {
  if (jmeno.empty() || jmeno.size() > INT_MAX) return {};
  const int delka = static_cast<int>(jmeno.size());
  const int znaku = MultiByteToWideChar(CP_UTF8, 0, jmeno.data(), delka, nullptr, 0);
  if (znaku <= 0) return {};
  std::wstring w(static_cast<std::size_t>(znaku), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, jmeno.data(), delka, &w[0], znaku);
  return std::filesystem::path(std::move(w));
}

std::string jmeno_cesty(const std::filesystem::path& p) {
  const std::wstring& w = p.native();
  if (w.empty() || w.size() > INT_MAX) return {};
  const int znaku = static_cast<int>(w.size());
  const int delka = WideCharToMultiByte(CP_UTF8, 0, w.data(), znaku, nullptr, 0, nullptr, nullptr);
  if (delka <= 0) return {};
  std::string jmeno(static_cast<std::size_t>(delka), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), znaku, &jmeno[0], delka, nullptr, nullptr);
  return jmeno;
}

#else

// The systems other than Windows take a name's bytes as they are, which
// u8path and u8string keep.
std::filesystem::path cesta_souboru(const std::string& jmeno) {
  return std::filesystem::u8path(jmeno);
}

std::string jmeno_cesty(const std::filesystem::path& p) { return p.u8string(); }

#endif
