// Every text of the companions' own, in one place, beside the trainer's
// texts (messages.h), which they share. %s is a file's name, %d a number.
#ifndef NEURON_COMPANION_MESSAGES_H
#define NEURON_COMPANION_MESSAGES_H

#include "companions/prepare_messages.h"
#include "trainer/messages.h"
#include "trainer/result_file.h"

// --- Every companion --------------------------------------------------------

// The usage line, before the help; %s is a companion's usage.
constexpr const char ZPRAVA_POUZITI[] = "Pouziti: %s\n\n";
// Mistakes on a command line, each with the usage: an argument that is no
// option (or a file too many), an option given twice, an option without its
// value, a value that is no whole number (the option, the value), a whole
// number above or below what the option takes (the option, the largest or
// the smallest it takes, the value).
constexpr const char ZPRAVA_SPATNY_ARGUMENT[] = "Neznamy argument %s. Pouziti: %s\n";
constexpr const char ZPRAVA_DVAKRAT[] = "Volba %s je zadana dvakrat. Pouziti: %s\n";
constexpr const char ZPRAVA_BEZ_HODNOTY[] = "Volbe %s chybi hodnota. Pouziti: %s\n";
constexpr const char ZPRAVA_SPATNA_HODNOTA[] =
    "Volba %s chce cele cislo, ne \"%s\". Pouziti: %s\n";
constexpr const char ZPRAVA_VELKA_HODNOTA[] =
    "Volba %s chce cele cislo nejvyse %d, \"%s\" je vetsi. Pouziti: %s\n";
constexpr const char ZPRAVA_MALA_HODNOTA[] =
    "Volba %s chce cele cislo nejmene %d, \"%s\" je mensi. Pouziti: %s\n";
// One file named where two or none are taken: the file given, the
// companion, its usage.
constexpr const char ZPRAVA_JEDEN_SOUBOR[] =
    "Zadan jen soubor %s: %s potrebuje soubor vysledku i soubor dat, nebo zadny "
    "(pak vezme beh teto slozky). Pouziti: %s\n";
// No data file named where one is needed.
constexpr const char ZPRAVA_CHYBI_DATA[] = "Chybi soubor dat. Pouziti: %s\n";
// The result file is not there: the trainer writes it.
constexpr const char ZPRAVA_BEZ_BEHU[] =
    "Soubor vysledku zapise neuron: spustte nejdriv neuron v teto slozce.\n";

// Two outputs of one run would be one file: the later output's name, the
// earlier's.
constexpr const char ZPRAVA_STEJNE_VYSTUPY[] =
    "Do souboru %s nelze zapsat: je to soubor %s, do ktereho se take zapisuje.\n";
// The lock of an output stays taken: the output, the lock, the lock again.
constexpr const char ZPRAVA_ZAMCENO[] =
    "Do souboru %s ted nelze zapsat: zamyka ho jiny beh zamkem %s. Pokud zadny jiny beh "
    "nebezi, zbyl zamek po behu, ktery byl ukoncen: smazte %s a spustte program znovu.\n";

// --- neuron-apply -----------------------------------------------------------

