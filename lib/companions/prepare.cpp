// A spreadsheet's export read and rewritten for the trainer, in two passes
// over the text: one that judges, one that writes.
#include "companions/prepare.h"

#include <cstdint>
#include <cstring>

#include "trainer/constants.h"
#include "companions/files/file_names.h"
#include "trainer/platform.h"

namespace {

// U+FFFD, the character of a UTF-16 unit that makes no character.
constexpr unsigned NAHRADNI_ZNAK = 0xFFFD;
// Room in the decoded text for a block: a UTF-16 unit of two bytes takes up
// to three in UTF-8, and a surrogate waiting from the block before one more.
constexpr std::size_t ROZSAH_TEXTU = BLOK_PRIPRAVY / 2 * 3 + 8;
// Bytes writable behind every row the first pass writes, as many as are
// readable behind a field (PRESAH_PRIPRAVY), so that a short number is
// copied in two words.
// Records that the separator is guessed from.
constexpr int VZORKU_ODDELOVACE = 50;
// Bytes gathered before each write of the prepared file.
constexpr std::size_t VYROVNAVAC_ZAPISU = std::size_t{1} << 20;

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

inline bool je_cislice(char c) { return c >= '0' && c <= '9'; }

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

// Most records: one that lies whole in the block from its start, holds no
// quote at a field's start and ends with a line end, its fields found in
// one sweep and left where they are. False, with nothing moved on, for any
// other; cti_zaznam then reads it byte by byte.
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
    if (b[j] == '"' || poli == kapacita) return false;
    std::size_t k = konec_pole(b, j, e, o);
    if (k == e) return false;
    pole[poli].od = j - i0;
    pole[poli].po = k - i0;
    pole[poli].v_uvozovkach = false;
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

namespace {

// Whether the byte c may begin or end a blank or a no-break space.
inline bool muze_byt_mezera(unsigned char c) { return c == ' ' || c == '\t' || c >= 0x80; }

// orez for the cells of a file, most of which have nothing around them.
inline const char* orez_bunku(const char* t, std::size_t* n) {
  if (*n > 0 && !muze_byt_mezera(static_cast<unsigned char>(t[0])) &&
      !muze_byt_mezera(static_cast<unsigned char>(t[*n - 1])))
    return t;
  return orez(t, n);
}

}  // namespace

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

namespace {

// The plain form of a number, a sign, digits and at most one comma or
// point among them, which most numbers have: the digits before the mark
// and after it, and the mark, 0 for none.
struct ProstyTvar {
  std::size_t pred = 0, za = 0;
  char znacka = 0;
  bool prosty = false;  // for posud_cislo: the cell has this form
};

NEURON_V_RADKU bool prosty_tvar(const char* t, std::size_t n, ProstyTvar* v) {
  std::size_t k = 0;
  if (k < n && (t[k] == '-' || t[k] == '+')) ++k;
  const std::size_t od = k;
  while (k < n && je_cislice(t[k])) ++k;
  v->pred = k - od;
  v->znacka = 0;
  v->za = 0;
  if (k < n && (t[k] == ',' || t[k] == '.')) {
    v->znacka = t[k++];
    const std::size_t od_za = k;
    while (k < n && je_cislice(t[k])) ++k;
    v->za = k - od_za;
  }
  return k == n && v->pred + v->za > 0;
}

// Whether the plain number v is one with the decimal mark desetinna: the
// other mark is a thousands separator, with one to three digits before it
// and three after.
inline bool prosty_s_desetinnou(const ProstyTvar& v, char desetinna) {
  return v.znacka == 0 || v.znacka == desetinna || (v.pred >= 1 && v.pred <= 3 && v.za == 3);
}

// Walks the number in [t, t + n) as prepis_cislo reads it. With ven not
// null writes its rewritten text there (at most n bytes) and its length to
// *delka. *znacka tells whether a comma or a point stands in it, where the
// other decimal mark might read it otherwise. Returns whether it is one;
// *p is set only then.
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
    if (druh_zde == ',' || druh_zde == '.') *znacka = true;
    if (skupina == 0 || skupina > 3 || (skupin > 0 && skupina != 3) ||
        (druh != 0 && druh_zde != druh) || c + d >= e || !je_cislice(c[d]))
      return false;
    druh = druh_zde;
    ++skupin;
    skupina = 0;
    c += d;
  }
  if (skupin > 0 && skupina != 3) return false;
  bool carka = false;
  if (c < e && *c == desetinna) {
    *znacka = true;
    if (w) *w++ = '.';
    carka = desetinna == ',';
    for (++c; c < e && je_cislice(*c); ++c) {
      if (w) *w++ = *c;
      ++cislic;
    }
  }
  if (cislic == 0) return false;
  if (c < e && (*c == 'e' || *c == 'E')) {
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
  if (c != e) return false;
  if (w) *delka = static_cast<std::size_t>(w - ven);
  p->carka = carka;
  p->tisice = skupin > 0;
  p->okraje = okraje;
  return true;
}

}  // namespace

