// neuron-prepare's judgement of the numbers of an export, cell by cell as
// the first pass reads them: what they say of the decimal mark, which the
// whole file decides, and whether the trainer reads each in range with the
// mark decided. Nothing here prints.
#ifndef NEURON_PREPARE_NUMBERS_H
#define NEURON_PREPARE_NUMBERS_H

#include <cstddef>
#include <cstring>
#include <string>

#include "companions/files/export_reader.h"
#include "companions/prepare.h"
#include "trainer/platform.h"

// A number of at most this many bytes without an exponent is 0 or lies
// between 10^-300 and 10^300, where the trainer's reader meets no range
// error (doubles reach 1.8e308, and 2.2e-308 at full precision); only
// longer numbers and those with an exponent are read with it.
constexpr std::size_t BEZ_MEZI_ROZSAHU = 300;

// A cell of the file: its line, its column from 1 and its text.
struct Stopa {
  long long radek = 0, sloupec = 0;
  std::string text;
};

// What the cells of the numbers say of the decimal mark: the first cell
// that is a number only with a comma, only with a point, and the first
// that is a number with either but a different one (1,065 is 1.065 or
// 1065), by its mark. A comma or a point of a cell that reads one way only
// shows what that mark is in the file, a decimal mark or a thousands
// separator; a cell that reads either way is read as the others say only
// where one of them shows its mark in the same role.
struct Desetinne {
  Stopa carka, tecka;
  Stopa nejasna_carka, nejasna_tecka;
  bool carka_desetinna = false, tecka_desetinna = false;  // a mark shown as the
  bool carka_tisicu = false, tecka_tisicu = false;        //   decimal one, as thousands'
  Stopa mimo_carka, mimo_tecka;  // the first number the trainer refuses, read
                                 //   with a decimal comma, with a point
  bool k_overeni = false;        // a number of this row may be out of range
  long long carek = 0;         // numbers with a decimal comma, read with one
  long long tisice_carka = 0;  // numbers with thousands separators, read
  long long tisice_tecka = 0;  //   with a decimal comma, with a point
  long long okraje = 0;        // numbers with blanks around them
};

// Notes the cell [t, t + n) at line radek and column sloupec (from 0) in
// *s, unless *s holds a cell already.
void zapamatuj_stopu(Stopa* s, long long radek, std::size_t sloupec, const char* t, std::size_t n);

// The first of the traces *a and b, in the file's order, into *a.
void spoj_stopy(Stopa* a, const Stopa& b);

// What the cells c, the targets', add to the inputs' *d: their marks and
// counts, and the first cell of each kind.
void spoj_desetinne(Desetinne* d, const Desetinne& c);

// Whether the number [t, t + n) may be out of the trainer's range.
inline bool muze_byt_mimo_rozsah(const char* t, std::size_t n) {
  return n > BEZ_MEZI_ROZSAHU || std::memchr(t, 'e', n) != nullptr ||
         std::memchr(t, 'E', n) != nullptr;
}

// posud_cislo for a cell without the plain form.
bool posud_jine_cislo(const char* t, std::size_t n, long long radek, std::size_t sloupec,
                      Desetinne* d);

// Whether the cell [t, t + n) is a number with a decimal mark of either
// kind, noting in *d what it says of the mark and what it was written with;
// *v is the cell's plain form, when it has one (v->prosty). A cell that is
// a number with both marks reads differently with each, as one mark stands
// in it: 1,065 is 1.065 or 1065.
NEURON_V_RADKU bool posud_cislo(const char* t, std::size_t n, long long radek,
                                std::size_t sloupec, Desetinne* d, ProstyTvar* v) {
  v->prosty = prosty_tvar(t, n, v);
  if (!v->prosty) return posud_jine_cislo(t, n, radek, sloupec, d);
  if (n > BEZ_MEZI_ROZSAHU) d->k_overeni = true;
  if (v->znacka == 0) return true;
  const bool s_carkou = prosty_s_desetinnou(*v, ',');
  const bool s_teckou = prosty_s_desetinnou(*v, '.');
  d->carek += s_carkou && v->znacka == ',';
  d->tisice_carka += s_carkou && v->znacka == '.';
  d->tisice_tecka += s_teckou && v->znacka == ',';
  // One mark stands in a plain number: if it reads one way only, the mark
  // is the decimal one.
  Stopa* stopa = nullptr;
  if (s_carkou && s_teckou) {
    stopa = v->znacka == ',' ? &d->nejasna_carka : &d->nejasna_tecka;
  } else if (s_carkou) {
    stopa = &d->carka;
    d->carka_desetinna = true;
  } else {
    stopa = &d->tecka;
    d->tecka_desetinna = true;
  }
  if (stopa->radek == 0) zapamatuj_stopu(stopa, radek, sloupec, t, n);
  return true;
}

// The number cell [t, t + n) of column sloupec read as the trainer reads
// it, with every decimal mark it may yet be read with (zadana, or both):
// the first that the trainer refuses with a mark is noted in *d.
void over_rozsah(const char* t, std::size_t n, long long radek, std::size_t sloupec, char zadana,
                 Desetinne* d);

// The decimal mark the cells seen tell, or 0 while none has.
inline char desetinna_ted(const Desetinne& d, char zadana) {
  if (zadana != 0) return zadana;
  if (d.carka.radek != 0) return ',';
  if (d.tecka.radek != 0) return '.';
  return 0;
}

// The decimal mark that the numbers' cells d and the option desetinna
// leave, into *p; false after the fault. The whole file decides: where
// its cells disagree, or the cells that read either way would be read so
// only by what other cells show of another mark, the option is to say.
bool rozhodni_desetinnou(const Desetinne& d, char desetinna, Priprava* p);

// The first number of *d that the trainer refuses with the decimal mark
// decided, into *p; false after it.
bool rozhodni_rozsah(const Desetinne& d, Priprava* p);

#endif
