// Every text of the companions' own, in one place, beside the trainer's
// texts (messages.h), which they share. %s is a file's name, %d a number.
#ifndef NEURON_COMPANION_MESSAGES_H
#define NEURON_COMPANION_MESSAGES_H

#include "messages.h"

// --- Every companion --------------------------------------------------------

// The usage line, before the help; %s is a companion's usage.
constexpr const char ZPRAVA_POUZITI[] = "Pouziti: %s\n\n";
// Mistakes on a command line, each with the usage: an argument that is no
// option (or a file too many), an option given twice, an option without its
// value, a value that is no whole number (the option, the value).
constexpr const char ZPRAVA_SPATNY_ARGUMENT[] = "Neznamy argument %s. Pouziti: %s\n";
constexpr const char ZPRAVA_DVAKRAT[] = "Volba %s je zadana dvakrat. Pouziti: %s\n";
constexpr const char ZPRAVA_BEZ_HODNOTY[] = "Volbe %s chybi hodnota. Pouziti: %s\n";
constexpr const char ZPRAVA_SPATNA_HODNOTA[] =
    "Volba %s chce cele cislo, ne \"%s\". Pouziti: %s\n";
// One file named where two or none are taken: the file given, the
// companion, its usage.
constexpr const char ZPRAVA_JEDEN_SOUBOR[] =
    "Zadan jen soubor %s: %s potrebuje soubor vysledku i soubor dat, nebo zadny "
    "(pak vezme beh teto slozky). Pouziti: %s\n";
// No data file named where one is needed.
constexpr const char ZPRAVA_CHYBI_DATA[] = "Chybi soubor dat. Pouziti: %s\n";
// The output would be a file that is read: the output's name, the input's.
constexpr const char ZPRAVA_STEJNY_SOUBOR[] =
    "Do souboru %s nelze zapsat: je to soubor %s, ze ktereho se cte.\n";

// --- neuron-apply -----------------------------------------------------------

constexpr const char POUZITI_APLIKACE[] = "neuron-apply [--funkce N] [SOUBOR_VYSLEDKU SOUBOR_DAT]";
// The help after the usage line.
constexpr const char NAPOVEDA_APLIKACE[] =
    "Pouzije natrenovany neuron na vzory souboru dat: vezme vektor vah ze\n"
    "souboru vysledku (radek \"Vektor vah je (...)\"), spocte pro kazdy vzor\n"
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
    "  --funkce N  aktivace: 0 prah, jine cislo sigmoida; bez ni plati druhy\n"
    "              radek setup_Kalvorin.txt\n"
    "  --help      vypise tento text\n"
    "\n"
    "Navratovy kod: 0 hotovo, 1 chyba (zprava rika jaka; nic se nezapise).\n";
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
constexpr const char ZPRAVA_ZAPSANO[] = "Zapsano do souboru %s\n";

// --- neuron-check -----------------------------------------------------------

constexpr const char POUZITI_KONTROLY[] = "neuron-check";
// The help after the usage line.
constexpr const char NAPOVEDA_KONTROLY[] =
    "Precte v pracovni slozce setup_Kalvorin.txt a soubor dat, ktery jmenuje,\n"
    "stejnym kodem jako neuron, nic nezapise a vypise, jak je neuron chape:\n"
    "kazde nastaveni (text radku a hodnotu, kterou neuron bere), radky a sloupce\n"
    "dat, zahozene zbytky, spravne vystupy a soubory, ktere beh zapise. Varuje,\n"
    "kde se text a hodnota lisi necekane (desetinna carka, 1e3 jako cele cislo,\n"
    "mezera v cisle nebo ve jmene, 1d3, prilis dlouhe jmeno, BOM), kde data\n"
    "vypadaji jako soubor oddeleny carkami, maji zahlavi, inf a nan nebo jiny\n"
    "pocet cisel v radku, kde se rozsahy vstupu lisi 100krat a vic, kde jednotka\n"
    "spravne vystupy nemuze dat, kde sigmoida se spravnymi vystupy 0 a 1 a\n"
    "presnosti 0 nebo mensi dojde az k limitu pruchodu, kde jsou stejne vzory s\n"
    "ruznym spravnym vystupem a kde beh nemuze otevrit sve soubory. Kazde\n"
    "varovani rika, jak vec opravit. Bez souboru nastaveni rekne, ve ktere slozce\n"
    "ho neuron hleda, a jmenuje tam soubory s podobnym jmenem.\n"
    "\n"
    "Navratovy kod: 0 neuron by probehl bez jine zpravy nez Precteno a bez\n"
    "varovani, 1 neuron by skoncil chybou (jeho zprava je vypsana), 2 neuron by\n"
    "probehl, ale padlo varovani. Kdyz kontrole chybi pamet, rekne, co\n"
    "nezkontrolovala, a skonci zpravou Malo pameti! a kodem 1.\n";
