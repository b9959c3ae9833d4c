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

  // A number as the result file writes it, "%.15g".
  function g15(v) {
    if (isNaN(v)) {
      return 'nan';
    }
    if (!isFinite(v)) {
      return v > 0 ? 'inf' : '-inf';
    }
    if (v === 0) {
      return '0';
    }
    const bez_nul = (t) => (t.indexOf('.') < 0 ? t : t.replace(/0+$/, '').replace(/\.$/, ''));
    const casti = v.toExponential(14).split('e');
    const e = parseInt(casti[1], 10);
    if (e < -4 || e >= 15) {
      const x = Math.abs(e);
      return bez_nul(casti[0]) + 'e' + (casti[1][0] === '-' ? '-' : '+') + (x < 10 ? '0' : '') + x;
    }
    return bez_nul(v.toFixed(14 - e));
  }

  // A point's coordinate in the SVG, "%.2f", a negative zero as 0.
  function bod(v) {
    return (v + 0).toFixed(2);
  }

  // The exponent of two of finite v other than 0: 2^e <= |v| < 2^(e + 1),
  // as C's ilogb gives it, for the subnormals too.
  function exponent_dvou(v) {
    v = Math.abs(v);
    let e = Math.max(-1074, Math.min(1023, Math.floor(Math.log2(v))));
    while (e > -1074 && Math.pow(2, e) > v) {
      e--;
    }
    while (e < 1023 && Math.pow(2, e + 1) <= v) {
      e++;
    }
    return e;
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

  return { cislo_z_json, g15, bod, exponent_dvou, skaluj, koeficienty, strana_a_primka, cesty_stupnu };
})();

if (typeof module === 'object' && module.exports) {
  module.exports = cisla_stranky;
}
