// Release helpers for the heap storage of a run.
#include "memory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "messages.h"

namespace {

// The end of the program that std::terminate makes: "Malo pameti!" and
// status 1 when the exception that ends it is a failed allocation, or, when
// the library ends it with no exception at all (as a folder's listing does
// when the memory for its state fails), when the last call that failed was
// an allocation.
[[noreturn]] void skonci() {
  bool bez_pameti = false;
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      bez_pameti = true;
    } catch (...) {
    }
  } else {
    bez_pameti = errno == ENOMEM;
  }
  if (!bez_pameti) std::abort();
  std::fputs(ZPRAVA_MALO_PAMETI, stdout);
  std::fflush(stdout);
  std::_Exit(1);
}

}  // namespace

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

void konci_bez_pameti_zpravou() { std::set_terminate(skonci); }