constexpr const char POUZITI_APLIKACE[] = "neuron-apply [--funkce N] [--pruchod N] [SOUBOR_VYSLEDKU SOUBOR_DAT]";
// The help after the usage line.
constexpr const char NAPOVEDA_APLIKACE[] =
    "Pouzije natrenovany neuron na vzory souboru dat: vezme vektor vah ze\n"
    "souboru vysledku (radek \"" NEURON_ZACATEK_RADKU_VAH "...)\"), spocte pro kazdy vzor\n"
    "cisty vstup a vystup a zapise je, se spravnym vystupem, pokud ho data maji,\n"
    "do souboru <jmeno dat bez pripony>_aplikace.txt ve slozce dat, oddelene\n"
    "tabulatorem; soubor, ze ktereho cte, neprepise. Na konzoli\n"
    "vypise pocet vzoru, soucet ctvercu chyb (jako neuron) a pro spravne\n"
    "vystupy 0 a 1 pocet spravne zarazenych vzoru a tabulku spravny vystup\n"
    "proti vystupu neuronu (vystup sigmoidy nad 0.5 se pocita jako 1).\n"
    "\n"
    "Bez souboru vezme data a vysledek behu podle setup_Kalvorin.txt v pracovni\n"
    "slozce. Data maji bud o sloupec vic nez vstupu (posledni je spravny\n"
    "vystup), nebo prave tolik sloupcu jako vstupu.\n"
    "\n"
    "  --funkce N  aktivace: 0 prahova jednotka, jine cislo sigmoida; bez ni\n"
    "              plati druhy radek setup_Kalvorin.txt\n"
    "  --pruchod N vezme misto konecnych vah vahy po N. pruchodu behu (od 1 do\n"
    "              poctu pruchodu v souboru vysledku): natrenuje beh znovu s\n"
    "              nastavenim setup_Kalvorin.txt na jeho souboru dat a overi\n"
    "              soucty chyb az po N. pruchod proti souboru vysledku.\n"
    "              Pomuze tam, kde data zadna primka neoddeli: vahy na konci\n"
    "              nejsou nejlepsi, nejlepsi pruchod ukaze neuron-report\n"
    "  --help      vypise tento text\n"
    "\n"
    "Navratovy kod: 0 hotovo, 1 chyba (zprava rika jaka; nic se nezapise).\n";
// --pruchod: the pass asked for, the result file, its passes.
constexpr const char ZPRAVA_PRUCHOD_MIMO[] =
    "Pruchod %d v souboru %s neni: --pruchod bere pruchod od 1 do %d.\n";
// --pruchod: the run's data file, its columns, the weights of the result
// file and its name.
constexpr const char ZPRAVA_JINA_DATA_BEHU[] =
    "Data behu %s maji %d sloupcu, ale k %d vaham souboru %s patri stejny pocet "
    "(vstupy a spravny vystup).\n";
// --pruchod: the run differs from its result file; what to do.
constexpr const char ZPRAVA_BEH_ZNOVU_APLIKACE[] =
    "Data nebo nastaveni se od behu zmenila: spustte neuron znovu, pak neuron-apply --pruchod.\n";
// --pruchod: the weights used, the pass and the passes of the run.
constexpr const char ZPRAVA_VAHY_PRUCHODU[] = "Vahy po %d. pruchodu z %d.\n";
// No activation: no option and no setup file.
constexpr const char ZPRAVA_BEZ_AKTIVACE[] =
    "Aktivace neni dana: chybi soubor setup_Kalvorin.txt i volba --funkce N.\n";
// The result file has no weight line.
constexpr const char ZPRAVA_BEZ_VAH[] = "V souboru %s neni radek s vektorem vah.\n";
// The data's columns, the number of weights.
constexpr const char ZPRAVA_JINY_TVAR[] =
    "Soubor %s ma %d sloupcu, ale k %d vaham patri %d sloupcu (vstupy a spravny vystup) "
    "nebo %d (jen vstupy).\n";
// The console report: patterns, error sum, patterns classified right of
// all, their share in per cent, the table of target against output, and
// the file written.
constexpr const char ZPRAVA_POCET_VZORU[] = "Vzoru: %d\n";
constexpr const char ZPRAVA_SOUCET_CHYB[] = "Soucet chyb: %.*g\n";
constexpr const char ZPRAVA_SPRAVNE[] = "Spravne zarazeno: %lld z %d (%.1f %%)\n";
constexpr const char ZPRAVA_TABULKA[] =
    "             vystup 0  vystup 1\n"
    "  cil 0    %9lld %9lld\n"
    "  cil 1    %9lld %9lld\n";
// Patterns whose net input lies so near 0 that the rounding of the written
// weights can move it across: how many, the first of them, and the digits
// of the weights.
constexpr const char ZPRAVA_BLIZKO_NULY[] =
    "Cisty vstup blizko 0: %lld vzoru (prvni je vzor %lld); vahy zapsane na %d cislic ho "
    "mohou posunout pres 0, vystup se tak muze lisit od vystupu pri treninku.\n";
