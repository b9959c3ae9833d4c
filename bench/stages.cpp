// Times the stages of a run one by one, beside the straightforward forms of
// the same stages and the floors of the machine, on one data file.
//   stages <data file> <activation> <learning rate> <precision> <passes> <work folder>
// Prints "name seconds" lines; bench/run turns them into the report.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "plain_training.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"
#include "trainer/training.h"

namespace {

using Hodiny = std::chrono::steady_clock;

double sekundy_od(Hodiny::time_point od) {
  return std::chrono::duration<double>(Hodiny::now() - od).count();
}

// Floor: the bytes of the file read into memory and dropped.
double cteni_bajtu(const char* jmeno, long long* bajty) {
  auto t = Hodiny::now();
  std::FILE* f = std::fopen(jmeno, "rb");
  static char blok[1 << 20];
  *bajty = 0;
  size_t n;
  while ((n = std::fread(blok, 1, sizeof(blok), f)) > 0) *bajty += static_cast<long long>(n);
  std::fclose(f);
  return sekundy_od(t);
}

// The straightforward loader: four passes of fgets into a 16 KiB buffer and
// strtok, strtod in the last. Returns the time; fills m (r x s, row-major).
double prosty_loader(const char* jmeno, int r, int s, std::vector<double>* m) {
  auto t = Hodiny::now();
  static char radek[16384];
  int radky = 0, sloupce = 0;
  long long prvky = 0;
  for (int pruchod = 0; pruchod < 4; ++pruchod) {
    std::FILE* f = std::fopen(jmeno, "r");
    int i = 0;
    while (std::fgets(radek, sizeof(radek), f) != nullptr) {
      char* token = std::strtok(radek, ODDELOVACE);
      if (token == nullptr) continue;
      if (pruchod == 0) radky += 1;
      int j = 0;
      for (; token != nullptr; token = std::strtok(nullptr, ODDELOVACE), ++j) {
        if (pruchod == 2) prvky += 1;
        if (pruchod == 3) (*m)[static_cast<size_t>(i) * static_cast<size_t>(s) + static_cast<size_t>(j)] = std::strtod(token, nullptr);
      }
      if (pruchod == 1) {
        sloupce = j;
        break;
      }
      i += 1;
    }
    std::fclose(f);
  }
  if (radky != r || sloupce != s || prvky != static_cast<long long>(r) * s) std::abort();
  return sekundy_od(t);
}

// Floor: one pass of fgets, strtok and strtod over the same numbers.
double strtod_smycka(const char* jmeno, std::vector<double>* m) {
  auto t = Hodiny::now();
  static char radek[16384];
  std::FILE* f = std::fopen(jmeno, "r");
  size_t k = 0;
  while (std::fgets(radek, sizeof(radek), f) != nullptr)
    for (char* token = std::strtok(radek, ODDELOVACE); token != nullptr; token = std::strtok(nullptr, ODDELOVACE))
      (*m)[k++] = std::strtod(token, nullptr);
  std::fclose(f);
  return sekundy_od(t);
}

// Floor and straightforward echo: one fprintf per number.
double fprintf_smycka(const char* jmeno, int r, int s, const std::vector<double>& m) {
  auto t = Hodiny::now();
  std::FILE* f = std::fopen(jmeno, "w");
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < s; ++j) std::fprintf(f, "%.*g\t", 15, m[static_cast<size_t>(i) * static_cast<size_t>(s) + static_cast<size_t>(j)]);
    std::fputc('\n', f);
  }
  std::fclose(f);
  return sekundy_od(t);
}

// The plain training loops, with the result file written at the end.
double cas_prosteho_treninku(const char* jmeno, int s, std::vector<double> m, int funkce,
                      double rychlost, double presnost, int max_pruchody) {
  auto t = Hodiny::now();
  const std::string text = prosty_trenink(std::move(m), s, rychlost, presnost, funkce, max_pruchody);
  std::FILE* f = std::fopen(jmeno, "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  return sekundy_od(t);
}

bool stejne(const std::string& a, const std::string& b) {
  std::FILE* fa = std::fopen(a.c_str(), "rb");
  std::FILE* fb = std::fopen(b.c_str(), "rb");
  bool ano = fa != nullptr && fb != nullptr;
  for (int ca = 0, cb = 0; ano && ca != EOF;) {
    ca = std::fgetc(fa);
    cb = std::fgetc(fb);
    ano = ca == cb;
  }
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  return ano;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: stages <data> <activation> <rate> <precision> <passes> <work folder>\n");
    return 2;
  }
  const char* data = argv[1];
  const int funkce = std::atoi(argv[2]);
  const double rychlost = std::atof(argv[3]);
  const double presnost = std::atof(argv[4]);
  const int pruchody = std::atoi(argv[5]);
  const std::string prac = argv[6];

  long long bajty = 0;
  double t_cteni = cteni_bajtu(data, &bajty);

  int r = 0, s = 0;
  double** x = nullptr;
  double* p_i = nullptr;
  auto t = Hodiny::now();
  if (nacti(data, &r, &s, &x, &p_i) != 0) return 1;
  double t_nacti = sekundy_od(t);

  std::vector<double> m(static_cast<size_t>(r) * static_cast<size_t>(s));
  double t_strtod = strtod_smycka(data, &m);
  double t_prosty_loader = prosty_loader(data, r, s, &m);
  if (std::memcmp(m.data(), p_i, m.size() * sizeof(double)) != 0) {
    std::fprintf(stderr, "the loaders disagree\n");
    return 1;
  }

  t = Hodiny::now();
  if (zapis((prac + "/echo.txt").c_str(), r, s, x) != 0) return 1;
  double t_zapis = sekundy_od(t);
  double t_fprintf = fprintf_smycka((prac + "/echo_plain.txt").c_str(), r, s, m);

  double t_prosty_trenink = cas_prosteho_treninku((prac + "/result_plain.txt").c_str(), s, m, funkce,
                                           rychlost, presnost, pruchody);
  double* cil = nullptr;
  double* w = nullptr;
  t = Hodiny::now();
  if (zacni(r, s, x, &cil, &w) != 0 ||
      pracuj((prac + "/result.txt").c_str(), r, s, x, cil, w, rychlost, presnost, funkce,
             pruchody) != 0)
    return 1;
  double t_trenink = sekundy_od(t);

  int provedeno = 0;
  {
    std::FILE* f = std::fopen((prac + "/result.txt").c_str(), "r");
    int c;
    while ((c = std::fgetc(f)) != EOF) provedeno += c == '\n';
    std::fclose(f);
    provedeno -= 2;
  }

  std::printf("rows %d\ncols %d\nbytes %lld\npasses %d\n", r, s, bajty, provedeno);
  std::printf("read %.6f\nstrtod %.6f\nfprintf %.6f\n", t_cteni, t_strtod, t_fprintf);
  std::printf("load %.6f\nplain_load %.6f\n", t_nacti, t_prosty_loader);
  std::printf("echo %.6f\nplain_echo %.6f\n", t_zapis, t_fprintf);
  std::printf("train %.6f\nplain_train %.6f\n", t_trenink, t_prosty_trenink);
  std::printf("same_echo %s\nsame_result %s\n",
              stejne(prac + "/echo.txt", prac + "/echo_plain.txt") ? "yes" : "NO",
              stejne(prac + "/result.txt", prac + "/result_plain.txt") ? "yes" : "NO");
  uvolni_pamet_pro_matici(&x, &p_i);
  uvolni_pamet_pro_vektor(&cil);
  uvolni_pamet_pro_vektor(&w);
  return 0;
}
