// neuron-prepare's texts, a part of the companions' texts
// (companion_messages.h, which includes it): its usage and help, the
// refusals of its options and of an export, and its report.
#ifndef NEURON_PREPARE_MESSAGES_H
#define NEURON_PREPARE_MESSAGES_H

// --- neuron-prepare ---------------------------------------------------------

constexpr const char POUZITI_PRIPRAVY[] =
    "neuron-prepare [--oddelovac Z] [--desetinna Z] [--hlavicka ano|ne] [--cil SLOUPEC] "
    "[--vstupy SLOUPCE] [--tridy A,B | --trida A] [--prazdne vynechat] [--nastaveni FUNKCE] "
    "SOUBOR";
// The help after the usage line.
constexpr const char NAPOVEDA_PRIPRAVY[] =
    "Pripravi soubor, ktery ulozila tabulka (LibreOffice, Excel, Google Sheets\n"
    "a jine jako CSV nebo text), pro neuron: pole oddelena carkou, strednikem\n"
    "nebo tabulatorem, v uvozovkach i bez nich, s hlavickou nebo bez ni, cisla s\n"
    "desetinnou carkou nebo teckou a s oddelovaci tisicu (mezera, pevna mezera,\n"
    "uzka pevna mezera, apostrof), v UTF-8 s BOM nebo bez nej, v UTF-16 s BOM, s\n"
    "konci radku LF, CR LF nebo CR. Zapise <jmeno bez pripony>_pripraveno.txt ve\n"
    "slozce souboru: radek na vzor, vstupni sloupce a posledni spravny vystup,\n"
    "oddelene tabulatorem. Cislice kazdeho cisla zustanou, jak byly zapsany\n"
    "(nic se nezaokrouhli): desetinna carka se zmeni na tecku a oddelovace\n"
    "tisicu se vypusti. Spravny vystup ze dvou slov se zmeni na 0 a 1; vic trid\n"
    "odmitne, ledaze --trida vybere jednu proti ostatnim. Jmena sloupcu zapise\n"
    "do <jmeno bez pripony>_sloupce.txt, jedno na radek. Na konzoli vypise, co\n"
    "nasel a co prevedl, a radky souboru nastaveni.\n"
    "Soubor, ze ktereho cte, neprepise; po chybe nezapise nic.\n"
    "\n"
    "  --oddelovac Z      oddelovac poli: \",\", \";\" nebo \"tab\" (jinak ho najde)\n"
    "  --desetinna Z      desetinny oddelovac: \",\" nebo \".\" (jinak ho najde)\n"
    "  --hlavicka ano|ne  zda je prvni radek hlavicka (jinak je, kdyz v nem neni\n"
    "                     zadne cislo)\n"
    "  --cil SLOUPEC      sloupec spravneho vystupu: cislo od 1 nebo jmeno z\n"
    "                     hlavicky (jinak posledni)\n"
    "  --vstupy SLOUPCE   vstupni sloupce v tomto poradi, oddelene carkou: cisla,\n"
    "                     rozsahy jako 2-5 nebo jmena (jinak vsechny ostatni)\n"
    "  --tridy A,B        spravny vystup A bude 0 a B bude 1 (jinak podle poradi\n"
    "                     v souboru)\n"
    "  --trida A          spravny vystup A bude 1 a kazdy jiny 0\n"
    "  --prazdne vynechat radky s prazdnou bunkou vynecha (jinak je to chyba)\n"
    "  --nastaveni FUNKCE zapise i setup_Kalvorin.txt v teto slozce, s aktivacni\n"
    "                     funkci FUNKCE (0 prahova jednotka, 1 sigmoida);\n"
    "                     existujici soubor neprepise\n"
    "  --help             vypise tento text\n"
    "\n"
    "Navratovy kod: 0 hotovo, 1 chyba (zprava rika jaka; nic se nezapise).\n";
// An option's value that is none of those it takes: the option, what it
// takes, the value, the usage.
constexpr const char ZPRAVA_PRIPRAVA_HODNOTA[] = "Volba %s chce %s, ne \"%s\". Pouziti: %s\n";
constexpr const char PRIPRAVA_HODNOTY_ODDELOVACE[] = "\",\", \";\" nebo \"tab\"";
constexpr const char PRIPRAVA_HODNOTY_DESETINNE[] = "\",\" nebo \".\"";
constexpr const char PRIPRAVA_HODNOTY_HLAVICKY[] = "\"ano\" nebo \"ne\"";
constexpr const char PRIPRAVA_HODNOTY_PRAZDNYCH[] = "\"vynechat\"";
constexpr const char PRIPRAVA_HODNOTY_FUNKCE[] = "0 nebo 1";
constexpr const char PRIPRAVA_HODNOTY_TRID[] = "dve ruzne tridy oddelene carkou";
// --tridy and --trida together; the usage.
constexpr const char ZPRAVA_TRIDY_I_TRIDA[] =
    "Volby --tridy a --trida nelze zadat spolu. Pouziti: %s\n";
