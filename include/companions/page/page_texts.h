// Every text of neuron-report's page, HTML written in Czech without
// diacritics; %s and %d fill in, {1} and {2} stand for what the page's
// script fills in. The ids the page shares with its script are named in
// lib/companions/page/page_ids.h, never in these texts.
#ifndef NEURON_PAGE_TEXTS_H
#define NEURON_PAGE_TEXTS_H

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
// column of the largest and its range, the data file and the file
// neuron-scale writes.
constexpr const char STRANKA_ROZSAHY[] =
    "Rozsahy sloupcu se lisi %s krat (sloupec %d%s: %s, sloupec %d%s: %s): uceni muze byt pomale; "
    "pomuze sloupce prevest na podobny rozsah: neuron-scale %s zapise %s, to jmenujte na 1. radku "
    "nastaveni a rychlost uceni zvolte znovu (pro skalovana data casto 0.01).";
constexpr const char STRANKA_KRIVKA[] = "Krivka uceni";
constexpr const char STRANKA_KRIVKA_POPIS[] =
    "Soucet chyb po kazdem pruchodu%s. Kliknutim na krivku se vybere pruchod.";
constexpr const char STRANKA_LOGARITMICKA[] = ", osa pruchodu logaritmicka";
constexpr const char STRANKA_OSA_SUMY[] = "soucet chyb";
// The pass axis of the learning curve and the weight curves, as drawn.
constexpr const char STRANKA_OSA_PRUCHODU_LIN[] = "pruchod (linearni osa)";
constexpr const char STRANKA_OSA_PRUCHODU_LOG[] = "pruchod (logaritmicka osa)";
// The passes kept but pass 0, the passes run, the first passes all kept.
constexpr const char STRANKA_VYBRANO_PRUCHODU[] =
    "Drzeno %d z %d pruchodu (a pruchod 0, nulove vahy): vsech prvnich %d, posledni, nejlepsi a "
    "ostatni rovnomerne po logaritmicke ose.";
// A run of many weights keeps fewer passes: the weights, the bound on all
// the weights kept and the passes it holds.
constexpr const char STRANKA_MALO_PRUCHODU[] =
    "Vah je %d a stranka drzi nejvyse %lld hodnot vah, proto nejvyse %d pruchodu.";
// The chosen pass and its sum, elements that the script changes.
constexpr const char STRANKA_SOUCET_PRUCHODU[] = "Vybrany pruchod %s: soucet chyb %s.";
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
// The pass shown (an element that the script changes) of the passes run.
constexpr const char STRANKA_PRUCHOD[] = "Pruchod %s z %d.";
constexpr const char STRANKA_PRUCHOD_NULA[] = "Pruchod 0 jsou nulove vahy pred prvnim pruchodem.";
constexpr const char STRANKA_PREHRAT[] = "prehrat";
constexpr const char STRANKA_ZASTAVIT[] = "zastavit";
constexpr const char STRANKA_VZORY[] =
    "Vzory (znacka a barva podle spravneho vystupu), primka, kde je cisty vstup 0, a vystin "
    "strany, kde jednotka dava 1.";
constexpr const char STRANKA_VZORY_SIGMOIDY[] =
    "Vzory (znacka a barva podle spravneho vystupu), primka, kde je cisty vstup 0 a vystup "
    "sigmoidy 0.5, a vystup sigmoidy po desetinach: cim sytejsi zelena, tim blize 1.";
constexpr const char STRANKA_VZORKU[] =
    "Nakresleno %d z %d vzoru: kazdy %d. od prvniho (tabulky pocitaji se vsemi).";
constexpr const char STRANKA_CIL[] = "spravny vystup %s";
// With the names file: the target column's name and the value.
constexpr const char STRANKA_CIL_JMENO[] = "%s = %s";
// A column's name after its number.
constexpr const char STRANKA_JMENO_SLOUPCE[] = " (%s)";
constexpr const char STRANKA_VAHY_KRIVKY[] = "Vahy po pruchodech (svisla cara je vybrany pruchod).";
// The histograms of the net inputs, drawn for other than two inputs: the
// pass (an element that the script changes), and what the unit gives right
// of the 0 line.
constexpr const char STRANKA_HISTOGRAMY[] =
    "Ciste vstupy vzoru po pruchodu %s, jeden histogram pro "
    "kazdy spravny vystup. Svisla cara je cisty vstup 0: %s Cim mene se histogramy prekryvaji "
    "pres caru, tim lepe pruchod vzory rozdeluje.";
constexpr const char STRANKA_HISTOGRAMY_PRAHOVA[] =
    "vpravo od ni dava prahova jednotka 1, vlevo a presne na ni 0.";
constexpr const char STRANKA_HISTOGRAMY_SIGMOIDA[] =
    "vpravo od ni je vystup sigmoidy nad 0.5, vlevo pod.";
