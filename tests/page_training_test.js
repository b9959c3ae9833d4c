'use strict';
// The report page's rule (lib/companions/page/page_training.js) under Node,
// held to the trainer on the random runs of page_training_cases: the tries'
// data as the page carries them, raw or scaled by the page as neuron-scale
// scales them. For the threshold unit every result file must be the
// trainer's byte for byte. For the sigmoid, whose exponential is the
// engine's Math.exp and not the C library's exp, the agreement is measured
// and printed: in how many runs the file is the same, and to how many
// significant digits the sums and weights of the others agree. A NaN's
// sign is the first operand's of an operation on two NaNs, and the order
// of the operands is the compiler's: with nosigns (a trainer built by
// another compiler than the Linux build's, or with sanitizers) "nan" and
// "-nan" count as one, and the runs that differ in them alone are counted.
//
//   node page_training_test.js PAGE_TRAINING_CASES SOURCE WORK signs|nosigns [COUNT] [SEED]

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

if (process.argv.length < 5) {
  console.log('usage: node page_training_test.js PAGE_TRAINING_CASES SOURCE WORK signs|nosigns [COUNT] [SEED]');
  process.exit(2);
}
const [program, source, work, znamenka = 'signs', pocet = '10000', seed = '20270103'] = process.argv.slice(2);
const bez_znamenek = znamenka === 'nosigns';
// The text with every NaN as one.
const jeden_nan = (t) => t.replace(/-nan/g, 'nan');
let jen_znamenka = 0;
const uceni = require(path.resolve(source, 'lib', 'companions', 'page', 'page_training.js'));

fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });
execFileSync(program, [pocet, seed, work], { stdio: ['ignore', 'ignore', 'inherit'] });
const radky = fs.readFileSync(path.join(work, 'cases.json'), 'utf8').split('\n').filter((r) => r !== '');

// The trainer's sentences, as the page's JSON gives them.
const vety = {
  limit: 'Bylo dosazeno %d pruchodu trenovaci davkou.\n',
  konec: 'V %d. pruchodu trenovaci davkou se vahy jiz nezmenily.\n',
  vahy: 'Vektor vah je (',
  vaha: '%.*g ',
  vahy_konec: ')\n',
};

// The significant digits to which two result files agree: the least over
// their numbers, 15 for the same text, 0 where their lines differ in kind
// (another number of passes, another sentence).
function shoda(a, b) {
  const wa = a.split(/[\s()]+/);
  const wb = b.split(/[\s()]+/);
  if (wa.length !== wb.length) {
    return 0;
  }
  let nejmene = 15;
  for (let k = 0; k < wa.length; k++) {
    if (wa[k] === wb[k]) {
      continue;
    }
    const x = Number(wa[k].replace(/^-?nan$/, 'NaN').replace(/^(-?)inf$/, '$1Infinity'));
    const y = Number(wb[k].replace(/^-?nan$/, 'NaN').replace(/^(-?)inf$/, '$1Infinity'));
    if (Number.isNaN(x) && Number.isNaN(y)) {
      continue;
    }
    if (!isFinite(x) || !isFinite(y)) {
      return 0;
    }
    const d = -Math.log10(Math.abs(x - y) / Math.max(Math.abs(x), Math.abs(y)));
    nejmene = Math.min(nejmene, Math.max(0, Math.floor(d)));
  }
  return nejmene;
}

let prahovych = 0;
let skalovanych = 0;
let nan = 0;
const chyby = [];
const sigmoidy = [];
// The sigmoid's runs that agree to fewer than 12 digits, the first few.
const malo = [];
const od = Date.now();
for (const radek of radky) {
  const c = JSON.parse(radek);
  const d = uceni.sada(c.data, c.skalovat);
  if (d === null) {
    chyby.push('the page cannot scale data that neuron-scale scales: ' + radek.slice(0, 200));
    continue;
  }
  const v = uceni.trenuj({
    x: d.x, t: d.t, r: d.r, s: c.data.s, funkce: c.funkce, rychlost: uceni.cislo(c.rychlost),
    presnost: uceni.cislo(c.presnost), pruchodu: c.pruchodu,
  });
  const text = uceni.text_vysledku(v, c.pruchodu, vety);
  if (c.skalovat) {
    skalovanych++;
  }
  if (/nan/.test(c.vysledek)) {
    nan++;
  }
  if (c.funkce === 0) {
    prahovych++;
    if (text !== c.vysledek && bez_znamenek && jeden_nan(text) === jeden_nan(c.vysledek)) {
      jen_znamenka++;
    } else if (text !== c.vysledek) {
      const a = text.split('\n');
      const b = c.vysledek.split('\n');
      let k = 0;
      while (a[k] === b[k]) {
        k++;
      }
      chyby.push('line ' + (k + 1) + ' is "' + a[k] + '", the trainer wrote "' + b[k] + '" (' +
        JSON.stringify({ funkce: c.funkce, rychlost: c.rychlost, presnost: c.presnost, pruchodu: c.pruchodu,
          skalovat: c.skalovat, s: c.data.s, r: c.data.trenink.r }) + ')');
    }
  } else {
    const d = text === c.vysledek ? 16 : shoda(text, c.vysledek);
    sigmoidy.push(d);
    if (d < 12 && malo.length < 5) {
      malo.push(d + ' digits: ' + JSON.stringify({ rychlost: c.rychlost, presnost: c.presnost, pruchodu: c.pruchodu,
        skalovat: c.skalovat, s: c.data.s, r: c.data.trenink.r }) + ', passes ' + v.pruchody + ', the trainer\'s ' +
        (c.vysledek.split('\n').length - 3));
    }
  }
}
const sekund = (Date.now() - od) / 1000;
// The runs are what they are meant to be: scaled and raw, and NaNs among them.
if (radky.length < Number(pocet) || skalovanych < radky.length / 4 || nan < radky.length / 20) {
  chyby.push('the cases are not what they should be: ' + radky.length + ' runs, ' + skalovanych + ' scaled, ' + nan + ' with a NaN');
}

for (const c of chyby.slice(0, 20)) {
  console.log(c);
}
for (const m of malo) {
  console.log('sigmoid, ' + m);
}
sigmoidy.sort((a, b) => a - b);
const stejnych = sigmoidy.filter((d) => d === 16).length;
const pod = (n) => sigmoidy.filter((d) => d < n).length;
console.log(radky.length + ' runs (' + prahovych + ' of the threshold unit, ' + skalovanych + ' scaled, ' + nan +
  ' with a NaN in the result file) in ' + sekund.toFixed(1) + ' s');
console.log('threshold unit: ' + (prahovych - chyby.length - jen_znamenka) + ' of ' + prahovych +
  ' result files the trainer\'s byte for byte' +
  (bez_znamenek ? ', ' + jen_znamenka + ' but for the signs of NaNs, as this build orders the operands' : ''));
console.log('sigmoid: ' + stejnych + ' of ' + sigmoidy.length + ' result files the trainer\'s byte for byte; of the others ' +
  pod(15) + ' agree to fewer than 15 significant digits, ' + pod(12) + ' to fewer than 12, ' + pod(6) +
  ' to fewer than 6' + (sigmoidy.length > 0 && sigmoidy[0] < 16 ? ', the least ' + sigmoidy[0] : ''));
console.log((chyby.length === 0 ? 1 : 0) + ' passed, ' + (chyby.length === 0 ? 0 : 1) + ' failed');
process.exit(chyby.length === 0 ? 0 : 1);
