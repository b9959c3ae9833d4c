// Filling in a message's blanks.
#include "trainer/messages.h"

#include <cstdarg>
#include <new>

std::string vypln(const char* format, ...) {
  std::va_list a;
  va_start(a, format);
  std::va_list znovu;
  va_copy(znovu, a);
  const int delka = std::vsnprintf(nullptr, 0, format, a);
  va_end(a);
  std::string text;
  if (delka > 0) {
    text.resize(static_cast<std::size_t>(delka));
    // The string's own zero byte takes vsnprintf's.
    std::vsnprintf(&text[0], text.size() + 1, format, znovu);
  }
  va_end(znovu);
  return text;
}
