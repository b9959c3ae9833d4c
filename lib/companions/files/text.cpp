// Text of a file as a message shows it.
#include "companions/files/text.h"

namespace {

// The length of the UTF-8 sequence of a character that shows at t[k]: 2 to
// 4 for a character beyond ASCII written in its shortest form, no
// surrogate, no C1 control, no byte order mark; 0 for anything else.
std::size_t delka_znaku(const std::string& t, std::size_t k) {
  const unsigned char c = static_cast<unsigned char>(t[k]);
  std::size_t n = 0;
  unsigned kod = 0;
  if (c >= 0xc2 && c <= 0xdf) n = 2, kod = c & 0x1f;
  else if (c >= 0xe0 && c <= 0xef) n = 3, kod = c & 0x0f;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, kod = c & 0x07;
  else return 0;
  if (t.size() - k < n) return 0;
  for (std::size_t j = 1; j < n; ++j) {
    const unsigned char d = static_cast<unsigned char>(t[k + j]);
    if ((d & 0xc0) != 0x80) return 0;
    kod = (kod << 6) | (d & 0x3f);
  }
  const bool nejkratsi = (n == 3 && kod >= 0x800) || (n == 4 && kod >= 0x10000) || n == 2;
  const bool znak = kod >= 0xa0 && (kod < 0xd800 || kod > 0xdfff) && kod != 0xfeff &&
                    kod <= 0x10ffff;
  return nejkratsi && znak ? n : 0;
}

}  // namespace

std::string viditelny_text(const std::string& t) {
  static const char HEX[] = "0123456789abcdef";
  std::string v;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(t[k]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      v += static_cast<char>(c);
      continue;
    }
    if (const std::size_t n = c >= 0x80 ? delka_znaku(t, k) : 0; n > 0) {
      v.append(t, k, n);
      k += n - 1;
      continue;
    }
    switch (c) {
      case '\\': v += "\\\\"; continue;
      case '\r': v += "\\r"; continue;
      case '\n': v += "\\n"; continue;
      case '\t': v += "\\t"; continue;
      default: break;
    }
    v += "\\x";
    v += HEX[c >> 4];
    v += HEX[c & 0xf];
  }
  return v;
}

bool je_text_utf8(const std::string& t) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (static_cast<unsigned char>(t[k]) < 0x80) continue;
    const std::size_t n = delka_znaku(t, k);
    if (n == 0) return false;
    k += n - 1;
  }
  return true;
}

