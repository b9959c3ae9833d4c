// A spreadsheet's text export as it is read: the text decoded (UTF-8 with
// or without a BOM, UTF-16 with one), its records split (comma, semicolon
// or tab, quoted fields, any line ends), and the grammar of the numbers in
// its cells, rewritten digit for digit into the form the trainer reads.
// It judges nothing of the file as a whole and prints nothing.
#ifndef NEURON_EXPORT_READER_H
#define NEURON_EXPORT_READER_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "trainer/platform.h"

// --- The text ----------------------------------------------------------

// What the bytes of a file are, from its first bytes (its byte order mark).
enum class Kodovani {
  utf8,       // no mark: UTF-8, or a single-byte code page, taken as bytes
  utf8_bom,   // EF BB BF
  utf16le,    // FF FE
  utf16be,    // FE FF
};

// Bytes read from a block of the file at a time.
constexpr std::size_t BLOK_PRIPRAVY = std::size_t{1} << 16;
// Bytes readable behind the text of every field that cti_zaznam hands out.
constexpr std::size_t PRESAH_PRIPRAVY = 16;

// The text of a file or of a block of memory, as UTF-8 (UTF-16 converted
// on the way, the byte order mark left out), a block at a time. A UTF-16
// unit that is half of a pair without its other half, and an odd last
// byte, become U+FFFD. The fields are the reader's own.
struct ZdrojTextu {
  std::FILE* f = nullptr;                 // the stream, or null for pamet
  const unsigned char* pamet = nullptr;   // the bytes, when f is null
  std::size_t delka_pameti = 0;
  std::size_t pozice_pameti = 0;
  Kodovani kodovani = Kodovani::utf8;
  std::vector<unsigned char> surove;      // a block as read
  std::size_t surovych = 0;               // bytes of it not yet decoded
  std::vector<unsigned char> text;        // decoded text
  std::size_t zacatek = 0, konec = 0;     // the part of text not yet taken
  unsigned vysoka = 0;                    // a high surrogate waiting for its pair
  bool doctene = false;                   // the source has no more bytes
  bool chyba = false;                     // reading the stream failed
};

// Makes *z read the open stream f (opened "rb") from its start, or, with f
// null, the n bytes at pamet; finds the encoding from the first bytes.
// Returns false when the stream cannot be read (z->chyba). Without memory,
// bad_alloc.
bool otevri_zdroj(ZdrojTextu* z, std::FILE* f, const unsigned char* pamet, std::size_t n);

// Starts *z again at the start of its text; false when the stream cannot
// be wound back or read.
bool pretoc_zdroj(ZdrojTextu* z);

// --- Records -------------------------------------------------------------

// One record: its fields, their text with the quotes taken off (a doubled
// quote inside a quoted field is one quote), and where it starts. Valid
// until the next record is read from its source.
struct PoleZaznamu {
  std::size_t od = 0, po = 0;  // the field's text, [zaklad + od, zaklad + po)
  bool v_uvozovkach = false;   // whether it was quoted
};
struct Zaznam {
  const char* zaklad = nullptr;   // the fields' text: in the source's block,
                                  //   or in text
  std::string text;               // a record copied out of the block
  std::vector<PoleZaznamu> pole;  // its fields, the first poli of them
  std::size_t poli = 0;
  long long radek = 0;            // the file's line it starts on, from 1
};

// What cti_zaznam found.
enum class CteniZaznamu {
  zaznam,       // a record, in *z
  konec,        // the text has ended
  uvozovky,     // the text ended inside a quoted field, which starts on z->radek
  chyba_cteni,  // reading the stream failed
};

// Reads the next record of the text of *zdroj into *z, fields split by
// oddelovac. A record ends with LF, CR LF or CR outside quotes, or at the
// end of the text. A field that starts with a quote is quoted up to the
// next quote that is not doubled; what follows that quote up to the
// separator is taken as it stands, and a quote inside a field that does not
// start with one is a character like any other. A line with nothing on it is
// no record and is passed over. PRESAH_PRIPRAVY bytes behind every field's
// text can be read. *radek is the line where the next record
// starts (1 for a new source), moved on by the lines read. Without memory,
// bad_alloc.
CteniZaznamu cti_zaznam(ZdrojTextu* zdroj, char oddelovac, long long* radek, Zaznam* z);

// The fields of z, and field j's text and length.
inline std::size_t pocet_poli(const Zaznam& z) { return z.poli; }
inline const char* pole(const Zaznam& z, std::size_t j, std::size_t* delka) {
  *delka = z.pole[j].po - z.pole[j].od;
  return z.zaklad + z.pole[j].od;
}

