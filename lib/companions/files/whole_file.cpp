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
#include <thread>

#include "trainer/file_identity.h"
#include "trainer/file_path.h"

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
// The old file of an output of a set, kept aside under such a name, with
// PRIPONA_ZALOHY, until every file of the set has its name.
constexpr const char PRIPONA_ZALOHY[] = ".old";
// The lock of an output of a set: its name and PRIPONA_ZAMKU, as git locks
// its index. A run waits for another's lock up to CEKANI_NA_ZAMEK
// milliseconds, looking every KROK_CEKANI.
constexpr const char PRIPONA_ZAMKU[] = ".lock";
constexpr int CEKANI_NA_ZAMEK = 1000;
constexpr int KROK_CEKANI = 50;
constexpr int HEX_ZNAKU = 16;
constexpr int POKUSU = 100;
// A chain of symbolic links longer than this is taken for a loop, as the
// systems take it.
constexpr int NEJVICE_ODKAZU = 40;

// The new files that an interrupt removes, and the renames of a set that
// it undoes: a fixed table, filled before each file is created and before
// each rename, so that the handler neither allocates nor follows anything
// that the program may be changing. MIST places, as neuron-prepare writes
// three files at once; a name of DELKA_MISTA bytes or more (longer than
// the systems open) is not written.
constexpr int MIST = 4;
constexpr std::size_t DELKA_MISTA = 4096;

// Where the rename of a new file of a set stands, for the handler.
enum Krok : int {
  PRED = 0,  // not begun: the new file is removed
  ODKLADA,   // the old file goes aside to zaloha and the new file takes its
             //   name (either may have happened): the old file comes back
  NOVY,      // the new file takes a name that no file had (it may have):
             //   removed, under either name
};

struct Misto {
  volatile std::sig_atomic_t platne;  // the names below are whole
  volatile std::sig_atomic_t krok;    // a Krok
  char soubor[DELKA_MISTA];           // the new file
  char slozka[DELKA_MISTA];           // its folder of its own, or ""
  char cil[DELKA_MISTA];              // the file meant, from ODKLADA or NOVY
  char zaloha[DELKA_MISTA];           // the old file aside, from ODKLADA
};
Misto mista[MIST];

// What the handler calls last, or null.
PredKoncem pred_koncem = nullptr;

// Set while a set that is wholly in place drops its old files: an
// interrupt then removes those and restores nothing. A process writes one
// set at a time.
volatile std::sig_atomic_t sada_na_miste = 0;

// The locks of the outputs of a set, which an interrupt removes: MIST of
// them, each known to the handler once it is created.
struct MistoZamku {
  volatile std::sig_atomic_t platny;  // the name below is whole
  char jmeno[DELKA_MISTA];
};
MistoZamku zamky[MIST];

// Takes a place for the file soubor in the folder slozka; -1 when no
// place is free or a name is too long.
int zapamatuj(const std::string& soubor, const std::string& slozka) {
  if (soubor.size() >= DELKA_MISTA || slozka.size() >= DELKA_MISTA) return -1;
  for (int k = 0; k < MIST; ++k) {
    Misto& m = mista[k];
    if (m.platne) continue;
    std::memcpy(m.soubor, soubor.c_str(), soubor.size() + 1);
    std::memcpy(m.slozka, slozka.c_str(), slozka.size() + 1);
    m.krok = PRED;
    // The names are in place before the handler may see them.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m.platne = 1;
    return k;
  }
  return -1;
}

void zapomen(int misto) {
  if (misto < 0) return;
  mista[misto].platne = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  mista[misto].krok = PRED;
}

#if NEURON_VE_SLOZCE
// Removes the empty folder jmeno, if it is there; without memory for its
// path it stays. The handler calls it too, which on Windows runs in a
// thread of its own, where it may call the library.
void odstran_slozku(const char* jmeno) {
  try {
    std::error_code e;
    fs::remove(cesta_souboru(jmeno), e);
  } catch (const std::bad_alloc&) {
  }
}
#endif

