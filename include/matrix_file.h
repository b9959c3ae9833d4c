// The data file: loading it into the pattern matrix, converting one token,
// and writing the matrix back as the echo file.
#ifndef NEURON_MATRIX_FILE_H
#define NEURON_MATRIX_FILE_H

#include "constants.h"

// Loads the data file jmeno_souboru: one matrix row per line that holds a
// token, one column per token. *r and *s must be 0 on entry. On success
// returns 0 and sets *r, *s, the row table *x and the block *p_i (r * s
// doubles, row-major), which the caller releases with
// uvolni_pamet_pro_matici. On any fault prints one message, leaves *x and
// *p_i null and returns 1; *r and *s may hold partial counts.
int nacti(const char* jmeno_souboru, int* r, int* s, double*** x,
          double** p_i);

// Allocates an r x s matrix as nacti makes it, the row table *x and the
// block *p_i, for uvolni_pamet_pro_matici to release; false, with both
// null, when it does not fit in memory.
bool vytvor_matici(int r, int s, double*** x, double** p_i);

// What preved_retezec_na_double judges, without its messages: converts the
// token cislo_string with strtod into *cislo, sets *zbytek to what follows
// the number and *chyba to errno. Returns 1 when nothing was converted or
// the value is out of range, else 0 (*zbytek "" when nothing is left).
int rozeber_cislo(const char* cislo_string, double* cislo, const char** zbytek, int* chyba);

// Converts the token cislo_string with strtod and stores the result in
// *cislo. r and s are the 0-based row and column, shown plus one in the
// messages. Returns 1 after the invalid-number message when nothing was
// converted or the value is out of range; otherwise returns 0, after the
// "Zahozeno" message when characters are left over.
int preved_retezec_na_double(const char* jmeno_souboru, int r, int s,
                             const char* cislo_string, double* cislo);

// Writes the r x s matrix x to the file jmeno_souboru, every value with
// "%.15g" followed by a tab and every row ended by a newline. Returns only
// on success; when the file cannot be opened, written or closed it prints
// the message and ends the process with status 1.
void zapis(const char* jmeno_souboru, int r, int s, double** x);

#endif
