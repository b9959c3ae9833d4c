// The data file's lines, one at a time and of any length, handed out in
// place inside one growing buffer. Private to the library's sources.
#ifndef NEURON_LINE_READER_H
#define NEURON_LINE_READER_H

#include <cstddef>
#include <cstdio>

// A reader over an open stream. The fields are the reader's own.
struct Ctecka {
  std::FILE* fr;
  char* data;              // bytes read from the file, and PRESAH_CTENI zero
                           // bytes behind them
  std::size_t kapacita;    // bytes data holds, not counting those behind
  std::size_t zacatek;     // first byte not yet handed out
  std::size_t konec;       // end of the bytes read
  bool doctene;            // the stream has reported its end or an error
};

// What cti_radek found.
enum class Cteni { radek, konec, malo_pameti };

// How a line handed out ended.
enum class KonecRadku {
  lf,      // a newline
  cr_lf,   // a carriage return and a newline
  cr,      // a carriage return as the file's last byte
  zadny,   // the end of the file
};

// Makes c read fr, with a buffer of VELIKOST_BLOKU bytes. Returns false
// without memory for it; c then holds nothing to release.
bool otevri_ctecku(Ctecka* c, std::FILE* fr);

// Releases the buffer of c; the stream stays open.
void zavri_ctecku(Ctecka* c);

// Hands out the next line as [*radek, *radek + *delka), inside the buffer
// and valid until the next call:
// - without its newline; a carriage return directly before the newline, or
//   as the last byte of the file, belongs to the line end too;
// - cut at its first zero byte, which ends what a line holds;
// - with at least PRESAH_CTENI readable bytes behind it, of any value.
// A line longer than the buffer doubles the buffer. Returns Cteni::konec at
// the end of the file or on a read error (the caller tells the two apart
// with ferror), Cteni::malo_pameti when the buffer cannot grow.
Cteni cti_radek(Ctecka* c, char** radek, std::size_t* delka);

// cti_radek, but the line whole: zero bytes are part of it, as any other
// byte, for a reader that must see every byte of a line. With konec, sets
// *konec to how the line ended.
Cteni cti_cely_radek(Ctecka* c, char** radek, std::size_t* delka, KonecRadku* konec = nullptr);

#endif
