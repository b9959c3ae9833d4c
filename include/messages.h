// Every text that the program prints or writes of its own, in one place, so
// that the code and the tests cannot drift apart on a byte. %s is a file's
// name, %d a number.
#ifndef NEURON_MESSAGES_H
#define NEURON_MESSAGES_H

// --- Shared by every stage -------------------------------------------------

// A file could not be opened or read.
constexpr const char ZPRAVA_NEOTEVREN[] = "Soubor %s se nepodarilo otevrit.\n";
// Closing a file failed, or a write to it did.
constexpr const char ZPRAVA_NEUZAVREN[] = "Soubor %s se nepodarilo uzavrit.\n";
// An allocation failed or a size does not fit the counts.
constexpr const char ZPRAVA_MALO_PAMETI[] = "Malo pameti!\n";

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

// --- The result file -------------------------------------------------------

// The closing sentences, with the number of passes made: the pass limit was
// reached, or the error sum came down to the precision first.
constexpr const char VETA_LIMIT[] = "Bylo dosazeno %d pruchodu trenovaci davkou.\n";
constexpr const char VETA_KONEC[] = "V %d. pruchodu trenovaci davkou se vahy jiz nezmenily.\n";
// The weight line: its start, every weight with "%.*g " and its end.
constexpr const char VETA_VAHY[] = "Vektor vah je (";
constexpr const char VETA_VAHY_KONEC[] = ")\n";

#endif
