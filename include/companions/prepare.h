// A spreadsheet's text export made into a data file of the trainer, over
// the export reader (companions/files/export_reader.h): the separator, the
// header, the columns and the decimal mark found, every cell to be written
// judged, every number rewritten digit for digit with a decimal point and
// without thousands separators, and a target column of two words made 0
// and 1. Also the side file of the columns' names, which the other
// companions read. Nothing here prints.
#ifndef NEURON_PREPARE_H
#define NEURON_PREPARE_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "companions/files/export_reader.h"
#include "trainer/outcome.h"

// --- The preparation ---------------------------------------------------

// What the command line asks of the preparation; null or 0 where the file
// decides.
struct ZadaniPripravy {
  char oddelovac = 0;            // ',', ';' or '\t', or 0 to find it
  char desetinna = 0;            // ',' or '.', or 0 to find it
  int hlavicka = -1;             // 1 a header row, 0 none, -1 to find it
  const char* cil = nullptr;     // the target column: a number from 1 or a name
  const char* vstupy = nullptr;  // the input columns: numbers, ranges a-b or
                                 //   names, parted by commas
  const char* tridy = nullptr;   // the two classes "A,B", A becoming 0 and B 1
  const char* trida = nullptr;   // the one class that becomes 1, the rest 0
  bool vynechat_prazdne = false;  // drop rows with an empty cell, else refuse
};

// The faults of a preparation, in the order they are looked for.
enum class VadaPripravy {
  zadna,
  neotevren,           // the file cannot be opened or read
  bez_dat,             // no record at all, or none after the header
  bez_oddelovace,      // no separator parts the first record into two fields
  spatny_oddelovac,    // the separator given leaves the first record one field,
                       //   where another parts the first records alike (radek:
                       //   the record's line, jiny_oddelovac: that separator)
  neuzavrene_uvozovky, // the text ends in a quoted field (radek: its line)
  neznamy_sloupec,     // a column the options name is not there (text: the name)
  cil_mezi_vstupy,     // the target column is among the inputs (sloupec)
  sloupec_dvakrat,     // an input column named twice (sloupec)
  nula_v_bunce,        // a cell of a column chosen, in the header or a data row,
                       //   holds a zero byte (radek, sloupec, text)
  jiny_pocet_poli,     // a record of another count of fields (radek, pocet, sloupcu)
  prazdna_bunka,       // an empty cell (radek, sloupec)
  neni_cislo,          // an input cell that is no number (radek, sloupec, text)
  neznama_trida,       // with --tridy: a target that is neither (radek, text)
  bez_radku,           // every data row was dropped for an empty cell
  trida_chybi,         // with --tridy or --trida: a class named that no row has
                       //   (text)
  cisla_a_slova,       // targets that are numbers and words, without --tridy or
                       //   --trida (radek, sloupec, text: the first word; radek2,
                       //   sloupec2, text2: the first number)
  mnoho_trid,          // more than two classes (tridy: the first of them,
                       //   dalsi_tridy: whether there are more)
  smisene_desetinne,   // cells with a decimal comma and with a point (radek,
                       //   sloupec, text; radek2, sloupec2, text2)
  nejasna_desetinna,   // only cells like 1,065 that read either way (radek,
                       //   sloupec, text)
  jina_desetinna,      // with the mark given: a cell that is a number only with
                       //   the other (radek, sloupec, text)
  nula_v_tisicich,     // the same, a cell that would be a number with the mark
                       //   given but that its group of thousands begins with 0
                       //   (0,123 with a point; radek, sloupec, text)
  nedolozena_desetinna,  // cells that read either way, read as the mark found
                         //   (desetinna) makes them only by what other cells
                         //   show of the other mark (radek, sloupec, text: the
                         //   first; radek2, sloupec2, text2: the first cell
                         //   that told the mark)
  mimo_rozsah,         // a number the trainer refuses, out of the range of
                       //   doubles, read with the mark decided (radek,
                       //   sloupec, text)
};

// The number of classes listed when there are more than two.
constexpr std::size_t VYPSANYCH_TRID = 10;

// What a preparation found and did.
struct Priprava {
  VadaPripravy vada = VadaPripravy::zadna;
  long long radek = 0, sloupec = 0;   // the fault's line from 1 and column from 1
  std::string text;                   // the fault's text
  long long radek2 = 0, sloupec2 = 0;
  std::string text2;
  long long pocet = 0, sloupcu = 0;   // jiny_pocet_poli: the record's fields, the first's
  std::vector<std::string> tridy;     // mnoho_trid: the classes found
  bool dalsi_tridy = false;

