// The ids of the report page's elements that both the page's C++ writes and
// its script looks up. The build gives the script the same constants, under
// the same names, from the lines of this file (cmake/embed_page_file.cmake
// reads every line of the form below), so that an id is spelled here once.
#ifndef NEURON_PAGE_IDS_H
#define NEURON_PAGE_IDS_H

// The data of the script: the kept passes, and where they are drawn.
constexpr const char ID_PRUCHODY[] = "pruchody";
constexpr const char ID_PODKLADY[] = "podklady";

// The controls, hidden until the script shows them, and the view of a step.
constexpr const char ID_OVLADANI[] = "ovladani";
constexpr const char ID_POSUVNIK[] = "posuvnik";
constexpr const char ID_PREHRAT[] = "prehrat";
constexpr const char ID_RYCHLOST[] = "rychlost";
constexpr const char ID_PRUCHOD_ZPET[] = "pruchod_zpet";
constexpr const char ID_PRUCHOD_VPRED[] = "pruchod_vpred";
constexpr const char ID_VZOR_ZPET[] = "vzor_zpet";
constexpr const char ID_VZOR_VPRED[] = "vzor_vpred";
constexpr const char ID_KROK[] = "krok";
constexpr const char ID_CISLO_PRUCHODU[] = "cislo_pruchodu";

// The learning curve, its marker of the chosen pass and that pass's sum,
// and the button that shows the best pass.
constexpr const char ID_GRAF_KRIVKY[] = "graf_krivky";
constexpr const char ID_ZNACKA_KRIVKY[] = "znacka_krivky";
constexpr const char ID_PRUCHOD_SOUCTU[] = "pruchod_souctu";
constexpr const char ID_SOUCET_PRUCHODU[] = "soucet_pruchodu";
constexpr const char ID_UKAZ_NEJLEPSI[] = "ukaz_nejlepsi";

// The picture of two inputs: the threshold unit's side or the sigmoid's
// levels, the marks of the patterns, the ring of a step's pattern, the line
// before the step and the line, and the line in numbers.
constexpr const char ID_STRANA[] = "strana";
constexpr const char ID_STUPNE[] = "stupne";
constexpr const char ID_OZNACENI[] = "oznaceni";
constexpr const char ID_ZVYRAZNENI[] = "zvyrazneni";
constexpr const char ID_PRIMKA_PRED[] = "primka_pred";
constexpr const char ID_PRIMKA[] = "primka";
constexpr const char ID_ROVNICE[] = "rovnice";

// The weights' curves: the marker of the chosen pass, and the table's
// cells, each this id and the weight's index from 0.
constexpr const char ID_ZNACKA_VAH[] = "znacka_vah";
constexpr const char ID_VAHA[] = "vaha_";

// The histograms: each target's bars, this id and the target's index from
// 0; the pass, the tallest bar's count, the bins' ends, the line of 0 and
// its label, and the patterns without a number.
constexpr const char ID_HISTOGRAM_CILE[] = "histogram_";
constexpr const char ID_HISTOGRAM_PRUCHOD[] = "histogram_pruchod";
constexpr const char ID_HISTOGRAM_NEJVIC[] = "histogram_nejvic";
constexpr const char ID_HISTOGRAM_OD[] = "histogram_od";
constexpr const char ID_HISTOGRAM_PO[] = "histogram_po";
constexpr const char ID_HISTOGRAM_NULA[] = "histogram_nula";
constexpr const char ID_HISTOGRAM_NULA_POPIS[] = "histogram_nula_popis";
constexpr const char ID_HISTOGRAM_NAN[] = "histogram_nan";

// The tables of 0/1 targets as classified, on the training data and on the
// test file: the share right is ID_SPRAVNE and the table's name, a cell the
// name, "_", the target and "_", the output.
constexpr const char ID_SPRAVNE[] = "spravne_";
constexpr const char ID_TRENINK[] = "trenink";
constexpr const char ID_TEST[] = "test";

// The tries: the script elements a worker is made of, the try's data, the
// form and its controls, the progress and its words, the curves, the table
// of tries, and the view of one try: its pass, step, picture, result file,
// setup file and the command before a scaled run.
constexpr const char ID_SKRIPT_CISEL[] = "skript_cisel";
constexpr const char ID_SKRIPT_UCENI[] = "skript_uceni";
constexpr const char ID_POKUS_DATA[] = "pokus_data";
constexpr const char ID_POKUS_FORMULAR[] = "pokus_formular";
constexpr const char ID_POKUS_AKTIVACE[] = "pokus_aktivace";
constexpr const char ID_POKUS_RYCHLOST[] = "pokus_rychlost";
constexpr const char ID_POKUS_PRESNOST[] = "pokus_presnost";
constexpr const char ID_POKUS_PRUCHODU[] = "pokus_pruchodu";
constexpr const char ID_POKUS_SKALOVAT[] = "pokus_skalovat";
constexpr const char ID_POKUS_SPUSTIT[] = "pokus_spustit";
constexpr const char ID_POKUS_ZASTAVIT[] = "pokus_zastavit";
constexpr const char ID_POKUS_POSTUP[] = "pokus_postup";
constexpr const char ID_POKUS_STAV[] = "pokus_stav";
constexpr const char ID_POKUS_GRAF[] = "pokus_graf";
constexpr const char ID_POKUS_TABULKA[] = "pokus_tabulka";
constexpr const char ID_POKUS_DETAIL[] = "pokus_detail";
constexpr const char ID_POKUS_POSUVNIK[] = "pokus_posuvnik";
constexpr const char ID_POKUS_PRUCHOD_ZPET[] = "pokus_pruchod_zpet";
constexpr const char ID_POKUS_PRUCHOD_VPRED[] = "pokus_pruchod_vpred";
constexpr const char ID_POKUS_VZOR_ZPET[] = "pokus_vzor_zpet";
constexpr const char ID_POKUS_VZOR_VPRED[] = "pokus_vzor_vpred";
constexpr const char ID_POKUS_KROK[] = "pokus_krok";
constexpr const char ID_POKUS_OBRAZ[] = "pokus_obraz";
constexpr const char ID_POKUS_PRIMKA[] = "pokus_primka";
constexpr const char ID_POKUS_STAHNOUT[] = "pokus_stahnout";
constexpr const char ID_POKUS_NASTAVENI[] = "pokus_nastaveni";
constexpr const char ID_POKUS_PRIKAZ[] = "pokus_prikaz";

#endif
