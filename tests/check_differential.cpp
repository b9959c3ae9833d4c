// neuron-check against neuron on random setup and data files: the check
// says the run fails exactly when the trainer does, with its message; its
// settings are the trainer's echo values, and its rows and columns those of
// the echo file the trainer writes.
//   check_differential <neuron> <neuron-check> <work folder> <cases> [seed]
// Every case is generated from the seed and its number, so a failing case
// is made again by the same command; its folder stays in the work folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "companions/companion_messages.h"
#include "trainer/constants.h"

namespace fs = std::filesystem;

namespace {

// The engine's own output only: its sequence is the same everywhere, where
// the standard distributions are not.
struct Nahoda {
  std::mt19937 g;
  std::size_t pod(std::size_t n) { return static_cast<std::size_t>(g()) % n; }
  template <typename T, std::size_t N>
  const T& z(const T (&moznosti)[N]) { return moznosti[pod(N)]; }
};

void zapis(const fs::path& cesta, const std::string& obsah) {
  std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
  f << obsah;
}

std::string precti(const fs::path& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::string> radky(const std::string& text) {
  std::vector<std::string> r;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

// Runs program in the folder slozka, its output to the file vystup; returns
// its exit status, or -1 when it did not exit.
int spust(const fs::path& program, const fs::path& slozka, const char* vystup) {
  const fs::path puvodni = fs::current_path();
  fs::current_path(slozka);
  const std::string prikaz = "\"" + program.string() + "\" > " + vystup + " 2> " + vystup + ".err";
  const int r = std::system(prikaz.c_str());
  fs::current_path(puvodni);
#ifdef _WIN32
  return r;
#else
  return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
#endif
}

// One token of a data file.
std::string token(Nahoda* n) {
  static const char* const vzacne[] = {"0.5", "-2", "1,5", "x", "inf", "-nan", "1e999",
                                       "0x10", "1e-3", "3abc", "+", "1.5.5", "NaN"};
  return n->pod(8) != 0 ? std::to_string(n->pod(2)) : std::string(n->z(vzacne));
}

std::string data(Nahoda* n) {
  static const char* const oddelovace[] = {" ", " ", "\t", ";", "  ", " ; ", ","};
  const char* const konec = n->pod(5) == 0 ? "\r\n" : "\n";
  std::string text = n->pod(20) == 0 ? "\xEF\xBB\xBF" : "";
  if (n->pod(10) == 0) text += std::string("x1 x2 y") + konec;
  const std::size_t r = n->pod(7), s = 1 + n->pod(4);
  for (std::size_t i = 0; i < r; ++i) {
    if (n->pod(8) == 0) text += konec;
    const std::size_t sloupcu = n->pod(10) == 0 ? 1 + n->pod(4) : s;
    for (std::size_t j = 0; j < sloupcu; ++j) text += (j > 0 ? n->z(oddelovace) : "") + token(n);
    if (i + 1 < r || n->pod(4) != 0) text += konec;
  }
  return text;
}

// The text of a numeric setting k (1 to 4), with a comment after it or not.
std::string cislo(Nahoda* n, int k) {
  static const char* const realna[] = {"0", "1", "0.5", "-0.25", "1e-3", "1,5", "1d3", "1E5.5",
                                       "nan", "inf", "0x1p-2", "abc", "-", "", ".5", "1e400",
                                       "  0.1", "0 5"};
  static const char* const cela[] = {"0", "1", "-1", "3", "20", "7.5", "1e2", "2,5", "", "x",
                                     "+", "  5", "1 0", "0x10"};
  static const char* const komentare[] = {"", "", "", " comment", "\tx", ";c", " 5", "e3"};
  std::string text = (k == 1 || k == 4) ? n->z(cela) : n->z(realna);
  if (n->pod(10) == 0) text = "\n" + text;
  return text + n->z(komentare);
}

struct Pripad {
  std::string jmeno;        // the data file's name as line 1 means it
  std::string bez_pripony;  // its base name
};

// Writes the case's files into slozka.
void vytvor(Nahoda* n, const fs::path& slozka, bool velky) {
  static const Pripad jmena[] = {
      {"d.txt", "d"}, {"d", "d"}, {"d.dat.txt", "d.dat"}, {"sub/d.txt", "sub/d"},
      {"dir.d/data", "dir"}, {"nope.txt", "nope"}};
  static const char* const za_jmenem[] = {"", "", " ; comment", "\tx", " more.txt", ";"};
  const Pripad& p = velky ? jmena[0] : n->z(jmena);
  fs::create_directories(slozka / "sub");
  fs::create_directories(slozka / "dir.d");
  const char* const konec = n->pod(5) == 0 ? "\r\n" : "\n";
  std::string setup = p.jmeno + n->z(za_jmenem);
  for (int k = 1; k <= 4; ++k) setup += konec + cislo(n, k);
  setup += konec;
  // A setup file that ends early, with a line end or without.
  if (n->pod(8) == 0) setup.resize(n->pod(setup.size() + 1));
  zapis(slozka / "setup_Kalvorin.txt", setup);
  if (p.jmeno != "nope.txt") {
    std::string obsah;
    if (velky) {
      for (int i = 0; i < (3 << 20); ++i) obsah.push_back(static_cast<char>(n->g()));
    } else {
      obsah = data(n);
    }
    zapis(slozka / p.jmeno, obsah);
  }
  // The names of the run's files: a folder or an old file there.
  for (const char* pripona : {PRIPONA_VYSTUPU, PRIPONA_VYSLEDKU}) {
    const fs::path cesta = slozka / (p.bez_pripony + pripona);
    const std::size_t volba = n->pod(12);
    if (volba == 0) fs::create_directories(cesta / "inside");
    if (volba == 1) zapis(cesta, "old\n");
  }
}

// The value the check shows for each setting.
std::vector<std::string> hodnoty_kontroly(const std::vector<std::string>& vypis) {
  std::vector<std::string> hodnoty;
  for (const std::string& l : vypis) {
    if (l.size() < 5 || l.compare(0, 2, "  ") != 0 || l[3] != '.' || l[2] < '1' || l[2] > '5')
      continue;
    std::string h = l.substr(l.rfind("\" -> ") + 5);
    // The unit's name after the activation, as the check's texts give it
    // after their "%d".
    for (const char* format : {KONTROLA_PRAH, KONTROLA_SIGMOIDA}) {
      const std::string jednotka = std::string(format).substr(2);
      if (l[2] == '2' && h.size() > jednotka.size() &&
          h.compare(h.size() - jednotka.size(), std::string::npos, jednotka) == 0)
        h.resize(h.size() - jednotka.size());
    }
    hodnoty.push_back(h);
  }
  return hodnoty;
}

std::size_t pocet(const std::string& text, const std::string& co) {
  std::size_t n = 0;
  for (std::size_t k = text.find(co); k != std::string::npos; k = text.find(co, k + 1)) ++n;
  return n;
}

// Compares the two runs of the case in slozka; returns the faults.
std::vector<std::string> porovnej(const fs::path& slozka, int kontrola, int neuron) {
  std::vector<std::string> vady;
  const std::string vypis = precti(slozka / "check.out");
  const std::string ozvena = precti(slozka / "neuron.out");
  if (kontrola < 0 || kontrola > 2) vady.push_back("neuron-check ended with " + std::to_string(kontrola));
  if (neuron != 0 && neuron != 1) vady.push_back("neuron ended with " + std::to_string(neuron));
  if (!precti(slozka / "check.out.err").empty()) vady.push_back("neuron-check wrote to stderr");
  if ((kontrola == 1) != (neuron == 1))
    vady.push_back("neuron-check " + std::to_string(kontrola) + ", neuron " + std::to_string(neuron));
  // The trainer's message, as the check predicts it.
  const std::vector<std::string> radky_ozveny = radky(ozvena);
  if (neuron == 1 && kontrola == 1 && !radky_ozveny.empty() &&
      vypis.find(std::string(KONTROLA_SELHANI) + radky_ozveny.back() + "\n") == std::string::npos &&
      vypis.find(radky_ozveny.back() + "\n" + KONTROLA_VYSLEDEK_CHYBA) == std::string::npos)
    vady.push_back("the check does not show neuron's message: " + radky_ozveny.back());
  // The settings: each echo line begins with the value the check shows.
  const std::vector<std::string> hodnoty = hodnoty_kontroly(radky(vypis));
  std::vector<std::string> precteno;
  for (const std::string& l : radky_ozveny)
    if (l.compare(0, 9, "Precteno ") == 0) precteno.push_back(l.substr(9));
  if (hodnoty.size() == 5 && precteno.size() == 5) {
    for (std::size_t k = 0; k < 5; ++k)
      if (precteno[k].compare(0, hodnoty[k].size(), hodnoty[k]) != 0)
        vady.push_back("setting " + std::to_string(k + 1) + ": check " + hodnoty[k] +
                       ", neuron " + precteno[k]);
  } else {
    vady.push_back("settings: check " + std::to_string(hodnoty.size()) + ", neuron " +
                   std::to_string(precteno.size()));
  }
  const std::string chybi = std::string(KONTROLA_VAROVANI).substr(0, 15) + KONTROLA_CHYBI;
  if (pocet(vypis, chybi) != pocet(ozvena, ZPRAVA_CHYBI_HODNOTA))
    vady.push_back("missing values: check " + std::to_string(pocet(vypis, chybi)) + ", neuron " +
                   std::to_string(pocet(ozvena, ZPRAVA_CHYBI_HODNOTA)));
  // The rows and columns of the echo file the trainer wrote.
  for (const auto& e : fs::recursive_directory_iterator(slozka)) {
    const std::string jmeno = e.path().filename().string();
    if (!e.is_regular_file() || jmeno.size() < 11 ||
        jmeno.compare(jmeno.size() - 11, 11, PRIPONA_VYSTUPU) != 0)
      continue;
    const std::vector<std::string> matice = radky(precti(e.path()));
    if (matice.size() == 1 && matice[0] == "old") continue;
    const std::size_t sloupcu = matice.empty() ? 0 : pocet(matice[0], "\t");
    const std::string tvar = vypln(KONTROLA_TVAR, static_cast<int>(matice.size()),
                                   static_cast<int>(sloupcu));
    if (vypis.find(tvar) == std::string::npos)
      vady.push_back("the echo file " + jmeno + " has " + tvar);
  }
  return vady;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("check_differential <neuron> <neuron-check> <work folder> <cases> [seed]\n", stderr);
    return 2;
  }
  const fs::path neuron = fs::absolute(argv[1]);
  const fs::path kontrola = fs::absolute(argv[2]);
  const fs::path prace = fs::absolute(argv[3]);
  const int pripadu = std::atoi(argv[4]);
  const std::uint32_t seminko = argc > 5 ? static_cast<std::uint32_t>(std::strtoul(argv[5], nullptr, 10)) : 1;
  fs::remove_all(prace);
  int spatnych = 0;
  for (int i = 0; i < pripadu; ++i) {
    Nahoda n{std::mt19937(seminko * 1000003u + static_cast<std::uint32_t>(i))};
    const fs::path slozka = prace / ("case_" + std::to_string(i));
    fs::create_directories(slozka);
    vytvor(&n, slozka, i == 0);
    // The check first: it writes nothing the trainer would find.
    const int stav_kontroly = spust(kontrola, slozka, "check.out");
    const int stav_neuronu = spust(neuron, slozka, "neuron.out");
    const std::vector<std::string> vady = porovnej(slozka, stav_kontroly, stav_neuronu);
    for (const std::string& v : vady) std::printf("%s: %s\n", slozka.string().c_str(), v.c_str());
    if (!vady.empty()) ++spatnych;
    else fs::remove_all(slozka);
  }
  std::printf("%d of %d cases differ\n", spatnych, pripadu);
  return spatnych == 0 ? 0 : 1;
}