  Kodovani kodovani = Kodovani::utf8;
  char oddelovac = 0;                 // the separator used
  bool oddelovac_nalezen = false;     //   found in the file, not given
  char jiny_oddelovac = 0;            // spatny_oddelovac: the separator that fits
  char desetinna = '.';               // the decimal mark used
  bool hlavicka = false;              // the first record is the header
  long long radek_hlavicky = 0;       //   its line
  long long poli = 0;                 // fields of every record
  std::vector<std::string> jmena;     // the file's columns' names (the header,
                                      //   else "sloupec N")
  std::vector<std::size_t> vstupy;    // the input columns, from 0
  std::size_t cil = 0;                // the target column, from 0
  bool cil_tridy = false;             // the targets are classes made 0 and 1
  bool proti_ostatnim = false;        //   one class (trida1) against the rest
  std::string trida0, trida1;         //   the class written 0, and 1
  bool vynechat_prazdne = false;      // rows with an empty cell are dropped
  long long trid0 = 0, trid1 = 0;     //   rows of each
  long long radku = 0;                // rows written
  long long prazdnych_radku = 0;      // records whose every field is empty, passed over
  long long vynechanych = 0;          // rows dropped for an empty cell
  long long prvni_vynechany = 0;      //   the line of the first
  long long carek = 0;                // numbers with a decimal comma
  long long s_tisici = 0;             // numbers with thousands separators
  long long s_okraji = 0;             // numbers with blanks around them
  long long v_uvozovkach = 0;         // cells written that were quoted
};

// Judges the text of *zdroj as zadani asks: finds the separator (in the
// first records), the header, the columns, the decimal mark and the
// classes, and checks every cell that is to be written, into *p; p->vada
// names the first fault. Writes nothing. Without memory, bad_alloc.
void rozeber_pripravu(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p);

// For zapis_vedle: judges the text as rozeber_pripravu does, into
// *priprava, and writes the data file to the stream fw: one line per row,
// the input columns and then the target, parted by a tab, every number as
// prepis_cislo makes it and a class as 0 or 1. The rows are written as they
// are judged, with what the rows before them tell; where a later row tells
// otherwise (the decimal mark of a number like 1,065 that came before any
// that told it), the rows written are void: it sets znovu and returns Stav::neuzavren, so that the file is
// dropped, and the next call, on a new file, writes them all again from the
// judgement made, in a second reading. Returns Stav::hotovo; after a fault
// of the text (priprava->vada) or when it can no longer be read
// Stav::neotevren, after a failed write Stav::neuzavren. Without memory,
// bad_alloc.
struct ZapisPripravy {
  ZdrojTextu* zdroj;
  const ZadaniPripravy* zadani;
  Priprava* priprava;
  bool znovu = false;  // the rows are to be written again, all of them
};
Stav zapis_pripravu(std::FILE* fw, void* kontext);  // kontext: ZapisPripravy*

// --- Cells quoted --------------------------------------------------------

// The characters of a cell that a fault quotes at most.
constexpr std::size_t CITOVANYCH_ZNAKU = 60;

// The cell text as a fault quotes it: in quotes, made visible as
// viditelny_text (companions/files/text.h) makes it (a zero byte as \x00, a
// control byte as \x01, a byte order mark inside the text as
// \xef\xbb\xbf); of a cell of more than CITOVANYCH_ZNAKU characters (a
// UTF-8 character is one, and so is every other byte) only the first
// CITOVANYCH_ZNAKU, then "..." and the cell's length in bytes
// (PRIPRAVA_CITACE_ZKRACENA). Without memory, bad_alloc.
std::string citace_bunky(const std::string& text);

// The same for a column's name, without the quotes.
std::string viditelne_jmeno(const std::string& text);

// --- The columns' names ------------------------------------------------

// The side file of a prepared data file names its columns, one line each,
// in the order of the data file's columns, the last the target's: the
// column's name in the header (UTF-8 when the export was UTF-8 or UTF-16,
// else its bytes as written), a line end in it written as a blank, or
// "sloupec N" (N its column in the export, from 1) when the export had no
// header. Lines end with a line end (LF; CR LF from Windows).

// The name of the side file of the data file jmeno: <base>_sloupce.txt
// beside it, where base is jmeno's name without "_pripraveno.txt", or
// without its extension. Without memory, bad_alloc.
std::string jmeno_souboru_sloupcu(const char* jmeno);

// Writes the names, a line each, to the file jmeno_souboru (for
// zapis_vedle: kontext is a const std::vector<std::string>*).
Stav zapis_jmena_sloupcu(std::FILE* fw, void* kontext);

// Reads the side file jmeno_souboru into *jmena, a name per line, a CR
// before a line end left out. Returns Stav::hotovo; Stav::neotevren when
// the file is not there or cannot be read (*jmena then empty). Without
// memory, bad_alloc.
Stav nacti_jmena_sloupcu(const char* jmeno_souboru, std::vector<std::string>* jmena);

#endif
