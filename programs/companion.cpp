// The companions' shared wiring: command line, setup file, memory frame and
// output guard.
#include "companion.h"
#include "console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "companions/files/weights.h"
#include "trainer/file_path.h"
#include "trainer/matrix_file.h"
#include "trainer/outcome.h"

namespace {

// The mistakes a command line can hold.
enum class Omyl {
  zadny, neznamy, dvakrat, bez_hodnoty, spatna_hodnota, velka_hodnota, mala_hodnota,
  jeden_soubor, bez_dat,
};

// The first mistake of a command line, told only once the whole line is
// known not to ask for the help.
struct Chyba {
  Omyl omyl = Omyl::zadny;
  const char* argument = nullptr;  // the argument, option or file it names
  const char* hodnota = nullptr;   // the value of Omyl::spatna_hodnota, velka_hodnota
                                   //   or mala_hodnota
};

void zapamatuj(Chyba* c, Omyl omyl, const char* argument, const char* hodnota = nullptr) {
  if (c->omyl == Omyl::zadny) *c = Chyba{omyl, argument, hodnota};
}

// The option of p that the argument a names, or null; *hodnota is the value
// written after '=', or null.
const Volba* najdi_volbu(const Prikaz& p, const char* a, const char** hodnota) {
  for (int k = 0; k < p.pocet_voleb; ++k) {
    const Volba& v = p.volby[k];
    const std::size_t delka = std::strlen(v.jmeno);
    if (std::strncmp(a, v.jmeno, delka) != 0) continue;
    if (a[delka] == '\0') {
      *hodnota = nullptr;
      return &v;
    }
    if (a[delka] == '=') {
      *hodnota = a + delka + 1;
      return &v;
    }
  }
  return nullptr;
}

// Whether text is a whole number and nothing else that an int holds, into
// *n: Omyl::zadny; else Omyl::spatna_hodnota, or, for a whole number out of
// the int's range, Omyl::velka_hodnota or Omyl::mala_hodnota.
Omyl precti_cele_cislo(const char* text, int* n) {
  char* konec = nullptr;
  errno = 0;
  const long long hodnota = std::strtoll(text, &konec, 10);
  if (konec == text || *konec != '\0') return Omyl::spatna_hodnota;
  // Out of range, strtoll gives the largest or the smallest long long.
  if (errno == ERANGE || hodnota > std::numeric_limits<int>::max() ||
      hodnota < std::numeric_limits<int>::min())
    return hodnota < 0 ? Omyl::mala_hodnota : Omyl::velka_hodnota;
  *n = static_cast<int>(hodnota);
  return Omyl::zadny;
}

// Takes the value of the option v into its place, remembering the mistake
// when it has none, has one already or is no whole number where it must be.
void vezmi_hodnotu(const Volba& v, const char* hodnota, Chyba* c) {
  if (hodnota == nullptr || hodnota[0] == '\0') return zapamatuj(c, Omyl::bez_hodnoty, v.jmeno);
  if (*v.hodnota != nullptr) return zapamatuj(c, Omyl::dvakrat, v.jmeno);
  if (v.cele != nullptr) {
    const Omyl omyl = precti_cele_cislo(hodnota, v.cele);
    if (omyl != Omyl::zadny) return zapamatuj(c, omyl, v.jmeno, hodnota);
  }
  *v.hodnota = hodnota;
}

// Whether the count of files given fits p, remembering the mistake when not.
void posud_pocet(const Prikaz& p, const Argumenty& a, Chyba* c) {
  if (p.soubory == Soubory::jeden && a.souboru == 0) zapamatuj(c, Omyl::bez_dat, nullptr);
  if (p.soubory == Soubory::zadne_nebo_dva && a.souboru == 1)
    zapamatuj(c, Omyl::jeden_soubor, a.soubor[0]);
}

// The files p takes at most.
int nejvic_souboru(Soubory s) {
  switch (s) {
    case Soubory::zadne: return 0;
    case Soubory::jeden: return 1;
    case Soubory::zadne_nebo_dva: return 2;
  }
  return 0;
}

void ohlas_chybu(const Prikaz& p, const Chyba& c) {
  switch (c.omyl) {
    case Omyl::zadny: break;
    case Omyl::neznamy: std::printf(ZPRAVA_SPATNY_ARGUMENT, c.argument, p.pouziti); break;
    case Omyl::dvakrat: std::printf(ZPRAVA_DVAKRAT, c.argument, p.pouziti); break;
    case Omyl::bez_hodnoty: std::printf(ZPRAVA_BEZ_HODNOTY, c.argument, p.pouziti); break;
    case Omyl::spatna_hodnota:
      std::printf(ZPRAVA_SPATNA_HODNOTA, c.argument, c.hodnota, p.pouziti);
      break;
    case Omyl::velka_hodnota:
      std::printf(ZPRAVA_VELKA_HODNOTA, c.argument, std::numeric_limits<int>::max(), c.hodnota,
                  p.pouziti);
      break;
    case Omyl::mala_hodnota:
      std::printf(ZPRAVA_MALA_HODNOTA, c.argument, std::numeric_limits<int>::min(), c.hodnota,
                  p.pouziti);
      break;
    case Omyl::jeden_soubor:
      std::printf(ZPRAVA_JEDEN_SOUBOR, c.argument, p.program, p.pouziti);
      break;
    case Omyl::bez_dat: std::printf(ZPRAVA_CHYBI_DATA, p.pouziti); break;
  }
}

// The end of the program that std::terminate makes: "Malo pameti!" and
// status 1 when the exception that ends it is a failed allocation, or, when
// the library ends it with no exception at all (as a folder's listing does
// when the memory for its state fails), when the last call that failed was
// an allocation.
[[noreturn]] void skonci() {
  bool bez_pameti = false;
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      bez_pameti = true;
    } catch (...) {
    }
  } else {
    bez_pameti = errno == ENOMEM;
  }
  // Neither way of ending runs the exit handlers.
  vrat_konzoli();
  if (!bez_pameti) std::abort();
  std::fputs(ZPRAVA_MALO_PAMETI, stdout);
  std::fflush(stdout);
  std::_Exit(1);
}

}  // namespace

