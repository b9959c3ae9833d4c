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

#include <atomic>
#include <cstdlib>

namespace {

// The console's code page before the program, or 0 when it has nothing to
// give back: taken by one exchange, as a signal handler, the end of the
// program and the console's own thread of a Ctrl-C may each give it back.
std::atomic<unsigned> puvodni{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "a signal handler takes the code page");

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
  if (stranka == 0 || stranka == CP_UTF8) return;
  // What gives the code page back stands before the code page changes, so
  // that no Ctrl-C finds it changed and nothing to give back.
  puvodni.store(stranka);
  SetConsoleCtrlHandler(pri_preruseni, TRUE);
  if (!SetConsoleOutputCP(CP_UTF8)) {
    puvodni.store(0);
    return;
  }
  std::atexit(vrat_konzoli);
}

void vrat_konzoli() {
  const unsigned stranka = puvodni.exchange(0);
  if (stranka != 0) SetConsoleOutputCP(stranka);
}

#else

void konzole_v_utf8() {}
void vrat_konzoli() {}

#endif
