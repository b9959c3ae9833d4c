// Fuzz target: arbitrary bytes as a spreadsheet's export, read from memory
// as neuron-prepare reads it. Through the export reader with each
// separator, and once more across the end of the reader's block: every field lies within the text its record hands out, with
// the bytes behind it that the reader promises, an unquoted field holds no
// separator and no line end, and every record starts on a later line than
// the one before; every number the grammar takes is rewritten from the
// cell's own digits, in order, none added or dropped, into a token that
// the trainer reads whole (a percent cell's as its hundredth). Through neuron-prepare's judgement and its
// write, as the program runs them: the judgement alone finds the fault the
// write finds, a fault's quote of a cell shows no control byte, the rows
// written as the file is judged are those written from the judgement made,
// and a data file written is one that the trainer loads, with the rows and
// columns judged.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "companions/files/export_reader.h"
#include "companions/prepare.h"
#include "trainer/constants.h"
#include "trainer/matrix_file.h"
#include "trainer/memory.h"

namespace {

// Files in the working folder; run each fuzzer in a folder of its own.
constexpr const char PRIPRAVENO[] = "fuzz_export_pripraveno.txt";
constexpr const char ZNOVU[] = "fuzz_export_znovu.txt";

// The bytes of the file jmeno, or "" when it cannot be read.
std::string obsah(const char* jmeno) {
  std::string s;
  std::FILE* f = std::fopen(jmeno, "rb");
  if (f == nullptr) return s;
  char blok[4096];
  std::size_t n = 0;
  while ((n = std::fread(blok, 1, sizeof(blok), f)) > 0) s.append(blok, n);
  std::fclose(f);
  return s;
}

const unsigned char* bajty(const std::uint8_t* data) {
  return reinterpret_cast<const unsigned char*>(data);
}

// The digits of [t, t + n), in order.
std::string cislice(const char* t, std::size_t n) {
  std::string c;
  for (std::size_t k = 0; k < n; ++k) {
    if (t[k] >= '0' && t[k] <= '9') c += t[k];
  }
  return c;
}

// The digits c without the zeros at either end.
std::string bez_nul(const std::string& c) {
  const std::size_t od = c.find_first_not_of('0');
  if (od == std::string::npos) return std::string();
  return c.substr(od, c.find_last_not_of('0') + 1 - od);
}

// Whether v is [+-]digits[.digits][(e|E)[+-]digits], a digit before the
// exponent: the form the grammar writes.
bool ma_tvar_cisla(const std::string& v) {
  std::size_t k = 0, pred = 0, za = 0;
  if (k < v.size() && (v[k] == '+' || v[k] == '-')) ++k;
  for (; k < v.size() && v[k] >= '0' && v[k] <= '9'; ++k) ++pred;
  if (k < v.size() && v[k] == '.') {
    for (++k; k < v.size() && v[k] >= '0' && v[k] <= '9'; ++k) ++za;
  }
  if (pred + za == 0) return false;
  if (k < v.size() && (v[k] == 'e' || v[k] == 'E')) {
    ++k;
    if (k < v.size() && (v[k] == '+' || v[k] == '-')) ++k;
    const std::size_t od = k;
    while (k < v.size() && v[k] >= '0' && v[k] <= '9') ++k;
    if (k == od) return false;
  }
  return k == v.size();
}

// The number grammar on one cell with the decimal mark desetinna.
// Whether the point of the number v written of a cell disagrees with the
// cell's decimal mark: a plain number has a point just when the cell had a
// mark; a percent cell's moved point may stand where the cell had none, but
// a mark it had is there.
bool bez_tecky(const PrevodCisla& p, const std::string& v) {
  const bool tecka = v.find('.') != std::string::npos;
  return p.procento ? p.s_desetinnou && !tecka : p.s_desetinnou != tecka;
}

void over_cislo(const char* t, std::size_t n, char desetinna) {
  std::string ven = "x";
  PrevodCisla p;
  if (!prepis_cislo(t, n, desetinna, &ven, &p)) {
    if (ven != "x") __builtin_trap();
    return;
  }
  const std::string v = ven.substr(1);
  // A percent cell's number is its hundredth: its digits with zeros before
  // and after them, no other added or dropped.
  const bool shodne = p.procento ? bez_nul(cislice(v.data(), v.size())) == bez_nul(cislice(t, n))
                                 : cislice(v.data(), v.size()) == cislice(t, n);
  if (v.size() > n + (p.procento ? PRESAH_PROCENTA : 0) || !ma_tvar_cisla(v) || !shodne ||
      (p.procento && (v.find_first_of("eE") != std::string::npos || !std::memchr(t, '%', n))) ||
      (p.carka && desetinna != ',') || bez_tecky(p, v))
    __builtin_trap();
  const std::string token = v + std::string(PRESAH_CTENI, '\0');
  double hodnota = 0.0;
  int chyba = 0;
  const CteniTokenu c = posud_token(token.data(), token.data() + v.size(), &hodnota, &chyba);
  if (c == CteniTokenu::se_zbytkem || (c == CteniTokenu::neplatne && chyba != ERANGE)) __builtin_trap();
}

// One field of a record read from *zdroj.
void over_pole(const ZdrojTextu& zdroj, const Zaznam& z, std::size_t j, char oddelovac) {
  const PoleZaznamu& f = z.pole[j];
  if (f.od > f.po || (j + 1 < z.poli && f.po > z.pole[j + 1].od)) __builtin_trap();
  const char* zacatek = reinterpret_cast<const char*>(zdroj.text.data());
  const bool v_bloku = z.zaklad >= zacatek && z.zaklad < zacatek + zdroj.text.size();
  const char* konec = v_bloku ? zacatek + zdroj.text.size() : z.text.data() + z.text.size();
  if (!v_bloku && z.zaklad != z.text.data()) __builtin_trap();
  std::size_t n = 0;
  const char* t = pole(z, j, &n);
  if (t + n + PRESAH_PRIPRAVY > konec) __builtin_trap();
  volatile char za = 0;
  for (std::size_t k = 0; k < PRESAH_PRIPRAVY; ++k) za = static_cast<char>(za + t[n + k]);
  if (!f.v_uvozovkach) {
    for (std::size_t k = 0; k < n; ++k) {
      if (t[k] == oddelovac || t[k] == '\n' || t[k] == '\r') __builtin_trap();
    }
  }
  std::size_t m = n;
  const char* o = orez(t, &m);
  if (o < t || o + m > t + n || prazdna_bunka(t, n) != (m == 0)) __builtin_trap();
  over_cislo(t, n, ',');
  over_cislo(t, n, '.');
}

// The bytes after a line that puts their middle on the end of the reader's
// first block, so that records, quotes, line ends and UTF-16 units are cut
// there; the line stands after a byte order mark, in its encoding.
std::string na_hranici_bloku(const std::uint8_t* data, std::size_t size) {
  const bool le = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  const bool be = size >= 2 && data[0] == 0xFE && data[1] == 0xFF;
  const bool bom8 = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
  const std::size_t znacka = le || be ? 2 : bom8 ? 3 : 0;
  std::size_t radek = BLOK_PRIPRAVY - size / 2 - znacka;
  std::string s(reinterpret_cast<const char*>(data), znacka);
  if (le || be) {
    radek &= ~std::size_t{1};
    for (std::size_t k = 0; k + 2 < radek; k += 2) s += le ? std::string("x\0", 2) : std::string("\0x", 2);
    s += le ? std::string("\n\0", 2) : std::string("\0\n", 2);
  } else {
    s += std::string(radek - 1, 'x') + "\n";
  }
  s.append(reinterpret_cast<const char*>(data) + znacka, size - znacka);
  return s;
}

// Every record of the bytes with the separator oddelovac.
void cti_zaznamy(const std::uint8_t* data, std::size_t size, char oddelovac) {
  ZdrojTextu zdroj;
  if (!otevri_zdroj(&zdroj, nullptr, bajty(data), size)) __builtin_trap();
  long long radek = 1, predchozi = 0;
  Zaznam z;
  CteniZaznamu c;
  while ((c = cti_zaznam(&zdroj, oddelovac, &radek, &z)) == CteniZaznamu::zaznam) {
    if (z.poli == 0 || z.radek <= predchozi || z.radek < 1 ||
        z.radek > static_cast<long long>(size) + 1)
      __builtin_trap();
    predchozi = z.radek;
    for (std::size_t j = 0; j < z.poli; ++j) over_pole(zdroj, z, j, oddelovac);
  }
  if (c == CteniZaznamu::chyba_cteni) __builtin_trap();
}

// Whether a fault's quote shows every byte: no control byte, no DEL, and
// the length bounded by CITOVANYCH_ZNAKU characters of at most four bytes,
// each written in at most four.
bool citace_viditelna(const std::string& c) {
  for (char z : c) {
    const unsigned char b = static_cast<unsigned char>(z);
    if (b < 0x20 || b == 0x7f) return false;
  }
  return c.size() <= 4 * 4 * CITOVANYCH_ZNAKU + 32;
}

// The judgement and the write of the preparation as zadani asks, as
// neuron-prepare runs them.
void priprav(const std::uint8_t* data, std::size_t size, const ZadaniPripravy& zadani) {
  ZdrojTextu zdroj;
  if (!otevri_zdroj(&zdroj, nullptr, bajty(data), size)) __builtin_trap();
  Priprava jen_rozbor;
  rozeber_pripravu(&zdroj, zadani, &jen_rozbor);
  Priprava p;
  ZapisPripravy zp = {&zdroj, &zadani, &p};
  Stav stav = Stav::neotevren;
  for (int pokus = 0; pokus < 2; ++pokus) {
    std::FILE* fw = std::fopen(PRIPRAVENO, "w");
    if (fw == nullptr) return;
    const bool znovu = zp.znovu;
    stav = zapis_pripravu(fw, &zp);
    std::fclose(fw);
    if (zp.znovu == znovu) break;  // not asked to write it all again
  }
  if (p.vada != jen_rozbor.vada || p.radek != jen_rozbor.radek || p.text != jen_rozbor.text)
    __builtin_trap();
  if (p.vada != VadaPripravy::zadna) {
    if (!citace_viditelna(citace_bunky(p.text)) || !citace_viditelna(citace_bunky(p.text2)))
      __builtin_trap();
    return;
  }
  if (stav != Stav::hotovo) __builtin_trap();
  // The rows the first pass wrote as it judged are the rows the second
  // pass writes from the judgement made.
  if (!zp.znovu) {
    zp.znovu = true;
    std::FILE* fw = std::fopen(ZNOVU, "w");
    if (fw == nullptr) return;
    stav = zapis_pripravu(fw, &zp);
    std::fclose(fw);
    if (stav != Stav::hotovo || obsah(ZNOVU) != obsah(PRIPRAVENO)) __builtin_trap();
  }
  RozborDat d;
  double** x = nullptr;
  double* p_i = nullptr;
  rozeber_soubor_dat(PRIPRAVENO, Rozsah::nacteni, nullptr, &d, &x, &p_i);
  uvolni_pamet_pro_matici(&x, &p_i);
  if (d.vada != Vada::zadna || d.radku != p.radku ||
      d.sloupcu != static_cast<long long>(p.vstupy.size()) + 1)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (char oddelovac : {',', ';', '\t'}) cti_zaznamy(data, size, oddelovac);
  if (size <= BLOK_PRIPRAVY) {
    const std::string s = na_hranici_bloku(data, size);
    const char oddelovac = size > 0 && data[size - 1] % 3 == 0 ? ';' : size % 2 == 0 ? ',' : '\t';
    cti_zaznamy(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), oddelovac);
  }
  priprav(data, size, ZadaniPripravy());
  // The first byte chooses options too: a separator, a decimal mark,
  // empty cells dropped, the first column the target.
  if (size > 0) {
    const unsigned v = data[0];
    ZadaniPripravy zadani;
    const char oddelovace[] = {0, ',', ';', '\t'};
    const char desetinne[] = {0, ',', '.', 0};
    zadani.oddelovac = oddelovace[v & 3];
    zadani.desetinna = desetinne[(v >> 2) & 3];
    zadani.vynechat_prazdne = (v & 16) != 0;
    if ((v & 32) != 0) zadani.cil = "1";
    priprav(data, size, zadani);
  }
  return 0;
}
