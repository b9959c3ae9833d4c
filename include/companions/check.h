// Checking a run before it is made: how the trainer reads the setup file
// and the data file, and what in them a person would not expect.
#ifndef NEURON_CHECK_H
#define NEURON_CHECK_H

#include <filesystem>
#include <string>
#include <vector>

#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/setup_file.h"

// A UTF-8 byte order mark, which some editors put before a file's text.
constexpr const char BOM[] = "\xEF\xBB\xBF";
constexpr std::size_t DELKA_BOM = 3;

// The value the trainer takes for setting k (NASTAVENI_JMENO ...) of n, as
// the check and the report show it: the name, the activation with the unit
// it selects, the numbers as the trainer echoes them.
std::string hodnota_nastaveni(const Nastaveni& n, int k);

// The warnings for setting k (NASTAVENI_JMENO ...) of a whole reading z,
// where its line and the value the trainer takes differ as a person would
// not expect: a number ended by a decimal comma, a whole number ended by a
// decimal point or an exponent, a real ended before a rest that looks like
// more of it ("1d3", "1e5.5"), a number ended by a blank before more
// digits, a missing value; a name cut at a blank before a word that holds
// the full stop the name lacks, a name longer than the trainer takes, a
// byte order mark before the name. Returns
// their texts, in the order of the report; none for a fine setting.
std::vector<std::string> posud_nastaveni(const ZaznamNastaveni& z, int k);

// Whether the file name jmeno is nearly hledane but not it: equal once both
// are in lower case without underscores, blanks and hyphens and without
// every ".txt" at their end, or one edit away then (a letter more, less or
// other, or two neighbours swapped).
bool skoro_stejne_jmeno(const std::string& jmeno, const std::string& hledane);

// The names of the files in the folder slozka that are nearly the setup
// file's name (skoro_stejne_jmeno), in sorted order; none when the folder
// cannot be read. Allocates (bad_alloc).
std::vector<std::string> podobna_jmena(const std::filesystem::path& slozka);

// The lines that say, after the trainer's message that the setup file
// cannot be opened, in which folder it looked and which files there have
// nearly its name, as the check prints them; none when the working folder
// cannot be named. Allocates (bad_alloc).
std::vector<std::string> kde_hledal_nastaveni();

// What the check gathers from the findings of the analysis of the data
// file, for its own judgement.
struct Postrehy {
  bool bom = false;                 // the first token begins with a UTF-8 byte order mark
  int neplatnych_v_prvnim = 0;      // tokens of the first data row that are no numbers
  int neplatnych_ve_druhem = 0;     //   and of the second
  long long radku_se_zbytkem = 0;   // rows where a rest after a number was dropped
  long long posledni_se_zbytkem = -1;  // the last of them (from 0), to count each once
  long long zbytek_radek = 0;       // the first rest: its row from 1,
  long long zbytek_sloupec = 0;     //   its column from 1
  std::string zbytek;               //   and its text
  long long desetinnych_carek = 0;  // rests ",digits" on rows of several numbers: a decimal comma
  long long carek_mezi_cisly = 0;   // other rests that begin with a comma: comma-separated values
};

// The receiver of the analysis's findings: counts nalez into the Postrehy
// that kontext points to.
void zapocti_nalez(void* kontext, const Nalez& nalez);

// Whether the first row of the data file looks like a header: words over
// rows of numbers, found by the analysis d and gathered in p. The trainer
// counts it among the data rows.
bool ma_zahlavi(const RozborDat& d, const Postrehy& p);

