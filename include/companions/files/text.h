// A file's text as the messages quote it, every byte visible.
#ifndef NEURON_TEXT_H
#define NEURON_TEXT_H

#include <string>

// The text t of a file as a message quotes it: a character written in
// UTF-8 as it stands ("\xc3\xad", U+00A0), every other byte, that moves the
// cursor, shows nothing or is no text (the control bytes, DEL, the C1
// controls, the byte order mark, a byte of a single-byte code page, a
// sequence cut short) written as C escapes ("\r", "\t", "\x01",
// "\xef\xbb\xbf", "\xa0"), and a backslash doubled, so that the quote shows
// what the file holds. Without memory, bad_alloc.
std::string viditelny_text(const std::string& t);

// Whether t is text as UTF-8 writes it: ASCII, and beyond it only the
// characters viditelny_text shows as they stand.
bool je_text_utf8(const std::string& t);

#endif
