// Fuzz target: arbitrary bytes as the result file of one run, AND with the
// threshold unit, rate 0.5, precision 0 and 100 passes, read as
// neuron-report reads it: its weight line as neuron-apply reads it, then
// the run replayed against it line by line. The report must accept the
// bytes just when they are the trainer's file, with a newline after every
// line or a carriage return and a newline after every line; and when it
// refuses them, it must name a line of the file or the one after its last.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "companions/apply.h"
#include "companions/files/replay.h"
#include "companions/files/weights.h"
#include "trainer/memory.h"
#include "trainer/training.h"

namespace {

// Files in the working folder; run each fuzzer in a folder of its own.
constexpr const char VYSLEDEK[] = "fuzz_replay_file.txt";
constexpr const char TRENER[] = "fuzz_replay_file_trainer.txt";

constexpr int RADKU = 4, SLOUPCU = 3;

// The patterns of AND, prepared afresh for every run: training takes their
// last column for the bias input.
struct And {
  double m[RADKU][SLOUPCU] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
  double* x[RADKU] = {m[0], m[1], m[2], m[3]};
  double* cile = nullptr;
  double w[SLOUPCU] = {0, 0, 0};
  And() {
    if (oddel_cile(RADKU, SLOUPCU, x, &cile) != Stav::hotovo) std::abort();
  }
  ~And() { uvolni_pamet_pro_vektor(&cile); }
  Vzory vzory() { return {RADKU, SLOUPCU, x, cile}; }
};

Nastaveni nastaveni() {
  Nastaveni n = {};
  n.funkce = 0;
  n.rychlost = 0.5;
  n.presnost = 0;
  n.max_pruchody = 100;
  return n;
}

std::string precti(const char* jmeno) {
  std::string text;
  std::FILE* f = std::fopen(jmeno, "rb");
  if (f == nullptr) std::abort();
  char blok[4096];
  std::size_t n;
  while ((n = std::fread(blok, 1, sizeof(blok), f)) > 0) text.append(blok, n);
  std::fclose(f);
  return text;
}

// The lines of a text as the report takes them.
std::vector<std::string> radky(const std::string& text) {
  std::vector<std::string> v;
  std::size_t z = 0;
  while (z < text.size()) {
    std::size_t k = text.find('\n', z);
    if (k == std::string::npos) k = text.size();
    std::string r = text.substr(z, k - z);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    v.push_back(r);
    z = k + 1;
  }
  return v;
}

// The result file that the trainer writes of the run, as it writes it (a
// newline after every line) and as a Windows run's file reads elsewhere (a
// carriage return and a newline): the two texts the replay takes.
const std::vector<std::string>& texty_trenera() {
  static const std::vector<std::string> v = [] {
    And a;
    const Nastaveni n = nastaveni();
    if (trenuj_do_souboru(TRENER, RADKU, SLOUPCU, a.x, a.cile, a.w, n.rychlost, n.presnost, n.funkce,
                          n.max_pruchody) != Stav::hotovo)
      std::abort();
    const std::string lf = precti(TRENER);
    std::string crlf;
    for (const std::string& r : radky(lf)) crlf += r + "\r\n";
    return std::vector<std::string>{lf, crlf};
  }();
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bajty(reinterpret_cast<const char*>(data), size);
  std::FILE* f = std::fopen(VYSLEDEK, "wb");
  if (f == nullptr) std::abort();
  std::fwrite(bajty.data(), 1, bajty.size(), f);
  std::fclose(f);
  const std::vector<std::string>& trener = texty_trenera();
  const bool trenerovy = bajty == trener[0] || bajty == trener[1];

  double* vahy = nullptr;
  int pocet = 0;
  CteniVah c;
  nacti_vahy(VYSLEDEK, &vahy, &pocet, &c);
  uvolni_pamet_pro_vektor(&vahy);
  if (c.vada != VadaVah::zadna) {
    // Refused before the replay: never the trainer's own file.
    if (trenerovy) __builtin_trap();
    return 0;
  }
  And a;
  f = std::fopen(VYSLEDEK, "rb");
  if (f == nullptr) std::abort();
  Prubeh p;
  Rozdil d;
  // With the histograms, which the page of two inputs does without, so
  // that their counting meets every file too.
  const Stav stav = prehrej_beh(a.vzory(), Vzory(), a.w, nastaveni(), f,
                                pruchodu_v_souboru(c.radek_vah), true, &p, &d);
  std::fclose(f);
  if (stav != Stav::hotovo) __builtin_trap();
  const bool prijato = d.neshoda == Neshoda::zadna;
  if (prijato != trenerovy) __builtin_trap();
  if (prijato) {
    // The page's passes: all of them, the last the run's.
    if (p.pruchod.empty() || p.pruchod.back() != p.pruchodu || p.trenink.size() != p.pruchod.size())
      __builtin_trap();
    // Every pattern in the histograms of every pass, once.
    const Histogramy& h = p.histogram;
    if (!p.histogramy || h.n.size() != p.pruchod.size() * h.tridy.size() * Histogramy::NA_TRIDU) __builtin_trap();
    for (std::size_t k = 0; k < p.pruchod.size(); ++k) {
      long long vzoru = 0;
      for (std::size_t m = 0; m < h.tridy.size() * Histogramy::NA_TRIDU; ++m)
        vzoru += h.n[k * h.tridy.size() * Histogramy::NA_TRIDU + m];
      if (vzoru != a.vzory().r) __builtin_trap();
    }
    return 0;
  }
  const long long radku = static_cast<long long>(radky(bajty).size());
  if (d.radek < 1 || d.radek > radku + 1) __builtin_trap();
  return 0;
}
