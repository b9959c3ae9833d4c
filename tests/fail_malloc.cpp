// Makes malloc fail for requests of one size, NEURON_FAIL_MALLOC_SIZE bytes,
// so that a test can see what the program does without that memory.
// Loaded into the program with LD_PRELOAD; for glibc, whose own allocator
// stays reachable as __libc_malloc.
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t n);

namespace {

std::size_t odmitnuta_velikost() {
  static const std::size_t velikost = [] {
    const char* text = std::getenv("NEURON_FAIL_MALLOC_SIZE");
    return text != nullptr ? static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) : 0;
  }();
  return velikost;
}

}  // namespace

extern "C" void* malloc(std::size_t n) {
  // Refused as malloc refuses, with errno telling why.
  if (n != 0 && n == odmitnuta_velikost()) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(n);
}
