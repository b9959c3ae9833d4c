// A spreadsheet's export read and rewritten for the trainer, in two passes
// over the text: one that judges, one that writes.
#include "prepare.h"

#include <cstring>

#include "constants.h"
#include "file_names.h"

namespace {

// U+FFFD, the character of a UTF-16 unit that makes no character.
constexpr unsigned NAHRADNI_ZNAK = 0xFFFD;
// Room in the decoded text for a block: a UTF-16 unit of two bytes takes up
// to three in UTF-8, and a surrogate waiting from the block before one more.
constexpr std::size_t ROZSAH_TEXTU = BLOK_PRIPRAVY / 2 * 3 + 8;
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
    const unsigned u = le ? (b[k] | (b[k + 1] << 8)) : ((b[k] << 8) | b[k + 1]);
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

inline int dalsi_bajt(ZdrojTextu* z) {
  if (z->zacatek == z->konec && !dopln(z)) return -1;
  return z->text[z->zacatek++];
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
  z->text.resize(ROZSAH_TEXTU);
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

CteniZaznamu cti_zaznam(ZdrojTextu* zdroj, char oddelovac, long long* radek, Zaznam* z) {
  for (;;) {
    z->text.clear();
    z->konce.clear();
    z->v_uvozovkach.clear();
    z->radek = *radek;
    bool zacatek_pole = true;
    bool precteno = false;  // anything of the record read
    for (;;) {
      int c = dalsi_bajt(zdroj);
      if (c == -1) {
        if (zdroj->chyba) return CteniZaznamu::chyba_cteni;
        if (!precteno) return CteniZaznamu::konec;
        break;
      }
      if (c == '\n' || c == '\r') {
        if (c == '\r' && nahledni(zdroj) == '\n') ++zdroj->zacatek;
        ++*radek;
        break;
      }
      precteno = true;
      if (zacatek_pole) {
        z->v_uvozovkach.push_back(0);
        zacatek_pole = false;
        if (c == '"') {
          z->v_uvozovkach.back() = 1;
          for (;;) {
            c = dalsi_bajt(zdroj);
            if (c == -1) return zdroj->chyba ? CteniZaznamu::chyba_cteni : CteniZaznamu::uvozovky;
            if (c == '"') {
              if (nahledni(zdroj) != '"') break;
              ++zdroj->zacatek;
            } else if (c == '\n' || (c == '\r' && nahledni(zdroj) != '\n')) {
              ++*radek;
            }
            z->text.push_back(static_cast<char>(c));
          }
          continue;
        }
      }
      if (c == oddelovac) {
        z->konce.push_back(z->text.size());
        zacatek_pole = true;
        continue;
      }
      z->text.push_back(static_cast<char>(c));
    }
    if (!precteno) continue;  // an empty line
    if (zacatek_pole) z->v_uvozovkach.push_back(0);
    z->konce.push_back(z->text.size());
    return CteniZaznamu::zaznam;
  }
}

std::size_t pocet_poli(const Zaznam& z) { return z.konce.size(); }

const char* pole(const Zaznam& z, std::size_t j, std::size_t* delka) {
  const std::size_t od = j == 0 ? 0 : z.konce[j - 1];
  *delka = z.konce[j] - od;
  return z.text.data() + od;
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
  orez(t, &n);
  return n == 0;
}

bool prepis_cislo(const char* t, std::size_t n, char desetinna, std::string* ven, PrevodCisla* p) {
  const std::size_t puvodne = n;
  const char* c = orez(t, &n);
  const char* e = c + n;
  const std::size_t zacatek = ven->size();
  PrevodCisla q;
  q.okraje = n != puvodne;
  if (c < e && (*c == '+' || *c == '-')) ven->push_back(*c++);
  int skupina = 0;     // digits since the last thousands separator
  int skupin = 0;      // thousands separators passed
  int druh = 0;        // their kind
  long long cislic = 0;
  while (c < e) {
    if (je_cislice(*c)) {
      ven->push_back(*c++);
      ++skupina;
      ++cislic;
      continue;
    }
    std::size_t d = 0;
    const int k = oddelovac_tisicu(c, e, desetinna, &d);
    if (k == 0) break;
    if (skupina == 0 || skupina > 3 || (skupin > 0 && skupina != 3) || (druh != 0 && k != druh) ||
        c + d >= e || !je_cislice(c[d])) {
      ven->resize(zacatek);
      return false;
    }
    druh = k;
    ++skupin;
    skupina = 0;
    c += d;
  }
  bool dobre = skupin == 0 || skupina == 3;
  if (dobre && c < e && *c == desetinna) {
    ven->push_back('.');
    q.carka = desetinna == ',';
    for (++c; c < e && je_cislice(*c); ++c) {
      ven->push_back(*c);
      ++cislic;
    }
  }
  dobre = dobre && cislic > 0;
  if (dobre && c < e && (*c == 'e' || *c == 'E')) {
    ven->push_back(*c++);
    if (c < e && (*c == '+' || *c == '-')) ven->push_back(*c++);
    const char* cislice = c;
    while (c < e && je_cislice(*c)) ven->push_back(*c++);
    dobre = c > cislice;
  }
  if (!dobre || c != e) {
    ven->resize(zacatek);
    return false;
  }
  q.tisice = skupin > 0;
  *p = q;
  return true;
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

// Whether the cell [t, t + n) is a number with a decimal mark of either
// kind, noting in *d what it says of the mark; *pomocny is scratch.
bool posud_cislo(const char* t, std::size_t n, long long radek, std::size_t sloupec, Desetinne* d,
                 std::string* pomocny, std::string* pomocny2) {
  PrevodCisla p, q;
  pomocny->clear();
  if (std::memchr(t, ',', n) == nullptr && std::memchr(t, '.', n) == nullptr) {
    if (!prepis_cislo(t, n, '.', pomocny, &p)) return false;
    d->tisice_carka += p.tisice;
    d->tisice_tecka += p.tisice;
    d->okraje += p.okraje;
    return true;
  }
  pomocny2->clear();
  const bool s_carkou = prepis_cislo(t, n, ',', pomocny, &p);
  const bool s_teckou = prepis_cislo(t, n, '.', pomocny2, &q);
  if (s_carkou) {
    d->carek += p.carka;
    d->tisice_carka += p.tisice;
  }
  if (s_teckou) d->tisice_tecka += q.tisice;
  if (s_carkou || s_teckou) d->okraje += s_carkou ? p.okraje : q.okraje;
  if (s_carkou && !s_teckou) zapamatuj(&d->carka, radek, sloupec, t, n);
  if (s_teckou && !s_carkou) zapamatuj(&d->tecka, radek, sloupec, t, n);
  if (s_carkou && s_teckou && *pomocny != *pomocny2) zapamatuj(&d->nejasna, radek, sloupec, t, n);
  return s_carkou || s_teckou;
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
  std::string a, b;
  Desetinne d;
  bool neco = false;
  for (std::size_t j = 0; j < pocet_poli(z); ++j) {
    std::size_t n = 0;
    const char* t = pole(z, j, &n);
    if (prazdna_bunka(t, n)) continue;
    if (posud_cislo(t, n, 1, j, &d, &a, &b)) return false;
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
  Stopa slovo;         // the first that is not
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

// One data record of the first pass; false after a fault.
bool posud_radek(const Zaznam& z, Priprava* p, Desetinne* d, Tridy* tr, std::string* a,
                 std::string* b) {
  if (static_cast<long long>(pocet_poli(z)) != p->poli) {
    p->vada = VadaPripravy::jiny_pocet_poli;
    p->radek = z.radek;
    p->pocet = static_cast<long long>(pocet_poli(z));
    p->sloupcu = p->poli;
    return false;
  }
  std::size_t n = 0;
  for (std::size_t k = 0; k <= p->vstupy.size(); ++k) {
    const std::size_t j = k < p->vstupy.size() ? p->vstupy[k] : p->cil;
    const char* t = pole(z, j, &n);
    if (!prazdna_bunka(t, n)) continue;
    if (p->vynechat_prazdne) {
      if (p->vynechanych++ == 0) p->prvni_vynechany = z.radek;
      return true;
    }
    p->vada = VadaPripravy::prazdna_bunka;
    p->radek = z.radek;
    p->sloupec = static_cast<long long>(j) + 1;
    return false;
  }
  for (std::size_t j : p->vstupy) {
    const char* t = pole(z, j, &n);
    if (z.v_uvozovkach[j]) ++p->v_uvozovkach;
    if (!posud_cislo(t, n, z.radek, j, d, a, b)) {
      p->vada = VadaPripravy::neni_cislo;
      p->radek = z.radek;
      p->sloupec = static_cast<long long>(j) + 1;
      p->text.assign(t, n);
      return false;
    }
  }
  if (z.v_uvozovkach[p->cil]) ++p->v_uvozovkach;
  const char* t = orez(pole(z, p->cil, &n), &n);
  ++p->radku;
  if (p->cil_tridy) return posud_tridu(t, n, z.radek, p);
  if (tr->cisla && !posud_cislo(t, n, z.radek, p->cil, &tr->desetinne, a, b)) {
    tr->cisla = false;
    zapamatuj(&tr->slovo, z.radek, p->cil, t, n);
  }
  pridej_tridu(tr, t, n);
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

void spoj(Stopa* a, const Stopa& b) {
  if (a->radek == 0 || (b.radek != 0 && b.radek < a->radek)) *a = b;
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

void rozeber_pripravu(ZdrojTextu* zdroj, const ZadaniPripravy& zadani, Priprava* p) {
  *p = Priprava();
  p->vynechat_prazdne = zadani.vynechat_prazdne;
  long long radek = 1;
  Zaznam z;
  if (!zacni_rozbor(zdroj, zadani, &radek, &z, p)) return;
  if (!vyber_sloupce(zadani, p)) return;
  nastav_tridy(zadani, p);
  Desetinne d;
  Tridy tr;
  std::string a, b;
  bool dalsi = p->hlavicka ? dalsi_zaznam(zdroj, &radek, &z, p) : true;
  while (dalsi) {
    if (!posud_radek(z, p, &d, &tr, &a, &b)) return;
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

// --- The second pass ---------------------------------------------------

namespace {

// The row of z as the prepared file holds it, appended to *ven; false when
// the row is dropped for an empty cell.
bool prepis_radek(const Zaznam& z, const Priprava& p, std::string* ven) {
  std::size_t n = 0;
  if (p.vynechat_prazdne) {
    for (std::size_t k = 0; k <= p.vstupy.size(); ++k) {
      const char* t = pole(z, k < p.vstupy.size() ? p.vstupy[k] : p.cil, &n);
      if (prazdna_bunka(t, n)) return false;
    }
  }
  PrevodCisla q;
  for (std::size_t j : p.vstupy) {
    const char* t = pole(z, j, &n);
    prepis_cislo(t, n, p.desetinna, ven, &q);
    ven->push_back('\t');
  }
  const char* t = pole(z, p.cil, &n);
  if (!p.cil_tridy) {
    prepis_cislo(t, n, p.desetinna, ven, &q);
  } else {
    t = orez(t, &n);
    const bool jedna = p.trida1.size() == n && std::memcmp(p.trida1.data(), t, n) == 0;
    ven->push_back(jedna ? '1' : '0');
  }
  ven->push_back('\n');
  return true;
}

// Writes the rows of the text of *zdroj to fw; false when the text cannot
// be read again or a write fails.
bool zapis_radky_pripravy(ZdrojTextu* zdroj, const Priprava& p, std::FILE* fw) {
  if (!pretoc_zdroj(zdroj)) return false;
  Priprava q;  // the counts of the second reading, unused
  q.oddelovac = p.oddelovac;
  long long radek = 1;
  Zaznam z;
  std::string ven;
  ven.reserve(VYROVNAVAC_ZAPISU + 4096);
  bool dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  if (dalsi && p.hlavicka) dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  while (dalsi) {
    prepis_radek(z, p, &ven);
    if (ven.size() >= VYROVNAVAC_ZAPISU) {
      if (std::fwrite(ven.data(), 1, ven.size(), fw) != ven.size()) return false;
      ven.clear();
    }
    dalsi = dalsi_zaznam(zdroj, &radek, &z, &q);
  }
  if (q.vada != VadaPripravy::zadna) return false;
  return std::fwrite(ven.data(), 1, ven.size(), fw) == ven.size();
}

}  // namespace

Stav zapis_pripravu(const char* jmeno_souboru, void* kontext) {
  const ZapisPripravy* k = static_cast<const ZapisPripravy*>(kontext);
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) return Stav::neotevren;
  const bool zapsano = zapis_radky_pripravy(k->zdroj, *k->priprava, fw);
  const bool zavreno = std::fclose(fw) == 0;
  if (!zapsano && k->zdroj->chyba) return Stav::neotevren;
  return zapsano && zavreno ? Stav::hotovo : Stav::neuzavren;
}

// --- The columns' names ------------------------------------------------

std::string jmeno_souboru_sloupcu(const char* jmeno) {
  return jmeno_vedle_dat(jmeno, PRIPONA_SLOUPCU, PRIPONA_PRIPRAVENO);
}

Stav zapis_jmena_sloupcu(const char* jmeno_souboru, void* kontext) {
  const std::vector<std::string>* jmena = static_cast<const std::vector<std::string>*>(kontext);
  std::FILE* fw = std::fopen(jmeno_souboru, "w");
  if (fw == nullptr) return Stav::neotevren;
  bool dobre = true;
  for (const std::string& j : *jmena) {
    dobre = dobre && std::fwrite(j.data(), 1, j.size(), fw) == j.size() && std::fputc('\n', fw) != EOF;
  }
  const bool zavreno = std::fclose(fw) == 0;
  return dobre && zavreno ? Stav::hotovo : Stav::neuzavren;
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
