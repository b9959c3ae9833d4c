// Release of the heap storage of a run: the pattern matrix and the vectors.
// Both helpers accept null pointers and null the caller's pointers. And the
// companions' end when memory runs out where no handler of theirs is.
#ifndef NEURON_MEMORY_H
#define NEURON_MEMORY_H

// Frees the block *p_i and the row table *x; sets both to null.
void uvolni_pamet_pro_matici(double*** x, double** p_i);

// Frees the vector *x and sets it to null.
void uvolni_pamet_pro_vektor(double** x);

// Makes an allocation failure that the standard library cannot hand on to
// the program (one inside a routine that may not throw, such as a step of
// a folder's listing, which ends the program) end it as the companions end
// without memory: "Malo pameti!" on standard output and status 1. Any other
// such end stays an abort.
void konci_bez_pameti_zpravou();

#endif