bool prepis_cislo(const char* t, std::size_t n, char desetinna, std::string* ven, PrevodCisla* p) {
  const std::size_t zacatek = ven->size();
  ven->resize(zacatek + n);
  std::size_t delka = 0;
  bool znacka = false;
  const bool cislo = projdi_cislo(t, n, desetinna, &(*ven)[0] + zacatek, &delka, p, &znacka);
  ven->resize(cislo ? zacatek + delka : zacatek);
  return cislo;
}

// --- The first pass ------------------------------------------------------

namespace {

// What the cells of the numbers say of the decimal mark: the first cell
// that is a number only with a comma, only with a point, and the first that
// is a number with either but a different one.
struct Stopa {
  long long radek = 0, sloupec = 0;
  std::string text;
};
struct Desetinne {
  Stopa carka, tecka, nejasna;
  long long carek = 0;         // numbers with a decimal comma, read with one
  long long tisice_carka = 0;  // numbers with thousands separators, read
  long long tisice_tecka = 0;  //   with a decimal comma, with a point
  long long okraje = 0;        // numbers with blanks around them
};

void zapamatuj(Stopa* s, long long radek, std::size_t sloupec, const char* t, std::size_t n) {
  if (s->radek != 0) return;
  s->radek = radek;
  s->sloupec = static_cast<long long>(sloupec) + 1;
  s->text.assign(t, n);
}

// posud_cislo for a cell without the plain form.
NEURON_MIMO_RADEK bool posud_jine_cislo(const char* t, std::size_t n, long long radek,
                                        std::size_t sloupec, Desetinne* d) {
  PrevodCisla p, q;
  bool znacka = false;
  const bool s_carkou = projdi_cislo(t, n, ',', nullptr, nullptr, &p, &znacka);
  if (!znacka) {
    if (!s_carkou) return false;
    d->tisice_carka += p.tisice;
    d->tisice_tecka += p.tisice;
    d->okraje += p.okraje;
    return true;
  }
  const bool s_teckou = projdi_cislo(t, n, '.', nullptr, nullptr, &q, &znacka);
  if (s_carkou) {
    d->carek += p.carka;
    d->tisice_carka += p.tisice;
  }
  if (s_teckou) d->tisice_tecka += q.tisice;
  if (s_carkou || s_teckou) d->okraje += s_carkou ? p.okraje : q.okraje;
  Stopa* stopa = s_carkou && s_teckou ? &d->nejasna : s_carkou ? &d->carka : &d->tecka;
  if ((s_carkou || s_teckou) && stopa->radek == 0) zapamatuj(stopa, radek, sloupec, t, n);
  return s_carkou || s_teckou;
}

// Whether the cell [t, t + n) is a number with a decimal mark of either
// kind, noting in *d what it says of the mark and what it was written with;
// *v is the cell's plain form, when it has one (v->prosty). A cell that is
// a number with both marks reads differently with each, as one mark stands
// in it: 1,065 is 1.065 or 1065.
NEURON_V_RADKU bool posud_cislo(const char* t, std::size_t n, long long radek,
                                std::size_t sloupec, Desetinne* d, ProstyTvar* v) {
  v->prosty = prosty_tvar(t, n, v);
  if (!v->prosty) return posud_jine_cislo(t, n, radek, sloupec, d);
  if (v->znacka == 0) return true;
  const bool s_carkou = prosty_s_desetinnou(*v, ',');
  const bool s_teckou = prosty_s_desetinnou(*v, '.');
  d->carek += s_carkou && v->znacka == ',';
  d->tisice_carka += s_carkou && v->znacka == '.';
  d->tisice_tecka += s_teckou && v->znacka == ',';
  Stopa* stopa = s_carkou && s_teckou ? &d->nejasna : s_carkou ? &d->carka : &d->tecka;
  if (stopa->radek == 0) zapamatuj(stopa, radek, sloupec, t, n);
  return true;
}

// What the first pass writes as it judges, and whether what it wrote holds.
// A row is written with the decimal mark that the cells so far show, and a
// target as a number while every target so far is one; a later row that
// shows otherwise (a cell like 1,065 before any cell told the mark, or a
// word after numeric targets) makes the rows written void, and the second
// pass writes them all again.
struct Psani {
  std::FILE* fw = nullptr;
  std::vector<char> ven;      // rows not yet written to fw
  std::size_t uzito = 0;
  bool plati = true;          // every row written so far is as the end decides
  bool chyba = false;         // a write to fw failed
  int cil_cislem = -1;        // targets written as numbers (1), as classes (0),
                              //   or none yet (-1)
};

// The bytes of the record z's fields from the first to the last: room for
// its row, whose numbers are never longer than their cells.
inline std::size_t delka_zaznamu(const Zaznam& z) { return z.pole[z.poli - 1].po; }

// The first of two traces, in the file's order.
void spoj(Stopa* a, const Stopa& b) {
  if (a->radek == 0 || (b.radek != 0 && b.radek < a->radek)) *a = b;
}

// Room for at least n bytes behind the rows of *w, after writing them to
// w->fw when they fill its buffer; false (w->chyba) when that write fails.
bool pripravit_misto(Psani* w, std::size_t n) {
  if (w->uzito + n <= w->ven.size()) return true;
  if (std::fwrite(w->ven.data(), 1, w->uzito, w->fw) != w->uzito) {
    w->chyba = true;
    w->plati = false;
    return false;
  }
  w->uzito = 0;
  if (n > w->ven.size()) w->ven.resize(n);
  return true;
}

// The decimal mark the cells seen tell, or 0 while none has.
inline char desetinna_ted(const Desetinne& d, char zadana) {
  if (zadana != 0) return zadana;
  if (d.carka.radek != 0) return ',';
  if (d.tecka.radek != 0) return '.';
  return 0;
}

// zapis_cislo for a cell without the plain form, or a long one.
NEURON_MIMO_RADEK char* zapis_jine_cislo(const char* t, std::size_t n, const ProstyTvar& v,
                                         char desetinna, char* w) {
  if (v.prosty) {
    if (v.znacka != 0 && desetinna == 0) return nullptr;
    const std::size_t kde = v.znacka != 0 ? n - v.za - 1 : n;  // the mark
    for (std::size_t k = 0; k < kde; ++k) *w++ = t[k];
    if (kde == n) return w;
    if (v.znacka == desetinna) *w++ = '.';
    for (std::size_t k = kde + 1; k < n; ++k) *w++ = t[k];
    return w;
  }
  PrevodCisla p;
  bool znacka = false;
  std::size_t delka = 0;
  if (desetinna == 0) {
    if (!projdi_cislo(t, n, '.', w, &delka, &p, &znacka) || znacka) return nullptr;
    return w + delka;
  }
  // A cell that is no number with that mark ends the run with a fault.
  if (!projdi_cislo(t, n, desetinna, w, &delka, &p, &znacka)) return w;
  return w + delka;
}

// Writes the number cell [t, t + n), judged by posud_cislo (its plain form
// v), at w with the decimal mark desetinna that the cells tell so far (0
// while none has); the end of what was written, or null when the mark it
// needs is not known yet. PRESAH_PRIPRAVY
// bytes behind the cell are readable and behind w writable.
NEURON_V_RADKU char* zapis_cislo(const char* t, std::size_t n, const ProstyTvar& v,
                                 char desetinna, char* w) {
  if (!v.prosty || n > PRESAH_PRIPRAVY) return zapis_jine_cislo(t, n, v, desetinna, w);
  std::memcpy(w, t, PRESAH_PRIPRAVY);
  if (v.znacka == 0) return w + n;
  if (desetinna == 0) return nullptr;
  const std::size_t kde = n - v.za - 1;  // the mark
  if (v.znacka == desetinna) {
    w[kde] = '.';
    return w + n;
  }
  // A thousands separator, with three digits after it.
  std::memcpy(w + kde, t + kde + 1, 4);
  return w + n - 1;
}

// Whether the record's every field is empty.
bool cely_prazdny(const Zaznam& z) {
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (!prazdna_bunka(t, n)) return false;
  }
  return true;
}