// What neuron-prepare would make of the data file, as a spreadsheet's
// export: the command that prepares it and what it would convert.
struct PosudekExportu {
  bool posouzen = false;        // neuron-prepare's judgement found the file an export
  bool utf16 = false;           // UTF-16 with a byte order mark
  bool utf16_bez_bom = false;   // mostly zero bytes between ASCII: UTF-16 without one
  std::string prikaz;           // the neuron-prepare command line, with its options
  bool projde = false;          //   whether it prepares the file
  std::string pripraveno;       // the file it writes
  long long v_uvozovkach = 0;   // quoted cells
  std::string uvozovky;         //   the first, as the file holds it, quotes and all
  long long cil = 0;            // the target column, from 1, when it holds words:
  std::string trida0, trida1;   //   its two classes, in the order they become 0 and 1,
  std::string tridy;            //   or more than two, listed; the first taken against the rest
  long long tisice_radek = 0;   // the first number with thousands separators: its line
  long long tisice_sloupec = 0; //   and column from 1,
  std::string tisice;           //   its text
  std::string neuron_cte;       //   and what neuron reads of it, when the cells are its tokens
  long long carek = 0;          // numbers with a decimal comma
  bool konce_cr = false;        // lines that end with CR alone, which the trainer
                                //   reads as one line
  bool kodova_stranka = false;  // names or classes not in UTF-8, without a byte order mark
  bool hlavicka = false;        // the first record is a header of names
  long long procent = 0;        // percent cells
  long long procento_radek = 0, procento_sloupec = 0;  // the first: its line, column from 1
  std::string procento;                                //   and text
  long long vynechany = 0;      // the first column of no numbers left out of the
  std::string vynechany_jmeno;  //   inputs, from 1, its name,
  long long vynechany_radek = 0;  // the line of its first cell that is no number
  std::string vynechany_text;   //   and that cell
  bool vynechany_datum = false; //   which looks like a date
  long long vynechanych = 0;    // such columns
  std::string opakovane_jmeno;  // a name of the header borne by several columns,
  long long opakovani = 0;      //   and by how many
  bool jen_znaky = false;       // commas or decimal commas are all that the trainer
                                //   misreads: an editor's Replace All mends the file
};

// The first bytes of a file and whether they look like UTF-16 without a
// byte order mark: at least eight bytes, most of those at odd (or at even)
// places zero, the others ASCII.
bool vypada_na_utf16(const unsigned char* b, std::size_t n);

// Judges the data file jmeno, which the trainer's analysis d could open, as
// neuron-prepare would: whether it is an export of fields parted by commas,
// semicolons or tabs, and what neuron-prepare would convert. Builds the
// command that would prepare it, with the options that the file needs
// where they can be known: the column of words as the target where the
// last column holds numbers and one other column a few words, the columns
// of other words or of dates left out of the inputs, and a class against
// the rest where there are more than two. Reads the file again; nothing
// when it cannot. Without memory, bad_alloc.
PosudekExportu posud_export(const char* jmeno, const RozborDat& d);

// The warnings on the data file, in the order of the report, from what the
// analysis d found and the check gathered p: a byte order mark, a header
// line, rests dropped after numbers, and what they look like (values
// separated by commas, or a decimal comma), each of the last two naming
// neuron-prepare's command too where e has one that prepares the file; then
// from e UTF-16, quoted cells, words as targets and thousands separators,
// each with the neuron-prepare command.
std::vector<std::string> varovani_dat(const RozborDat& d, const Postrehy& p,
                                      const PosudekExportu* e = nullptr);

// The data file as neuron-check judges it: the trainer's analysis, what
// the check gathered of its findings, and, where the file could be opened
// and read, the warnings on the file itself (varovani_dat, the export
// judged by posud_export).
struct PosudekDat {
  RozborDat rozbor;
  Postrehy postrehy;
  std::vector<std::string> varovani;
  std::vector<std::string> jmena;  // the columns' names from the side file beside
                                   //   it (nacti_jmena_sloupcu), one for each
                                   //   column, or none
};

// Analyses the data file jmeno as the trainer reads all of it and judges
// it, and reads the names of its columns where a side file beside it names
// as many as the file has. The matrix loaded, when the file loads, is left in *x and *p_i for the
// caller to free (uvolni_pamet_pro_matici), or freed where x is null.
// Without memory for the judgement, bad_alloc.
PosudekDat posud_soubor_dat(const char* jmeno, double*** x, double** p_i);

