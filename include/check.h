// Checking a run before it is made: how the trainer reads the setup file
// and the data file, and what in them a person would not expect.
#ifndef NEURON_CHECK_H
#define NEURON_CHECK_H

#include <string>
#include <vector>

#include "constants.h"
#include "setup_file.h"

// A UTF-8 byte order mark, which some editors put before a file's text.
constexpr const char BOM[] = "\xEF\xBB\xBF";
constexpr std::size_t DELKA_BOM = 3;

// Prints the warning co and counts it into *varovani.
void varuj(const std::string& co, int* varovani);

// The warnings for setting k (NASTAVENI_JMENO ...) of a whole reading z,
// where its line and the value the trainer takes differ as a person would
// not expect: a number ended by a decimal comma, a whole number ended by a
// decimal point or an exponent, a number ended by a blank before more
// digits, a missing value; a name cut at a blank before a word that holds
// the full stop the name lacks, a byte order mark before the name. Returns
// their texts, in the order of the report; none for a fine setting.
std::vector<std::string> posud_nastaveni(const ZaznamNastaveni& z, int k);

// Reads the setup file of the working folder into *z as the trainer reads
// it and prints every setting: the text on its line, the value the trainer
// takes and the warnings of posud_nastaveni. Returns the number of
// warnings, or -1 when the trainer could not open or read the file (after
// its message).
int zkontroluj_nastaveni(ZaznamNastaveni* z);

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