// Whether no field of the first record is a number, and one is not empty.
bool vypada_jako_hlavicka(const Zaznam& z) {
  Desetinne d;
  bool neco = false;
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (prazdna_bunka(t, n)) continue;
    ProstyTvar v;
    if (posud_cislo(t, n, 1, j, &d, &v)) return false;
    neco = true;
  }
  return neco;
}

// The separator of the text: of tab, semicolon and comma, in that order,
// the first that parts the first records alike into two fields or more;
// else the one that parts the first record into the most. 0 when none
// parts it.
char najdi_oddelovac(ZdrojTextu* zdroj) {
  const char kandidati[] = {'\t', ';', ','};
  char nejlepsi = 0;
  std::size_t nejvic = 1;
  Zaznam z;
  for (char o : kandidati) {
    if (!pretoc_zdroj(zdroj)) return 0;
    long long radek = 1;
    std::size_t prvni = 0;
    bool stejne = true;
    for (int k = 0; k < VZORKU_ODDELOVACE; ++k) {
      if (cti_zaznam(zdroj, o, &radek, &z) != CteniZaznamu::zaznam) break;
      if (cely_prazdny(z)) continue;
      if (prvni == 0) prvni = pocet_poli(z);
      if (pocet_poli(z) != prvni) stejne = false;
    }
    if (prvni >= 2 && stejne) return o;
    if (prvni > nejvic) {
      nejvic = prvni;
      nejlepsi = o;
    }
  }
  return nejlepsi;
}

