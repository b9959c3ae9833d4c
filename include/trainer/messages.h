// Every text that neuron prints or writes of its own, in one place, so that
// the code and the tests cannot drift apart on a byte; the companions' own
// texts stand beside them in companion_messages.h. %s is a file's name, %d a
// number.
#ifndef NEURON_MESSAGES_H
#define NEURON_MESSAGES_H

#include <cstdio>
#include <string>

// Declares a function whose parameter f is a printf format and whose
// arguments from a on fill it, so that the compiler checks every call as it
// checks printf's (a wrong or missing argument is an error under -Wformat).
#if defined(__MINGW32__)
#define NEURON_FORMAT(f, a) __attribute__((format(__MINGW_PRINTF_FORMAT, f, a)))
#elif defined(__GNUC__) || defined(__clang__)
#define NEURON_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define NEURON_FORMAT(f, a)
#endif

// A message with its blanks filled in as printf fills them, whole however
// long, for texts that are put together before they are printed, and for
// the tests. Without memory for it, the standard library's bad_alloc.
std::string vypln(const char* format, ...) NEURON_FORMAT(1, 2);

// --- Shared by every stage -------------------------------------------------

// A file could not be opened or read.
constexpr const char ZPRAVA_NEOTEVREN[] = "Soubor %s se nepodarilo otevrit.\n";
// Closing a file failed, or a write to it did.
constexpr const char ZPRAVA_NEUZAVREN[] = "Soubor %s se nepodarilo uzavrit.\n";
// An allocation failed or a size does not fit the counts.
constexpr const char ZPRAVA_MALO_PAMETI[] = "Malo pameti!\n";
// An output would be a file that is read: the output's name, the input's.
// The companions refuse such an output with the same words.
constexpr const char ZPRAVA_STEJNY_SOUBOR[] =
    "Do souboru %s nelze zapsat: je to soubor %s, ze ktereho se cte.\n";

// --- The setup file --------------------------------------------------------

// A setting as it was read; the rest of its line follows.
constexpr const char ZPRAVA_PRECTENO_JMENO[] = "Precteno %s";
constexpr const char ZPRAVA_PRECTENO_CELE[] = "Precteno %d";
constexpr const char ZPRAVA_PRECTENO_REALNE[] = "Precteno %g";
// A setting is missing or not a number.
constexpr const char ZPRAVA_CHYBI_HODNOTA[] = "Chybi hodnota v souboru!\n";

// --- The data file ---------------------------------------------------------

constexpr const char ZPRAVA_BEZ_DAT[] = "Soubor %s nema ani jeden radek s daty.\n";
// The total, the first row's count and the number of rows.
constexpr const char ZPRAVA_POCET_PRVKU[] =
    "V souboru %s neni pocet prvku matice (%d) rovny poctu prvku na prvnim "
    "radku s daty (%d) krat pocet radku s daty (%d).\n";
// The row, its count and the first row's count.
constexpr const char ZPRAVA_JINY_POCET[] =
    "V souboru %s je na radku %d jiny pocet prvku (%d) nez na prvnim radku "
    "s daty (%d).\n";
// The row, the column, the token and the library's text for errno.
constexpr const char ZPRAVA_NEPLATNE_CISLO[] =
    "V souboru %s je na radku %d ve sloupci %d neplatne cislo %s!\t%s\n";
// What was left after the number, the row and the column.
constexpr const char ZPRAVA_ZAHOZENO[] = "Zahozeno \"%s\" na radku %d ve sloupci %d!\n";

// --- neuron's own command line ----------------------------------------------

// Asked for with --help or -h, and with --version (the version follows);
// neuron then trains nothing and writes no file.
constexpr const char NAPOVEDA_NEURONU[] =
    "Pouziti: neuron [--help | --version]\n"
    "\n"
    "Natrenuje jeden neuron (prahovou jednotku nebo sigmoidu) pravidlem oprav\n"
    "chyb na vzorech souboru dat. Vse bere ze souboru setup_Kalvorin.txt v\n"
    "pracovni slozce: jmeno souboru dat, aktivaci (0 prahova jednotka, jine\n"
    "cislo sigmoida), rychlost uceni, presnost a nejvetsi pocet pruchodu, kazde\n"
    "na svem radku.\n"
    "Zapise matici, jak ji precetl, do <jmeno dat bez pripony>_vystup.txt a\n"
    "soucet chyb kazdeho pruchodu, zaverecnou vetu a vahy do\n"
    "<jmeno dat bez pripony>_vysledek_Kalvorin.txt.\n"
    "\n"
    "  --help     vypise tento text\n"
    "  --version  vypise verzi\n"
    "\n"
    "Jine argumenty nebere v uvahu. Navratovy kod: 0 hotovo, 1 chyba.\n";
constexpr const char ZPRAVA_VERZE[] = "neuron %s\n";

#endif