// The bins' range when the patterns are more than the sample: its size.
constexpr const char STRANKA_HISTOGRAM_VZOREK[] =
    "Sloupce pokryvaji ciste vstupy %d vzoru rozlozenych po datech a 0, o desetinu dal; ostatni "
    "vzory mimo ne stoji ve sloupcich pod a nad.";
constexpr const char STRANKA_HISTOGRAM_MNOHO_TRID[] =
    "Histogramy cistych vstupu se kresli pro nejvyse %d ruznych spravnych vystupu; tato data jich "
    "maji vic.";
constexpr const char STRANKA_HISTOGRAM_OSA[] = "cisty vstup w&middot;x";
constexpr const char STRANKA_HISTOGRAM_VZORU[] = "vzoru";
constexpr const char STRANKA_HISTOGRAM_POD[] = "pod";
constexpr const char STRANKA_HISTOGRAM_NAD[] = "nad";
// The patterns of a pass whose net input is NaN; the script fills it in.
constexpr const char STRANKA_HISTOGRAM_NAN[] = "{1} vzoru nema cisty vstup cislo (nan).";
constexpr const char STRANKA_SLOUPCE_VAH[] = "<tr><th>vaha</th><th>hodnota</th></tr>";
constexpr const char STRANKA_VAHA[] = "w%d (vstup %d)";
constexpr const char STRANKA_VAHA_JMENO[] = "w%d (vstup %d: %s)";
// The bias weight, whose input is the constant 1: posun (the shift of the
// line), never prah, which names the threshold unit.
constexpr const char STRANKA_VAHA_PRAHU[] = "w%d (posun)";
// Where the patterns were classified, and the share right (an element that
// the script changes).
constexpr const char STRANKA_ZARAZENI[] = "Spravne zarazeno na %s: %s";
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
constexpr const char STRANKA_VSTUP[] = "vstup %d";
constexpr const char STRANKA_STRANA_1[] = "strana, kde jednotka dava 1";
// The sigmoid's field: its scale of tenths beside.
constexpr const char STRANKA_STUPNE_SIGMOIDY[] =
    "vystup sigmoidy od 0 (bez barvy) do 1, po desetinach; primka je vystup 0.5";
constexpr const char STRANKA_ROVNICE[] = "Primka w1&middot;x1 + w2&middot;x2 + w3 = 0: ";
constexpr const char STRANKA_BEZ_PRIMKY[] =
    "Primka neni: w1 = w2 = 0, takze cisty vstup je vsude w3 = %s a jednotka dava vsude %d.";
constexpr const char STRANKA_PRIMKA_MIMO[] =
    "Primka lezi mimo obrazek: cele pole je na jedne jeji strane.";
constexpr const char STRANKA_VAHY_NEKONECNE[] =
    "Vahy nejsou vsechny konecna cisla: primka se nekresli.";
constexpr const char STRANKA_SPATNE[] = "vzor zarazeny spatne";
// The test file's name: its patterns drawn hollow, in their targets' colours.
constexpr const char STRANKA_TEST_DUTE[] = "duty znak: vzor ze souboru %s (testovaci), barvou sveho spravneho vystupu";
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

// The tries of other settings, run on the page. The section, what a try
// asks, the bounds (the values of the data, the presentations and the
// passes at most) and why a page has no tries or no scaled tries.
constexpr const char STRANKA_POKUSY[] = "Pokusy: co kdyby";
constexpr const char STRANKA_POKUSY_UVOD[] =
    "Pokus natrenuje neuron znovu se zmenenym nastavenim primo na strance, pravidlem programu "
    "neuron: stejne operace ve stejnem poradi na stejnych cislech. Jeho krivka se kresli pres "
    "krivku behu ze souboru, jeho vahy do obrazku, a kazdy pokus ma radek v tabulce; kliknutim na "
    "radek se pokus vrati na stranku. Pokus jde zadat i adresou: "
    "#aktivace=A&amp;rychlost=R&amp;presnost=P&amp;pruchodu=N&amp;skalovat=1 (cokoli z toho, "
    "ostatni z behu ze souboru).";
constexpr const char STRANKA_POKUSY_MEZE[] =
    "Pokus bezi, kdyz ma nejvyse %lld predlozeni vzoru (vzory krat nejvic pruchodu) a nejvyse %d "
    "pruchodu; delsi beh spustte programem neuron.";
constexpr const char STRANKA_POKUSY_SHODA[] =
    "Pro prahovou jednotku jsou soucty chyb a vahy pokusu bit po bitu ty, ktere by zapsal program "
    "neuron. Sigmoida bere exponencialu spravne zaokrouhlenou; funkce exp knihovny C (glibc) ji asi "
    "v jednom pripade z 1200 zaokrouhli na druhou stranu, a pak se soubory vysledku lisi: %s.";