// The column [t, e) names: its number from 1, or a name of the header;
// -1 when none.
long long najdi_sloupec(const char* t, const char* e, const Priprava& p) {
  std::size_t n = static_cast<std::size_t>(e - t);
  t = orez(t, &n);
  if (n == 0) return -1;
  bool cislo = n <= 9;
  for (std::size_t k = 0; k < n && cislo; ++k) cislo = je_cislice(t[k]);
  if (cislo) {
    long long j = 0;
    for (std::size_t k = 0; k < n; ++k) j = j * 10 + (t[k] - '0');
    return j >= 1 && j <= p.poli ? j - 1 : -1;
  }
  if (!p.hlavicka) return -1;
  for (std::size_t j = 0; j < p.jmena.size(); ++j) {
    if (p.jmena[j].size() == n && std::memcmp(p.jmena[j].data(), t, n) == 0) {
      return static_cast<long long>(j);
    }
  }
  return -1;
}

// The target and input columns the options name, into *p; false after the
// fault.
bool vyber_sloupce(const ZadaniPripravy& zadani, Priprava* p) {
  p->cil = static_cast<std::size_t>(p->poli - 1);
  if (zadani.cil != nullptr) {
    const long long j = najdi_sloupec(zadani.cil, zadani.cil + std::strlen(zadani.cil), *p);
    if (j < 0) {
      p->vada = VadaPripravy::neznamy_sloupec;
      p->text = zadani.cil;
      return false;
    }
    p->cil = static_cast<std::size_t>(j);
  }
  std::vector<char> vybrany(static_cast<std::size_t>(p->poli), 0);
  if (zadani.vstupy == nullptr) {
    for (std::size_t j = 0; j < vybrany.size(); ++j) {
      if (j != p->cil) p->vstupy.push_back(j);
    }
    return true;
  }
  const char* t = zadani.vstupy;
  for (;;) {
    const char* e = std::strchr(t, ',');
    if (e == nullptr) e = t + std::strlen(t);
    // A range a-b of numbers, or a single column.
    long long od = najdi_sloupec(t, e, *p), po = od;
    const char* pomlcka = static_cast<const char*>(std::memchr(t, '-', static_cast<std::size_t>(e - t)));
    if (od < 0 && pomlcka != nullptr) {
      od = najdi_sloupec(t, pomlcka, *p);
      po = najdi_sloupec(pomlcka + 1, e, *p);
      if (od > po) po = -1;
    }
    if (od < 0 || po < 0) {
      p->vada = VadaPripravy::neznamy_sloupec;
      p->text.assign(t, e);
      return false;
    }
    for (long long j = od; j <= po; ++j) {
      const std::size_t u = static_cast<std::size_t>(j);
      if (u == p->cil || vybrany[u]) {
        p->vada = u == p->cil ? VadaPripravy::cil_mezi_vstupy : VadaPripravy::sloupec_dvakrat;
        p->sloupec = j + 1;
        return false;
      }
      vybrany[u] = 1;
      p->vstupy.push_back(u);
    }
    if (*e == '\0') return true;
    t = e + 1;
  }
}

// The header's names, or "sloupec N"; a line end inside a name a blank.
void pojmenuj(const Zaznam& z, Priprava* p) {
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = orez(pole(z, j, &n), &n);
    std::string jmeno;
    if (p->hlavicka) jmeno.assign(t, n);
    for (char& c : jmeno) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    if (jmeno.empty()) jmeno = "sloupec " + std::to_string(j + 1);
    p->jmena.push_back(jmeno);
  }
}

