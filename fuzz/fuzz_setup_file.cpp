// Fuzz target: arbitrary bytes as the setup file, through the three readers
// in the order of a run.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "setup_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* fr = std::tmpfile();
  if (fr == nullptr) return 0;
  std::fwrite(data, 1, size, fr);
  std::rewind(fr);
  char jmeno[DELKA_JMENA];
  char bez_pripony[DELKA_JMENA];
  cti_string_ze_souboru(fr, sizeof(jmeno), jmeno, bez_pripony);
  cti_int_ze_souboru(fr);
  cti_double_ze_souboru(fr);
  cti_double_ze_souboru(fr);
  cti_int_ze_souboru(fr);
  std::fclose(fr);
  return 0;
}
