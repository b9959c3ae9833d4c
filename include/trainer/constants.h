// Every limit and every constant that more than one part of the program
// uses: file names, buffer sizes, the number format and the bounds within
// which the fast number conversions are exact.
#ifndef NEURON_CONSTANTS_H
#define NEURON_CONSTANTS_H

#include <cstddef>
#include <cstdint>

// --- Files ---------------------------------------------------------------

// The setup file, in the working directory.
constexpr const char SETUP_SOUBOR[] = "setup_Kalvorin.txt";
// Capacity of a file name buffer: up to 127 characters and the zero byte.
constexpr std::size_t DELKA_JMENA = 128;
// What the base name is followed by in the names of the echo file and of
// the result file.
constexpr const char PRIPONA_VYSTUPU[] = "_vystup.txt";
constexpr const char PRIPONA_VYSLEDKU[] = "_vysledek_Kalvorin.txt";
// What neuron-apply's file adds to the base name of the data it applies the
// neuron to.
constexpr const char PRIPONA_APLIKACE[] = "_aplikace.txt";
// What neuron-scale's files add to the base names of the data it scales.
constexpr const char PRIPONA_SKALOVANI[] = "_skalovano.txt";
// What neuron-prepare's files add to the base name of the export it reads:
// the data file, and the side file of its columns' names.
constexpr const char PRIPONA_PRIPRAVENO[] = "_pripraveno.txt";
constexpr const char PRIPONA_SLOUPCU[] = "_sloupce.txt";

// The characters that split a data line into tokens and end the data
// file's name in the setup file; a run of them is one separator.
constexpr const char ODDELOVACE[] = " ;\t\n";

// --- Buffers -------------------------------------------------------------

// Bytes the line reader takes from a file at a time; its buffer grows for
// longer lines.
constexpr std::size_t VELIKOST_BLOKU = std::size_t{1} << 20;
// Bytes of echo output gathered before each write.
constexpr std::size_t VELIKOST_VYSTUPU = std::size_t{1} << 20;
// The echo's buffer when the large one cannot be had: room for a few values.
constexpr std::size_t VELIKOST_NOUZOVEHO_VYSTUPU = 4096;
// Values the loader first makes room for while it converts ahead; the room
// doubles as they come.
constexpr std::size_t POCATECNI_ZASOBA = std::size_t{1} << 16;
// Bytes behind the end of a line, or of a token, that the number reader may
// read (it takes eight at a time); they need not hold anything in
// particular.
constexpr std::size_t PRESAH_CTENI = 8;

// --- Numbers -------------------------------------------------------------

// Significant digits of every real written to an output file ("%.15g").
constexpr int PRESNOST_VYPISU = 15;
// Room for one number as "%.15g" writes it, with its zero byte.
constexpr std::size_t DELKA_CISLA = 48;

// The exact reader takes a decimal whose digits, at most this many (19 never
// overflow 64 bits), make an integer of at most 2^53, which a double holds
// exactly, ...
constexpr int NEJVICE_CISLIC = 19;
constexpr std::uint64_t NEJVETSI_PRESNA_MANTISA = std::uint64_t{1} << 53;
// ... and whose decimal exponent is within 10^22 of zero, the largest power
// of ten a double holds exactly: one correctly rounded multiplication or
// division then gives strtod's value.
constexpr int NEJVETSI_PRESNA_MOCNINA = 22;
// Exponent digits are read only up to this value; larger exponents are far
// out of range either way.
constexpr int MEZ_EXPONENTU = 10000;

// Values in [NEJMENSI_KRATKE, MEZ_KRATKYCH) whose 15-digit rounding has 8
// digits or fewer are found by one scaling by an exact power of ten; all
// other finite values take the exact 15-digit rounding of the echo's
// writer.
constexpr double NEJMENSI_KRATKE = 1e-8;
constexpr double MEZ_KRATKYCH = 1e15;

#endif
