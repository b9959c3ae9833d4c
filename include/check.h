// Checking a run before it is made: how the trainer reads the setup file
// and the data file, and what in them a person would not expect.
#ifndef NEURON_CHECK_H
#define NEURON_CHECK_H

#include <string>
#include <vector>

#include "constants.h"

// The settings as the trainer reads them.
struct Nastaveni {
  char jmeno[DELKA_JMENA];        // the data file's name
  char bez_pripony[DELKA_JMENA];  // its base name
  int funkce;                     // activation, 0 the threshold unit
  double rychlost;
  double presnost;
  int max_pruchody;
};

// A UTF-8 byte order mark, which some editors put before a file's text.
constexpr const char BOM[] = "\xEF\xBB\xBF";
constexpr std::size_t DELKA_BOM = 3;

// Prints the warning co and counts it into *varovani.
void varuj(const std::string& co, int* varovani);

// Reads the setup file of the working folder with the trainer's readers and
// prints every setting: the text on its line, the value the trainer takes
// and a warning where the two differ as a person would not expect. Returns
// the number of warnings, or -1 when the trainer could not read the file
// (after its message).
int zkontroluj_nastaveni(Nastaveni* n);

// The data file as the trainer's loader reads it, gathered without a
// message.
struct RozborDat {
  bool neotevren = false;      // it cannot be opened or read
  bool bom = false;            // it begins with a UTF-8 byte order mark
  int radku = 0;               // data rows
  int sloupcu = 0;             // numbers of the first data row
  long long prvku = 0;         // numbers in all
  int jiny_radek = 0;          // first data row of another count (1-based), or 0
  int jiny_pocet = 0;          //   and its count
  int neplatny_radek = 0;      // first token that is no number: its row, or 0,
  int neplatny_sloupec = 0;    //   column
  std::string neplatny_token;  //   and text
  int neplatnych_v_prvnim = 0; // tokens of the first data row that are no numbers
  int neplatnych_ve_druhem = 0;
  int radku_se_zbytkem = 0;    // rows where a rest after a number was dropped
  int zbytek_radek = 0;        // the first of them (1-based),
  int zbytek_sloupec = 0;      //   its column
  std::string zbytek;          //   and the rest
  long long desetinnych_carek = 0;  // rests ",digits": a decimal comma
  long long carek_mezi_cisly = 0;   // rests ",number,..." : comma-separated values
  std::vector<double> hodnoty; // every number, row by row, when the rows are alike
};

// Reads the data file jmeno into *d. Returns 0 when the trainer would load
// it, 1 when it would fail.
int rozeber_data(const char* jmeno, RozborDat* d);

// Print the parts of the report that follow the settings; each returns the
// number of warnings it gave.
int vypis_data(const char* jmeno, const RozborDat& d);
int vypis_cile(const RozborDat& d, int funkce);
int vypis_soubory(const char* bez_pripony);

#endif
