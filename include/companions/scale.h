// The statistics of a data matrix's input columns, whether two of them are
// of very different scales, and the columns brought to mean 0 and standard
// deviation 1 with the figures of the training patterns, in the training
// file or in another one.
#ifndef NEURON_SCALE_H
#define NEURON_SCALE_H

#include <cstddef>
#include <string>
#include <vector>

// Min, max, mean and standard deviation (of the population) of a column.
struct Statistika {
  double min = 0, max = 0, prumer = 0, odchylka = 0;
};

// The statistics of the input columns 0 ... s - 2 of the r x s matrix x,
// each in row order and so the same bytes on every machine: the mean as
// the sum of the values, with what its roundings lose added back
// (Neumaier's compensation), divided by r; then, in a second pass, the
// deviation as the square root of the sum of the squared differences d
// from that mean, less (sum of d)^2 / r (the corrected two-pass form,
// which takes out what the mean's last place leaves), divided by r (not
// r - 1). A large offset, as 1e9 beside differences of 1e-3, costs no
// accuracy. Where a sum or the squares would overflow or
// underflow (differences beyond about 2^480 or below 2^-400), the values
// are first scaled by a power of two, exactly, and the result scaled
// back: the mean and the deviation of finite values are then right
// wherever they are finite and the deviation nonzero, and those of a
// column times 2^k are 2^k times its own. A column whose values are all
// equal has that value as its mean and a deviation of exactly 0, however
// its sum rounds. Without memory, bad_alloc.
std::vector<Statistika> spocti_statistiku(double** x, int r, int s);

// What stands in the way of scaling.
enum class VadaSkalovani {
  zadna,                // none
  nekonecna_hodnota,    // an input value is infinite or not a number
  odchylka_mimo_rozsah, // a column's mean or deviation is not finite,
                        //   though its values are
  vysledek_mimo_rozsah, // a scaled value would be out of range
};
struct Skalovani {
  VadaSkalovani vada = VadaSkalovani::zadna;
  int radek = 0;         // the pattern from 1, except for odchylka_mimo_rozsah
  int sloupec = 0;       // the column from 1
  double hodnota = 0.0;  // the value as it was read, except for odchylka_mimo_rozsah
};

// The factor between two input columns' ranges from which they count as
// of very different scales.
constexpr double POMER_ROZSAHU = 100.0;

// Two input columns of very different scales, as the check's warning and
// the report's note name them, both from these texts.
struct RozdilRozsahu {
  int mensi = 0;             // the column of the smallest range, from 1
  int vetsi = 0;             // the column of the largest range, from 1
  std::string pomer;         // the factor between the two ranges: whole, or in
                             //   three digits from 1e9 on
  std::string rozsah_mensi;  // the two ranges, "%g"
  std::string rozsah_vetsi;
};

// Whether the input columns 0 ... s - 2 of the r x s matrix x hold two of
// very different scales. A column's range is max - min over its finite
// values, so that an inf or a NaN in it changes nothing; of the ranges that
// are positive and finite (a column of one value adds to the bias only),
// the smallest and the largest, the first of equals: true, *d filled, when
// the largest is POMER_ROZSAHU times the smallest or more. False, *d
// untouched, otherwise and for fewer than two input columns. Without
// memory, bad_alloc.
bool rozsahy_se_lisi(double** x, int r, int s, RozdilRozsahu* d);

// Whether the column of the statistics a is written as zeros: its
// deviation is 0, so no pattern differs from the mean by a share of it.
bool stala(const Statistika& a);

// The statistics of the training patterns, the r x s matrix x, for
// skaluj: spocti_statistiku, once every input value is found finite, and
// then every mean and deviation checked. Fills *c with the first fault:
// the first input value that is not finite, in row order, else the first
// column whose mean or deviation is not; the statistics are of no use
// after one. Without memory, bad_alloc.
std::vector<Statistika> spocti_meritka(double** x, int r, int s, Skalovani* c);

// Brings the input columns 0 ... s - 2 of the r x s matrix x to the
// statistics st of the training patterns (s - 1 of them, free of faults):
// every value v becomes (v - mean) / deviation, and 0 in a column that
// stala calls so; a difference v - mean beyond the range of doubles is
// taken at half the size, exactly. The last column, the targets, stays as it is. Stops at
// the first input value that is not finite, or whose scaled value would not
// be, in row order, and names it in *c; x is then partly changed.
void skaluj(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c);

// The fault that skaluj would find in x, into *c, x left as it is.
void posud_skalovani(double** x, int r, int s, const std::vector<Statistika>& st, Skalovani* c);

#endif
