// Linked into the test builds of neuron-prepare and neuron-scale alone: a
// stop between the renames of a set, from the environment, so that a test
// can end a run there by a signal or hold it there while another runs.
//   NEURON_ZASTAVKA="K INT|TERM|HUP"  raises that signal at stop K
//   NEURON_ZASTAVKA="K FOLDER"        creates FOLDER/stoji at stop K and
//                                     waits until FOLDER/dal is there; on
//                                     Windows stoji holds the console's
//                                     output code page then
// Stop K comes before the rename of the set's file K (from 0), and stop N,
// for a set of N new files, after the last rename, before the set counts
// as in place.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "companions/files/whole_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// A run held at a stop waits no longer than this for the test, so that a
// test that fails cannot leave it behind.
constexpr int NEJDELE_SEKUND = 60;

int kde = -1;     // the stop, or -1 for none
std::string co;   // the signal's name, or the folder

void zastav(int k) {
  if (k != kde) return;
  if (co == "INT") std::raise(SIGINT);
  if (co == "TERM") std::raise(SIGTERM);
#ifdef SIGHUP
  if (co == "HUP") std::raise(SIGHUP);
#endif
  if (std::FILE* f = std::fopen((co + "/stoji").c_str(), "w")) {
#ifdef _WIN32
    std::fprintf(f, "%u\n", GetConsoleOutputCP());
#endif
    std::fclose(f);
  }
  std::error_code e;
  for (int i = 0; i < NEJDELE_SEKUND * 100 && !std::filesystem::exists(co + "/dal", e); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Reads the stop once the program starts, before main.
[[maybe_unused]] const bool nastaveno = [] {
  const char* text = std::getenv("NEURON_ZASTAVKA");
  if (text == nullptr) return false;
  char* konec = nullptr;
  kde = static_cast<int>(std::strtol(text, &konec, 10));
  co = konec[0] == ' ' ? konec + 1 : konec;
  nastav_zastavku(zastav);
  return true;
}();

}  // namespace
