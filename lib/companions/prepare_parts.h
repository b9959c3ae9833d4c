// What neuron-prepare's two passes share: the first pass's writing as it
// judges, and the reading of the records. Private to prepare.cpp and
// prepare_write.cpp.
#ifndef NEURON_PREPARE_PARTS_H
#define NEURON_PREPARE_PARTS_H

#include <cstddef>
#include <cstdio>
#include <vector>

#include "companions/files/export_reader.h"
#include "companions/prepare.h"
#include "companions/prepare_numbers.h"

// Bytes gathered before each write of the prepared file.
constexpr std::size_t VYROVNAVAC_ZAPISU = std::size_t{1} << 20;

// What the first pass writes as it judges, and whether what it wrote holds.
// A row is written with the decimal mark that the cells so far show, and a
// target as a number while every target so far is one (targets of numbers
// and words are a fault); a cell like 1,065 before any cell told the mark
// makes the rows written void, and the second pass writes them all again.
struct Psani {
  std::FILE* fw = nullptr;
  std::vector<char> ven;      // rows not yet written to fw
  std::size_t uzito = 0;
  bool plati = true;          // every row written so far is as the end decides
  bool chyba = false;         // a write to fw failed
};

// Room for the row of the record z: the bytes of its fields from the first
// to the last, and for each field its tab and what a percent cell's number
// takes beyond the cell, with a line end.
inline std::size_t misto_radku(const Zaznam& z) {
  return z.pole[z.poli - 1].po + (PRESAH_PROCENTA + 1) * z.poli + 2;
}

// Reads the next record that is not empty into *z, counting those passed;
// false at the end, after setting p->vada where that is a fault.
bool dalsi_zaznam(ZdrojTextu* zdroj, long long* radek, Zaznam* z, Priprava* p);

// The first pass, writing with *w as it judges when w is not null: again,
// without writing, each time a column taken as empty holds a cell.
void rozeber(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p, Psani* w);

#endif