// Patterns whose net input is exactly 0 under the weights read, on the
// line, which the rounding of the written weights may still move: how
// many, the first of them, and the digits of the weights.
constexpr const char ZPRAVA_NA_PRIMCE[] =
    "Cisty vstup presne 0: %lld vzoru (prvni je vzor %lld) lezi na primce, kde prahova jednotka "
    "dava 0 a sigmoida 0.5; vahy zapsane na %d cislic ho mohou posunout, vystup pri treninku se "
    "tak muze lisit.\n";
constexpr const char ZPRAVA_ZAPSANO[] = "Zapsano do souboru %s\n";

// --- neuron-check -----------------------------------------------------------

constexpr const char POUZITI_KONTROLY[] = "neuron-check";
// The help after the usage line.
constexpr const char NAPOVEDA_KONTROLY[] =
    "Precte v pracovni slozce setup_Kalvorin.txt a soubor dat, ktery jmenuje,\n"
    "stejnym kodem jako neuron, nic nezapise a vypise, jak je neuron chape: kazde\n"
    "nastaveni (text radku a hodnotu, kterou neuron bere), radky a sloupce dat,\n"
    "zahozene zbytky, spravne vystupy a soubory, ktere beh zapise. Varuje, kde se\n"
    "text a hodnota lisi necekane (desetinna carka, 1e3 jako cele cislo, mezera v\n"
    "cisle nebo ve jmene, 1d3, prilis dlouhe jmeno, BOM), kde data vypadaji jako\n"
    "soubor oddeleny carkami, maji zahlavi, inf a nan nebo jiny pocet cisel v\n"
    "radku, kde jde o export z tabulky (bunky v uvozovkach, slova ve sloupci,\n"
    "oddelovace tisicu, UTF-16), kde se rozsahy vstupu lisi 100krat a vic, kde\n"
    "jednotka spravne vystupy nemuze dat, kde sigmoida se spravnymi vystupy 0 a 1\n"
    "a presnosti 0 nebo mensi dojde az k limitu pruchodu, kde jsou stejne vzory s\n"
    "ruznym spravnym vystupem a kde beh nemuze otevrit sve soubory. Kazde\n"
    "varovani rika, jak vec opravit; export z tabulky pripravi prikaz\n"
    "neuron-prepare, ktery jmenuje. Bajty souboru, ktere nejsou text v UTF-8,\n"
    "vypise jako \\xa0. Bez souboru nastaveni rekne, ve ktere slozce ho neuron\n"
    "hleda, a jmenuje tam soubory s podobnym jmenem.\n"
    "\n"
    "Navratovy kod: 0 neuron by probehl bez jine zpravy nez Precteno a bez\n"
    "varovani, 1 neuron by skoncil chybou (jeho zprava je vypsana), 2 neuron by\n"
    "probehl, ale padlo varovani. Kdyz kontrole chybi pamet, rekne, co\n"
    "nezkontrolovala, a skonci zpravou Malo pameti! a kodem 1.\n";
constexpr const char KONTROLA_NASTAVENI[] = "Nastaveni ze souboru %s:\n";
// The five settings' names, and the two units after the activation's value.
constexpr const char* const KONTROLA_NAZVY_NASTAVENI[5] = {
    "jmeno souboru dat", "aktivace", "rychlost uceni", "presnost", "nejvic pruchodu"};
constexpr const char KONTROLA_PRAH[] = "%d, prahova jednotka";
constexpr const char KONTROLA_SIGMOIDA[] = "%d, sigmoida";
// The setting's number and name, the text on its line, the value taken.
constexpr const char KONTROLA_NASTAVENI_RADEK[] = "  %d. %-20s \"%s\" -> %s\n";
constexpr const char KONTROLA_VAROVANI[] = "     VAROVANI: %s\n";
// Each warning says what the trainer takes and, where a person can change
// it, how: with a text editor, or with what a spreadsheet offers on saving
// (its menus named as in the English versions).
constexpr const char KONTROLA_CHYBI[] =
    "hodnota chybi nebo to neni cislo; neuron bere 0. Napiste cislo na zacatek radku.";
constexpr const char KONTROLA_CARKA[] =
    "cislo konci pred desetinnou carkou (\"%s\"); neuron bere %s. Napiste misto carky tecku.";
constexpr const char KONTROLA_TECKA[] =
    "cele cislo konci pred desetinnou teckou (\"%s\"); neuron bere %s. Napiste cele cislo.";
