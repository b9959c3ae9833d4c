// Small file helpers shared by the unit tests.
#ifndef NEURON_TEST_FILES_H
#define NEURON_TEST_FILES_H

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "trainer/messages.h"

// The folder of the tests' files: a folder of the build where the build
// names one, else the system's temporary folder.
inline std::string docasna_slozka() {
#ifdef NEURON_TEST_DIR
  return NEURON_TEST_DIR;
#else
  return testing::TempDir();
#endif
}

// A path in the test's temporary folder, unique to the running test; the
// tests of the portable build run beside the others.
inline std::string docasny_soubor(const std::string& jmeno) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
#ifdef NEURON_PRENOSNE
  std::string nazev = "portable_";
#else
  std::string nazev;
#endif
  nazev += std::string(test->test_suite_name()) + "_" + test->name();
  for (char& c : nazev)
    if (c == '/') c = '_';
  return docasna_slozka() + nazev + "_" + jmeno;
}

inline void zapis_soubor(const std::string& cesta, const std::string& obsah) {
  std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
  f << obsah;
}

// A stream that holds text, open for reading at its start; close it before
// the running test asks for another. It is a file with the test's own name:
// under Windows the nameless files of std::tmpfile can be given to two test
// programs at once, and the second one's open then fails.
inline std::FILE* proud_s(const std::string& text) {
  const std::string cesta = docasny_soubor("proud.txt");
  zapis_soubor(cesta, text);
  return std::fopen(cesta.c_str(), "rb");
}

// Reads a file the program wrote; on Windows in text mode, so that its CR LF
// line ends read as the newlines the program wrote.
inline std::string precti_soubor(const std::string& cesta) {
#ifdef _WIN32
  std::ifstream f(cesta);
#else
  std::ifstream f(cesta, std::ios::binary);
#endif
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Shows control characters, so a failing case names the bytes that differ.
inline std::string viditelne(const std::string& s) {
  std::ostringstream o;
  for (char c : s) {
    if (c == '\n') o << "\\n";
    else if (c == '\r') o << "\\r";
    else if (c == '\t') o << "\\t";
    else if (c == '\0') o << "\\0";
    else o << c;
  }
  return o.str();
}

#endif
