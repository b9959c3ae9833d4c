// File names in UTF-8 and the paths of the filesystem calls: one file for
// fopen, a status, a rename, a removal and a folder's listing.
#include "trainer/file_path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// Names as a setup file saved as UTF-8 or the command line give them.
const char* const JMENA[] = {"víno.txt", "nová data.txt", "měření.csv", "データ.txt"};

TEST(CestaSouboru, OneFileForTheCLibraryAndTheFilesystemCalls) {
  const std::string slozka = docasny_soubor("jmena");
  std::error_code e;
  fs::remove_all(cesta_souboru(slozka), e);
  ASSERT_TRUE(fs::create_directories(cesta_souboru(slozka)));
  std::vector<std::string> vytvorena;
  for (const char* jmeno : JMENA) {
    SCOPED_TRACE(jmeno);
    const std::string soubor = slozka + "/" + jmeno;
    std::FILE* f = std::fopen(soubor.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(fs::is_regular_file(cesta_souboru(soubor)));
    EXPECT_EQ(jmeno_cesty(cesta_souboru(soubor)), soubor);
    // Renamed by the filesystem library, removed by the C library.
    const std::string stary = soubor + ".old";
    fs::rename(cesta_souboru(soubor), cesta_souboru(stary), e);
    EXPECT_FALSE(e) << e.message();
    f = std::fopen(stary.c_str(), "a");
    EXPECT_NE(f, nullptr);
    if (f != nullptr) std::fclose(f);
    EXPECT_EQ(std::rename(stary.c_str(), soubor.c_str()), 0);
    vytvorena.push_back(jmeno);
  }
  std::vector<std::string> vypsana;
  for (const fs::directory_entry& d : fs::directory_iterator(cesta_souboru(slozka)))
    vypsana.push_back(jmeno_cesty(d.path().filename()));
  std::sort(vytvorena.begin(), vytvorena.end());
  std::sort(vypsana.begin(), vypsana.end());
  EXPECT_EQ(vypsana, vytvorena);
  for (const std::string& jmeno : vytvorena)
    EXPECT_EQ(std::remove((slozka + "/" + jmeno).c_str()), 0);
  EXPECT_TRUE(fs::is_empty(cesta_souboru(slozka)));
}

// Bytes that are no UTF-8, and a wide character that stands for none: on
// Windows each as U+FFFD, as the system reads a narrow name, never an
// exception; elsewhere as they are.
TEST(CestaSouboru, BytesThatAreNoUtf8) {
#ifdef _WIN32
  EXPECT_EQ(cesta_souboru("v\xc3\xadno.txt").native(), L"v\u00edno.txt");
  EXPECT_EQ(cesta_souboru("v\xedno.txt").native(), L"v\ufffdno.txt");
  const wchar_t pulka[] = {L'a', static_cast<wchar_t>(0xd800), L'b', 0};
  EXPECT_EQ(jmeno_cesty(fs::path(pulka)), "a\xef\xbf\xbd" "b");
#else
  EXPECT_EQ(cesta_souboru("v\xedno.txt").native(), "v\xedno.txt");
  EXPECT_EQ(jmeno_cesty(fs::path("v\xedno.txt")), "v\xedno.txt");
#endif
  EXPECT_TRUE(cesta_souboru("").empty());
  EXPECT_EQ(jmeno_cesty(fs::path()), "");
}

}  // namespace
