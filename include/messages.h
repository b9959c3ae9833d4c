// Texts that the program prints and that several modules share.
// Every message lives here once, so code and tests cannot drift apart.
#ifndef NEURON_MESSAGES_H
#define NEURON_MESSAGES_H

// A file could not be opened or read; %s is the file's name.
constexpr const char ZPRAVA_NEOTEVREN[] = "Soubor %s se nepodarilo otevrit.\n";
// Closing a file failed, or a write to it did; %s is the file's name.
constexpr const char ZPRAVA_NEUZAVREN[] = "Soubor %s se nepodarilo uzavrit.\n";
// An allocation failed or a size does not fit the counts.
constexpr const char ZPRAVA_MALO_PAMETI[] = "Malo pameti!\n";

#endif
