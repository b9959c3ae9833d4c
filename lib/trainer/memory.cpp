// Release helpers for the heap storage of a run.
#include "trainer/memory.h"

#include <cstdlib>

void uvolni_pamet_pro_matici(double*** x, double** p_i) {
  std::free(*p_i);
  *p_i = nullptr;
  std::free(*x);
  *x = nullptr;
}

void uvolni_pamet_pro_vektor(double** x) {
  std::free(*x);
  *x = nullptr;
}