constexpr const char KONTROLA_NASTAVENI[] = "Nastaveni ze souboru %s:\n";
// The five settings' names, and the two units after the activation's value.
constexpr const char* const KONTROLA_NAZVY_NASTAVENI[5] = {
    "jmeno souboru dat", "aktivace", "rychlost uceni", "presnost", "nejvic pruchodu"};
constexpr const char KONTROLA_PRAH[] = "%d, prah";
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
    "jmenujte na 1. radku.";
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
// The test file, its columns, and the training data's.
constexpr const char ZPRAVA_JINY_TVAR_TESTU[] =
    "Soubor %s ma %d sloupcu, data behu %d.\n";

// The page. Its texts are HTML; %s fills in escaped text.
constexpr const char STRANKA_TITULEK[] = "Jak se neuron ucil: %s";
constexpr const char STRANKA_NASTAVENI[] = "Nastaveni ze souboru %s";
constexpr const char STRANKA_SLOUPCE_NASTAVENI[] =
    "<tr><th>radek</th><th>nastaveni</th><th>text na radku</th><th>neuron bere</th></tr>";
constexpr const char STRANKA_VAROVANI[] = "VAROVANI: %s";
constexpr const char STRANKA_DATA[] = "Data ze souboru %s";
constexpr const char STRANKA_TVAR[] = "Radku s daty: %d, sloupcu: %d (vstupu: %d, posledni je spravny vystup).";
constexpr const char STRANKA_VYSLEDEK[] = "Vysledek ze souboru %s";
constexpr const char STRANKA_POCET_PRUCHODU[] = "Pruchodu: %d, posledni soucet chyb: %s.";
constexpr const char STRANKA_SHODA[] =
    "Beh natrenovany znovu dal v kazdem pruchodu stejny soucet chyb, stejnou vetu a stejne vahy jako soubor vysledku.";
constexpr const char STRANKA_STATISTIKA[] = "Vstupni sloupce";
constexpr const char STRANKA_SLOUPCE_STATISTIKY[] =
    "<tr><th>sloupec</th><th>min</th><th>max</th><th>prumer</th><th>smerodatna odchylka</th></tr>";
// Input columns of very different scales, as the check's warning names
// them: the factor, the column of the smallest range and that range, the
// column of the largest and its range.
constexpr const char STRANKA_ROZSAHY[] =
    "Rozsahy sloupcu se lisi %s krat (sloupec %d: %s, sloupec %d: %s): uceni muze byt pomale; "
    "pomuze sloupce prevest na podobny rozsah.";
constexpr const char STRANKA_KRIVKA[] = "Krivka uceni";
constexpr const char STRANKA_KRIVKA_POPIS[] =
    "Soucet chyb po kazdem pruchodu%s. Kliknutim na krivku se vybere pruchod.";
constexpr const char STRANKA_LOGARITMICKA[] = ", osa pruchodu logaritmicka";
constexpr const char STRANKA_OSA_PRUCHODU[] = "pruchod";
constexpr const char STRANKA_OSA_SUMY[] = "soucet chyb";
// The passes kept but pass 0, the passes run, the first passes all kept.
constexpr const char STRANKA_VYBRANO_PRUCHODU[] =
    "Drzeno %d z %d pruchodu (a pruchod 0, nulove vahy): vsech prvnich %d, posledni, nejlepsi a "
    "ostatni rovnomerne po logaritmicke ose.";
// The chosen pass and its sum, which the script changes.
constexpr const char STRANKA_SOUCET_PRUCHODU[] =
    "Vybrany pruchod <span id=\"pruchod_souctu\">%d</span>: soucet chyb "
    "<span id=\"soucet_pruchodu\">%s</span>.";
