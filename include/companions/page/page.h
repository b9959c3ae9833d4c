// The report's page: one self-contained HTML document of a run replayed,
// with its pictures, its passes as JSON and the script that goes through
// them.
#ifndef NEURON_PAGE_H
#define NEURON_PAGE_H

#include <cstdio>
#include <string>
#include <vector>

#include "companions/files/replay.h"
#include "companions/scale.h"
#include "trainer/outcome.h"
#include "trainer/setup_file.h"

// Everything the page tells.
struct Podklady {
  const ZaznamNastaveni* nastaveni = nullptr;
  std::vector<std::string> varovani[POCET_NASTAVENI];  // neuron-check's, per setting
  std::string jmeno_dat;       // the files' names as the page shows them
  std::string jmeno_vysledku;
  std::string jmeno_testu;     // empty without a test file
  int radku = 0;               // the data file's rows and columns
  int sloupcu = 0;
  std::string veta;            // the closing sentence
  std::vector<Statistika> statistika;
  // neuron-check's warnings on the data file, its values and its targets.
  std::vector<std::string> varovani_dat;
  std::vector<std::string> jmena;  // the columns' names from the data file's names
                                   //   file, one a column, or none
  const Prubeh* prubeh = nullptr;
  // The training data, for the picture of two inputs and the note on inputs
  // of very different scales: its inputs and targets.
  Vzory vzory;
  int testu = 0;               // patterns of the test file
  // The test file's inputs and targets, drawn hollow in the picture of two
  // inputs; x null without a test file.
  Vzory test_vzory;
  // The data file and the test file as named to the run (empty without a
  // test file), for the tries' setup file and the scaling command.
  std::string cesta_dat;
  std::string cesta_testu;
};

// The page: one self-contained HTML document, the same bytes for the same
// run. Without memory, the standard library's bad_alloc.
std::string stranka(const Podklady& p);

// Writes the page, the bytes of stranka(p), to the stream fw as it is made,
// a block at a time, so that the page is never whole in memory. Returns
// Stav::hotovo, or Stav::neuzavren once a write has failed (nothing is
// written after it). Without memory, bad_alloc, fw then holding part of
// the page.
Stav zapis_stranku_do(std::FILE* fw, const Podklady& p);

// A number for the page's JSON: as the result file writes it, "%.15g",
// but for the few largest doubles, whose 15 digits would read back as an
// infinity, in the shortest digits that read back as themselves (17 at
// most); "nan", "inf" and "-inf" as strings.
std::string cislo_json(double v);

// A number for the JSON of the page's tries: the shortest digits that read
// back as it, "nan" or "-nan" by its sign bit, "inf" and "-inf" as
// strings.
std::string cislo_presne(double v);

// The data of the page's tries as JSON: the inputs of the prepared
// patterns trenink and their targets, those of test (test.x null for
// none), and the means and deviations that neuron-scale scales the inputs
// with, or why it would refuse to, in the words it would say that in, of
// the file jmeno_dat or jmeno_testu. Without memory, bad_alloc.
std::string json_dat_pokusu(const Vzory& trenink, const Vzory& test, const std::string& jmeno_dat,
                            const std::string& jmeno_testu);

#endif