// Value i of the values at kontext.
using Hodnota = double (*)(const void* kontext, int i);

// The distinct values hodnota(kontext, i), 0 <= i < r, rising, not-a-numbers
// last as one; a zero of either sign is one value, and like a NaN the one
// that stands is the first. Few distinct values take little memory, many a
// copy of them all. Without memory, bad_alloc.
std::vector<double> ruzne_hodnoty(int r, Hodnota hodnota, const void* kontext);

// The distinct targets of the r x s matrix x (its last column), the first
// five of them and how many more, as the report lists them.
std::string seznam_cilu(double** x, int r, int s);

// The targets of the r x s matrix x as seznam_cilu lists them, and their
// warnings as varovani_cilu gives them, from one search for the distinct
// targets.
struct PosudekCilu {
  std::string seznam;
  std::vector<std::string> varovani;
};

// The warnings on the targets of the r x s matrix x for the settings n:
// targets the unit n.funkce (0 the threshold unit) never gives, named; for
// the sigmoid targets 0 or 1 with a precision of 0 or below, which the error
// sum then does not come down to, so that a run of more than one pass goes
// to the pass limit (none when a value is no finite number, which has a
// warning of its own and may end the run after one pass); and equal inputs
// with different targets.
std::vector<std::string> varovani_cilu(double** x, int r, int s, const Nastaveni& n);

// seznam_cilu and varovani_cilu of x for n together.
PosudekCilu posud_cile(double** x, int r, int s, const Nastaveni& n);

// The warning on the input columns of the r x s matrix x (all but the last)
// of very different scales, as rozsahy_se_lisi finds and names them, with
// the command that standardises the data file of n; none when it finds none.
// With jmena (the s columns' names), the columns are named by them too.
std::vector<std::string> varovani_rozsahu(double** x, int r, int s, const Nastaveni& n,
                                          const std::vector<std::string>* jmena = nullptr);

// The warning on the values of the r x s matrix x that are no finite
// numbers (an "inf" or a "nan" in the file), with the first of them and
// how many there are; none when every value is finite. With jmena (the s
// columns' names), its column is named by it too.
std::vector<std::string> varovani_hodnot(double** x, int r, int s,
                                         const std::vector<std::string>* jmena = nullptr);

// What a run would meet at the name of a file it writes.
enum class MistoSouboru {
  novy,           // nothing there: the run creates the file
  prepsan,        // a file the run can open for writing: it is replaced
  slozka,         // a folder of that name: the run cannot open the file
  neotevritelny,  // a file, or what the name leads to, that cannot be opened for writing
  bez_slozky,     // the folder of the name does not exist, or is no folder
  bez_pameti,     // the check had no memory to find out
};

// One file of the run and what the run would meet there.
struct SouborBehu {
  std::string jmeno;               // as the trainer builds it
  MistoSouboru misto = MistoSouboru::novy;
  std::string slozka;              // the folder the name lies in ("." for none)
  bool slozka_bez_zapisu = false;  // a new file in a folder whose permissions let
                                   //   no one write in it (judged where the
                                   //   permissions say so; not on Windows)
  std::string vstup;               // the file read that it is, by name or
                                   //   identity, which the run refuses to
                                   //   write; empty for none
};

// Whether misto ends the run with the open message of the file.
bool soubor_selze(MistoSouboru misto);

// Judges the name jmeno as the run opens it for writing, changing nothing:
// a folder there, an existing file that cannot be opened for update, a
// folder of the name that does not exist. Allocates (bad_alloc).
SouborBehu posud_soubor(const std::string& jmeno);

// The run's files in the order it writes them: the echo file and the
// result file, the base name bez_pripony with their suffixes, each judged
// by posud_soubor, and each compared, as the trainer compares them, with
// the data file jmeno_dat (unless null) and the setup file. Allocates
// (bad_alloc).
std::vector<SouborBehu> soubory_behu(const char* bez_pripony, const char* jmeno_dat = nullptr);

#endif