// --- Numbers -------------------------------------------------------------

// What a number was written with, beyond digits, a sign, a point and an
// exponent.
struct PrevodCisla {
  bool carka = false;           // a decimal comma, now a point
  bool tisice = false;          // thousands separators, now left out
  bool okraje = false;          // blanks around it, left out
  bool s_desetinnou = false;    // a decimal mark of either kind, now a point
  bool tisice_znackou = false;  // the thousands separators are the mark that
                                //   is not the decimal one (',' or '.')
};

// Rewrites the text [t, t + n) of a cell, when it is a number written with
// the decimal mark desetinna (',' or '.'), into the form the trainer reads,
// appended to *ven: the sign, the digits and the exponent as written, the
// decimal mark as '.', the thousands separators left out. Blanks and
// no-break spaces around the number are passed over. A number is an
// optional sign, digits in groups of three after the first group of one to
// three, which does not begin with 0 (0,123 is no 123), when a thousands
// separator parts them (one kind of separator in a
// number: blank, no-break space U+00A0 or a lone byte A0 of a single-byte
// code page, narrow no-break space U+202F, apostrophe, or the mark that is
// not desetinna), then optionally desetinna and digits, then optionally an
// exponent (e or E, a sign, digits); at least one digit before the
// exponent. Returns false, with *ven as it was, for any other text; else
// true and what was converted in *p.
bool prepis_cislo(const char* t, std::size_t n, char desetinna, std::string* ven, PrevodCisla* p);

// Whether [t, t + n) holds only blanks and no-break spaces, or nothing.
bool prazdna_bunka(const char* t, std::size_t n);

// [t, t + n) without blanks and no-break spaces at either end: *n shortened,
// the start returned.
const char* orez(const char* t, std::size_t* n);

// --- The grammar's parts, for a judgement of every cell of a file --------

inline bool je_cislice(char c) { return c >= '0' && c <= '9'; }

// Whether the byte c may begin or end a blank or a no-break space.
inline bool muze_byt_mezera(unsigned char c) { return c == ' ' || c == '\t' || c >= 0x80; }

// orez for the cells of a file, most of which have nothing around them.
inline const char* orez_bunku(const char* t, std::size_t* n) {
  if (*n > 0 && !muze_byt_mezera(static_cast<unsigned char>(t[0])) &&
      !muze_byt_mezera(static_cast<unsigned char>(t[*n - 1])))
    return t;
  return orez(t, n);
}

// The plain form of a number, a sign, digits and at most one comma or
// point among them, which most numbers have: the digits before the mark
// and after it, and the mark, 0 for none.
struct ProstyTvar {
  std::size_t pred = 0, za = 0;
  char znacka = 0;
  bool nula = false;    // the first digit before the mark is 0
  bool prosty = false;  // for a judgement of the cell: it has this form
};

// Whether [t, t + n) has the plain form, into *v.
NEURON_V_RADKU bool prosty_tvar(const char* t, std::size_t n, ProstyTvar* v) {
  std::size_t k = 0;
  if (k < n && (t[k] == '-' || t[k] == '+')) ++k;
  const std::size_t od = k;
  while (k < n && je_cislice(t[k])) ++k;
  v->pred = k - od;
  v->nula = k > od && t[od] == '0';
  v->znacka = 0;
  v->za = 0;
  if (k < n && (t[k] == ',' || t[k] == '.')) {
    v->znacka = t[k++];
    const std::size_t od_za = k;
    while (k < n && je_cislice(t[k])) ++k;
    v->za = k - od_za;
  }
  return k == n && v->pred + v->za > 0;
}

// Whether the plain number v is one with the decimal mark desetinna: the
// other mark is a thousands separator, with one to three digits before it,
// the first not 0, and three after.
inline bool prosty_s_desetinnou(const ProstyTvar& v, char desetinna) {
  return v.znacka == 0 || v.znacka == desetinna ||
         (v.pred >= 1 && v.pred <= 3 && v.za == 3 && !v.nula);
}

// Walks the number in [t, t + n) as prepis_cislo reads it. With ven not
// null writes its rewritten text there (at most n bytes) and its length to
// *delka. *znacka tells whether a comma or a point stands in it, where the
// other decimal mark might read it otherwise. Returns whether it is one;
// *p is set only then.
bool projdi_cislo(const char* t, std::size_t n, char desetinna, char* ven, std::size_t* delka,
                  PrevodCisla* p, bool* znacka);

#endif
