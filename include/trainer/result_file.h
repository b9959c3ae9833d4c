// The result file: one line per pass with its error sum, the closing
// sentence and the weight line. Its texts, the trainer's writer and the
// comparison of a line with what a run writes there, for the training and
// for the companions that train a run again or read its weights.
#ifndef NEURON_RESULT_FILE_H
#define NEURON_RESULT_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

// The closing sentences, with the number of passes made: the pass limit was
// reached, or the error sum came down to the precision first.
constexpr const char VETA_LIMIT[] = "Bylo dosazeno %d pruchodu trenovaci davkou.\n";
constexpr const char VETA_KONEC[] = "V %d. pruchodu trenovaci davkou se vahy jiz nezmenily.\n";
// A pass's error sum, with PRESNOST_VYPISU digits.
constexpr const char VETA_SOUCET[] = "%.*g\n";
// The weight line: its start, every weight with VETA_VAHA and its end. The
// start as a literal too, for the help texts that quote it.
#define NEURON_ZACATEK_RADKU_VAH "Vektor vah je ("
constexpr const char VETA_VAHA[] = "%.*g ";
constexpr const char VETA_VAHY[] = NEURON_ZACATEK_RADKU_VAH;
constexpr const char VETA_VAHY_KONEC[] = ")\n";

// Room for the closing sentence with any number of passes and its end.
constexpr std::size_t DELKA_VETY = 96;

// The closing sentence after pruchody passes of the limit max_pruchody, with
// its newline, into veta (DELKA_VETY bytes): VETA_LIMIT when the limit was
// reached, else VETA_KONEC. The one place that chooses between the two.
// Returns its length; 0, veta empty, should the formatting fail.
std::size_t zaverecna_veta(char* veta, int pruchody, int max_pruchody);

// Writes the line of a pass's error sum to fw; false when the write fails.
bool zapis_soucet(std::FILE* fw, double suma_chyb);

// Writes the closing sentence after pruchody passes of the limit
// max_pruchody and the line of the s weights w to fw; false when a write
// failed.
bool zapis_zaver(std::FILE* fw, int pruchody, int max_pruchody, const double* w, int s);

// The line of a pass's error sum without its line end, into text
// (DELKA_CISLA bytes). Returns its length.
std::size_t text_souctu(char* text, double suma_chyb);

// The closing sentence without its line end, into veta (DELKA_VETY bytes).
// Returns its length.
std::size_t text_vety(char* veta, int pruchody, int max_pruchody);

// The weight line of the s weights w, without its line end. Without memory,
// bad_alloc.
std::string text_radku_vah(const double* w, int s);

// Whether the line [radek, radek + delka), without its line end, begins as
// the weight line does.
bool zacina_radek_vah(const char* radek, std::size_t delka);

// The passes of the run whose result file has its weight line on line
// radek_vah (from 1): the lines before it but the closing sentence; at
// least 1, at most the largest int.
int pruchodu_v_souboru(long long radek_vah);

// Whether a line of a result file, [radek, radek + delka) without its line
// end, is the text that a run writes there, [beh, beh + delka_behu): the
// same bytes, or the same words but for numbers that are NaN in both, as
// the C libraries spell one: "nan" and "-nan" (glibc, MinGW), "nan(ind)"
// and "-nan(ind)" (Microsoft's). No other spelling is taken.
bool stejny_radek(const char* radek, std::size_t delka, const char* beh, std::size_t delka_behu);

#endif