// The first pass whose error sum is NaN or infinite.
constexpr const char STRANKA_NEKONECNY[] =
    "Od pruchodu %d uz soucet chyb neni konecne cislo (vahy prerostly rozsah realnych cisel), "
    "krivka tam konci. Obvykle pomuze mensi rychlost uceni, nebo vstupy prevedene na podobny "
    "rozsah programem neuron-scale (rychlost je pak treba zvolit znovu).";
// The first pass of the lowest sum, marked on the curve by a green ring.
constexpr const char STRANKA_NEJLEPSI[] =
    "Zeleny krouzek: nejlepsi pruchod %d, soucet chyb %s.";
constexpr const char STRANKA_UKAZ_NEJLEPSI[] = "ukazat jeho vahy a tabulku";
constexpr const char STRANKA_PRUCHOD_ZA_PRUCHODEM[] = "Pruchod za pruchodem";
constexpr const char STRANKA_PRUCHOD[] = "Pruchod <span id=\"cislo_pruchodu\">%d</span> z %d.";
constexpr const char STRANKA_PRUCHOD_NULA[] = "Pruchod 0 jsou nulove vahy pred prvnim pruchodem.";
constexpr const char STRANKA_PREHRAT[] = "prehrat";
constexpr const char STRANKA_ZASTAVIT[] = "zastavit";
constexpr const char STRANKA_VZORY[] =
    "Vzory (znacka a barva podle spravneho vystupu), primka, kde je cisty vstup 0, a vystin "
    "strany, kde jednotka dava 1.";
constexpr const char STRANKA_VZORKU[] =
    "Nakresleno %d z %d vzoru: kazdy %d. od prvniho (tabulky pocitaji se vsemi).";
constexpr const char STRANKA_CIL[] = "spravny vystup %s";
constexpr const char STRANKA_VAHY_KRIVKY[] = "Vahy po pruchodech (svisla cara je vybrany pruchod).";
constexpr const char STRANKA_SLOUPCE_VAH[] = "<tr><th>vaha</th><th>hodnota</th></tr>";
constexpr const char STRANKA_VAHA[] = "w%d (vstup %d)";
constexpr const char STRANKA_VAHA_PRAHU[] = "w%d (prah)";
constexpr const char STRANKA_ZARAZENI[] = "Spravne zarazeno na %s: <span id=\"%s\">%s</span>";
constexpr const char STRANKA_TRENOVACICH[] = "trenovacich datech";
constexpr const char STRANKA_TESTOVACICH[] = "testovacich datech (%s)";
constexpr const char STRANKA_SPRAVNE[] = "%lld z %d";
constexpr const char STRANKA_TABULKA_HLAVA[] =
    "<tr><th></th><th>vystup 0</th><th>vystup 1</th></tr>";
constexpr const char STRANKA_CIL_RADEK[] = "cil %d";
constexpr const char STRANKA_SIGMOIDA_POLOVINA[] = "Vystup sigmoidy nad 0.5 se pocita jako 1.";
// The picture of two inputs: its axes, the swatch of the shaded side, and
// the line in numbers or why there is none: the bias weight and the
// output everywhere (%s, then %d, the script fills them in alike).
constexpr const char STRANKA_VSTUP_1[] = "vstup 1";
constexpr const char STRANKA_VSTUP_2[] = "vstup 2";
constexpr const char STRANKA_STRANA_1[] = "strana, kde jednotka dava 1";
constexpr const char STRANKA_ROVNICE[] = "Primka w1&middot;x1 + w2&middot;x2 + w3 = 0: ";
constexpr const char STRANKA_BEZ_PRIMKY[] =
    "Primka neni: w1 = w2 = 0, takze cisty vstup je vsude w3 = %s a jednotka dava vsude %d.";
constexpr const char STRANKA_PRIMKA_MIMO[] =
    "Primka lezi mimo obrazek: cele pole je na jedne jeji strane.";
constexpr const char STRANKA_VAHY_NEKONECNE[] =
    "Vahy nejsou vsechny konecna cisla: primka se nekresli.";
constexpr const char STRANKA_SPATNE[] = "vzor zarazeny spatne";
constexpr const char STRANKA_NULA[] =
    "cisty vstup presne 0: vzor lezi na primce a prahova jednotka mu dava 0";
