// The setup file: its readers, its echo and its writer. The readers find
// each setting and record how its line was read; the echo is printed from
// that record, so that the trainer and every companion share one reading;
// the writer gives the text that reads back as the settings it was given.
#ifndef NEURON_SETUP_FILE_H
#define NEURON_SETUP_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "trainer/constants.h"
#include "trainer/outcome.h"

// The settings of a run, in the order of the setup file's lines.
constexpr int POCET_NASTAVENI = 5;
constexpr int NASTAVENI_JMENO = 0;       // the data file's name
constexpr int NASTAVENI_FUNKCE = 1;      // the activation, a whole number
constexpr int NASTAVENI_RYCHLOST = 2;    // the learning rate, a real
constexpr int NASTAVENI_PRESNOST = 3;    // the precision, a real
constexpr int NASTAVENI_PRUCHODY = 4;    // the pass limit, a whole number

// The values of the settings as the trainer takes them.
struct Nastaveni {
  char jmeno[DELKA_JMENA];        // the data file's name
  char bez_pripony[DELKA_JMENA];  // its base name
  int funkce;                     // activation, 0 the threshold unit
  double rychlost;
  double presnost;
  int max_pruchody;
};

// How one setting's line was read.
struct RadekNastaveni {
  std::string text;               // the line as it stands in the file, without its
                                  //   line end; a number's from where the skip of
                                  //   white space before it ended
  std::size_t delka_hodnoty = 0;  // the value ends at text[delka_hodnoty]: the name's
                                  //   length, or the characters the numeric read
                                  //   took, a failed one too (at most text's length)
  int za_hodnotou = EOF;          // the character after the value: the name's
                                  //   stopping character, a number's first of
                                  //   zbytek; '\n' when the line ended there, EOF
                                  //   when the file did (or a read failed)
  std::string zbytek;             // what followed the value up to the line end that
                                  //   ended the reading, as the echo shows it: the
                                  //   rest of the line, for the name from its
                                  //   stopping character on unless the line end was
                                  //   it; the next line when a failed numeric read
                                  //   took the newline ("n" and its newline)
  bool chybi = false;             // a number is missing or no number: the value is 0
};

// One reading of the setup file.
struct ZaznamNastaveni {
  Nastaveni hodnoty = {};                  // what was read; zero where nothing was
  RadekNastaveni radky[POCET_NASTAVENI];   // the lines of radky[0, prectenych)
  int prectenych = 0;                      // settings read, in their order
  bool necitelny = false;                  // a read failed: the file cannot be read. It
                                           //   failed in radky[prectenych - 1], with
                                           //   what that got before, or before the first
                                           //   setting when prectenych is 0
};

// --- The quiet readers: each reads one setting and the rest of its line,
// leaving the stream at the start of the next line, and prints nothing.

// Reads a name up to the first of: a zero byte, a token delimiter, the end
// of the file, or max_delka - 1 stored characters; the stopping character is
// consumed. Writes the name to s and the name without its last full stop and
// what follows it to s_bez_pripony (both of capacity max_delka >= 1), and
// the line to *radek. A carriage return before the newline, or as the file's
// last byte, belongs to the line end. After a read error the name and the
// line hold what came before it.
void precti_jmeno(std::FILE* fr, std::size_t max_delka, char* s, char* s_bez_pripony,
                  RadekNastaveni* radek);

// Reads a whole number as "%d" does, saturating at INT_MAX or INT_MIN
// outside the int range, and the line to *radek. Returns the value, or 0
// with radek->chybi set when there is no digit.
int precti_cele(std::FILE* fr, RadekNastaveni* radek);

// Reads a real as "%lf" does, and the line to *radek. Returns the value, or
// 0 with radek->chybi set when there is no number.
double precti_realne(std::FILE* fr, RadekNastaveni* radek);

// The numbers alone, without the rest of the line.

