// The data file's lines, read a block at a time into one growing buffer.
#include "trainer/line_reader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "trainer/constants.h"

namespace {

// Moves the unfinished line to the front of the buffer, doubling the buffer
// when that line fills it, and reads more bytes behind it. False when the
// buffer cannot grow.
bool dopln(Ctecka* c) {
  const std::size_t zbytek = c->konec - c->zacatek;
  if (c->zacatek > 0) std::memmove(c->data, c->data + c->zacatek, zbytek);
  c->zacatek = 0;
  c->konec = zbytek;
  if (zbytek == c->kapacita) {
    if (c->kapacita > (SIZE_MAX - PRESAH_CTENI) / 2) return false;
    char* vetsi = static_cast<char*>(std::realloc(c->data, c->kapacita * 2 + PRESAH_CTENI));
    if (vetsi == nullptr) return false;
    c->data = vetsi;
    c->kapacita *= 2;
  }
  const std::size_t n = std::fread(c->data + c->konec, 1, c->kapacita - c->konec, c->fr);
  c->konec += n;
  std::memset(c->data + c->konec, 0, PRESAH_CTENI);
  if (n == 0) c->doctene = true;
  return true;
}

// cti_cely_radek; with KONEC, *konec set, which the trainer's own reading
// of the data file does not pay for.
template <bool KONEC>
Cteni cely_radek(Ctecka* c, char** radek, std::size_t* delka, KonecRadku* konec) {
  // Find the line's newline, reading more of the file until there is one or
  // the file has ended; bytes already searched are not searched again.
  std::size_t hledano_od = c->zacatek;
  const char* nl;
  for (;;) {
    nl = static_cast<const char*>(
        std::memchr(c->data + hledano_od, '\n', c->konec - hledano_od));
    if (nl != nullptr || c->doctene) break;
    const std::size_t prohledano = c->konec - c->zacatek;
    if (!dopln(c)) return Cteni::malo_pameti;
    hledano_od = prohledano;
  }
  if (nl == nullptr && c->zacatek == c->konec) return Cteni::konec;
  char* zacatek = c->data + c->zacatek;
  std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - zacatek) : c->konec - c->zacatek;
  c->zacatek += n + (nl != nullptr ? 1 : 0);
  const bool cr = n > 0 && zacatek[n - 1] == '\r';
  if (cr) n -= 1;
  if constexpr (KONEC) {
    *konec = nl != nullptr ? (cr ? KonecRadku::cr_lf : KonecRadku::lf)
                           : (cr ? KonecRadku::cr : KonecRadku::zadny);
  }
  *radek = zacatek;
  *delka = n;
  return Cteni::radek;
}

}  // namespace

bool otevri_ctecku(Ctecka* c, std::FILE* fr) {
  c->fr = fr;
  c->kapacita = VELIKOST_BLOKU;
  c->zacatek = 0;
  c->konec = 0;
  c->doctene = false;
  c->data = static_cast<char*>(std::malloc(c->kapacita + PRESAH_CTENI));
  if (c->data != nullptr) std::memset(c->data, 0, PRESAH_CTENI);
  return c->data != nullptr;
}

void zavri_ctecku(Ctecka* c) {
  std::free(c->data);
  c->data = nullptr;
}

Cteni cti_cely_radek(Ctecka* c, char** radek, std::size_t* delka, KonecRadku* konec) {
  KonecRadku jak;
  return cely_radek<true>(c, radek, delka, konec != nullptr ? konec : &jak);
}

Cteni cti_radek(Ctecka* c, char** radek, std::size_t* delka) {
  const Cteni cteni = cely_radek<false>(c, radek, delka, nullptr);
  if (cteni != Cteni::radek) return cteni;
  const void* nula = std::memchr(*radek, '\0', *delka);
  if (nula != nullptr) *delka = static_cast<std::size_t>(static_cast<const char*>(nula) - *radek);
  return cteni;
}