// The classes of the targets as the file gives them, in order of first
// appearance, up to VYPSANYCH_TRID + 1 of them, with the rows of the first
// two.
struct Tridy {
  std::vector<std::string> seznam;
  long long radku[2] = {0, 0};
  bool cisla = true;   // every target so far is a number
  Desetinne desetinne;
};

void pridej_tridu(Tridy* tr, const char* t, std::size_t n) {
  for (std::size_t k = 0; k < tr->seznam.size(); ++k) {
    const std::string& s = tr->seznam[k];
    if (s.size() == n && std::memcmp(s.data(), t, n) == 0) {
      if (k < 2) ++tr->radku[k];
      return;
    }
  }
  if (tr->seznam.size() > VYPSANYCH_TRID) return;
  if (tr->seznam.size() < 2) ++tr->radku[tr->seznam.size()];
  tr->seznam.emplace_back(t, n);
}

// The target cell of a data row with the classes the options name: false
// after the fault.
bool posud_tridu(const char* t, std::size_t n, long long radek, Priprava* p) {
  if (p->proti_ostatnim) {
    const bool jedna = p->trida1.size() == n && std::memcmp(p->trida1.data(), t, n) == 0;
    ++(jedna ? p->trid1 : p->trid0);
    return true;
  }
  if (p->trida0.size() == n && std::memcmp(p->trida0.data(), t, n) == 0) {
    ++p->trid0;
  } else if (p->trida1.size() == n && std::memcmp(p->trida1.data(), t, n) == 0) {
    ++p->trid1;
  } else {
    p->vada = VadaPripravy::neznama_trida;
    p->radek = radek;
    p->text.assign(t, n);
    return false;
  }
  return true;
}

// The classes of --tridy or --trida into *p.
void nastav_tridy(const ZadaniPripravy& zadani, Priprava* p) {
  if (zadani.trida != nullptr) {
    std::size_t n = std::strlen(zadani.trida);
    const char* t = orez(zadani.trida, &n);
    p->cil_tridy = true;
    p->proti_ostatnim = true;
    p->trida1.assign(t, n);
  } else if (zadani.tridy != nullptr) {
    const char* carka = std::strchr(zadani.tridy, ',');
    std::size_t n = carka != nullptr ? static_cast<std::size_t>(carka - zadani.tridy)
                                     : std::strlen(zadani.tridy);
    const char* t = orez(zadani.tridy, &n);
    p->cil_tridy = true;
    p->trida0.assign(t, n);
    if (carka != nullptr) {
      n = std::strlen(carka + 1);
      t = orez(carka + 1, &n);
      p->trida1.assign(t, n);
    }
  }
}

// A data row one of whose cells, column j, is no number or, as the
// target, empty: the first empty cell of its columns drops the row (true)
// or is the fault; else column j's cell is. False after the fault.
bool vadny_radek(const Zaznam& z, Priprava* p, std::size_t j) {
  std::size_t n = 0;
  for (std::size_t k = 0; k <= p->vstupy.size(); ++k) {
    const std::size_t sloupec = k < p->vstupy.size() ? p->vstupy[k] : p->cil;
    const char* t = pole(z, sloupec, &n);
    if (!prazdna_bunka(t, n)) continue;
    if (p->vynechat_prazdne) {
      if (p->vynechanych++ == 0) p->prvni_vynechany = z.radek;
      return true;
    }
    p->vada = VadaPripravy::prazdna_bunka;
    p->radek = z.radek;
    p->sloupec = static_cast<long long>(sloupec) + 1;
    return false;
  }
  const char* t = pole(z, j, &n);
  p->vada = VadaPripravy::neni_cislo;
  p->radek = z.radek;
  p->sloupec = static_cast<long long>(j) + 1;
  p->text.assign(t, n);
  return false;
}

