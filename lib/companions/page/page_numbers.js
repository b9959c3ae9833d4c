'use strict';
// The report page's arithmetic, apart from its elements: numbers as text,
// and the side and line of the weights in the picture of two inputs. The
// page's C++ computes the same for the pass it draws (picture.cpp); the
// script redraws every other pass and step with these. Nothing here touches
// the page, so that Node runs it as it is (tests/page_numbers_test.js).

const cisla_stranky = (() => {
  // A number of the page's JSON: JSON has no NaN and no infinities, which
  // the page writes as the strings "nan", "inf" and "-inf".
  function cislo_z_json(v) {
    if (v === 'nan') {
      return NaN;
    }
    if (v === 'inf') {
      return Infinity;
    }
    if (v === '-inf') {
      return -Infinity;
    }
    return v;
  }

  // --- Numbers as C's printf writes them ------------------------------
  //
  // JavaScript's own toPrecision and toFixed round a tie away from zero,
  // lose the sign of -0 and turn to exponents at 1e21; C rounds the exact
  // binary value to nearest, a tie to even. So the digits are taken here
  // from the exact value, in whole numbers (BigInt), as C takes them.

  const bajty = new DataView(new ArrayBuffer(8));
  const mocniny = { 5: [1n], 10: [1n] };

  // z^n as a BigInt, n >= 0, kept for the next time.
  function mocnina(z, n) {
    const m = mocniny[z];
    while (m.length <= n) {
      m.push(m[m.length - 1] * BigInt(z));
    }
    return m[n];
  }

  // Finite v as m 2^e, m a whole number (BigInt) below 2^53 and not negative.
  function mantisa_a_exponent(v) {
    bajty.setFloat64(0, v);
    const horni = bajty.getUint32(0);
    const exponent = (horni >>> 20) & 0x7ff;
    let m = (BigInt(horni & 0xfffff) << 32n) | BigInt(bajty.getUint32(4));
    if (exponent === 0) {
      return { m, e: -1074 };
    }
    m |= 1n << 52n;
    return { m, e: exponent - 1075 };
  }

  // The exact value of finite v > 0 as the whole number d times 10^q: v is
  // m 2^e, which for e < 0 is m 5^-e 10^e.
  function presne(v) {
    const { m, e } = mantisa_a_exponent(v);
    if (e >= 0) {
      return { d: m << BigInt(e), q: 0 };
    }
    return { d: m * mocnina(5, -e), q: e };
  }

  // d 10^q as a whole number of units 10^r, rounded to nearest, a tie to
  // even.
  function zaokrouhli(d, q, r) {
    if (r <= q) {
      return d * mocnina(10, q - r);
    }
    const jednotka = mocnina(10, r - q);
    let n = d / jednotka;
    const dvakrat_zbytek = 2n * (d - n * jednotka);
    if (dvakrat_zbytek > jednotka || (dvakrat_zbytek === jednotka && (n & 1n) === 1n)) {
      n += 1n;
    }
    return n;
  }

  // The digits cislice of a number with mist of them after the point.
  function s_teckou(cislice, mist) {
    if (mist <= 0) {
      return cislice;
    }
    const t = cislice.padStart(mist + 1, '0');
    return t.slice(0, t.length - mist) + '.' + t.slice(t.length - mist);
  }

  // A fraction's trailing zeros left out, and its point where none remain.
  function bez_nul(t) {
    return t.indexOf('.') < 0 ? t : t.replace(/0+$/, '').replace(/\.$/, '');
  }

  // The sign C writes: '-' for the negative numbers and -0.
  function znamenko(v) {
    return v < 0 || Object.is(v, -0) ? '-' : '';
  }

  // NaN and the infinities as the page writes them, whatever the format;
  // null for a finite v.
  function nekonecne(v) {
    if (isNaN(v)) {
      return 'nan';
    }
    if (!isFinite(v)) {
      return v > 0 ? 'inf' : '-inf';
    }
    return null;
  }

  // v as C's printf("%.<presnost>g") writes it, presnost >= 1.
  function text_g(v, presnost) {
    const jinak = nekonecne(v);
    if (jinak !== null) {
      return jinak;
    }
    if (v === 0) {
      return znamenko(v) + '0';
    }
    const { d, q } = presne(Math.abs(v));
    // The exponent X of the first digit, after the rounding to presnost
    // digits, which may carry into one more.
    let X = d.toString().length - 1 + q;
    let n = zaokrouhli(d, q, X - presnost + 1);
    if (n === mocnina(10, presnost)) {
      n = mocnina(10, presnost - 1);
      X += 1;
    }
    const cislice = n.toString();
    let t;
    if (X >= -4 && X < presnost) {
      t = bez_nul(s_teckou(cislice, presnost - 1 - X));
    } else {
      const e = Math.abs(X);
      t = bez_nul(s_teckou(cislice, presnost - 1)) + 'e' + (X < 0 ? '-' : '+') + (e < 10 ? '0' : '') + e;
    }
    return znamenko(v) + t;
  }

  // v as C's printf("%.<mist>f") writes it.
  function text_f(v, mist) {
    const jinak = nekonecne(v);
    if (jinak !== null) {
      return jinak;
    }
    if (v === 0) {
      return znamenko(v) + s_teckou('0', mist);
    }
    const { d, q } = presne(Math.abs(v));
    return znamenko(v) + s_teckou(zaokrouhli(d, q, -mist).toString(), mist);
  }

  // A number as the result file writes it, "%.15g".
  function g15(v) {
    return text_g(v, 15);
  }

  // A point's coordinate in the SVG, "%.2f", a negative zero as 0.
  function bod(v) {
    return text_f(v + 0, 2);
  }

  // The exponent of two of finite v other than 0: 2^e <= |v| < 2^(e + 1),
  // as C's ilogb gives it, for the subnormals too.
  function exponent_dvou(v) {
    const { m, e } = mantisa_a_exponent(v);
    return e + m.toString(2).length - 1;
  }

  // v 2^e, rounded once as C's scalbn rounds it: the powers of two taken
  // in steps that are themselves doubles.
  function skaluj(v, e) {
    while (e > 1000) {
      v *= Math.pow(2, 1000);
      e -= 1000;
    }
    while (e < -1000) {
      v *= Math.pow(2, -1000);
      e += 1000;
    }
    return v * Math.pow(2, e);
  }

  // The side's function in the view's scaled inputs: k[0] u + k[1] v + k[2]
  // has the sign and the zeros of w[0] x + w[1] y + w[2], the finite w taken
  // by a power of two so that its largest term lies near 1 where it is not
  // ordinary (obraz.obycejny).
  function koeficienty(obraz, w) {
    const e = [obraz.ex, obraz.ey, 0];
    let nejvic = null;
    for (let j = 0; j < 3; j++) {
      if (w[j] !== 0) {
        const ej = exponent_dvou(w[j]) + e[j];
        nejvic = nejvic === null ? ej : Math.max(nejvic, ej);
      }
    }
    const E = nejvic === null || Math.abs(nejvic) <= obraz.obycejny ? 0 : nejvic;
    return [skaluj(w[0], e[0] - E), skaluj(w[1], e[1] - E), skaluj(w[2], -E)];
  }

  // The side of the view obraz where w[0] x + w[1] y + w[2] > 0, and the
  // line where it is 0, as SVG paths, '' where there is none: the view's
  // corners on the side, and where its edges cross the line. Weights that
  // are not all finite draw neither.
  function strana_a_primka(obraz, w) {
    if (!(isFinite(w[0]) && isFinite(w[1]) && isFinite(w[2]))) {
      return ['', ''];
    }
    const o = obraz;
    const rohy = [[o.x0, o.y0], [o.x1, o.y0], [o.x1, o.y1], [o.x0, o.y1]];
    const k = koeficienty(obraz, w);
    const uvnitr = [];
    const rez = [];
    for (let j = 0; j < 4; j++) {
      const a = rohy[j];
      const b = rohy[(j + 1) % 4];
      const fa = k[0] * a[0] + k[1] * a[1] + k[2];
      const fb = k[0] * b[0] + k[1] * b[1] + k[2];
      if (fa > 0) {
        uvnitr.push(a);
      }
      if ((fa > 0) !== (fb > 0) && !isNaN(fa) && !isNaN(fb)) {
        const t = fa / (fa - fb);
        const q = [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
        uvnitr.push(q);
        rez.push(q);
      }
    }
    const cesta = (body, zavrit) => {
      let d = '';
      for (let j = 0; j < body.length; j++) {
        d += (j === 0 ? 'M' : 'L') + bod(o.ax * body[j][0] + o.bx) + ' ' + bod(o.ay * body[j][1] + o.by);
      }
      return zavrit && d !== '' ? d + 'Z' : d;
    };
    return [uvnitr.length >= 3 ? cesta(uvnitr, true) : '', rez.length >= 2 ? cesta([rez[0], rez[1]], false) : ''];
  }

  // The sigmoid's graded field of the weights w: the side of each level of
  // urovne (the net inputs at which the sigmoid gives 0.1, ..., 0.9).
  function cesty_stupnu(obraz, urovne, w) {
    return urovne.map((u) => strana_a_primka(obraz, [w[0], w[1], w[2] - u])[0]);
  }

  return { cislo_z_json, text_g, text_f, g15, bod, exponent_dvou, skaluj, koeficienty, strana_a_primka, cesty_stupnu };
})();

if (typeof module === 'object' && module.exports) {
  module.exports = cisla_stranky;
}