constexpr const char KONTROLA_EXPONENT[] =
    "cele cislo konci pred exponentem (\"%s\"); neuron bere %s. Napiste cislo cele, "
    "bez e (1000, ne 1e3).";
constexpr const char KONTROLA_MEZERA[] =
    "cislo konci mezerou pred dalsimi cislicemi (\"%s\"); neuron bere %s. Napiste cislo bez "
    "mezer.";
constexpr const char KONTROLA_BOM_JMENO[] =
    "pred jmenem je znacka poradi bajtu (BOM) editoru; neuron ji bere jako soucast jmena. "
    "Ulozte soubor bez BOM: v Poznamkovem bloku \"Save As\" s kodovanim ANSI.";
// The characters the trainer takes of a longer name, and the name they make.
constexpr const char KONTROLA_DLOUHE_JMENO[] =
    "jmeno je delsi nez %d znaku; neuron bere jen prvnich %d: \"%s\". Dejte souboru kratsi "
    "jmeno, i na 1. radku.";
// A real ended before a rest that looks like more of it: the rest, the value.
constexpr const char KONTROLA_POKRACOVANI[] =
    "cislo konci pred \"%s\", ktere vypada jako jeho dalsi cast; neuron bere %s. "
    "Exponent se pise e a cele cislo (1e3).";
constexpr const char KONTROLA_JMENO_MEZERA[] =
    "jmeno konci mezerou; neuron cte jen \"%s\". Jmeno souboru dat nesmi obsahovat mezeru: "
    "prejmenujte soubor (napr. s _ misto mezery), i na 1. radku.";
constexpr const char KONTROLA_DATA[] = "Data ze souboru %s:\n";
constexpr const char KONTROLA_TVAR[] = "  radku s daty: %d, cisel v prvnim radku: %d\n";
// The same when the first row looks like a header, which the trainer counts.
constexpr const char KONTROLA_TVAR_ZAHLAVI[] =
    "  radku s daty: %d (neuron pocita i zahlavi), cisel v prvnim radku: %d (polozek "
    "zahlavi)\n";
constexpr const char KONTROLA_JINY_RADEK[] =
    "  prvni radek s jinym poctem cisel: radek %d ma %d, prvni radek s daty %d\n";
constexpr const char KONTROLA_BOM_DATA[] =
    "soubor zacina znackou poradi bajtu (BOM); prvni cislo je pro neuron neplatne. Ulozte ho "
    "bez BOM: v Poznamkovem bloku \"Save As\" s kodovanim ANSI, v Excelu \"Save As\" \"Text "
    "(Tab delimited)\", ne \"CSV UTF-8\".";
constexpr const char KONTROLA_ZAHLAVI[] =
    "prvni radek vypada jako zahlavi (nazvy sloupcu); neuron ho cte jako data. Smazte ho v "
    "textovem editoru, nebo v tabulce radek 1 pred ulozenim.";
constexpr const char KONTROLA_NEPLATNE[] = "  radek %d, sloupec %d: \"%s\" neni cislo\n";
constexpr const char KONTROLA_ZBYTKY[] =
    "zbytek za cislem zahozen v %d radcich (prvni: radek %d, sloupec %d, \"%s\")";
constexpr const char KONTROLA_CSV[] =
    "vypada to na soubor oddeleny carkami (CSV): carka neni oddelovac, neuron bere jen prvni "
    "cislo kazde skupiny. Nahradte v textovem editoru vsechny carky mezerou (\"Replace All\"), "
    "nebo ulozte tabulku s tabulatory: LibreOffice Calc \"Save As\" Text CSV, \"Edit filter "
    "settings\", oddelovac {Tab}; Excel \"Save As\" \"Text (Tab delimited)\".";
constexpr const char KONTROLA_DESETINNA_CARKA[] =
    "vypada to na desetinnou carku: neuron bere jen cast pred ni. Nahradte v textovem editoru "
    "vsechny carky teckou (\"Replace All\"); v Excelu pred ulozenim vypnete \"Use system "
    "separators\" (File > Options > Advanced) a dejte \"Decimal separator\" tecku.";