// One data record of the first pass, and with *w its row written; false
// after a fault.
bool posud_radek(const Zaznam& z, Priprava* p, Desetinne* d, Tridy* tr, char zadana, Psani* w) {
  if (static_cast<long long>(pocet_poli(z)) != p->poli) {
    p->vada = VadaPripravy::jiny_pocet_poli;
    p->radek = z.radek;
    p->pocet = static_cast<long long>(pocet_poli(z));
    p->sloupcu = p->poli;
    return false;
  }
  char* v = nullptr;  // where the row is written, while it is
  if (w != nullptr && w->plati && pripravit_misto(w, delka_zaznamu(z) + 2 * z.poli + 2 + PRESAH_PRIPRAVY)) {
    v = w->ven.data() + w->uzito;
  }
  std::size_t n = 0;
  ProstyTvar tvar;
  long long uvozovek = 0;
  for (std::size_t j : p->vstupy) {
    const char* t = pole(z, j, &n);
    uvozovek += z.pole[j].v_uvozovkach;
    if (!posud_cislo(t, n, z.radek, j, d, &tvar)) return vadny_radek(z, p, j);
    if (v != nullptr) v = zapis_cislo(t, n, tvar, desetinna_ted(*d, zadana), v);
    if (v != nullptr) *v++ = '\t';
  }
  const char* t = orez_bunku(pole(z, p->cil, &n), &n);
  if (n == 0) return vadny_radek(z, p, p->cil);
  uvozovek += z.pole[p->cil].v_uvozovkach;
  if (p->cil_tridy) {
    if (!posud_tridu(t, n, z.radek, p)) return false;
    if (v != nullptr) {
      const bool jedna = p->trida1.size() == n && std::memcmp(p->trida1.data(), t, n) == 0;
      *v++ = jedna ? '1' : '0';
    }
  } else {
    if (tr->cisla && !posud_cislo(t, n, z.radek, p->cil, &tr->desetinne, &tvar)) tr->cisla = false;
    pridej_tridu(tr, t, n);
    if (v != nullptr) {
      const int cislem = tr->cisla ? 1 : 0;
      if (w->cil_cislem != -1 && w->cil_cislem != cislem) v = nullptr;
      w->cil_cislem = cislem;
    }
    if (v != nullptr && tr->cisla) {
      // The targets' mark is the inputs' when they tell one.
      char desetinna = desetinna_ted(*d, zadana);
      if (desetinna == 0) desetinna = desetinna_ted(tr->desetinne, 0);
      v = zapis_cislo(t, n, tvar, desetinna, v);
    } else if (v != nullptr) {
      const bool nula = tr->seznam[0].size() == n && std::memcmp(tr->seznam[0].data(), t, n) == 0;
      *v++ = nula ? '0' : '1';
    }
  }
  ++p->radku;
  p->v_uvozovkach += uvozovek;
  if (w != nullptr && w->plati) {
    if (v == nullptr) {
      w->plati = false;
    } else {
      *v++ = '\n';
      w->uzito = static_cast<std::size_t>(v - w->ven.data());
    }
  }
  return true;
}

// The decimal mark that the numbers' cells d and the option desetinna
// leave, into *p; false after the fault.
bool rozhodni_desetinnou(const Desetinne& d, char desetinna, Priprava* p) {
  const Stopa* vada = nullptr;
  if (desetinna != 0) {
    p->desetinna = desetinna;
    vada = desetinna == ',' ? &d.tecka : &d.carka;
    if (vada->radek != 0) p->vada = VadaPripravy::jina_desetinna;
  } else if (d.carka.radek != 0 && d.tecka.radek != 0) {
    p->vada = VadaPripravy::smisene_desetinne;
    vada = &d.carka;
    p->radek2 = d.tecka.radek;
    p->sloupec2 = d.tecka.sloupec;
    p->text2 = d.tecka.text;
  } else if (d.carka.radek != 0) {
    p->desetinna = ',';
  } else if (d.tecka.radek != 0) {
    p->desetinna = '.';
  } else if (d.nejasna.radek != 0) {
    p->vada = VadaPripravy::nejasna_desetinna;
    vada = &d.nejasna;
  }
  if (p->vada == VadaPripravy::zadna) return true;
  p->radek = vada->radek;
  p->sloupec = vada->sloupec;
  p->text = vada->text;
  return false;
}

// What the targets found in the first pass make of the target column, and
// of the decimal mark; false after the fault.
bool rozhodni_cile(const Tridy& tr, Desetinne* d, Priprava* p) {
  if (p->cil_tridy) {
    const bool chybi0 = !p->proti_ostatnim && p->trid0 == 0;
    if (chybi0 || p->trid1 == 0) {
      p->vada = VadaPripravy::trida_chybi;
      p->text = chybi0 ? p->trida0 : p->trida1;
      return false;
    }
    return true;
  }
  if (tr.cisla) {
    const Desetinne& c = tr.desetinne;
    spoj(&d->carka, c.carka);
    spoj(&d->tecka, c.tecka);
    spoj(&d->nejasna, c.nejasna);
    d->carek += c.carek;
    d->tisice_carka += c.tisice_carka;
    d->tisice_tecka += c.tisice_tecka;
    d->okraje += c.okraje;
    return true;
  }
  if (tr.seznam.size() > 2) {
    p->vada = VadaPripravy::mnoho_trid;
    p->tridy.assign(tr.seznam.begin(), tr.seznam.begin() + static_cast<long>(
        tr.seznam.size() > VYPSANYCH_TRID ? VYPSANYCH_TRID : tr.seznam.size()));
    p->dalsi_tridy = tr.seznam.size() > VYPSANYCH_TRID;
    return false;
  }
  p->cil_tridy = true;
  p->trida0 = tr.seznam[0];
  p->trid0 = tr.radku[0];
  if (tr.seznam.size() > 1) {
    p->trida1 = tr.seznam[1];
    p->trid1 = tr.radku[1];
  }
  return true;
}

