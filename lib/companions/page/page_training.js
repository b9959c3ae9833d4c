'use strict';
// The trainer's rule in the report page, for the tries of other settings:
// the same operations in the same order on the same doubles as the
// trainer's literal rule (trenuj_doslova in lib/trainer/training.cpp), the
// inputs scaled as neuron-scale scales them, and the result file as the
// trainer writes it. Nothing here touches the page: Node runs it as it is
// (tests/page_training_test.js), and the page runs it in a worker made of
// its text. A number that the trainer writes with %.15g is written here
// alike (cisla_stranky.text_g of page_numbers.js for the hard cases).

const uceni_stranky = (() => {
  // The page's arithmetic: in the page and its worker the script before
  // this one, under Node its file.
  const cisla = typeof cisla_stranky === 'object' ? cisla_stranky : require('./page_numbers.js');
  const bajty = new DataView(new ArrayBuffer(8));

  // Whether the sign bit of v is set, NaN's too.
  function zaporne(v) {
    bajty.setFloat64(0, v);
    return (bajty.getUint8(0) & 0x80) !== 0;
  }

  // The quiet NaN of the sign bit zaporny: the x86 makes the negative one
  // out of nothing (0 * inf, inf - inf).
  function nan_se_znamenkem(zaporny) {
    bajty.setUint32(0, zaporny ? 0xfff80000 : 0x7ff80000);
    bajty.setUint32(4, 0);
    return bajty.getFloat64(0);
  }

  function zaporny_nan() {
    return nan_se_znamenkem(true);
  }

  // The NaN that the x86 gives for a NaN result of a op b, a its first
  // operand: a's, else b's, else the one made out of nothing. Which operand
  // comes first is the compiler's choice, the trainer's build's and the
  // engine's alike, so every NaN of the rule is given its sign here, in the
  // order of the trainer's Linux build (gcc), as the differential test of
  // tests/page_training_test.js finds it.
  function nan_z(a, b) {
    if (a !== a) {
      return nan_se_znamenkem(zaporne(a));
    }
    return b !== b ? nan_se_znamenkem(zaporne(b)) : nan_se_znamenkem(true);
  }

  // A number of the page's JSON for the tries: exact digits, and NaN with
  // its sign and the infinities as the strings "nan", "-nan", "inf", "-inf".
  function cislo(v) {
    if (typeof v === 'number') {
      return v;
    }
    if (v === 'nan') {
      return NaN;
    }
    if (v === '-nan') {
      return zaporny_nan();
    }
    return v === 'inf' ? Infinity : -Infinity;
  }

  // --- Numbers as the result file writes them ------------------------------

  // v as C's "%.15g" writes it, NaN as the Linux build does: "-nan" when
  // its sign bit is set. JavaScript's toExponential rounds a tie away from
  // zero where C rounds it to even; a tie needs the exact value to end in a
  // 5 at the sixteenth digit, which the seventeen digits show as "50", and
  // only those go to the exact digits of text_g.
  function text_15(v) {
    if (v !== v) {
      return zaporne(v) ? '-nan' : 'nan';
    }
    if (v === Infinity || v === -Infinity) {
      return v > 0 ? 'inf' : '-inf';
    }
    if (v === 0) {
      return Object.is(v, -0) ? '-0' : '0';
    }
    if (Number.isInteger(v) && Math.abs(v) < 1e15) {
      return String(v);
    }
    const a = Math.abs(v);
    const sedmnact = a.toExponential(16);
    if (sedmnact.charAt(16) === '5' && sedmnact.charAt(17) === '0') {
      return cisla.text_g(v, 15);
    }
    const t = a.toExponential(14);
    const e = t.indexOf('e');
    const X = parseInt(t.slice(e + 1), 10);
    const cislice = t.charAt(0) + t.slice(2, e);
    let text;
    if (X >= -4 && X < 15) {
      if (X >= 0) {
        text = cislice.slice(0, X + 1) + '.' + cislice.slice(X + 1);
      } else {
        text = '0.' + '0'.repeat(-X - 1) + cislice;
      }
      text = text.replace(/0+$/, '').replace(/\.$/, '');
    } else {
      const m = (cislice.charAt(0) + '.' + cislice.slice(1)).replace(/0+$/, '').replace(/\.$/, '');
      const ae = Math.abs(X);
      text = m + 'e' + (X < 0 ? '-' : '+') + (ae < 10 ? '0' : '') + ae;
    }
    return (v < 0 ? '-' : '') + text;
  }

  // v as neuron-scale writes it and the trainer reads it back: to 15
  // digits. NaN and the infinities stay as they are, as their texts read.
  function na_15(v) {
    return isFinite(v) ? Number(text_15(v)) : v;
  }

  // --- The inputs scaled --------------------------------------------------

  // The r patterns of x (n inputs each, row after row) brought to the
  // means and deviations meritka ([mean, deviation] per input) as
  // neuron-scale brings them: (v - mean) / deviation, 0 for a deviation of
  // 0, a difference beyond the range of doubles taken at half the size;
  // then every value, the targets t too, as neuron-scale writes it.
  // Returns { x, t }, new arrays; null when a value turns out not finite,
  // which neuron-scale refuses (the page tells that before).
  function skaluj(x, t, r, n, meritka) {
    const vx = new Float64Array(r * n);
    for (let i = 0; i < r; i++) {
      for (let j = 0; j < n; j++) {
        const v = x[i * n + j];
        const prumer = meritka[j][0];
        const odchylka = meritka[j][1];
        const stala = odchylka === 0;
        let z = stala ? 0 : (v - prumer) / odchylka;
        if (!isFinite(v - prumer) && !isNaN(v - prumer) && isFinite(v) && !stala) {
          z = (v * 0.5 - prumer * 0.5) / (odchylka * 0.5);
        }
        const zapsano = na_15(z);
        if (!isFinite(v) || !isFinite(zapsano)) {
          return null;
        }
        vx[i * n + j] = zapsano;
      }
    }
    const vt = new Float64Array(r);
    for (let i = 0; i < r; i++) {
      vt[i] = na_15(t[i]);
      if (isFinite(t[i]) && !isFinite(vt[i])) {
        return null;
      }
    }
    return { x: vx, t: vt };
  }

  // The patterns as the trainer prepares them: the n inputs of each of the r
  // rows of x and the bias input 1 last, row after row.
  function priprav(x, r, n) {
    const s = n + 1;
    const p = new Float64Array(r * s);
    for (let i = 0; i < r; i++) {
      for (let j = 0; j < n; j++) {
        p[i * s + j] = x[i * n + j];
      }
      p[i * s + n] = 1;
    }
    return p;
  }

  // The patterns of the tries' data d (as the page's JSON holds them:
  // inputs and targets of the training and the test patterns, the figures
  // of neuron-scale) prepared for a try, raw or scaled: { x, t, r, test },
  // test { x, t, r } or null; null where they cannot be scaled.
  function sada(d, skalovat) {
    const n = d.s - 1;
    const cti = (v) => (v ? { r: v.r, x: Float64Array.from(v.x, cislo), t: Float64Array.from(v.t, cislo) } : null);
    let tr = cti(d.trenink);
    let te = cti(d.test);
    if (skalovat) {
      const r = tr.r;
      tr = d.meritka ? skaluj(tr.x, tr.t, r, n, d.meritka) : null;
      if (tr) {
        tr.r = r;
      }
      if (tr && te) {
        const rt = te.r;
        te = skaluj(te.x, te.t, rt, n, d.meritka);
        if (te) {
          te.r = rt;
        } else {
          tr = null;
        }
      }
    }
    if (!tr) {
      return null;
    }
    return { x: priprav(tr.x, tr.r, n), t: tr.t, r: tr.r, test: te ? { x: priprav(te.x, te.r, n), t: te.t, r: te.r } : null };
  }

  // --- Training -----------------------------------------------------------

  // The weights of at most this many values are kept, before and after
  // each kept pass, for the views of the passes and their steps; beyond,
  // every other kept pass is let go, and from then on every second one
  // kept, and so on.
  const NEJVIC_DRZENYCH_HODNOT = 1000000;

  // A run of the rule: u holds the prepared patterns x (r rows of s values,
  // the bias input last), their targets t, the unit funkce (0 the threshold
  // unit, else the sigmoid, with exp_presne), the rate rychlost, the precision presnost and
  // the pass limit pruchodu. The rule, as the trainer states it above its
  // loop: every pass takes the patterns in order; for each the net input
  // suma, the sum of x[i][j] * w[j] in the order of j, the output (the
  // threshold unit 1 only for suma > 0, the sigmoid 1 / (exp(-suma) + 1)),
  // the error t - y, and at once w[j] <- w[j] + (rychlost * chyba) *
  // x[i][j]; then the error sum over all patterns with the weights fixed.
  // Passes go on while the sum is above presnost and fewer than pruchodu
  // have run; the first always runs. dal(n) runs passes until about n
  // presentations are done or the run is; the state is the object's.
  function novy_beh(u) {
    const s = u.s;
    const b = {
      u,
      w: new Float64Array(s),
      pruchody: 0,
      hotovo: false,
      sumy: new Float64Array(64),
      nejlepsi: 0,
      nejlepsi_suma: 0,
      nejlepsi_w: new Float64Array(s),
      nejlepsi_pred: new Float64Array(s),
      krok: 1,
      drzene: [],
      pred: new Float64Array(s),
    };
    b.dal = (n) => dal(b, n);
    return b;
  }

  // --- The exponential ----------------------------------------------------
  //
  // Math.exp is the engine's, within an ulp: V8's differs from the C
  // library's exp (glibc's) in about one argument of ten. This one rounds
  // e^x correctly, from a value in double-double arithmetic (two doubles
  // whose sum carries about 106 bits) that is off by far less than an ulp:
  // it differs from glibc's in about one argument of 1200, where glibc's,
  // which is within 0.502 of an ulp, rounds the other way.

  // Splits a double's 53 bits into two halves whose products are exact.
  const DELIC = 134217729;
  // ln 2 as a double-double.
  const LN2 = 0.6931471805599453;
  const LN2_NIZKO = 2.3190468138462996e-17;
  // Of e^r, r = x - k ln 2, the Taylor polynomial is taken at r / 2^8, and
  // squared 8 times.
  const CLENU = 11;
  const KVADRATU = 8;
  // 1 / n! for n = 0 ... CLENU as double-doubles [hi, lo].
  const FAKTORIALY = (() => {
    const f = [[1, 0]];
    for (let n = 1; n <= CLENU; n++) {
      const [ah, al] = f[n - 1];
      const q1 = ah / n;
      const [p, e] = soucin(q1, n);
      const q2 = ((ah - p) - e + al) / n;
      const h = q1 + q2;
      f.push([h, q2 - (h - q1)]);
    }
    return f;
  })();

  // a * b as the double-double [p, e], exactly.
  function soucin(a, b) {
    const p = a * b;
    let c = DELIC * a;
    const ah = c - (c - a);
    const al = a - ah;
    c = DELIC * b;
    const bh = c - (c - b);
    const bl = b - bh;
    return [p, ((ah * bh - p) + ah * bl + al * bh) + al * bl];
  }

  // e^x rounded to the nearest double (but for a result below 2^-1021,
  // rounded twice).
  function exp_presne(x) {
    if (x !== x) {
      return x;
    }
    if (x > 709.8) {
      return Infinity;
    }
    if (x < -745.2) {
      return 0;
    }
    const k = Math.round(x / LN2);
    // r = x - k ln 2 as the double-double rh + rl.
    let [p, e] = soucin(k, LN2);
    e += k * LN2_NIZKO;
    let s = x - p;
    let z = s - x;
    let chyba = (x - (s - z)) + (-p - z) - e;
    let rh = s + chyba;
    let rl = chyba - (rh - s);
    rh /= 256;
    rl /= 256;
    let h = FAKTORIALY[CLENU][0];
    let l = FAKTORIALY[CLENU][1];
    for (let n = CLENU - 1; n >= 0; n--) {
      [p, e] = soucin(h, rh);
      e += h * rl + l * rh;
      const mh = p + e;
      const ml = e - (mh - p);
      s = mh + FAKTORIALY[n][0];
      z = s - mh;
      chyba = (mh - (s - z)) + (FAKTORIALY[n][0] - z) + ml + FAKTORIALY[n][1];
      h = s + chyba;
      l = chyba - (h - s);
    }
    for (let q = 0; q < KVADRATU; q++) {
      [p, e] = soucin(h, h);
      e += 2 * h * l;
      h = p + e;
      l = e - (h - p);
    }
    if (k > 1023) {
      return h * Math.pow(2, k - 1) * 2;
    }
    if (k < -1021) {
      return h * Math.pow(2, k + 60) * Math.pow(2, -60);
    }
    return h * Math.pow(2, k);
  }

  // The net input of row i of x (s values) under w; a NaN taken again
  // term by term for its sign.
  function cisty_vstup(x, i, s, w) {
    let suma = 0;
    const o = i * s;
    for (let j = 0; j < s; j++) {
      suma = suma + x[o + j] * w[j];
    }
    return suma === suma ? suma : cisty_vstup_nan(x, o, s, w);
  }

  function cisty_vstup_nan(x, o, s, w) {
    let suma = 0;
    for (let j = 0; j < s; j++) {
      let clen = x[o + j] * w[j];
      if (clen !== clen) {
        clen = nan_z(x[o + j], w[j]);
      }
      const t = suma + clen;
      suma = t === t ? t : nan_z(suma, clen);
    }
    return suma;
  }

  // The unit's output for the net input suma. The sigmoid of a NaN is
  // the NaN of -suma: exp and the sum and quotient after it keep it.
  function vystup(suma, funkce) {
    if (funkce === 0) {
      return suma > 0 ? 1 : 0;
    }
    return suma === suma ? 1 / (exp_presne(-suma) + 1) : nan_se_znamenkem(!zaporne(suma));
  }

  // The error t - y, and its square added to a sum, the NaNs signed.
  function chyba_vzoru(t, y) {
    const e = t - y;
    return e === e ? e : nan_z(t, y);
  }

  function pricti_ctverec(suma_chyb, chyba) {
    const c = chyba * chyba;
    const v = suma_chyb + c;
    return v === v ? v : nan_z(suma_chyb, c === c ? c : nan_z(chyba, chyba));
  }

  // One learning sweep over every pattern, moving w. A step whose error is
  // zero changes no bit when the rate and the net input are finite and no
  // weight is -0 (the trainer's uc_se says why), so it is passed over.
  function ucici_zamet(u, w) {
    const { x, t, r, s, funkce, rychlost } = u;
    const konecna = isFinite(rychlost);
    for (let i = 0; i < r; i++) {
      const suma = cisty_vstup(x, i, s, w);
      const chyba = chyba_vzoru(t[i], vystup(suma, funkce));
      if (chyba === 0 && konecna && isFinite(suma)) {
        continue;
      }
      krok_pravidla(w, x, i * s, s, rychlost, chyba);
    }
  }

  // The rule's step on w for the pattern at x[o], of the error chyba: every
  // w[j] moved by (rychlost * chyba) * x[o + j], the NaNs signed.
  function krok_pravidla(w, x, o, s, rychlost, chyba) {
    let krok = rychlost * chyba;
    if (krok !== krok) {
      krok = nan_z(chyba, rychlost);
    }
    // The trainer's build takes the step as chyba times rychlost, each
    // move as x[o + j] times krok and the sum as the move plus w[j]: so
    // its NaNs are chosen.
    for (let j = 0; j < s; j++) {
      const posun = krok * x[o + j];
      const v = w[j] + posun;
      w[j] = v === v ? v : nan_z(posun === posun ? posun : nan_z(x[o + j], krok), w[j]);
    }
  }

  // The error sum over every pattern under w.
  function chybovy_zamet(u, w) {
    const { x, t, r, s, funkce } = u;
    let suma_chyb = 0;
    for (let i = 0; i < r; i++) {
      suma_chyb = pricti_ctverec(suma_chyb, chyba_vzoru(t[i], vystup(cisty_vstup(x, i, s, w), funkce)));
    }
    return suma_chyb;
  }

  // Keeps pass p's weights before (pred) and after (w) it, letting go of
  // every other kept pass when they fill the room.
  function drz(b, p, pred, w) {
    if (p % b.krok !== 0) {
      return;
    }
    b.drzene.push({ p, pred: Float64Array.from(pred), po: Float64Array.from(w) });
    if (b.drzene.length * 2 * b.u.s > NEJVIC_DRZENYCH_HODNOT && b.drzene.length > 2) {
      b.krok *= 2;
      b.drzene = b.drzene.filter((d) => d.p % b.krok === 0);
    }
  }

  function dal(b, n) {
    const u = b.u;
    let predlozeno = 0;
    while (!b.hotovo && predlozeno < n) {
      b.pred.set(b.w);
      ucici_zamet(u, b.w);
      const suma_chyb = chybovy_zamet(u, b.w);
      b.pruchody += 1;
      predlozeno += u.r;
      if (b.pruchody >= b.sumy.length) {
        const vic = new Float64Array(b.sumy.length * 2);
        vic.set(b.sumy);
        b.sumy = vic;
      }
      b.sumy[b.pruchody] = suma_chyb;
      // The best pass: the first of the lowest sum, a NaN only when all are.
      if (b.nejlepsi === 0 || suma_chyb < b.nejlepsi_suma || (isNaN(b.nejlepsi_suma) && !isNaN(suma_chyb))) {
        b.nejlepsi = b.pruchody;
        b.nejlepsi_suma = suma_chyb;
        b.nejlepsi_w.set(b.w);
        b.nejlepsi_pred.set(b.pred);
      }
      drz(b, b.pruchody, b.pred, b.w);
      b.hotovo = !(suma_chyb > u.presnost && b.pruchody < u.pruchodu);
    }
    return b.hotovo;
  }

  // What a finished run b leaves: its passes, every pass's sum (index 0
  // unused), the weights, the best pass, and the kept passes with their
  // weights before and after, the last and the best among them.
  function vysledek(b) {
    const drzene = b.drzene.slice();
    const pridej = (p, pred, po) => {
      if (!drzene.some((d) => d.p === p)) {
        drzene.push({ p, pred: Float64Array.from(pred), po: Float64Array.from(po) });
      }
    };
    pridej(b.pruchody, b.pred, b.w);
    pridej(b.nejlepsi, b.nejlepsi_pred, b.nejlepsi_w);
    drzene.sort((a, c) => a.p - c.p);
    return {
      pruchody: b.pruchody,
      sumy: b.sumy.slice(0, b.pruchody + 1),
      w: Float64Array.from(b.w),
      nejlepsi: b.nejlepsi,
      nejlepsi_suma: b.nejlepsi_suma,
      drzene,
    };
  }

  // The whole run of u at once.
  function trenuj(u) {
    const b = novy_beh(u);
    b.dal(Infinity);
    return vysledek(b);
  }

  // --- The result file ----------------------------------------------------

  // The result file of the run v of the pass limit pruchodu, as the trainer
  // writes it: every pass's sum on a line, the closing sentence and the
  // weight line, from the trainer's texts vety ({limit, konec, vahy, vaha,
  // vahy_konec}: its %d, and %.*g for a weight).
  function text_vysledku(v, pruchodu, vety) {
    const radky = [];
    for (let p = 1; p <= v.pruchody; p++) {
      radky.push(text_15(v.sumy[p]) + '\n');
    }
    radky.push((v.pruchody === pruchodu ? vety.limit : vety.konec).replace('%d', String(v.pruchody)));
    let vahy = vety.vahy;
    for (let j = 0; j < v.w.length; j++) {
      vahy += vety.vaha.replace('%.*g', text_15(v.w[j]));
    }
    radky.push(vahy + vety.vahy_konec);
    return radky.join('');
  }

  // The patterns that the weights w put right: of the r rows of x (s
  // values, prepared) whose targets t are all 0 or 1, those whose output
  // is above 0.5 exactly where the target is 1, as neuron-apply counts
  // them; null when a target is neither. Also the error sum under w.
  function spravne(x, t, r, s, w, funkce) {
    let k = 0;
    let nula_jedna = true;
    let suma_chyb = 0;
    for (let i = 0; i < r; i++) {
      const y = vystup(cisty_vstup(x, i, s, w), funkce);
      suma_chyb = pricti_ctverec(suma_chyb, chyba_vzoru(t[i], y));
      if (t[i] !== 0 && t[i] !== 1) {
        nula_jedna = false;
      } else if ((y > 0.5) === (t[i] === 1)) {
        k += 1;
      }
    }
    return { spravne: nula_jedna ? k : null, suma_chyb };
  }

  return {
    cislo, text_15, na_15, skaluj, priprav, sada, novy_beh, vysledek, trenuj, text_vysledku, spravne,
    exp_presne, cisty_vstup, vystup, chyba_vzoru, krok_pravidla, zaporne,
  };
})();

// In a worker made of the page's scripts: a try is posted, its progress
// and its result posted back. The page stops a try by ending the worker.
if (typeof document === 'undefined' && typeof self === 'object' && typeof postMessage === 'function') {
  self.onmessage = (zprava) => {
    const b = uceni_stranky.novy_beh(zprava.data);
    let posledne = Date.now();
    while (!b.dal(20000)) {
      if (Date.now() - posledne > 100) {
        posledne = Date.now();
        postMessage({ pruchody: b.pruchody, suma: b.sumy[b.pruchody] });
      }
    }
    postMessage({ vysledek: uceni_stranky.vysledek(b) });
  };
}

if (typeof module === 'object' && module.exports) {
  module.exports = uceni_stranky;
}
