// The console's code page while a program runs: Windows alone has one.
#include "console.h"

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <csignal>
#include <cstdlib>

namespace {

// The console's code page before the program, or 0 when it has nothing to
// give back.
volatile std::sig_atomic_t puvodni = 0;

// A Ctrl-C, Ctrl-Break or the console's closing, which the handlers of
// the system end the process for without its exit handlers: the code page
// goes back first, and the next handler goes on as it would.
BOOL WINAPI pri_preruseni(DWORD) {
  vrat_konzoli();
  return FALSE;
}

}  // namespace

void konzole_v_utf8() {
  HANDLE vystup = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD rezim = 0;
  if (vystup == INVALID_HANDLE_VALUE || vystup == nullptr || !GetConsoleMode(vystup, &rezim))
    return;
  const UINT stranka = GetConsoleOutputCP();
  if (stranka == 0 || stranka == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
  puvodni = static_cast<std::sig_atomic_t>(stranka);
  std::atexit(vrat_konzoli);
  SetConsoleCtrlHandler(pri_preruseni, TRUE);
}

void vrat_konzoli() {
  const std::sig_atomic_t stranka = puvodni;
  if (stranka == 0) return;
  puvodni = 0;
  SetConsoleOutputCP(static_cast<UINT>(stranka));
}

#else

void konzole_v_utf8() {}
void vrat_konzoli() {}

#endif