// How a sigmoid try's sums and weights agree with the trainer's, as
// measured on the random runs of tests/page_training_test.js.
constexpr const char STRANKA_SHODA_SIGMOIDY[] =
    "v nahodnych behech testu je 98 % souboru vysledku sigmoidy stejnych bajt po bajtu a 99.9 % se "
    "shoduje nejmene na 12 platnych cislic; mene jen v behech, jejichz vahy se neustali (velka "
    "rychlost uceni, data, ktera zadna primka nerozdeli), kde rozdil v poslednim bitu pruchod od "
    "pruchodu roste";
constexpr const char STRANKA_POKUSY_NEJSOU[] =
    "Pokusy na teto strance nejsou: data maji %lld hodnot (trenovaci i testovaci), stranka jich "
    "pro pokusy nese nejvyse %lld. Zmenene nastaveni zkuste programem neuron.";
constexpr const char STRANKA_POKUSY_BEZ_SKALOVANI[] =
    "Skalovane vstupy tu nejdou: neuron-scale by odmitl: %s";
// The form of a try and its controls.
constexpr const char STRANKA_POKUS_AKTIVACE[] = "aktivace";
constexpr const char STRANKA_POKUS_AKTIVACE_VOLBY[] =
    "<option value=\"0\">0 prahova jednotka</option><option value=\"1\">1 sigmoida</option>";
constexpr const char STRANKA_POKUS_RYCHLOST[] = "rychlost uceni";
constexpr const char STRANKA_POKUS_PRESNOST[] = "presnost";
constexpr const char STRANKA_POKUS_PRUCHODU[] = "nejvic pruchodu";
constexpr const char STRANKA_POKUS_SKALOVAT[] = "vstupy skalovane jako neuron-scale";
constexpr const char STRANKA_POKUS_SPUSTIT[] = "spustit pokus";
constexpr const char STRANKA_POKUS_ZASTAVIT[] = "zastavit pokus";
constexpr const char STRANKA_POKUS_SLOUPCE[] =
    "<tr><th>pokus</th><th>aktivace</th><th>rychlost</th><th>presnost</th><th>nejvic "
    "pruchodu</th><th>skalovano</th><th>pruchodu</th><th>posledni soucet</th><th>nejlepsi "
    "pruchod: soucet</th><th>vahy</th><th>test</th></tr>";
constexpr const char STRANKA_POKUS_LEGENDA[] =
    "modra: beh ze souboru (drzene pruchody), oranzova: vybrany pokus; vodorovne %s";
constexpr const char STRANKA_POKUS_STAHNOUT[] = "Soubor vysledku pokusu, jak by ho zapsal neuron";
constexpr const char STRANKA_POKUS_NASTAVENI[] = "Jeho %s, ke zkopirovani:";
// Before the scaled try's run: the command and the file it writes.
constexpr const char STRANKA_POKUS_PRIKAZ[] = "Pred behem programu neuron: <code>neuron-scale %s</code> (zapise %s).";
// The texts the script fills in: {1}, {2}, ... stand for its numbers.
constexpr const char STRANKA_POKUS_BEZI[] = "Pokus {1} bezi: pruchod {2} z nejvyse {3}, soucet chyb {4}.";
constexpr const char STRANKA_POKUS_HOTOVO[] = "Pokus {1}: {2}";
constexpr const char STRANKA_POKUS_ZASTAVEN[] = "Pokus {1} zastaven po pruchodu {2}.";
constexpr const char STRANKA_POKUS_ZASTAVEN_RADEK[] = "zastaven";
constexpr const char STRANKA_POKUS_PO_KOUSCICH[] =
    "Prohlizec tu nespusti vlakno (worker): pokus bezi po kouscich mezi snimky stranky.";
constexpr const char STRANKA_POKUS_NEPLATNE[] = "Neplatne nastaveni {1}: {2}";
constexpr const char STRANKA_POKUS_MNOHO[] =
    "Pokus by mel az {1} predlozeni vzoru a {2} pruchodu, stranka jich pousti nejvyse {3} a {4}: "
    "spustte ho programem neuron.";
constexpr const char STRANKA_POKUS_PRUCHOD[] = "Pokus {1}, pruchod {2} z {3}: soucet chyb {4}, vahy ({5}).";
constexpr const char STRANKA_POKUS_TEST[] = "Na testovacich datech: soucet chyb {1}, spravne {2} z {3}.";
constexpr const char STRANKA_POKUS_TEST_SOUCET[] = "Na testovacich datech: soucet chyb {1}.";
constexpr const char STRANKA_POKUS_HISTOGRAM[] =
    "Ciste vstupy vzoru pod vahami pokusu po vybranem pruchodu, jeden obrys pro kazdy spravny "
    "vystup; svisla cara je 0.";

#endif
