// Makes malloc fail for requests of one size, NEURON_FAIL_MALLOC_SIZE bytes,
// or for one request, the NEURON_FAIL_MALLOC_CALL-th (from 1) of the
// program's, so that a test can see what the program does without that
// memory. Loaded into the program with LD_PRELOAD; for glibc, whose own
// allocator stays reachable as __libc_malloc.
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t n);

namespace {

// The number in the environment variable jmeno, or 0 without it.
unsigned long long cislo_z_prostredi(const char* jmeno) {
  const char* text = std::getenv(jmeno);
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 0;
}

std::size_t odmitnuta_velikost() {
  static const std::size_t velikost =
      static_cast<std::size_t>(cislo_z_prostredi("NEURON_FAIL_MALLOC_SIZE"));
  return velikost;
}

unsigned long long odmitnute_volani() {
  static const unsigned long long volani = cislo_z_prostredi("NEURON_FAIL_MALLOC_CALL");
  return volani;
}

unsigned long long volani = 0;

}  // namespace

extern "C" void* malloc(std::size_t n) {
  // Refused as malloc refuses, with errno telling why.
  ++volani;
  if ((n != 0 && n == odmitnuta_velikost()) || volani == odmitnute_volani()) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(n);
}