// After the CSV or the decimal comma warning, when neuron-prepare prepares
// the file: its command line.
constexpr const char KONTROLA_NEBO_PRIPRAVA[] =
    " Nebo soubor pripravi %s a nazvy sloupcu z hlavicky zachova.";
// neuron-prepare's command line after the warnings of an export: the command
// and the file it writes, which is to be named on the setup file's line 1;
// or, when it would not prepare the file as it stands, the command alone.
constexpr const char KONTROLA_PRIPRAVA[] =
    " Pripravi ho %s: zapise %s, to jmenujte na 1. radku.";
constexpr const char KONTROLA_PRIPRAVA_SELZE[] =
    " Pripravi ho %s; soubor, jak je, ale odmitne a jeho zprava rekne proc.";
// A file in UTF-16 with a byte order mark, and without one.
constexpr const char KONTROLA_UTF16[] =
    "soubor je v UTF-16 (\"Unicode text\"): neuron cte bajty, za kazdym znakem je nulovy bajt a "
    "cisla tak nenajde.";
constexpr const char KONTROLA_UTF16_BEZ_BOM[] =
    "soubor vypada na UTF-16 bez znacky poradi bajtu (kazdy druhy bajt je nulovy): neuron ani "
    "neuron-prepare ho tak neprecte. Ulozte ho jako UTF-8 (v Poznamkovem bloku \"Save As\" s "
    "kodovanim UTF-8) nebo jako \"Unicode text\" se znackou, pak ho pripravi %s.";
// Quoted cells: how many, the first as the file holds it.
constexpr const char KONTROLA_UVOZOVKY[] =
    "bunky jsou v uvozovkach (%lld bunek, prvni %s): neuron uvozovky za cast cisla nebere a "
    "takovou bunku necte.";
// Words as targets: the column, the two classes and the numbers they become.
constexpr const char KONTROLA_SLOVA_CILE[] =
    "ve sloupci %lld jsou slova \"%s\" a \"%s\", neuron cte jen cisla; je-li to spravny vystup, "
    "neuron-prepare z nich udela 0 a 1 (\"%s\" -> 0, \"%s\" -> 1).";
// More classes: the column and their list, the class taken against the rest.
constexpr const char KONTROLA_MNOHO_TRID[] =
    "ve sloupci %lld jsou slova, vic nez dve tridy (%s), neuron cte jen cisla a rozlisi jen dve; "
    "je-li to spravny vystup, neuron-prepare s volbou --trida vezme jednu proti ostatnim, napr. "
    "\"%s\" -> 1, ostatni -> 0.";
// A number with thousands separators: its line, column and text, and what
// neuron reads of it (the values its tokens begin with), or, in a file of
// commas, nothing said of that.
constexpr const char KONTROLA_TISICE[] =
    "cislo s oddelovacem tisicu (radek %lld, sloupec %lld: \"%s\"); neuron z nej cte %s.";
constexpr const char KONTROLA_TISICE_CSV[] =
    "cislo s oddelovacem tisicu (radek %lld, sloupec %lld: \"%s\"); neuron cte jen cislice pred "
    "oddelovacem.";
// Between the values neuron reads of one number.
constexpr const char KONTROLA_A[] = " a ";
// The first value that is no finite number, its row and column, and how
// many there are.
constexpr const char KONTROLA_NEKONECNE[] =
    "hodnota %s na radku %d ve sloupci %d neni konecne cislo (takovych hodnot %lld); "
    "vahy z ni vyjdou nekonecne nebo NaN. Napiste misto ni cislo, nebo radek smazte.";
// Input columns whose ranges (max - min) differ 100 times or more: the
// ratio, the column of the smallest range and that range, the column of the
// largest and its range, the data file and the file neuron-scale writes.
constexpr const char KONTROLA_ROZSAHY[] =
    "rozsahy vstupu (max - min) se lisi %s krat: nejmensi ma sloupec %d (%s), nejvetsi sloupec "
    "%d (%s). Vaha se meni umerne svemu vstupu, takze rychlost uceni vhodna pro velky sloupec "
    "uci maly pomalu. Standardizujte vstupy: neuron-scale %s zapise %s, to "
    "jmenujte na 1. radku a rychlost uceni zvolte znovu (pro skalovana data casto 0.01).";
