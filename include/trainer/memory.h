// Release of the heap storage of a run: the pattern matrix and the vectors.
// Both helpers accept null pointers and null the caller's pointers.
#ifndef NEURON_MEMORY_H
#define NEURON_MEMORY_H

// Frees the block *p_i and the row table *x; sets both to null.
void uvolni_pamet_pro_matici(double*** x, double** p_i);

// Frees the vector *x and sets it to null.
void uvolni_pamet_pro_vektor(double** x);

#endif