// Reads an optionally signed decimal as "%d" does: skips white space, then
// takes the sign, even when no digit follows, and the digits, appending
// every character it consumes to *vzato and leaving the first that cannot
// continue the number in the stream. Unlike "%d" a value outside the int
// range saturates instead of wrapping. Returns false, *hodnota unchanged,
// when there is no digit.
bool cti_cele_cislo(std::FILE* fr, int* hodnota, std::string* vzato);

// Reads a real as glibc's "%lf" reads it, with one character of push-back:
// skips white space, then takes the longest start of a decimal or
// hexadecimal number (a sign, digits, one point, an exponent with its
// sign), "nan", "inf" or "infinity", appending every character it consumes
// to *vzato and leaving the first that cannot continue the number in the
// stream. The value is strtod's of the characters taken. Returns false,
// *hodnota unchanged, when no number begins there, when the characters are
// only a sign or only "0x" with one, and when "nan" or "infinity" is begun
// but broken off: then the character that broke it is consumed too.
bool cti_realne_cislo(std::FILE* fr, double* hodnota, std::string* vzato);

// --- Reading the whole file

// Reads the five settings of a run from fr in their order into *z, printing
// nothing: the data file's name (buffers of DELKA_JMENA), the activation,
// the learning rate, the precision and the pass limit. A setup file that
// cannot be read is no setup file: the reading stops at the first read that
// fails, with z->necitelny set, and goes on with no setting after it.
// Returns 1 then, 0 otherwise, whatever the settings hold.
int precti_nastaveni(std::FILE* fr, ZaznamNastaveni* z);

// Opens the setup file jmeno, reads it into *z with precti_nastaveni and
// closes it, printing nothing. Returns Stav::hotovo after a whole reading,
// also of missing values; Stav::neotevren when it cannot be opened, or not
// read (then z->necitelny, with what came before the read that failed);
// Stav::malo_pameti when the C library had no memory to open it, or there
// was none for a line's text (z then holds the settings read before it);
// Stav::neuzavren when closing it failed after a whole reading.
Stav nacti_nastaveni(const char* jmeno, ZaznamNastaveni* z);

// Prints to ven what the trainer prints of a reading: the "Precteno" line of
// every setting read, each after "Chybi hodnota v souboru!" when its value
// is missing, and after a failed read the message that the setup file could
// not be opened. Returns 1 after that message, else 0.
int vypis_nastaveni(std::FILE* ven, const ZaznamNastaveni& z);

// --- The echo of one setting, as the trainer prints it: "Precteno" and the
// value, the rest of its line and a newline; for a number after "Chybi
// hodnota v souboru!" when its value is missing. A name ended by its newline
// shows that newline before the echo's own.

void vypis_jmeno(std::FILE* ven, const char* s, const RadekNastaveni& radek);
void vypis_cele(std::FILE* ven, int hodnota, const RadekNastaveni& radek);
void vypis_realne(std::FILE* ven, double hodnota, const RadekNastaveni& radek);

// --- Writing the file

// The setup file's text for a run of the data file jmeno: its five lines in
// the order the readers read them, the name, the activation funkce, the
// learning rate rychlost, the precision presnost and the pass limit
// max_pruchody, each real in the fewest digits that read back as it. Read
// back, it gives these settings, as long as the name can stand on the first
// line (no token delimiter, zero byte or line end, at most DELKA_JMENA - 1
// bytes) and the reals are finite. Without memory, bad_alloc.
std::string text_nastaveni(const char* jmeno, int funkce, double rychlost, double presnost,
                           int max_pruchody);

// --- Helpers

// Writes s without its last full stop and what follows it (the base name)
// to s_bez_pripony, which has room for s.
void odeber_priponu(const char* s, char* s_bez_pripony);

// Whether fr can be read at all: false when its first read fails (a folder
// opened as a file, a read error), true at the end of an empty file. Reads
// nothing away.
bool lze_cist(std::FILE* fr);

#endif
