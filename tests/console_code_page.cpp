// Tells the output code page of the console it runs in, for
// console_code_page.sh: "code_page=N", 0 without a console.
#include <cstdio>

#include <windows.h>

int main() {
  std::printf("code_page=%u\n", GetConsoleOutputCP());
  return 0;
}