constexpr const char KONTROLA_NEOTEVREN[] = "  soubor nelze otevrit ani cist\n";
constexpr const char KONTROLA_SELHANI[] = "neuron by skoncil touto zpravou:\n";
constexpr const char KONTROLA_CILE[] = "Spravne vystupy (posledni sloupec): %s\n";
// After the first five distinct targets: how many more there are.
constexpr const char KONTROLA_DALSI_CILE[] = " a %d dalsich";
// Targets the unit never gives, as seznam_cilu lists them.
constexpr const char KONTROLA_PRAH_CILE[] =
    "prahova jednotka dava jen 0 a 1; spravnych vystupu %s nedosahne nikdy, soucet chyb tak "
    "neklesne na 0. Dejte spravne vystupy jen 0 a 1.";
constexpr const char KONTROLA_SIGMOIDA_MIMO[] =
    "sigmoida dava jen hodnoty od 0 do 1; spravnych vystupu %s nedosahne nikdy. Prevedte je "
    "do rozsahu 0 az 1.";
// Targets 0 or 1 for the sigmoid with a precision of 0 or below, which ends
// the run only at the pass limit (its number): for a precision of 0, and
// for a negative one (its value).
constexpr const char KONTROLA_SIGMOIDA_NULA[] =
    "sigmoida dava jen hodnoty ostre mezi 0 a 1, takze soucet chyb se spravnymi vystupy 0 a 1 "
    "klesne na 0 jen zaokrouhlenim (cisty vstup vsech vzoru s 1 nad 36.7, s 0 pod -372); "
    "obvykle tedy beh dojde az k limitu %d pruchodu. Driv ho muze ukoncit presnost vetsi nez 0 "
    "na 4. radku, napr. 0.01.";
constexpr const char KONTROLA_SIGMOIDA_ZAPORNA[] =
    "presnost %s je zaporna a soucet chyb nikdy: beh dojde az k limitu %d pruchodu, i kdyz "
    "se sigmoida spravnym vystupum 0 a 1 uz skoro rovna. Driv ho muze ukoncit presnost vetsi "
    "nez 0 na 4. radku, napr. 0.01.";
constexpr const char KONTROLA_ROZPOR[] =
    "vzory na radcich %d a %d jsou stejne, ale maji jiny spravny vystup (takovych radku %d); "
    "zadne vahy je nenauci";
constexpr const char KONTROLA_SOUBORY[] = "Soubory behu:\n";
constexpr const char KONTROLA_SOUBOR_NOVY[] = "  %s (novy)\n";
constexpr const char KONTROLA_SOUBOR_PREPSAN[] = "  %s (existuje, bude prepsan)\n";
// Names the run cannot open for writing, and the folder of a name that
// does not exist.
constexpr const char KONTROLA_SOUBOR_SLOZKA[] = "  %s (je to slozka; neuron soubor neotevre)\n";
constexpr const char KONTROLA_SOUBOR_NEOTEVRITELNY[] = "  %s (existuje, ale nelze ho prepsat)\n";
// A name that is a file the run reads: the name, the file.
constexpr const char KONTROLA_SOUBOR_VSTUP[] =
    "  %s (je to soubor %s, ze ktereho neuron cte; neuron do nej nezapise)\n";
constexpr const char KONTROLA_SOUBOR_BEZ_SLOZKY[] = "  %s (slozka %s neexistuje)\n";
constexpr const char KONTROLA_SLOZKA_BEZ_ZAPISU[] =
    "slozka %s nikomu nedovoluje zapis; neuron v ni soubor nevytvori, leda spusteny spravcem";
constexpr const char KONTROLA_VYSLEDEK_OK[] = "Bez varovani.\n";
constexpr const char KONTROLA_VYSLEDEK_VAROVANI[] = "Varovani: %d.\n";
constexpr const char KONTROLA_VYSLEDEK_CHYBA[] = "neuron by skoncil chybou.\n";
// The check itself ran out of memory: what it could not check. The report
// then ends with ZPRAVA_MALO_PAMETI.
constexpr const char KONTROLA_BEZ_PAMETI[] = "  %s nelze zkontrolovat: malo pameti\n";
// Where the setup file was looked for, when it cannot be opened, and a file
// there whose name is nearly its name; the name with .txt twice is hidden
// by Windows Explorer as the right name.
constexpr const char KONTROLA_SLOZKA_NASTAVENI[] =
    "  neuron ho hleda ve slozce, ze ktere je spusten: %s\n";
