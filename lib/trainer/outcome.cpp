// The messages of a stage's failure.
#include "trainer/outcome.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "trainer/messages.h"

// Success prints nothing; a shortage of memory is reported without jmeno.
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

// Call straight after the failed open, before another call can change errno.
Stav stav_neotevreni() { return errno == ENOMEM ? Stav::malo_pameti : Stav::neotevren; }

void zapis_nad_limit_selze() {
#ifdef SIGXFSZ
  // With the signal ignored, an oversized write fails with EFBIG instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