// --nastaveni where a setup file is: its name.
constexpr const char ZPRAVA_NASTAVENI_EXISTUJE[] =
    "Soubor %s uz existuje; volba --nastaveni ho neprepise (smazte ho, nebo volbu vynechte).\n";

// A cell as a fault quotes it, made visible (companions/prepare.h): the
// whole cell, or its first characters, then "..." and the cell's bytes.
// The dots are three full stops: the program's own texts are ASCII, which
// every console shows, where an ellipsis character is UTF-8 that a console
// of a code page would show as other characters. A name of a column of the
// header the same way, without the quotes.
constexpr const char PRIPRAVA_CITACE[] = "\"%s\"";
constexpr const char PRIPRAVA_CITACE_ZKRACENA[] = "\"%s...\" (%lld bajtu)";
constexpr const char PRIPRAVA_JMENO_ZKRACENE[] = "%s... (%lld bajtu)";

// The faults of the file, the file's name first.
constexpr const char ZPRAVA_PRIPRAVA_BEZ_DAT[] = "Soubor %s nema zadny radek s daty.\n";
constexpr const char ZPRAVA_BEZ_ODDELOVACE[] =
    "V souboru %s se nepodarilo najit oddelovac poli: carka, strednik ani tabulator "
    "nerozdeli prvni radek na dve pole. Zadejte ho volbou --oddelovac.\n";
// The separator given, the line of the first record, the file, the
// separator that parts it and that separator as the option takes it.
constexpr const char ZPRAVA_SPATNY_ODDELOVAC[] =
    "Volba --oddelovac %s nerozdeli radek %lld souboru %s na pole: kazdy cely radek by byl "
    "jedinym polem, spravnym vystupem (tridou), a vstupy by nebyly zadne. Pole v souboru "
    "oddeluje nejspis %s: --oddelovac %s\n";
constexpr const char PRIPRAVA_VOLBA_TAB[] = "tab";
// The line where the quotes open.
constexpr const char ZPRAVA_NEUZAVRENE_UVOZOVKY[] =
    "V souboru %s se uvozovky otevrene na radku %lld do konce souboru neuzavrou.\n";
// The column named, the file, its columns, and how they may be named.
constexpr const char ZPRAVA_NEZNAMY_SLOUPEC[] =
    "Sloupec \"%s\" v souboru %s neni: sloupce jsou cisla 1 az %lld%s.\n";
constexpr const char PRIPRAVA_NEBO_JMENA[] = " nebo jmena z hlavicky";
// The column and its name.
constexpr const char ZPRAVA_CIL_MEZI_VSTUPY[] =
    "Sloupec %lld (%s) je spravny vystup, vstupem byt nemuze.\n";
constexpr const char ZPRAVA_SLOUPEC_DVAKRAT[] = "Sloupec %lld (%s) je mezi vstupy dvakrat.\n";
// The file, the line, its fields and the first record's.
constexpr const char ZPRAVA_JINY_POCET_POLI[] =
    "V souboru %s ma radek %lld %lld poli, prvni radek %lld.\n";
// The file, the line, the column and its name.
constexpr const char ZPRAVA_PRAZDNA_BUNKA[] =
    "V souboru %s je na radku %lld prazdna bunka ve sloupci %lld (%s). Radky s prazdnou "
    "bunkou vynecha volba --prazdne vynechat.\n";
// The file, the line, the column, its name and the cell quoted.
constexpr const char ZPRAVA_NULA_V_BUNCE[] =
    "V souboru %s je na radku %lld ve sloupci %lld (%s) bunka s nulovym bajtem: %s. Takovy text "
    "tabulka nezapise: soubor je nejspis poskozeny, nebo v UTF-16 bez znacky poradi bajtu.\n";
// The file, the line, the column, its name and the cell quoted.
constexpr const char ZPRAVA_PRIPRAVA_NENI_CISLO[] =
    "V souboru %s na radku %lld ve sloupci %lld (%s) neni cislo: %s. Vstupni sloupce "
    "vybere volba --vstupy.\n";
