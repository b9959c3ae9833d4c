// The console of a program on Windows, which shows the program's UTF-8
// (the names of its files among it) as UTF-8 while the program runs, and
// has its own code page back when it ends.
#ifndef NEURON_CONSOLE_H
#define NEURON_CONSOLE_H

// Where standard output is a Windows console whose output code page is not
// UTF-8: makes it UTF-8 and has vrat_konzoli give back the code page it
// had at the process's normal end (a return from main or exit). Elsewhere,
// and for output to a file or a pipe, nothing. Called first in main.
void konzole_v_utf8();

// Gives the console back the code page that konzole_v_utf8 found, if it
// changed it; then nothing more to give back. Safe in a handler of signals
// (a plain call of the system's), for those that end the process otherwise
// than by its normal end.
void vrat_konzoli();

#endif
