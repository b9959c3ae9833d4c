// Reading a spreadsheet's export: its text decoded a block at a time, its
// records split in place where they can be, and the grammar of its numbers.
#include "companions/files/export_reader.h"

#include <cstdint>
#include <cstring>

namespace {

// U+FFFD, the character of a UTF-16 unit that makes no character.
constexpr unsigned NAHRADNI_ZNAK = 0xFFFD;
// Room in the decoded text for a block: a UTF-16 unit of two bytes takes up
// to three in UTF-8, and a surrogate waiting from the block before one more.
constexpr std::size_t ROZSAH_TEXTU = BLOK_PRIPRAVY / 2 * 3 + 8;

// Bytes of the raw source into kam, at most n; fewer only at its end, or
// after a read error (z->chyba).
std::size_t cti_surove(ZdrojTextu* z, unsigned char* kam, std::size_t n) {
  if (z->f != nullptr) {
    const std::size_t m = std::fread(kam, 1, n, z->f);
    if (m < n && std::ferror(z->f)) z->chyba = true;
    return m;
  }
  std::size_t m = z->delka_pameti - z->pozice_pameti;
  if (m > n) m = n;
  if (m > 0) std::memcpy(kam, z->pamet + z->pozice_pameti, m);
  z->pozice_pameti += m;
  return m;
}

void pridej_znak(ZdrojTextu* z, unsigned c) {
  unsigned char* t = z->text.data() + z->konec;
  if (c < 0x80) {
    t[0] = static_cast<unsigned char>(c);
    z->konec += 1;
  } else if (c < 0x800) {
    t[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
    t[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    z->konec += 2;
  } else if (c < 0x10000) {
    t[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
    t[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    t[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    z->konec += 3;
  } else {
    t[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
    t[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    t[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    t[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    z->konec += 4;
  }
}

// Decodes the whole UTF-16 units of z->surove into z->text, keeping an odd
// last byte for the next block (or, at the end, making it U+FFFD).
void dekoduj_utf16(ZdrojTextu* z) {
  const bool le = z->kodovani == Kodovani::utf16le;
  const unsigned char* b = z->surove.data();
  std::size_t k = 0;
  for (; k + 1 < z->surovych; k += 2) {
    const unsigned a = b[k], c = b[k + 1];
    const unsigned u = le ? (a | (c << 8)) : ((a << 8) | c);
    if (z->vysoka != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        pridej_znak(z, 0x10000 + ((z->vysoka - 0xD800) << 10) + (u - 0xDC00));
        z->vysoka = 0;
        continue;
      }
      pridej_znak(z, NAHRADNI_ZNAK);
      z->vysoka = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      z->vysoka = u;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      pridej_znak(z, NAHRADNI_ZNAK);
    } else {
      pridej_znak(z, u);
    }
  }
  const std::size_t zbytek = z->surovych - k;
  if (zbytek > 0) z->surove[0] = b[k];
  z->surovych = zbytek;
  if (z->doctene) {
    if (z->vysoka != 0) pridej_znak(z, NAHRADNI_ZNAK);
    if (z->surovych != 0) pridej_znak(z, NAHRADNI_ZNAK);
    z->vysoka = 0;
    z->surovych = 0;
  }
}

// The next block of text into z->text; false when the text has ended.
bool dopln(ZdrojTextu* z) {
  z->zacatek = z->konec = 0;
  while (z->konec == 0 && !z->doctene) {
    if (z->kodovani == Kodovani::utf8 || z->kodovani == Kodovani::utf8_bom) {
      z->konec = cti_surove(z, z->text.data(), BLOK_PRIPRAVY);
      if (z->konec < BLOK_PRIPRAVY) z->doctene = true;
    } else {
      const std::size_t chce = BLOK_PRIPRAVY - z->surovych;
      const std::size_t m = cti_surove(z, z->surove.data() + z->surovych, chce);
      if (m < chce) z->doctene = true;
      z->surovych += m;
      dekoduj_utf16(z);
    }
  }
  return z->konec > 0;
}

// Reads the first block, finds the encoding from its first bytes and
// leaves the text after the mark ready.
bool zacni_zdroj(ZdrojTextu* z) {
  z->zacatek = z->konec = 0;
  z->surovych = 0;
  z->vysoka = 0;
  z->doctene = false;
  z->kodovani = Kodovani::utf8;
  const std::size_t m = cti_surove(z, z->surove.data(), BLOK_PRIPRAVY);
  if (z->chyba) return false;
  if (m < BLOK_PRIPRAVY) z->doctene = true;
  const unsigned char* b = z->surove.data();
  if (m >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    z->kodovani = Kodovani::utf16le;
  } else if (m >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    z->kodovani = Kodovani::utf16be;
  } else {
    std::size_t od = 0;
    if (m >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
      z->kodovani = Kodovani::utf8_bom;
      od = 3;
    }
    std::memcpy(z->text.data(), b + od, m - od);
    z->konec = m - od;
    return true;
  }
  std::memmove(z->surove.data(), b + 2, m - 2);
  z->surovych = m - 2;
  dekoduj_utf16(z);
  return true;
}

inline int nahledni(ZdrojTextu* z) {
  if (z->zacatek == z->konec && !dopln(z)) return -1;
  return z->text[z->zacatek];
}

// The length of a blank or a no-break space at t (before e), or 0.
std::size_t delka_mezery(const char* t, const char* e) {
  const unsigned char c = static_cast<unsigned char>(*t);
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xC2 && e - t >= 2 && static_cast<unsigned char>(t[1]) == 0xA0) return 2;
  if (c == 0xA0) return 1;
  if (c == 0xE2 && e - t >= 3 && static_cast<unsigned char>(t[1]) == 0x80 &&
      static_cast<unsigned char>(t[2]) == 0xAF)
    return 3;
  return 0;
}

// The same at the end of [t, e): the length of what ends there, or 0.
std::size_t delka_mezery_na_konci(const char* t, const char* e) {
  const std::size_t n = static_cast<std::size_t>(e - t);
  const unsigned char* u = reinterpret_cast<const unsigned char*>(t);
  const unsigned char c = u[n - 1];
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xA0) return n >= 2 && u[n - 2] == 0xC2 ? 2 : 1;
  if (c == 0xAF && n >= 3 && u[n - 2] == 0x80 && u[n - 3] == 0xE2) return 3;
  return 0;
}

// The kind of thousands separator at t (before e), for numbers whose
// decimal mark is desetinna, and its length in *delka; 0 when none.
int oddelovac_tisicu(const char* t, const char* e, char desetinna, std::size_t* delka) {
  if (*t == '\'') {
    *delka = 1;
    return '\'';
  }
  if ((*t == ',' || *t == '.') && *t != desetinna) {
    *delka = 1;
    return *t;
  }
  *delka = delka_mezery(t, e);
  if (*delka == 0 || *t == '\t') return 0;
  return static_cast<unsigned char>(*t);
}

// The digits [od, w) of a number, "I" or "I.F", rewritten in place as
// their hundredth: the point two digits to the left, "0." and a zero before
// digits that are fewer, and, where the number had no point (s_teckou
// false), the zeros after the point at its end left out with a point left
// bare. Returns the new end, at most PRESAH_PROCENTA bytes behind w.
char* posun_procenta(char* od, char* w, bool s_teckou) {
  std::size_t n = static_cast<std::size_t>(w - od);
  std::size_t tecka = n;  // the digits before the point
  if (s_teckou) {
    tecka = static_cast<std::size_t>(static_cast<char*>(std::memchr(od, '.', n)) - od);
    std::memmove(od + tecka, od + tecka + 1, n - tecka - 1);
    --n;
  }
  if (tecka > 2) {
    std::memmove(od + tecka - 1, od + tecka - 2, n - tecka + 2);
    od[tecka - 2] = '.';
    w = od + n + 1;
  } else {
    const std::size_t nul = 2 - tecka;  // zeros between the point and the digits
    std::memmove(od + 2 + nul, od, n);
    od[0] = '0';
    od[1] = '.';
    for (std::size_t k = 0; k < nul; ++k) od[2 + k] = '0';
    w = od + 2 + nul + n;
  }
  if (!s_teckou) {
    while (w[-1] == '0') --w;
    if (w[-1] == '.') --w;
  }
  return w;
}

}  // namespace

bool otevri_zdroj(ZdrojTextu* z, std::FILE* f, const unsigned char* pamet, std::size_t n) {
  z->f = f;
  z->pamet = pamet;
  z->delka_pameti = n;
  z->pozice_pameti = 0;
  z->chyba = false;
  z->surove.resize(BLOK_PRIPRAVY);
  z->text.resize(ROZSAH_TEXTU + PRESAH_PRIPRAVY);  // zeros behind the last block
  return zacni_zdroj(z);
}

bool pretoc_zdroj(ZdrojTextu* z) {
  if (z->f != nullptr) {
    if (std::fseek(z->f, 0, SEEK_SET) != 0) return false;
    std::clearerr(z->f);
  }
  z->pozice_pameti = 0;
  z->chyba = false;
  return zacni_zdroj(z);
}

namespace {

// Marks with its top bit every byte of w that equals c; exact, as no carry
// crosses a byte.
inline std::uint64_t shodne_bajty(std::uint64_t w, unsigned char c) {
  const std::uint64_t y = w ^ (0x0101010101010101ULL * c);
  return ~(((y & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | y) & 0x8080808080808080ULL;
}

// The index of the lowest set bit of x, which is not 0.
inline int nejnizsi_bit(std::uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(x);
#else
  int n = 0;
  for (; (x & 1) == 0; x >>= 1) ++n;
  return n;
#endif
}

// The first byte of [j, e) in b that is o, LF or CR, or e: eight bytes at
// a time where the machine keeps text in that order.
inline std::size_t konec_pole(const unsigned char* b, std::size_t j, std::size_t e,
                              unsigned char o) {
  if (MALY_KONEC) {
    for (; j + 8 <= e; j += 8) {
      std::uint64_t w;
      std::memcpy(&w, b + j, 8);
      const std::uint64_t m = shodne_bajty(w, o) | shodne_bajty(w, '\n') | shodne_bajty(w, '\r');
      if (m != 0) return j + static_cast<std::size_t>(nejnizsi_bit(m) / 8);
    }
  }
  while (j < e && b[j] != o && b[j] != '\n' && b[j] != '\r') ++j;
  return j;
}

// Whether the block of *zdroj has a byte left, after reading the next
// block where it has none.
inline bool ma_bajt(ZdrojTextu* zdroj) {
  return zdroj->zacatek < zdroj->konec || dopln(zdroj);
}

// The rest of a quoted field, after its opening quote, appended to *text;
// false when the text ends first. Line ends inside it move *radek on.
bool cti_v_uvozovkach(ZdrojTextu* zdroj, long long* radek, std::string* text) {
  for (;;) {
    if (!ma_bajt(zdroj)) return false;
    const unsigned char* b = zdroj->text.data();
    std::size_t i = zdroj->zacatek;
    const std::size_t e = zdroj->konec;
    std::size_t j = i;
    while (j < e && b[j] != '"' && b[j] != '\n' && b[j] != '\r') ++j;
    text->append(reinterpret_cast<const char*>(b) + i, j - i);
    zdroj->zacatek = j;
    if (j == e) continue;
    const unsigned char c = b[j];
    zdroj->zacatek = j + 1;
    if (c == '"') {
      if (nahledni(zdroj) != '"') return true;
      ++zdroj->zacatek;
    } else if (c == '\n' || nahledni(zdroj) != '\n') {
      ++*radek;  // LF, or CR not before LF: CR LF counts at its LF
    }
    text->push_back(static_cast<char>(c));
  }
}

}  // namespace

namespace {

// Most records: one that lies whole in the block from its start and ends
// with a line end, whose quoted fields (a quote at the field's start) hold
// no quote, doubled or not, and no line end, and end at their closing
// quote: its fields found in one sweep and left where they are, a quoted
// one between its quotes. False, with nothing moved on, for any other;
// cti_zaznam then reads it byte by byte.
bool cti_v_bloku(ZdrojTextu* zdroj, unsigned char o, long long* radek, Zaznam* z) {
  const unsigned char* b = zdroj->text.data();
  const std::size_t i0 = zdroj->zacatek;
  const std::size_t e = zdroj->konec;
  PoleZaznamu* pole = z->pole.data();
  const std::size_t kapacita = z->pole.size();
  std::size_t poli = 0;
  std::size_t j = i0;
  if (b[j] == '\n' || b[j] == '\r') return false;  // an empty line
  for (;;) {
    if (poli == kapacita) return false;
    const bool uvozovky = b[j] == '"';
    std::size_t od = j;
    std::size_t po;
    std::size_t k;
    if (uvozovky) {
      // The closing quote, then the separator or the line end at once.
      po = konec_pole(b, j + 1, e, '"');
      if (po == e || b[po] != '"') return false;
      k = po + 1;
      if (k == e || (b[k] != o && b[k] != '\n' && b[k] != '\r')) return false;
      od = j + 1;
    } else {
      k = konec_pole(b, j, e, o);
      if (k == e) return false;
      po = k;
    }
    pole[poli].od = od - i0;
    pole[poli].po = po - i0;
    pole[poli].v_uvozovkach = uvozovky;
    ++poli;
    if (b[k] == o) {
      j = k + 1;
      if (j == e) return false;
      continue;
    }
    if (b[k] == '\r') {
      if (k + 1 == e) return false;
      if (b[k + 1] == '\n') ++k;
    }
    zdroj->zacatek = k + 1;
    ++*radek;
    z->poli = poli;
    z->zaklad = reinterpret_cast<const char*>(b) + i0;
    return true;
  }
}

}  // namespace

CteniZaznamu cti_zaznam(ZdrojTextu* zdroj, char oddelovac, long long* radek, Zaznam* z) {
  const unsigned char o = static_cast<unsigned char>(oddelovac);
  for (;;) {
    z->text.clear();
    z->poli = 0;
    z->radek = *radek;
    if (!ma_bajt(zdroj)) return zdroj->chyba ? CteniZaznamu::chyba_cteni : CteniZaznamu::konec;
    if (cti_v_bloku(zdroj, o, radek, z)) return CteniZaznamu::zaznam;
    // A record stays where it was read while it can: inside one block and
    // without quotes. Else what was read of it is copied into z->text,
    // which then takes the rest; the fields' places stay the same.
    bool v_miste = true;
    const std::size_t i0 = zdroj->zacatek;
    auto do_textu = [&]() {
      if (!v_miste) return;
      z->text.assign(reinterpret_cast<const char*>(zdroj->text.data()) + i0,
                     zdroj->zacatek - i0);
      v_miste = false;
    };
    auto tady = [&](std::size_t j) { return v_miste ? j - i0 : z->text.size(); };
    PoleZaznamu* f = nullptr;  // the field being read, null between fields
    bool precteno = false;     // anything of the record read
    bool prazdny_radek = false;
    bool konec_textu = false;  // the record ends with the text, not a line end
    for (;;) {
      if (zdroj->zacatek == zdroj->konec) do_textu();
      if (!ma_bajt(zdroj)) {
        if (zdroj->chyba) return CteniZaznamu::chyba_cteni;
        if (!precteno) return CteniZaznamu::konec;
        konec_textu = true;
        break;
      }
      const unsigned char* b = zdroj->text.data();
      const std::size_t i = zdroj->zacatek;
      const std::size_t e = zdroj->konec;
      if (f == nullptr && b[i] != '\n' && b[i] != '\r') {
        if (z->poli == z->pole.size()) z->pole.emplace_back();
        f = &z->pole[z->poli++];
        precteno = true;
        f->v_uvozovkach = b[i] == '"';
        if (f->v_uvozovkach) do_textu();
        f->od = tady(i);
        if (f->v_uvozovkach) {
          zdroj->zacatek = i + 1;
          if (!cti_v_uvozovkach(zdroj, radek, &z->text)) {
            return zdroj->chyba ? CteniZaznamu::chyba_cteni : CteniZaznamu::uvozovky;
          }
          continue;
        }
      }
      // The ordinary bytes up to a separator or a line end, at once.
      const std::size_t j = konec_pole(b, i, e, o);
      if (!v_miste) z->text.append(reinterpret_cast<const char*>(b) + i, j - i);
      zdroj->zacatek = j;
      if (j == e) continue;
      zdroj->zacatek = j + 1;
      if (f == nullptr && precteno) {  // an empty field
        if (z->poli == z->pole.size()) z->pole.emplace_back();
        f = &z->pole[z->poli++];
        f->v_uvozovkach = false;
        f->od = tady(j);
      }
      if (f != nullptr) f->po = tady(j);
      f = nullptr;
      if (b[j] == o) {
        precteno = true;
        continue;
      }
      // A line end: LF, CR LF or CR.
      prazdny_radek = !precteno;
      if (b[j] == '\r') {
        if (j + 1 == e) do_textu();
        if (nahledni(zdroj) == '\n') ++zdroj->zacatek;
      }
      ++*radek;
      break;
    }
    if (prazdny_radek) continue;
    if (konec_textu && f == nullptr) {
      // The text ended after a separator: an empty last field.
      if (z->poli == z->pole.size()) z->pole.emplace_back();
      f = &z->pole[z->poli++];
      f->v_uvozovkach = false;
      f->od = z->text.size();
    }
    if (konec_textu) f->po = z->text.size();  // the text ended: it is copied
    if (!v_miste) z->text.append(PRESAH_PRIPRAVY, '\0');
    z->zaklad = v_miste ? reinterpret_cast<const char*>(zdroj->text.data()) + i0 : z->text.data();
    return CteniZaznamu::zaznam;
  }
}

const char* orez(const char* t, std::size_t* n) {
  const char* e = t + *n;
  while (t < e) {
    const std::size_t d = delka_mezery(t, e);
    if (d == 0) break;
    t += d;
  }
  while (t < e) {
    const std::size_t d = delka_mezery_na_konci(t, e);
    if (d == 0) break;
    e -= d;
  }
  *n = static_cast<std::size_t>(e - t);
  return t;
}

bool prazdna_bunka(const char* t, std::size_t n) {
  orez_bunku(t, &n);
  return n == 0;
}

bool projdi_cislo(const char* t, std::size_t n, char desetinna, char* ven, std::size_t* delka,
                  PrevodCisla* p, bool* znacka) {
  ProstyTvar v;
  if (prosty_tvar(t, n, &v)) {
    *znacka = v.znacka != 0;
    if (!prosty_s_desetinnou(v, desetinna)) return false;
    const bool tisice = v.znacka != 0 && v.znacka != desetinna;
    if (ven) {
      std::memcpy(ven, t, n);
      *delka = n;
      if (v.znacka != 0) {
        const std::size_t kde = n - v.za - 1;
        if (tisice) {
          std::memmove(ven + kde, ven + kde + 1, v.za);
          *delka = n - 1;
        } else {
          ven[kde] = '.';
        }
      }
    }
    p->carka = v.znacka == ',' && !tisice;
    p->tisice = tisice;
    p->okraje = false;
    p->s_desetinnou = v.znacka != 0 && !tisice;
    p->tisice_znackou = tisice;
    p->procento = false;
    return true;
  }
  const std::size_t puvodne = n;
  const char* c = orez_bunku(t, &n);
  const char* e = c + n;
  char* w = ven;
  *znacka = false;
  bool okraje = n != puvodne;
  if (c < e && (*c == '+' || *c == '-')) {
    if (w) *w++ = *c;
    ++c;
  }
  char* const cislo_od = w;  // the digits' start, after the sign
  const bool nula = c < e && *c == '0';  // the first digit: no group of thousands
  int skupina = 0;     // digits since the last thousands separator
  int skupin = 0;      // thousands separators passed
  int druh = 0;        // their kind
  long long cislic = 0;
  while (c < e) {
    if (je_cislice(*c)) {
      if (w) *w++ = *c;
      ++c;
      ++skupina;
      ++cislic;
      continue;
    }
    std::size_t d = 0;
    const int druh_zde = oddelovac_tisicu(c, e, desetinna, &d);
    if (druh_zde == 0) break;
    const bool znak = druh_zde == ',' || druh_zde == '.';
    if (!znak && druh_zde != '\'' && (c + d >= e || !je_cislice(c[d]))) break;  // a blank before a %
    if (znak) *znacka = true;
    if (skupina == 0 || skupina > 3 || (skupin > 0 && skupina != 3) || (skupin == 0 && nula) ||
        (druh != 0 && druh_zde != druh) || c + d >= e || !je_cislice(c[d]))
      return false;
    druh = druh_zde;
    ++skupin;
    skupina = 0;
    c += d;
  }
  if (skupin > 0 && skupina != 3) return false;
  const bool s_desetinnou = c < e && *c == desetinna;
  if (s_desetinnou) {
    *znacka = true;
    if (w) *w++ = '.';
    for (++c; c < e && je_cislice(*c); ++c) {
      if (w) *w++ = *c;
      ++cislic;
    }
  }
  if (cislic == 0) return false;
  bool procento = false;
  const bool exponent = c < e && (*c == 'e' || *c == 'E');
  if (exponent) {
    if (w) *w++ = *c;
    ++c;
    if (c < e && (*c == '+' || *c == '-')) {
      if (w) *w++ = *c;
      ++c;
    }
    const char* cislice = c;
    for (; c < e && je_cislice(*c); ++c) {
      if (w) *w++ = *c;
    }
    if (c == cislice) return false;
  }
  if (c < e && !exponent) {
    // A percent sign, after blanks or none.
    for (std::size_t d = 0; c < e && (d = delka_mezery(c, e)) > 0;) c += d;
    procento = c + 1 == e && *c == '%';
    if (procento) c = e;
  }
  if (c != e) return false;
  if (w && procento) w = posun_procenta(cislo_od, w, s_desetinnou);
  if (w) *delka = static_cast<std::size_t>(w - ven);
  p->procento = procento;
  p->carka = s_desetinnou && desetinna == ',';
  p->tisice = skupin > 0;
  p->okraje = okraje;
  p->s_desetinnou = s_desetinnou;
  p->tisice_znackou = druh == ',' || druh == '.';
  return true;
}

bool prepis_cislo(const char* t, std::size_t n, char desetinna, std::string* ven, PrevodCisla* p) {
  const std::size_t zacatek = ven->size();
  ven->resize(zacatek + n + PRESAH_PROCENTA);
  std::size_t delka = 0;
  bool znacka = false;
  const bool cislo = projdi_cislo(t, n, desetinna, &(*ven)[0] + zacatek, &delka, p, &znacka);
  ven->resize(cislo ? zacatek + delka : zacatek);
  return cislo;
}