// The handler of interrupts and termination signals: removes the new files
// and ends the process by the same signal, with the status it would have
// had. std::remove is not among the few functions that the C and C++
// standards allow a handler, but it is what the systems give for removing
// a file from one (POSIX's unlink, which it calls, is async-signal-safe),
// and the common practice. On Windows the handler runs in a thread of its
// own, where the folder's removal may call the library.
// std::rename likewise (POSIX's rename). Of a set that is not yet wholly
// in place, the files that took their names are put back: the old file
// where there was one, else none.
extern "C" void uklid(int signal) {
  for (Misto& m : mista) {
    if (!m.platne) continue;
    if (sada_na_miste) {
      if (m.krok == ODKLADA) std::remove(m.zaloha);
    } else if (m.krok == ODKLADA) {
      std::remove(m.soubor);
      std::rename(m.zaloha, m.cil);
    } else if (m.krok == NOVY) {
      // A new file that is no longer there under its own name has taken the other.
      if (std::remove(m.soubor) != 0) std::remove(m.cil);
    } else {
      std::remove(m.soubor);
    }
#if NEURON_VE_SLOZCE
    odstran_slozku(m.slozka);
#endif
  }
  for (MistoZamku& z : zamky) {
    if (!z.platny) continue;
#if NEURON_VE_SLOZCE
    odstran_slozku(z.jmeno);
#else
    std::remove(z.jmeno);
#endif
  }
  if (pred_koncem != nullptr) pred_koncem();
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

// A name for a new file beside cil, ending with pripona. Without memory,
// bad_alloc.
std::string jmeno_vedle(const std::string& cil, const char* pripona = PRIPONA_DOCASNA) {
  static const char HEX[] = "0123456789abcdef";
  std::uint64_t n = nahodne();
  std::string jmeno = cil + '.';
  for (int k = 0; k < HEX_ZNAKU; ++k, n >>= 4) jmeno += HEX[n & 0xf];
  return jmeno + pripona;
}

// The place that the name jmeno leads to through symbolic links, in *cil;
// false for a chain that cannot be read or does not end.
bool najdi_cil(const char* jmeno, fs::path* cil) {
  fs::path p = cesta_souboru(jmeno);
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
    const std::string soubor = jmeno_cesty(cesta_souboru(slozka) / "novy");
#else
    const std::string slozka;
    const std::string& soubor = jmeno;
#endif
    z->docasne = cesta_souboru(soubor);
    // Known to the handler before the file is there, so that no interrupt
    // can leave it.
    z->misto = zapamatuj(soubor, slozka);
    if (z->misto < 0) break;
    errno = 0;
#if NEURON_VE_SLOZCE
    // A new folder is made only where no file or folder is, and nothing
    // that another put there is in it.
    std::error_code e;
    if (!fs::create_directory(cesta_souboru(slozka), e)) {
      const bool obsazeno = fs::exists(fs::symlink_status(cesta_souboru(slozka), e));
      zapomen(z->misto);
      z->docasne.clear();
      if (obsazeno) continue;
      break;
    }
    *fw = std::fopen(soubor.c_str(), rezim(podoba, false));
    const int chyba = errno;
    if (*fw == nullptr) fs::remove(cesta_souboru(slozka), e);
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
      fw = std::fopen(jmeno_cesty(cil).c_str(), rezim(podoba, false));
      if (fw == nullptr) return stav_neotevreni();
      return zapis_a_zavri(fw, zapis, kontext);
    }
    const Stav vytvoren = vytvor_vedle(jmeno_cesty(cil), podoba, z, &fw);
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

namespace {

// What the tests have dokonci_sada call between its renames, or null.
Zastavka zastavka = nullptr;

// Copies text into a buffer of the handler's table; false when it does not
// fit.
bool do_mista(char* misto, const std::string& text) {
  if (text.size() >= DELKA_MISTA) return false;
  std::memcpy(misto, text.c_str(), text.size() + 1);
  return true;
}

// Gives the old file zaloha the name cil back, over the new file of that
// name if it has it. On Windows std::rename replaces no file, and the
// handler runs in a thread of its own, where it may call the library.
void vrat_zalohu(const char* zaloha, const char* cil) {
#if defined(_WIN32)
  try {
    std::error_code e;
    fs::rename(cesta_souboru(zaloha), cesta_souboru(cil), e);
  } catch (const std::bad_alloc&) {
    std::rename(zaloha, cil);
  }
#else
  std::rename(zaloha, cil);
#endif
}

// Creates the lock jmeno so that only one run can: Stav::hotovo; or the
// failure, with *obsazeno when a file of that name is there.
Stav vytvor_zamek(const std::string& jmeno, bool* obsazeno) {
  std::error_code e;
#if NEURON_VE_SLOZCE
  // Where "x" is not honoured, a folder: creating one is exclusive.
  const fs::path zamek = cesta_souboru(jmeno);
  if (fs::create_directory(zamek, e)) return Stav::hotovo;
  *obsazeno = fs::exists(fs::symlink_status(zamek, e));
  return Stav::neotevren;
#else
  errno = 0;
  std::FILE* f = std::fopen(jmeno.c_str(), "wx");
  const int chyba = errno;
  if (f != nullptr) {
    std::fclose(f);
    return Stav::hotovo;
  }
  *obsazeno = chyba == EEXIST || fs::exists(fs::symlink_status(cesta_souboru(jmeno), e));
  return chyba == ENOMEM ? Stav::malo_pameti : Stav::neotevren;
#endif
}

// Takes the lock of the file cil, waiting CEKANI_NA_ZAMEK for another's,
// into a place of the table, *misto. Returns Stav::hotovo; or the failure,
// *jmeno the lock's name and *obsazeno when another's lock stays. Without
// memory for the name, bad_alloc.
Stav zamkni(const std::string& cil, int* misto, std::string* jmeno, bool* obsazeno) {
  *jmeno = cil + PRIPONA_ZAMKU;
  *obsazeno = false;
  int k = 0;
  while (k < MIST && zamky[k].platny) ++k;
  if (k == MIST || !do_mista(zamky[k].jmeno, *jmeno)) return Stav::neotevren;
  for (int cekano = 0;; cekano += KROK_CEKANI) {
    const Stav stav = vytvor_zamek(*jmeno, obsazeno);
    if (stav == Stav::hotovo) {
      // Known to the handler only once it is ours: a lock of another run
      // is never removed.
      std::atomic_signal_fence(std::memory_order_seq_cst);
      zamky[k].platny = 1;
      *misto = k;
      return stav;
    }
    if (!*obsazeno || cekano >= CEKANI_NA_ZAMEK) return stav;
    std::this_thread::sleep_for(std::chrono::milliseconds(KROK_CEKANI));
  }
}

// Removes the lock of the place misto, if any, with no memory asked for:
// forgotten first, so that the handler never removes a lock that another
// run took after it.
void odemkni(int* misto) {
  if (*misto < 0) return;
  MistoZamku& z = zamky[*misto];
  z.platny = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
#if NEURON_VE_SLOZCE
  odstran_slozku(z.jmeno);
#else
  std::remove(z.jmeno);
#endif
  *misto = -1;
}

// Gives the new file of *z the name of the file meant, the old file kept
// aside, each step known to the handler before it is taken. Returns
// Stav::hotovo, or Stav::neotevren when a rename fails, vrat undoing what
// was done. Without memory for a name, bad_alloc.
Stav presun(ZapisVedle* z) {
  Misto& m = mista[z->misto];
  const std::string cil = jmeno_cesty(z->cil);
  std::error_code e;
  const fs::file_status byl = fs::symlink_status(z->cil, e);
  if (!do_mista(m.cil, cil)) return Stav::neotevren;
  if (fs::is_regular_file(byl)) {
    // A file that was there keeps who may read and write it.
    fs::permissions(z->docasne, byl.permissions(), e);
    std::string zaloha = jmeno_vedle(cil, PRIPONA_ZALOHY);
    for (int pokus = 1; pokus < POKUSU && fs::exists(fs::symlink_status(cesta_souboru(zaloha), e));
         ++pokus)
      zaloha = jmeno_vedle(cil, PRIPONA_ZALOHY);
    if (!do_mista(m.zaloha, zaloha)) return Stav::neotevren;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m.krok = ODKLADA;
    fs::rename(z->cil, cesta_souboru(zaloha), e);
    if (!e) fs::rename(z->docasne, z->cil, e);
  } else {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m.krok = NOVY;
    fs::rename(z->docasne, z->cil, e);
  }
  return e ? Stav::neotevren : Stav::hotovo;
}

// Undoes presun of *z as far as it went, as the handler does, and removes
// its new file.
void vrat(ZapisVedle* z) {
  if (z->misto < 0) return;
  Misto& m = mista[z->misto];
  if (m.krok == ODKLADA) {
    std::remove(m.soubor);
    vrat_zalohu(m.zaloha, m.cil);
  } else if (m.krok == NOVY) {
    if (std::remove(m.soubor) != 0) std::remove(m.cil);
  }
  odstran(z);
}

}  // namespace

Stav zacni_sadu(Sada* s, const char* const* vystupy, int pocet, const char* const* vstupy,
                int pocet_vstupu, NalezSady* n) {
  *n = NalezSady();
  s->pocet = 0;
  try {
    chran_pred_signaly();
    for (int k = 0; k < pocet; ++k) {
      n->vystup = k;
      bool tentyz = false;
      for (int l = 0; l < pocet_vstupu && !tentyz; ++l) {
        if (vstupy[l] == nullptr || vstupy[l][0] == '\0') continue;
        if (porovnej_soubory(vystupy[k], vstupy[l], &tentyz) != Stav::hotovo) return Stav::malo_pameti;
        if (tentyz) *n = {VadaSady::je_vstupem, k, l, {}};
      }
      for (int j = 0; j < k && !tentyz; ++j) {
        if (porovnej_soubory(vystupy[k], vystupy[j], &tentyz) != Stav::hotovo) return Stav::malo_pameti;
        if (tentyz) *n = {VadaSady::dvakrat, k, j, {}};
      }
      if (tentyz) return Stav::neotevren;
    }
    s->pocet = pocet;
    for (int k = 0; k < pocet; ++k) s->jmena[k] = vystupy[k];
    // A plain file, or a name of none, is locked where links lead; a node
    // written in place takes no lock.
    for (int k = 0; k < pocet; ++k) {
      n->vystup = k;
      fs::path cil;
      std::error_code e;
      if (!najdi_cil(vystupy[k], &cil)) continue;
      const fs::file_type druh = fs::status(cil, e).type();
      if (druh != fs::file_type::regular && druh != fs::file_type::not_found) continue;
      bool obsazeno = false;
      const Stav stav = zamkni(jmeno_cesty(cil), &s->zamky[k], &n->zamek, &obsazeno);
      if (stav == Stav::hotovo) continue;
      if (obsazeno) n->vada = VadaSady::zamceno;
      zrus_sadu(s);
      return stav;
    }
    n->vystup = 0;
    n->zamek.clear();
    return Stav::hotovo;
  } catch (const std::bad_alloc&) {
    zrus_sadu(s);
    return Stav::malo_pameti;
  }
}

Stav zapis_do_sady(Sada* s, int k, Podoba podoba, Zapisovac zapis, void* kontext) {
  zrus_zapis(&s->z[k]);
  return zapis_vedle(s->jmena[k].c_str(), podoba, zapis, kontext, &s->z[k]);
}

Stav dokonci_sadu(Sada* s, int* chybny) {
  *chybny = 0;
  Stav stav = Stav::hotovo;
  int k = 0;
  try {
    int prejmenovano = 0;
    for (; k < s->pocet && stav == Stav::hotovo; ++k) {
      if (s->z[k].docasne.empty()) continue;
      if (zastavka != nullptr) zastavka(prejmenovano);
      ++prejmenovano;
      stav = presun(&s->z[k]);
    }
    if (stav == Stav::hotovo && zastavka != nullptr) zastavka(prejmenovano);
  } catch (const std::bad_alloc&) {
    stav = Stav::malo_pameti;
    ++k;
  }
  if (stav != Stav::hotovo) {
    *chybny = k - 1;
    for (int j = k - 1; j >= 0; --j) vrat(&s->z[j]);
    zrus_sadu(s);
    return stav;
  }
  // Every file has its name: the old ones go, and an interrupt now leaves
  // the new set.
  sada_na_miste = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  for (k = 0; k < s->pocet; ++k) {
    ZapisVedle& z = s->z[k];
    if (z.misto < 0) continue;
    if (mista[z.misto].krok == ODKLADA) std::remove(mista[z.misto].zaloha);
    zapomen_docasny(&z);
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  sada_na_miste = 0;
  zrus_sadu(s);
  return Stav::hotovo;
}

void zrus_sadu(Sada* s) {
  for (ZapisVedle& z : s->z) zrus_zapis(&z);
  for (int& misto : s->zamky) odemkni(&misto);
}

Sada::~Sada() { zrus_sadu(this); }

void nastav_pred_koncem(PredKoncem f) { pred_koncem = f; }

void nastav_zastavku(Zastavka z) { zastavka = z; }
