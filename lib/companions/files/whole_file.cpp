// Writing files whole or not at all, through a new file beside each.
#include "companions/files/whole_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <system_error>

// The C library of older MinGW builds (msvcrt) takes fopen's "x" without
// honouring it; there the new file is made in a new folder of its own,
// which creating a folder makes exclusively everywhere.
#if defined(__MINGW32__) && !defined(_UCRT)
#define NEURON_VE_SLOZCE 1
#else
#define NEURON_VE_SLOZCE 0
#endif

namespace {

namespace fs = std::filesystem;

// The new file beside the output is named after it: the output's name, a
// dot, HEX_ZNAKU hexadecimal digits drawn at random and PRIPONA_DOCASNA. A
// name that a file already has (which only a file planted by someone who
// guessed it, or another run's, can have) is drawn again, up to POKUSU
// times.
constexpr const char PRIPONA_DOCASNA[] = ".tmp";
constexpr int HEX_ZNAKU = 16;
constexpr int POKUSU = 100;
// A chain of symbolic links longer than this is taken for a loop, as the
// systems take it.
constexpr int NEJVICE_ODKAZU = 40;

// The new files that an interrupt removes: a fixed table, filled before
// each file is created, so that the handler neither allocates nor follows
// anything that the program may be changing. MIST places, as neuron-scale
// writes two files at once; a name of DELKA_MISTA bytes or more (longer
// than the systems open) is not written.
constexpr int MIST = 4;
constexpr std::size_t DELKA_MISTA = 4096;
struct Misto {
  volatile std::sig_atomic_t platne;  // the names below are whole
  char soubor[DELKA_MISTA];           // the new file
  char slozka[DELKA_MISTA];           // its folder of its own, or ""
};
Misto mista[MIST];

// Takes a place for the file soubor in the folder slozka; -1 when no
// place is free or a name is too long.
int zapamatuj(const std::string& soubor, const std::string& slozka) {
  if (soubor.size() >= DELKA_MISTA || slozka.size() >= DELKA_MISTA) return -1;
  for (int k = 0; k < MIST; ++k) {
    Misto& m = mista[k];
    if (m.platne) continue;
    std::memcpy(m.soubor, soubor.c_str(), soubor.size() + 1);
    std::memcpy(m.slozka, slozka.c_str(), slozka.size() + 1);
    // The names are in place before the handler may see them.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m.platne = 1;
    return k;
  }
  return -1;
}

void zapomen(int misto) {
  if (misto >= 0) mista[misto].platne = 0;
}

// The handler of interrupts and termination signals: removes the new files
// and ends the process by the same signal, with the status it would have
// had. std::remove is not among the few functions that the C and C++
// standards allow a handler, but it is what the systems give for removing
// a file from one (POSIX's unlink, which it calls, is async-signal-safe),
// and the common practice. On Windows the handler runs in a thread of its
// own, where the folder's removal may call the library.
extern "C" void uklid(int signal) {
  for (Misto& m : mista) {
    if (!m.platne) continue;
    std::remove(m.soubor);
#if NEURON_VE_SLOZCE
    std::error_code e;
    fs::remove(m.slozka, e);
#endif
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The interrupts and termination signals that the platform gives a program.
constexpr int SIGNALY[] = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
#ifdef SIGBREAK
    SIGBREAK,
#endif
};

// Has the signals remove the new files, once for the process, and a write
// over the size limit fail instead of ending it.
void chran_pred_signaly() {
  static bool chraneno = false;
  if (chraneno) return;
  chraneno = true;
  zapis_nad_limit_selze();
  for (const int signal : SIGNALY) {
    // A signal that the program was started to ignore (as a shell starts a
    // background job for interrupts) stays ignored.
    if (std::signal(signal, uklid) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

// 64 bits that nobody can guess: the system's random source, the clock and
// a counter, mixed (splitmix64) so that each draw differs.
std::uint64_t nahodne() {
  static std::uint64_t stav = [] {
    std::uint64_t s = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
      std::random_device zdroj;
      s ^= static_cast<std::uint64_t>(zdroj()) << 32 ^ zdroj();
    } catch (...) {
      // Without a random source the clock alone: still a name no file has.
    }
    return s;
  }();
  stav += 0x9e3779b97f4a7c15u;
  std::uint64_t z = stav;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// A name for the new file beside cil. Without memory, bad_alloc.
std::string jmeno_vedle(const std::string& cil) {
  static const char HEX[] = "0123456789abcdef";
  std::uint64_t n = nahodne();
  std::string jmeno = cil + '.';
  for (int k = 0; k < HEX_ZNAKU; ++k, n >>= 4) jmeno += HEX[n & 0xf];
  return jmeno + PRIPONA_DOCASNA;
}

// The place that the name jmeno leads to through symbolic links, in *cil;
// false for a chain that cannot be read or does not end.
bool najdi_cil(const char* jmeno, fs::path* cil) {
  fs::path p = jmeno;
  for (int k = 0; k <= NEJVICE_ODKAZU; ++k) {
    std::error_code e;
    if (!fs::is_symlink(fs::symlink_status(p, e))) {
      *cil = p;
      return true;
    }
    const fs::path odkaz = fs::read_symlink(p, e);
    if (e) return false;
    p = odkaz.is_absolute() ? odkaz : p.parent_path() / odkaz;
  }
  return false;
}

const char* rezim(Podoba podoba, bool vyhradne) {
  if (podoba == Podoba::text) return vyhradne ? "wx" : "w";
  return vyhradne ? "wbx" : "wb";
}

// Has zapis write to fw and closes it; what zapis returns, or
// Stav::neuzavren when the stream holds an error or its close fails.
Stav zapis_a_zavri(std::FILE* fw, Zapisovac zapis, void* kontext) {
  Stav stav;
  try {
    stav = zapis(fw, kontext);
  } catch (...) {
    std::fclose(fw);
    throw;
  }
  const bool chyba = std::ferror(fw) != 0;
  const bool zavreno = std::fclose(fw) == 0;
  return stav == Stav::hotovo && (chyba || !zavreno) ? Stav::neuzavren : stav;
}

// Creates the new file beside cil under a name that no file had, opened in
// *fw; fills z->docasne and z->misto. Returns Stav::hotovo, or the failure
// with nothing left. Without memory for a name, bad_alloc.
Stav vytvor_vedle(const std::string& cil, Podoba podoba, ZapisVedle* z, std::FILE** fw) {
  for (int pokus = 0; pokus < POKUSU; ++pokus) {
    const std::string jmeno = jmeno_vedle(cil);
#if NEURON_VE_SLOZCE
    const std::string slozka = jmeno;
    const std::string soubor = (fs::path(slozka) / "novy").string();
#else
    const std::string slozka;
    const std::string& soubor = jmeno;
#endif
    z->docasne = soubor;
    // Known to the handler before the file is there, so that no interrupt
    // can leave it.
    z->misto = zapamatuj(soubor, slozka);
    if (z->misto < 0) break;
    errno = 0;
#if NEURON_VE_SLOZCE
    // A new folder is made only where no file or folder is, and nothing
    // that another put there is in it.
    std::error_code e;
    if (!fs::create_directory(slozka, e)) {
      const bool obsazeno = fs::exists(fs::symlink_status(slozka, e));
      zapomen(z->misto);
      z->docasne.clear();
      if (obsazeno) continue;
      break;
    }
    *fw = std::fopen(soubor.c_str(), rezim(podoba, false));
    const int chyba = errno;
    if (*fw == nullptr) fs::remove(slozka, e);
#else
    // "x": created here, or the open fails; a link or a file planted at the
    // name is neither followed nor written over.
    *fw = std::fopen(soubor.c_str(), rezim(podoba, true));
    const int chyba = errno;
#endif
    if (*fw != nullptr) return Stav::hotovo;
    // Forgotten, so that nothing removes a file of that name that is not ours.
    zapomen(z->misto);
    z->docasne.clear();
    z->misto = -1;
    if (chyba != EEXIST) return chyba == ENOMEM ? Stav::malo_pameti : Stav::neotevren;
  }
  z->docasne.clear();
  z->misto = -1;
  return Stav::neotevren;
}

// Removes the folder of the new file of *z, where it has one, and forgets
// the new file, which is gone or has taken its name.
void zapomen_docasny(ZapisVedle* z) {
#if NEURON_VE_SLOZCE
  std::error_code e;
  fs::remove(z->docasne.parent_path(), e);
#endif
  zapomen(z->misto);
  z->misto = -1;
  z->docasne.clear();
}

// Removes the new file of *z and its folder, and forgets them.
void odstran(ZapisVedle* z) {
  std::error_code e;
  fs::remove(z->docasne, e);
  zapomen_docasny(z);
}

}  // namespace

Stav zapis_vedle(const char* jmeno_souboru, Podoba podoba, Zapisovac zapis, void* kontext,
                 ZapisVedle* z) {
  z->cil.clear();
  z->docasne.clear();
  z->misto = -1;
  try {
    chran_pred_signaly();
    fs::path cil;
    if (!najdi_cil(jmeno_souboru, &cil)) return Stav::neotevren;
    std::error_code e;
    const fs::file_type druh = fs::status(cil, e).type();
    // A folder never takes the new file's name: refused before anything is
    // written, so that a write of several files stops before any of them
    // takes its name.
    if (druh == fs::file_type::directory) return Stav::neotevren;
    z->cil = cil;
    const bool na_miste = druh != fs::file_type::regular && druh != fs::file_type::not_found &&
                          druh != fs::file_type::none;
    std::FILE* fw = nullptr;
    if (na_miste) {
      // A device or a FIFO is no file to replace: it takes the write itself,
      // and tells of its failure.
      fw = std::fopen(cil.string().c_str(), rezim(podoba, false));
      if (fw == nullptr) return stav_neotevreni();
      return zapis_a_zavri(fw, zapis, kontext);
    }
    const Stav vytvoren = vytvor_vedle(cil.string(), podoba, z, &fw);
    if (vytvoren != Stav::hotovo) return vytvoren;
    const Stav stav = zapis_a_zavri(fw, zapis, kontext);
    if (stav != Stav::hotovo) odstran(z);
    return stav;
  } catch (const std::bad_alloc&) {
    zrus_zapis(z);
    return Stav::malo_pameti;
  }
}

Stav dokonci_zapis(ZapisVedle* z) {
  if (z->docasne.empty()) return Stav::hotovo;
  std::error_code e;
  // A file that was there keeps who may read and write it.
  const fs::file_status byl = fs::status(z->cil, e);
  if (!e && fs::is_regular_file(byl)) fs::permissions(z->docasne, byl.permissions(), e);
  fs::rename(z->docasne, z->cil, e);
  if (e) {
    odstran(z);
    return Stav::neotevren;
  }
  zapomen_docasny(z);
  return Stav::hotovo;
}

void zrus_zapis(ZapisVedle* z) {
  if (!z->docasne.empty()) odstran(z);
}

Stav zapis_cely(const char* jmeno_souboru, Podoba podoba, Zapisovac zapis, void* kontext) {
  ZapisVedle z;
  const Stav stav = zapis_vedle(jmeno_souboru, podoba, zapis, kontext, &z);
  return stav == Stav::hotovo ? dokonci_zapis(&z) : stav;
}