// The same, with the inputs but that column, as the option takes them.
constexpr const char ZPRAVA_PRIPRAVA_NENI_CISLO_BEZ[] =
    "V souboru %s na radku %lld ve sloupci %lld (%s) neni cislo: %s. Vstupni sloupce "
    "vybere volba --vstupy, bez tohoto sloupce: --vstupy %s\n";
// The file, and the first cell with each mark: line, column, the cell
// quoted.
constexpr const char ZPRAVA_SMISENE_DESETINNE[] =
    "V souboru %s jsou cisla s desetinnou carkou (radek %lld, sloupec %lld: %s) i s "
    "desetinnou teckou (radek %lld, sloupec %lld: %s). Ktera plati, rekne volba "
    "--desetinna.\n";
// The file, the cell quoted, its line and column.
constexpr const char ZPRAVA_NEJASNA_DESETINNA[] =
    "V souboru %s nelze poznat, zda ma %s (radek %lld, sloupec %lld) desetinnou carku, "
    "nebo tecku a oddelovac tisicu. Rekne to volba --desetinna , nebo --desetinna .\n";
// The file, the line, the column, the mark given and the cell quoted.
constexpr const char ZPRAVA_JINA_DESETINNA[] =
    "V souboru %s na radku %lld ve sloupci %lld neni cislo s desetinnou %s: %s.\n";
// The file, the line, the column, the mark given, the cell quoted, the
// other mark, the number it makes with that and the option's value.
constexpr const char ZPRAVA_NULA_V_TISICICH[] =
    "V souboru %s na radku %lld ve sloupci %lld neni cislo s desetinnou %s: %s, skupina tisicu "
    "nezacina nulou. S desetinnou %s je to %s: --desetinna %s\n";
// The file; the first cell that reads either way quoted, its line and
// column, the mark found, the number the cell makes with it; the first
// cell that told that mark quoted, its line and column; the mark found,
// the option's value, the other mark and again the cell that told it.
constexpr const char ZPRAVA_NEDOLOZENA_DESETINNA[] =
    "V souboru %s se %s (radek %lld, sloupec %lld) a cisla jako ono daji cist s desetinnou "
    "carkou i teckou; s desetinnou %s, tedy jako %s, je cte jen %s (radek %lld, sloupec %lld). "
    "Plati-li desetinna %s, rekne to volba --desetinna %s (plati-li %s, je chybne %s).\n";
constexpr const char PRIPRAVA_CARKOU[] = "carkou";
constexpr const char PRIPRAVA_TECKOU[] = "teckou";
// The file, the line, the column, its name and the number quoted.
constexpr const char ZPRAVA_MIMO_ROZSAH[] =
    "V souboru %s na radku %lld ve sloupci %lld (%s) je cislo %s mimo rozsah, ktery neuron cte: "
    "vetsi nez asi 1.8e308, nebo mensi nez asi 2.2e-308 a ne 0. Neuron by soubor odmitl.\n";
// The file, the target column and its name, the first word quoted and its
// line, the first number quoted and its line.
constexpr const char ZPRAVA_CISLA_A_SLOVA[] =
    "V souboru %s je spravny vystup, sloupec %lld (%s), na radku %lld slovo %s, ale na radku "
    "%lld cislo %s. Je-li spravny vystup cislo, opravte slovo; jsou-li to tridy, rekne to "
    "volba --tridy A,B (A bude 0, B 1) nebo --trida A (A bude 1, ostatni 0).\n";
// The target column, its name and the list of its classes, each quoted.
constexpr const char ZPRAVA_MNOHO_TRID[] =
    "Spravny vystup, sloupec %lld (%s), ma vic nez dve tridy: %s. Neuron rozlisi jen dve; "
    "jednu proti ostatnim vybere volba --trida.\n";
constexpr const char PRIPRAVA_DALSI_TRIDY[] = " a dalsi";
// The file, the line, the target quoted and the two classes of --tridy.
constexpr const char ZPRAVA_NEZNAMA_TRIDA[] =
    "V souboru %s je na radku %lld spravny vystup %s, ktery neni ani \"%s\", ani \"%s\" "
    "z volby --tridy.\n";
// The class and the file.
constexpr const char ZPRAVA_TRIDA_CHYBI[] =
    "Trida \"%s\" neni v souboru %s na zadnem radku.\n";
constexpr const char ZPRAVA_BEZ_RADKU[] =
    "V souboru %s ma kazdy radek s daty prazdnou bunku; po jejich vynechani nic nezbylo.\n";