int precti_prikaz(const Prikaz& p, int argc, char** argv, Argumenty* a) {
  *a = Argumenty{};
  Chyba c;
  bool napoveda = false;
  bool volby_skoncily = false;
  for (int k = 1; k < argc; ++k) {
    const char* arg = argv[k];
    const char* hodnota = nullptr;
    const Volba* v = nullptr;
    if (volby_skoncily || arg[0] != '-') {
      if (a->souboru < nejvic_souboru(p.soubory))
        a->soubor[a->souboru++] = arg;
      else
        zapamatuj(&c, Omyl::neznamy, arg);
    } else if (std::strcmp(arg, "--") == 0) {
      volby_skoncily = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      napoveda = true;
    } else if ((v = najdi_volbu(p, arg, &hodnota)) != nullptr) {
      // The value stands after '=' or is the next argument, whatever it is.
      if (hodnota == nullptr && k + 1 < argc) hodnota = argv[++k];
      vezmi_hodnotu(*v, hodnota, &c);
    } else {
      zapamatuj(&c, Omyl::neznamy, arg);
    }
  }
  if (napoveda) {
    std::printf(ZPRAVA_POUZITI, p.pouziti);
    std::fputs(p.napoveda, stdout);
    return 0;
  }
  posud_pocet(p, *a, &c);
  if (c.omyl == Omyl::zadny) return -1;
  ohlas_chybu(p, c);
  return 1;
}

int spust_s_pameti(int (*beh)(void* kontext), void* kontext) {
  std::set_terminate(skonci);
  nastav_pred_koncem(vrat_konzoli);
  zapis_nad_limit_selze();
  try {
    return beh(kontext);
  } catch (const std::bad_alloc&) {
    std::fputs(ZPRAVA_MALO_PAMETI, stdout);
    return 1;
  }
}

Stav nacti_setup(Setup potreba, ZaznamNastaveni* z) {
  if (potreba == Setup::zadny) return Stav::hotovo;
  const Stav stav = nacti_nastaveni(SETUP_SOUBOR, z);
  const bool neni = stav == Stav::neotevren && !z->necitelny;
  if (potreba == Setup::aktivace && neni) {
    std::fputs(ZPRAVA_BEZ_AKTIVACE, stdout);
  } else if (potreba == Setup::posudek && stav == Stav::malo_pameti) {
    // Without memory the file is not known to be missing, nor what it holds.
    std::printf(KONTROLA_BEZ_PAMETI, SETUP_SOUBOR);
  } else {
    ohlas_stav(stav, SETUP_SOUBOR);
    if (potreba == Setup::posudek && neni)
      for (const std::string& radek : kde_hledal_nastaveni()) std::fputs(radek.c_str(), stdout);
  }
  return stav;
}

bool vystup_neni_vstupem(const std::string& vystup, std::initializer_list<const char*> vstupy) {
  for (const char* vstup : vstupy) {
    if (vstup == nullptr || vstup[0] == '\0' || !tentyz_soubor(vystup.c_str(), vstup)) continue;
    std::printf(ZPRAVA_STEJNY_SOUBOR, vystup.c_str(), vstup);
    return false;
  }
  return true;
}

bool zacni_sadu_behu(Sada* s, const char* const* vystupy, int pocet,
                     std::initializer_list<const char*> vstupy) {
  NalezSady n;
  const Stav stav =
      zacni_sadu(s, vystupy, pocet, vstupy.begin(), static_cast<int>(vstupy.size()), &n);
  if (stav == Stav::hotovo) return true;
  const char* vystup = vystupy[n.vystup];
  switch (n.vada) {
    case VadaSady::zadna: ohlas_stav(stav, vystup); break;
    case VadaSady::je_vstupem:
      std::printf(ZPRAVA_STEJNY_SOUBOR, vystup, vstupy.begin()[n.druhy]);
      break;
    case VadaSady::dvakrat:
      std::printf(ZPRAVA_STEJNE_VYSTUPY, vystup, vystupy[n.druhy]);
      break;
    case VadaSady::zamceno:
      std::printf(ZPRAVA_ZAMCENO, vystup, n.zamek.c_str(), n.zamek.c_str());
      break;
  }
  return false;
}

void ohlas_vadu_vah(const CteniVah& c, const char* jmeno_souboru) {
  switch (c.vada) {
    case VadaVah::zadna:
      break;
    case VadaVah::neotevren: {
      ohlas_stav(Stav::neotevren, jmeno_souboru);
      std::error_code e;
      // A result file that is not there yet is the trainer's to write.
      if (!std::filesystem::exists(cesta_souboru(jmeno_souboru), e) && !e)
        std::fputs(ZPRAVA_BEZ_BEHU, stdout);
      break;
    }
    case VadaVah::malo_pameti:
      ohlas_stav(Stav::malo_pameti, jmeno_souboru);
      break;
    case VadaVah::bez_vah:
      std::printf(ZPRAVA_BEZ_VAH, jmeno_souboru);
      break;
    case VadaVah::neplatna_vaha:
      ohlas_nalez(jmeno_souboru,
                  {true, c.radek - 1, c.sloupec - 1, 0, c.token.c_str(), c.chyba});
      break;
  }
}