constexpr const char KONTROLA_PODOBNE_NASTAVENI[] =
    "  podobne jmeno ma soubor \"%s\"; prejmenujte ho na %s\n";
constexpr const char KONTROLA_DVAKRAT_TXT[] =
    "  soubor \"%s\" ma .txt dvakrat; prejmenujte ho na %s (Pruzkumnik Windows, ktery pripony "
    "skryva, ho ukazuje jako %s: napiste tam jen %s)\n";

// --- neuron-report ----------------------------------------------------------

constexpr const char POUZITI_ZPRAVY[] = "neuron-report [--test SOUBOR_DAT] [SOUBOR_VYSLEDKU SOUBOR_DAT]";
// The help after the usage line.
constexpr const char NAPOVEDA_ZPRAVY[] =
    "Natrenuje neuron znovu, s nastavenim ze setup_Kalvorin.txt a s daty behu,\n"
    "porovna soucet chyb kazdeho pruchodu, zaverecnou vetu a radek s vahami se\n"
    "souborem vysledku a zapise jednu samostatnou stranku HTML,\n"
    "<zaklad vysledku>_zprava.html, vedle souboru vysledku: nastaveni, data,\n"
    "krivku uceni a pruchod za pruchodem vahy (pro dva vstupy primku, kde je\n"
    "cisty vstup 0), pro spravne vystupy 0 a 1 tabulku spravny vystup proti\n"
    "vystupu neuronu. Stranka se obejde bez site i bez JavaScriptu.\n"
    "\n"
    "Bez souboru vezme data a vysledek behu podle setup_Kalvorin.txt v pracovni\n"
    "slozce; nastaveni bere odtud vzdy.\n"
    "\n"
    "  --test SOUBOR_DAT  tabulka i pro vzory tohoto souboru (stejne sloupce)\n"
    "  --help             vypise tento text\n"
    "\n"
    "Navratovy kod: 0 hotovo, 1 chyba (zprava rika jaka; nic se nezapise).\n";
// The result file and the run differ: the pass, the file's line, what the
// run writes there and what the file holds.
constexpr const char ZPRAVA_JINY_PRUCHOD[] =
    "Soubor %s neodpovida behu: %d. pruchod (radek %lld) ma soucet chyb \"%s\", v souboru je \"%s\".\n";
// The same for the closing sentence or the weight line.
constexpr const char ZPRAVA_JINY_RADEK[] =
    "Soubor %s neodpovida behu: na radku %lld ma byt \"%s\", v souboru je \"%s\".\n";
// The file goes on after the run's last line.
constexpr const char ZPRAVA_NAVIC[] =
    "Soubor %s neodpovida behu: radek %lld \"%s\" uz beh nepise.\n";
// A line ends otherwise than the trainer's lines end: the line, how it
// ends, and how the trainer would have ended it, with the names below.
constexpr const char ZPRAVA_KONEC_RADKU[] =
    "Soubor %s neodpovida behu: radek %lld konci %s, neuron by ho ukoncil %s.\n";
constexpr const char KONEC_LF[] = "znakem LF";
constexpr const char KONEC_CR_LF[] = "znaky CR LF";
constexpr const char KONEC_CR[] = "znakem CR";
constexpr const char KONEC_ZADNY[] = "bez konce radku";
constexpr const char KONEC_PRVNI[] = "znakem LF (na Windows znaky CR LF)";
// After any of these: what to do.
constexpr const char ZPRAVA_BEH_ZNOVU[] =
    "Data nebo nastaveni se od behu zmenila: spustte neuron znovu, pak neuron-report.\n";
// The test file, its columns, and the training data's.
constexpr const char ZPRAVA_JINY_TVAR_TESTU[] =
    "Soubor %s ma %d sloupcu, data behu %d.\n";

// --- neuron-scale -----------------------------------------------------------