// The steps within a pass. The buttons, the speeds of play, then the
// texts the script fills in: {1}, {2}, ... stand for its numbers.
constexpr const char STRANKA_KROKY[] =
    "Krok za krokem: tlacitka vzor zpet a vpred ukazi, jak pravidlo "
    "w &larr; w + &eta;&middot;(t &minus; y)&middot;x zmenilo vahy po kazdem vzoru "
    "(vybrany vzor je v obrazku v krouzku, primka pred krokem carkovane), pruchod zpet a vpred "
    "skoci o drzeny pruchod.";
// The bound of the steps: the presentations at most, this run's, and the
// numbers at most.
constexpr const char STRANKA_KROKY_MEZ[] =
    "Kroky po vzorech stranka drzi pro behy s nejvyse %lld predlozenimi vzoru v drzenych "
    "pruchodech (vzory krat pruchody; tento beh: %lld), pokud vstupy vzoru a vahy po krocich, "
    "ktere vahy meni, daji nejvyse %lld cisel.";
constexpr const char STRANKA_KROKY_NEDRZENY[] =
    "Kroky po vzorech tento beh nedrzi: ma jich vic, nez stranka pojme.";
constexpr const char STRANKA_VZOR_ZPET[] = "&#9664; vzor";
constexpr const char STRANKA_VZOR_VPRED[] = "vzor &#9654;";
constexpr const char STRANKA_PRUCHOD_ZPET[] = "&#9664;&#9664; pruchod";
constexpr const char STRANKA_PRUCHOD_VPRED[] = "pruchod &#9654;&#9654;";
constexpr const char STRANKA_RYCHLOST[] = "rychlost";
constexpr const char STRANKA_RYCHLOSTI[] =
    "<option value=\"1000\">1 krok za s</option><option value=\"300\" selected>3 kroky za s</option>"
    "<option value=\"100\">10 kroku za s</option><option value=\"20\">50 kroku za s</option>";
constexpr const char STRANKA_PO_PRUCHODU[] = "Po pruchodu {1}: vahy na konci pruchodu.";
constexpr const char STRANKA_KROK_VZOR[] = "Pruchod {1}, vzor {2} z {3}";
constexpr const char STRANKA_KROK_VSTUPY[] = "vstupy x";
constexpr const char STRANKA_KROK_CISTY[] = "cisty vstup w&middot;x";
constexpr const char STRANKA_KROK_NULA[] =
    "cisty vstup je presne 0: prahova jednotka tam dava 0";
constexpr const char STRANKA_KROK_VYSTUP[] = "vystup y";
constexpr const char STRANKA_KROK_CIL[] = "cil t";
constexpr const char STRANKA_KROK_PRAVIDLO[] = "w &larr; w + &eta;&middot;(t &minus; y)&middot;x, &eta; = {1}:";
constexpr const char STRANKA_KROK_BEZ_ZMENY[] = "t = y: oprava nic nemeni, vahy zustavaji.";
constexpr const char STRANKA_KROK_MALA[] =
    "t &minus; y = {1}, ale oprava je proti vaham tak mala, ze zadnou nezmenila.";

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
// The column and the file: its values are finite, their sum or the sum of
// their squared differences is not.
constexpr const char ZPRAVA_ODCHYLKA_MIMO_ROZSAH[] =
    "Sloupec %d souboru %s nelze skalovat: jeho prumer nebo odchylka je mimo rozsah realnych "
    "cisel.\n";
// The console report: the file and its patterns, then every input column
// with its mean and deviation, written with the given digits.
constexpr const char SKALOVANI_HLAVA[] = "Vstupni sloupce souboru %s (%d vzoru):\n";
constexpr const char SKALOVANI_SLOUPEC[] = "  sloupec %d: prumer %.*g, smerodatna odchylka %.*g\n";
constexpr const char SKALOVANI_BEZ_VSTUPU[] =
    "  zadny: soubor ma jen sloupec spravnych vystupu a zapise se, jak je\n";
constexpr const char SKALOVANI_STALY[] =
    "  VAROVANI: sloupec %d ma smerodatnou odchylku 0, skalovat ho nelze; zapise se jako nuly.\n";

#endif
