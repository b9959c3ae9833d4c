'use strict';
// The report page's arithmetic (lib/companions/page/page_numbers.js) under
// Node, held to the page's C++: numbers written as C's printf writes them,
// on a table of the forms and roundings that tell them apart and on the
// random cases of page_numbers_cases, which also gives the side, the line
// and the sigmoid's levels of random weights in random views as the page's
// C++ draws them. And the JSON of the golden pages of tests/report_cases
// reads back as finite numbers, the largest doubles too.
//
//   node page_numbers_test.js PAGE_NUMBERS_CASES SOURCE [SEED]

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

if (process.argv.length < 4) {
  console.log('usage: node page_numbers_test.js PAGE_NUMBERS_CASES SOURCE [SEED]');
  process.exit(2);
}
const [program, source, seed] = process.argv.slice(2);
const cisla = require(path.resolve(source, 'lib', 'companions', 'page', 'page_numbers.js'));

const chyby = [];
let chyb = 0;
function chyba(text) {
  chyb++;
  if (chyby.length < 30) {
    chyby.push(text);
  }
}

// --- The table: the texts as C writes them --------------------------------

// v, "%.15g", "%.6g"
const tabulka = [
  [0, '0', '0'],
  [-0, '-0', '-0'],
  [0.5, '0.5', '0.5'],
  [100000000000000.5, '100000000000000', '1e+14'],
  [100000000000001.5, '100000000000002', '1e+14'],
  [999999999999999.5, '1e+15', '1e+15'],
  [1234567890123455, '1.23456789012346e+15', '1.23457e+15'],
  [1234567890123445, '1.23456789012344e+15', '1.23457e+15'],
  [123456.5, '123456.5', '123456'],
  [1234565, '1234565', '1.23456e+06'],
  [1e15, '1e+15', '1e+15'],
  [1e14, '100000000000000', '1e+14'],
  [1e-5, '1e-05', '1e-05'],
  [1e-4, '0.0001', '0.0001'],
  [1.5e300, '1.5e+300', '1.5e+300'],
  [1e21, '1e+21', '1e+21'],
  [1 / 3, '0.333333333333333', '0.333333'],
  [-1e-300, '-1e-300', '-1e-300'],
  [5e-324, '4.94065645841247e-324', '4.94066e-324'],
  [2.2250738585072014e-308, '2.2250738585072e-308', '2.22507e-308'],
  [1.7976931348623157e308, '1.79769313486232e+308', '1.79769e+308'],
  [-1.7976931348623157e308, '-1.79769313486232e+308', '-1.79769e+308'],
  [NaN, 'nan', 'nan'],
  [Infinity, 'inf', 'inf'],
  [-Infinity, '-inf', '-inf'],
];
for (const [v, g15, g6] of tabulka) {
  if (cisla.g15(v) !== g15 || cisla.text_g(v, 6) !== g6) {
    chyba(`table: ${v} is written ${cisla.g15(v)} and ${cisla.text_g(v, 6)}, not ${g15} and ${g6}`);
  }
}
// v, "%.2f" of a point, "%.1f"
const tabulka_f = [
  [0.125, '0.12', '0.1'],
  [0.375, '0.38', '0.4'],
  [6.25, '6.25', '6.2'],
  [-0.001, '-0.00', '-0.0'],
  [-0, '0.00', '-0.0'],
  [1e22, '10000000000000000000000.00', '10000000000000000000000.0'],
];
for (const [v, bod, f1] of tabulka_f) {
  if (cisla.bod(v) !== bod || cisla.text_f(v, 1) !== f1) {
    chyba(`table: ${v} as a point is ${cisla.bod(v)}, to one decimal ${cisla.text_f(v, 1)}, not ${bod} and ${f1}`);
  }
}

// --- The cases of the page's C++ ------------------------------------------

const bajty = new DataView(new ArrayBuffer(8));
function double_z_bitu(hex) {
  bajty.setBigUint64(0, BigInt('0x' + hex));
  return bajty.getFloat64(0);
}

