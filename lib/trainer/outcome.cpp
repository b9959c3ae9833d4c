// The messages of a stage's failure.
#include "outcome.h"

#include <cstdio>

#include "messages.h"

void ohlas_stav(Stav stav, const char* jmeno) {
  switch (stav) {
    case Stav::hotovo:
      break;
    case Stav::neotevren:
      std::printf(ZPRAVA_NEOTEVREN, jmeno);
      break;
    case Stav::neuzavren:
      std::printf(ZPRAVA_NEUZAVREN, jmeno);
      break;
    case Stav::malo_pameti:
      std::fputs(ZPRAVA_MALO_PAMETI, stdout);
      break;
  }
}