// Reads the next record that is not empty into *z, counting those passed;
// false at the end, after setting p->vada where that is a fault.
bool dalsi_zaznam(ZdrojTextu* zdroj, long long* radek, Zaznam* z, Priprava* p) {
  for (;;) {
    const CteniZaznamu c = cti_zaznam(zdroj, p->oddelovac, radek, z);
    if (c == CteniZaznamu::uvozovky) {
      p->vada = VadaPripravy::neuzavrene_uvozovky;
      p->radek = z->radek;
    } else if (c == CteniZaznamu::chyba_cteni) {
      p->vada = VadaPripravy::neotevren;
    }
    if (c != CteniZaznamu::zaznam) return false;
    if (!cely_prazdny(*z)) return true;
    ++p->prazdnych_radku;
  }
}

// The separator and the header: the first record read into *z.
bool zacni_rozbor(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, long long* radek, Zaznam* z,
                  Priprava* p) {
  p->kodovani = zdroj->kodovani;
  p->oddelovac = zadani.oddelovac;
  if (p->oddelovac == 0) {
    p->oddelovac = najdi_oddelovac(zdroj);
    p->oddelovac_nalezen = true;
  }
  if (zdroj->chyba || !pretoc_zdroj(zdroj)) {
    p->vada = VadaPripravy::neotevren;
    return false;
  }
  if (!dalsi_zaznam(zdroj, radek, z, p)) {
    if (p->vada == VadaPripravy::zadna) p->vada = VadaPripravy::bez_dat;
    return false;
  }
  if (p->oddelovac == 0) {
    p->vada = VadaPripravy::bez_oddelovace;
    return false;
  }
  p->poli = static_cast<long long>(pocet_poli(*z));
  p->hlavicka = zadani.hlavicka == -1 ? vypada_jako_hlavicka(*z) : zadani.hlavicka == 1;
  if (p->hlavicka) p->radek_hlavicky = z->radek;
  pojmenuj(*z, p);
  return true;
}

}  // namespace

namespace {

// The first pass, writing with *w as it judges when w is not null.
void rozeber(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p, Psani* w) {
  *p = Priprava();
  p->vynechat_prazdne = zadani.vynechat_prazdne;
  long long radek = 1;
  Zaznam z;
  if (!zacni_rozbor(zdroj, zadani, &radek, &z, p)) return;
  if (!vyber_sloupce(zadani, p)) return;
  nastav_tridy(zadani, p);
  Desetinne d;
  Tridy tr;
  bool dalsi = p->hlavicka ? dalsi_zaznam(zdroj, &radek, &z, p) : true;
  while (dalsi) {
    if (!posud_radek(z, p, &d, &tr, zadani.desetinna, w)) return;
    dalsi = dalsi_zaznam(zdroj, &radek, &z, p);
  }
  if (p->vada != VadaPripravy::zadna) return;
  if (p->radku == 0) {
    p->vada = p->vynechanych > 0 ? VadaPripravy::bez_radku : VadaPripravy::bez_dat;
    return;
  }
  if (!rozhodni_cile(tr, &d, p)) return;
  if (!rozhodni_desetinnou(d, zadani.desetinna, p)) return;
  p->carek = p->desetinna == ',' ? d.carek : 0;
  p->s_tisici = p->desetinna == ',' ? d.tisice_carka : d.tisice_tecka;
  p->s_okraji = d.okraje;
}

}  // namespace

void rozeber_pripravu(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p) {
  rozeber(zdroj, zadani, p, nullptr);
}

// --- The second pass ---------------------------------------------------