const vystup = execFileSync(program, seed === undefined ? [] : [seed], { maxBuffer: 1 << 30, encoding: 'latin1' });
let nahodne = '';
let cisel = 0;
let vah = 0;
let obraz = null;
let urovne = null;
for (const radek of vystup.split('\n')) {
  const pole = radek.split('\t');
  if (pole[0] === 'seed') {
    nahodne = pole[1];
  } else if (pole[0] === 'cislo') {
    cisel++;
    const v = double_z_bitu(pole[1]);
    const dostal = [cisla.g15(v), cisla.text_g(v, 6), cisla.bod(v), cisla.text_f(v, 1)];
    const formaty = ['%.15g', '%.6g', 'a point', '%.1f'];
    for (let k = 0; k < 4; k++) {
      if (dostal[k] !== pole[2 + k]) {
        chyba(`${v} (${pole[1]}) ${formaty[k]}: the script writes ${dostal[k]}, the C++ ${pole[2 + k]}`);
      }
    }
  } else if (pole[0] === 'urovne') {
    urovne = JSON.parse(pole[1]);
  } else if (pole[0] === 'obraz') {
    obraz = JSON.parse(pole[1]);
  } else if (pole[0] === 'vahy') {
    vah++;
    const w = pole.slice(1, 4).map(double_z_bitu);
    const [strana, primka] = cisla.strana_a_primka(obraz, w);
    const stupne = cisla.cesty_stupnu(obraz, urovne, w);
    const ma_byt = pole.slice(4);
    const je = [strana, primka].concat(stupne);
    const nazvy = ['the side', 'the line'].concat(urovne.map((u, m) => `level ${m + 1}/10`));
    if (ma_byt.length !== je.length) {
      chyba(`w = ${w}: ${ma_byt.length - 2} levels from the C++`);
      continue;
    }
    for (let k = 0; k < je.length; k++) {
      if (je[k] !== ma_byt[k]) {
        chyba(`w = ${w} in ${JSON.stringify(obraz)}: ${nazvy[k]} is "${je[k]}", the C++ draws "${ma_byt[k]}"`);
      }
    }
  }
}
if (cisel < 100000 || vah < 10000) {
  chyba(`the cases hold only ${cisel} numbers and ${vah} weights`);
}

// --- The golden pages' JSON ---------------------------------------------

// The numbers of a JSON value, each with where it stands.
function cisla_v(hodnota, kde, vysledek) {
  if (typeof hodnota === 'number') {
    vysledek.push([kde, hodnota]);
  } else if (hodnota !== null && typeof hodnota === 'object') {
    for (const [k, h] of Object.entries(hodnota)) {
      cisla_v(h, kde + '.' + k, vysledek);
    }
  }
  return vysledek;
}

const pripady = path.join(source, 'tests', 'report_cases');
let stranek = 0;
for (const pripad of fs.readdirSync(pripady).sort()) {
  const slozka = path.join(pripady, pripad, 'expected', 'files');
  if (!fs.existsSync(slozka)) {
    continue;
  }
  for (const jmeno of fs.readdirSync(slozka).filter((j) => j.endsWith('.html'))) {
    stranek++;
    const stranka = fs.readFileSync(path.join(slozka, jmeno), 'latin1');
    const json = {};
    for (const m of stranka.matchAll(/<script type="application\/json" id="([a-z_]+)">([^<]*)<\/script>/g)) {
      json[m[1]] = JSON.parse(m[2]);
      for (const [kde, v] of cisla_v(json[m[1]], pripad + ' ' + m[1], [])) {
        if (!isFinite(v)) {
          chyba(`${kde} reads as ${v}`);
        }
      }
    }
    // The passes and where they are drawn, and the tries' data where the
    // page has tries.
    const bloky = Object.keys(json).sort().join(' ');
    if (bloky !== 'podklady pokus_data pruchody' && bloky !== 'podklady pruchody') {
      chyba(`${pripad}: the JSON blocks ${bloky} in ${jmeno}`);
    }
    // The data of the largest doubles, +-1.7976931348623157e308, as they are.
    if (pripad === 'largest_doubles') {
      const x = json.podklady.vzory.x;
      if (x[0][0] !== -Number.MAX_VALUE || x[1][0] !== Number.MAX_VALUE) {
        chyba(`largest_doubles: the page's patterns read as ${JSON.stringify(x)}`);
      }
    }
  }
}
if (stranek === 0) {
  chyba('no golden page found in ' + pripady);
}

for (const t of chyby) {
  console.log(t);
}
console.log(`page_numbers: ${cisel} numbers and ${vah} weights of the C++ (seed ${nahodne}), ` +
  `${tabulka.length + tabulka_f.length} of the table, the JSON of ${stranek} pages: ${chyb} failed`);
process.exit(chyb === 0 ? 0 : 1);