// The console report: the file, its encoding, its separator (found or
// given), its decimal mark and where its header is.
constexpr const char PRIPRAVA_HLAVA[] = "Soubor %s: %s, oddelovac %s%s, desetinna %s, %s.\n";
constexpr const char PRIPRAVA_UTF8[] = "UTF-8 bez BOM";
// A file without a byte order mark whose names are not UTF-8: a code page
// of the system that saved it (as a Czech Excel's plain CSV).
constexpr const char PRIPRAVA_NE_UTF8[] =
    "bez BOM a ne UTF-8 (nejspis kodova stranka systemu, jmena zustanou v jejich bajtech; "
    "ulozeni jako CSV UTF-8 to napravi)";
constexpr const char PRIPRAVA_UTF8_BOM[] = "UTF-8 s BOM";
constexpr const char PRIPRAVA_UTF16LE[] = "UTF-16 LE s BOM";
constexpr const char PRIPRAVA_UTF16BE[] = "UTF-16 BE s BOM";
constexpr const char PRIPRAVA_CARKA[] = "\",\"";
constexpr const char PRIPRAVA_STREDNIK[] = "\";\"";
constexpr const char PRIPRAVA_TABULATOR[] = "tabulator";
constexpr const char PRIPRAVA_NALEZEN[] = " (nalezen)";
constexpr const char PRIPRAVA_DESETINNA_CARKA[] = "carka";
constexpr const char PRIPRAVA_DESETINNA_TECKA[] = "tecka";
constexpr const char PRIPRAVA_HLAVICKA[] = "hlavicka na radku %lld";
constexpr const char PRIPRAVA_BEZ_HLAVICKY[] = "bez hlavicky";
// The rows written; records of empty fields passed over; rows dropped for
// an empty cell and the line of the first.
constexpr const char PRIPRAVA_RADKU[] = "Radku s daty: %lld\n";
constexpr const char PRIPRAVA_PRAZDNYCH_RADKU[] = "Vynechano prazdnych radku: %lld\n";
constexpr const char PRIPRAVA_VYNECHANO[] =
    "Vynechano radku s prazdnou bunkou: %lld (prvni na radku %lld)\n";
// The columns of the prepared file: its name, then each column with its
// name and its column in the export.
constexpr const char PRIPRAVA_SLOUPCE[] = "Sloupce souboru %s:\n";
constexpr const char PRIPRAVA_SLOUPEC[] = "  %lld: %s (sloupec %lld)\n";
constexpr const char PRIPRAVA_SLOUPEC_CILE[] = "  %lld: %s (sloupec %lld), spravny vystup\n";
// What was converted, each with its count of cells.
constexpr const char PRIPRAVA_PREVEDENO[] = "Prevedeno:\n";
constexpr const char PRIPRAVA_NIC[] = "Prevedeno: nic, cisla zustala, jak byla zapsana.\n";
constexpr const char PRIPRAVA_CARKY[] = "  desetinna carka na tecku: %lld cisel\n";
constexpr const char PRIPRAVA_TISICE[] = "  vypustene oddelovace tisicu: %lld cisel\n";
constexpr const char PRIPRAVA_OKRAJE[] = "  vypustene mezery pred cislem nebo za nim: %lld cisel\n";
constexpr const char PRIPRAVA_UVOZOVKY[] = "  bunky v uvozovkach: %lld\n";
// The classes of the target: each with the number it becomes and its rows.
constexpr const char PRIPRAVA_TRIDY[] =
    "Spravny vystup: \"%s\" -> 0 (%lld radku), \"%s\" -> 1 (%lld radku)\n";
constexpr const char PRIPRAVA_JEDNA_TRIDA[] = "Spravny vystup: \"%s\" -> 0 (%lld radku)\n";
constexpr const char PRIPRAVA_PROTI_OSTATNIM[] =
    "Spravny vystup: \"%s\" -> 1 (%lld radku), ostatni -> 0 (%lld radku)\n";
// The setup file's lines for the prepared file: the setup file's name, then
// the lines with the prepared file's name and the activation.
constexpr const char PRIPRAVA_RADKY_NASTAVENI[] =
    "Radky souboru %s pro tato data (funkce 0 je prahova jednotka, 1 sigmoida; rychlost uceni, presnost "
    "a pocet pruchodu jsou jen zacatek):\n";
constexpr const char PRIPRAVA_NASTAVENI_ZAPSANO[] = "Zapsano do souboru %s:\n";
// The prepared file's name cannot stand on the setup file's first line:
// the name.
constexpr const char PRIPRAVA_JMENO_S_MEZEROU[] =
    "VAROVANI: jmeno %s obsahuje mezeru, strednik nebo tabulator, nebo je delsi nez 127 "
    "znaku; neuron ho ze souboru nastaveni neprecte cele. Prejmenujte soubor.\n";

#endif