constexpr const char POUZITI_SKALOVANI[] = "neuron-scale [--test SOUBOR_DAT] SOUBOR_DAT";
// The help after the usage line.
constexpr const char NAPOVEDA_SKALOVANI[] =
    "Prevede kazdy vstupni sloupec souboru dat (vsechny krome posledniho) na\n"
    "prumer 0 a smerodatnou odchylku 1: od kazde hodnoty odecte prumer sloupce\n"
    "a rozdil vydeli smerodatnou odchylkou sloupce. Je to odchylka populace:\n"
    "odmocnina ze souctu ctvercu rozdilu od prumeru, deleneho poctem vzoru r\n"
    "(ne r - 1). Posledni sloupec, spravny vystup, zustane, jak je. Data cte\n"
    "stejne jako neuron a zapise je tak, jak neuron pise soubor _vystup.txt, do\n"
    "souboru <jmeno dat bez pripony>_skalovano.txt ve slozce dat; soubor, ze\n"
    "ktereho cte, neprepise. Na konzoli vypise prumer a odchylku kazdeho\n"
    "vstupniho sloupce. Sloupec s odchylkou 0 (vsude stejna hodnota) zapise jako\n"
    "nuly a varuje.\n"
    "\n"
    "  --test SOUBOR_DAT  prevede i tento soubor, se stejnymi sloupci, prumery\n"
    "                     a odchylkami souboru dat (ne svymi vlastnimi), do\n"
    "                     <jeho jmeno bez pripony>_skalovano.txt\n"
    "  --help             vypise tento text\n"
    "\n"
    "Navratovy kod: 0 hotovo, 1 chyba (zprava rika jaka; nic se nezapise).\n";
// The test file and its columns, the data file and its.
constexpr const char ZPRAVA_JINY_TVAR_SKALOVANI[] =
    "Soubor %s ma %d sloupcu, soubor dat %s ma %d; testovaci soubor musi mit stejne sloupce.\n";
// The data file, the test file and the one file both would be written to.
constexpr const char ZPRAVA_STEJNY_VYSTUP[] =
    "Soubory %s a %s by se zapsaly do tehoz souboru %s.\n";
// The file, the pattern, the column and the value, written with the
// given digits.
constexpr const char ZPRAVA_NEKONECNA_HODNOTA[] =
    "V souboru %s je na radku %d ve sloupci %d hodnota %.*g; skalovat lze jen konecna cisla.\n";
constexpr const char ZPRAVA_VYSLEDEK_MIMO_ROZSAH[] =
    "V souboru %s je na radku %d ve sloupci %d hodnota %.*g, ktera by po skalovani byla mimo "
    "rozsah realnych cisel.\n";
// The column and the file: its values are finite, their deviation rounds
// beyond the largest double.
constexpr const char ZPRAVA_ODCHYLKA_MIMO_ROZSAH[] =
    "Sloupec %d souboru %s nelze skalovat: jeho prumer nebo odchylka je mimo rozsah realnych "
    "cisel.\n";
// The console report: the file and its patterns, then every input column
// with its mean and deviation, written with the given digits.
constexpr const char SKALOVANI_HLAVA[] = "Vstupni sloupce souboru %s (%d vzoru):\n";
constexpr const char SKALOVANI_SLOUPEC[] = "  sloupec %d: prumer %.*g, smerodatna odchylka %.*g\n";
constexpr const char SKALOVANI_BEZ_VSTUPU[] =
    "  zadny: soubor ma jen sloupec spravnych vystupu a zapise se, jak je\n";
// After the writes: the scaled data file, to be named in the setup file,
// where the rate chosen for the raw data no longer fits.
constexpr const char SKALOVANI_RYCHLOST[] =
    "Jmenujte %s na 1. radku setup_Kalvorin.txt a rychlost uceni zvolte znovu: ta zvolena pro "
    "puvodni data se na skalovana nehodi (casto poslouzi 0.01).\n";
constexpr const char SKALOVANI_STALY[] =
    "  VAROVANI: sloupec %d ma smerodatnou odchylku 0, skalovat ho nelze; zapise se jako nuly.\n";

// --- neuron-prepare ---------------------------------------------------------

// In companions/prepare_messages.h, included above.

#endif