namespace {

// The row of z as the prepared file holds it, written at w, which has room
// for z's text and two bytes a field more; the end of what was written, or
// w itself when the row is dropped for an empty cell.
char* prepis_radek(const Zaznam& z, const Priprava& p, char* w) {
  std::size_t n = 0;
  if (p.vynechat_prazdne) {
    for (std::size_t k = 0; k <= p.vstupy.size(); ++k) {
      const char* t = pole(z, k < p.vstupy.size() ? p.vstupy[k] : p.cil, &n);
      if (prazdna_bunka(t, n)) return w;
    }
  }
  PrevodCisla q;
  bool znacka = false;
  std::size_t delka = 0;
  for (std::size_t j : p.vstupy) {
    const char* t = pole(z, j, &n);
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
    *w++ = '\t';
  }
  const char* t = pole(z, p.cil, &n);
  if (!p.cil_tridy) {
    projdi_cislo(t, n, p.desetinna, w, &delka, &q, &znacka);
    w += delka;
  } else {
    t = orez_bunku(t, &n);
    const bool jedna = p.trida1.size() == n && std::memcmp(p.trida1.data(), t, n) == 0;
    *w++ = jedna ? '1' : '0';
  }
  *w++ = '\n';
  return w;
}

// Writes the rows of the text of *zdroj to fw; false when the text cannot
// be read again or a write fails.
bool zapis_radky_pripravy(ZdrojTextu* zdroj, const Priprava& p, std::FILE* fw) {
  if (!pretoc_zdroj(zdroj)) return false;
  Priprava q;  // the counts of the second reading, unused
  q.oddelovac = p.oddelovac;
  long long radek = 1;
  Zaznam z;
  std::vector<char> ven(VYROVNAVAC_ZAPISU);
  std::size_t uzito = 0;
  bool dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  if (dalsi && p.hlavicka) dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  while (dalsi) {
    const std::size_t nejvic = delka_zaznamu(z) + 2 * pocet_poli(z) + 2;
    if (uzito + nejvic > ven.size()) {
      if (std::fwrite(ven.data(), 1, uzito, fw) != uzito) return false;
      uzito = 0;
      if (nejvic > ven.size()) ven.resize(nejvic);
    }
    uzito = static_cast<std::size_t>(prepis_radek(z, p, ven.data() + uzito) - ven.data());
    dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  }
  if (q.vada != VadaPripravy::zadna) return false;
  return std::fwrite(ven.data(), 1, uzito, fw) == uzito;
}

}  // namespace

Stav zapis_pripravu(std::FILE* fw, void* kontext) {
  ZapisPripravy* k = static_cast<ZapisPripravy*>(kontext);
  bool zapsano;
  if (k->znovu) {
    zapsano = zapis_radky_pripravy(k->zdroj, *k->priprava, fw);
  } else {
    Psani w;
    w.fw = fw;
    w.ven.resize(VYROVNAVAC_ZAPISU);
    rozeber(k->zdroj, *k->zadani, k->priprava, &w);
    zapsano = k->priprava->vada == VadaPripravy::zadna && !w.chyba;
    if (zapsano && !w.plati) {
      // The rows written are void: all again, into a new file.
      k->znovu = true;
      return Stav::neuzavren;
    }
    if (zapsano) zapsano = std::fwrite(w.ven.data(), 1, w.uzito, fw) == w.uzito;
  }
  if (k->priprava->vada != VadaPripravy::zadna || (!zapsano && k->zdroj->chyba)) {
    return Stav::neotevren;
  }
  return zapsano ? Stav::hotovo : Stav::neuzavren;
}

// --- The columns' names ------------------------------------------------

std::string jmeno_souboru_sloupcu(const char* jmeno) {
  return jmeno_vedle_dat(jmeno, PRIPONA_SLOUPCU, PRIPONA_PRIPRAVENO);
}

Stav zapis_jmena_sloupcu(std::FILE* fw, void* kontext) {
  const std::vector<std::string>* jmena = static_cast<const std::vector<std::string>*>(kontext);
  bool dobre = true;
  for (const std::string& j : *jmena) {
    dobre = dobre && std::fwrite(j.data(), 1, j.size(), fw) == j.size() && std::fputc('\n', fw) != EOF;
  }
  return dobre ? Stav::hotovo : Stav::neuzavren;
}

Stav nacti_jmena_sloupcu(const char* jmeno_souboru, std::vector<std::string>* jmena) {
  jmena->clear();
  std::FILE* fr = std::fopen(jmeno_souboru, "rb");
  if (fr == nullptr) return Stav::neotevren;
  std::string radek;
  int c = 0;
  while ((c = std::fgetc(fr)) != EOF) {
    if (c != '\n') {
      radek.push_back(static_cast<char>(c));
      continue;
    }
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    jmena->push_back(radek);
    radek.clear();
  }
  if (!radek.empty()) jmena->push_back(radek);
  const bool chyba = std::ferror(fr) != 0;
  std::fclose(fr);
  if (chyba) jmena->clear();
  return chyba ? Stav::neotevren : Stav::hotovo;
}
