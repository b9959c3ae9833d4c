'use strict';
// The report page's interaction: the slider over the kept passes, play and
// pause, the steps within a pass, a pass picked on the learning curve or
// named in the address (#pruchod=N, #pruchod=N&vzor=M). The page as written
// shows its last pass; this redraws what the C++ drew for it (picture.cpp)
// for the pass and step chosen, alike. It reads the page's two JSON blocks
// and finds the elements by the ids of page_ids.h, whose constants the
// page defines before it, and computes with cisla_stranky
// (page_numbers.js). Lines that hold a comment alone, and the lines'
// indentation, are left out of the page (cmake/embed_page_file.cmake): no
// string or comment here spans lines.

// The labels of the charts over the passes, the learning curve, the
// weights' curves and a try's curve, on a narrow screen, where the charts
// scale down with the window: each chart's labels take the size that shows
// them as large as the page's smallest text, its code; the labels below the
// plot move down with their size, the name of the left axis moves left of
// the widest label beside it, an inner label that would overlap its
// neighbour in its row or column is left out (the first and the last
// stay), and the chart's view grows to hold every label. On a wide screen
// the charts are left as drawn, and a chart is put back so.
const popisky_grafu = (() => {
  // The page's smallest text in pixels, the labels' size as drawn, and the
  // plot's left edge and bottom, as picture.cpp and page_tries.js draw
  // every chart over the passes.
  const NEJMENSI = 13;
  const KRESLENA = 12;
  const VLEVO = 70;
  const DOLE = 260;
  const uzke = window.matchMedia('(max-width: 655px)');
  const puvodni = new WeakMap();

  // The box of the text t in the units of its picture s.
  function ramecek(s, t) {
    const r = t.getBoundingClientRect();
    const m = s.getScreenCTM().inverse();
    const a = new DOMPoint(r.left, r.top).matrixTransform(m);
    const b = new DOMPoint(r.right, r.bottom).matrixTransform(m);
    return { x0: Math.min(a.x, b.x), y0: Math.min(a.y, b.y), x1: Math.max(a.x, b.x), y1: Math.max(a.y, b.y) };
  }

  // Leaves out the inner labels of the row or column rada that would
  // overlap the neighbour kept before them, or the last one.
  function proridit(s, rada, po_x) {
    const z = rada.map((t) => ({ t, r: ramecek(s, t) })).sort((a, b) => (po_x ? a.r.x0 - b.r.x0 : a.r.y0 - b.r.y0));
    const prekryva = (a, b) => (po_x ? a.r.x1 + 4 > b.r.x0 : a.r.y1 + 2 > b.r.y0);
    const drzene = z.slice(0, 1);
    for (let i = 1; i < z.length; i++) {
      if (i < z.length - 1) {
        if (prekryva(drzene[drzene.length - 1], z[i])) {
          z[i].t.setAttribute('visibility', 'hidden');
        } else {
          drzene.push(z[i]);
        }
        continue;
      }
      while (drzene.length > 1 && prekryva(drzene[drzene.length - 1], z[i])) {
        drzene.pop().t.setAttribute('visibility', 'hidden');
      }
    }
  }

  // The labels p of the picture s, of the view W by H as drawn, laid out at
  // size f; the box that holds the view and every label.
  function poloz(s, p, f, W, H) {
    const k = f / KRESLENA;
    const vlevo = [];
    const radky = new Map();
    for (const q of p.popisky) {
      q.t.style.fontSize = f + 'px';
      if (q.otoceni || q.t.textContent === '') {
        continue;
      }
      if (q.x < VLEVO) {
        q.t.setAttribute('x', String(VLEVO - (VLEVO - q.x) * k));
        vlevo.push(q.t);
      }
      if (q.y > DOLE) {
        q.t.setAttribute('y', String(DOLE + (q.y - DOLE) * k));
        radky.set(q.y, (radky.get(q.y) || []).concat([q.t]));
      }
    }
    let okraj = VLEVO - 4 * k;
    for (const t of vlevo) {
      okraj = Math.min(okraj, t.getBBox().x);
    }
    for (const q of p.popisky) {
      if (q.otoceni) {
        const x = okraj - 0.35 * f;
        const y = Number(q.t.getAttribute('y'));
        q.t.setAttribute('x', String(x));
        q.t.setAttribute('transform', 'rotate(-90 ' + x + ' ' + y + ')');
      }
    }
    proridit(s, vlevo, false);
    for (const rada of radky.values()) {
      proridit(s, rada, true);
    }
    const box = { x0: 0, y0: 0, x1: W, y1: H };
    for (const q of p.popisky) {
      if (q.t.textContent !== '' && q.t.getAttribute('visibility') !== 'hidden') {
        const r = ramecek(s, q.t);
        box.x0 = Math.min(box.x0, r.x0 - 2);
        box.y0 = Math.min(box.y0, r.y0 - 2);
        box.x1 = Math.max(box.x1, r.x1 + 2);
        box.y1 = Math.max(box.y1, r.y1 + 2);
      }
    }
    return box;
  }

  function pohled(s, x0, y0, w, h) {
    s.setAttribute('viewBox', x0 + ' ' + y0 + ' ' + w + ' ' + h);
    s.setAttribute('width', String(w));
    s.setAttribute('height', String(h));
  }

  // Lays out the labels of the chart s for the screen's width.
  function rozloz(s) {
    if (!s) {
      return;
    }
    let p = puvodni.get(s);
    if (!p) {
      if (!uzke.matches) {
        return;
      }
      p = {
        pohled: s.getAttribute('viewBox'), sirka: s.getAttribute('width'), vyska: s.getAttribute('height'),
        popisky: Array.from(s.querySelectorAll('text'), (t) => ({
          t, x: Number(t.getAttribute('x')), y: Number(t.getAttribute('y')), x_text: t.getAttribute('x'),
          y_text: t.getAttribute('y'), otoceni: t.getAttribute('transform'),
        })),
      };
      puvodni.set(s, p);
    }
    s.setAttribute('viewBox', p.pohled);
    s.setAttribute('width', p.sirka);
    s.setAttribute('height', p.vyska);
    for (const q of p.popisky) {
      q.t.setAttribute('x', q.x_text);
      q.t.setAttribute('y', q.y_text);
      if (q.otoceni) {
        q.t.setAttribute('transform', q.otoceni);
      }
      q.t.style.fontSize = '';
      q.t.removeAttribute('visibility');
    }
    const W = s.viewBox.baseVal.width;
    const H = s.viewBox.baseVal.height;
    if (!uzke.matches || s.getBoundingClientRect().width === 0) {
      return;
    }
    // The size grows with the view, which grows with the size: a few
    // rounds settle it, a hundredth above what the last view needs.
    let f = NEJMENSI * W / s.getBoundingClientRect().width;
    for (let kolo = 0; kolo < 8; kolo++) {
      const b = poloz(s, p, f, W, H);
      pohled(s, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
      const treba = 1.01 * NEJMENSI * (b.x1 - b.x0) / s.getBoundingClientRect().width;
      if (treba <= f) {
        return;
      }
      f = treba;
    }
  }

  // The page's charts over the passes, now and whenever the window's
  // width changes.
  function vse() {
    document.querySelectorAll('#' + ID_GRAF_KRIVKY + ', #graf_vah, #' + ID_POKUS_GRAF + ' svg').forEach(rozloz);
  }
  window.addEventListener('resize', vse);
  return { rozloz, vse };
})();

(() => {
  const telo = document.body;
  // An error of the script is left on the body, where the browser tests
  // find it.
  window.addEventListener('error', (e) => telo.setAttribute('data-chyba', String(e.message)));

  const { cislo_z_json, text_g, text_f, g15, bod, skaluj, strana_a_primka, cesty_stupnu } = cisla_stranky;

  function prvek(id) {
    return document.getElementById(id);
  }

  // The kept passes: their numbers, sums, weights and steps.
  const data = JSON.parse(prvek(ID_PRUCHODY).textContent);
  // Where each pass is drawn, the patterns, the tables and the texts.
  const podklady = JSON.parse(prvek(ID_PODKLADY).textContent);
  const drzenych = data.pruchod.length;
  const vzory = podklady.vzory;
  const vzoru = podklady.vzoru;

  // The kept pass shown, and its step: the pattern from 0, or -1 for the
  // pass's end.
  let pruchod = drzenych - 1;
  let krok = -1;
  // The timer of play, null while it does not play.
  let hra = null;
  // The address this script last wrote, whose change it need not follow.
  let moje_adresa = '';
  // Per kept pass, the weights after each of its steps, once computed.
  const vahy_kroku = [];

  // --- The line in numbers, the marks, the histograms, the tables ---------

  // A term of the line's equation: the weight and, but for the first term,
  // its sign apart.
  function clen(v, vstup, prvni) {
    const zaporny = !isNaN(v) && v < 0;
    if (prvni) {
      return g15(v) + vstup;
    }
    return (zaporny ? ' &minus; ' + g15(-v) : ' + ' + g15(v)) + vstup;
  }

  // The line of the weights w in numbers, or the sentence why none is
  // drawn (mimo: the line misses the view).
  function rovnice(w, mimo) {
    const texty = podklady.rovnice;
    if (!(isFinite(w[0]) && isFinite(w[1]) && isFinite(w[2]))) {
      return texty.nekonecne;
    }
    if (w[0] === 0 && w[1] === 0) {
      return texty.bez.replace('%s', g15(w[2] + 0)).replace('%d', w[2] > 0 ? '1' : '0');
    }
    const r = texty.rovnice + clen(w[0], '&middot;x1', true) + clen(w[1], '&middot;x2', false) +
      clen(w[2], '', false) + ' = 0.';
    return mimo ? r + ' ' + texty.mimo : r;
  }

  // Whether the line of the weights w misses the picture of two inputs:
  // finite weights, w1 and w2 not both 0, whose line crosses no edge of the
  // view, so that the picture shows no line of them.
  function mimo_obrazu(w) {
    const o = podklady.obraz;
    if (!o || !(isFinite(w[0]) && isFinite(w[1]) && isFinite(w[2])) || (w[0] === 0 && w[1] === 0)) {
      return false;
    }
    return strana_a_primka(o, w)[1] === '';
  }

  // The marks of one pass's letters, a letter per drawn pattern: x wrongly
  // classified, n net input exactly 0, . neither.
  function znacky_oznaceni(stav) {
    const body = podklady.oznaceni.body;
    let s = '';
    for (let n = 0; n < stav.length; n++) {
      const x = body[n][0];
      const y = body[n][1];
      if (stav[n] === 'x') {
        s += '<circle class="spatne" r="7" cx="' + bod(x) + '" cy="' + bod(y) + '"/>';
      }
      if (stav[n] === 'n') {
        s += '<path class="nula" d="M' + bod(x - 8) + ' ' + bod(y) + 'L' + bod(x) + ' ' + bod(y - 8) + 'L' +
          bod(x + 8) + ' ' + bod(y) + 'L' + bod(x) + ' ' + bod(y + 8) + 'Z"/>';
      }
    }
    return s;
  }

  // The histograms of kept pass k, drawn as picture.cpp draws them: per
  // target the bar below the bins, the bins as one outline, the bar above;
  // the tallest bar reaches the top.
  function histogramy(k) {
    const h = podklady.histogram;
    if (!h) {
      return;
    }
    // The counts per target: below, the bins, above, NaN.
    const sloupcu = h.x.length - 5;
    const na_cil = sloupcu + 3;
    const dole = h.dole;
    let nejvic = 1;
    for (let t = 0; t < h.trid; t++) {
      for (let m = 0; m <= sloupcu + 1; m++) {
        nejvic = Math.max(nejvic, h.n[(k * h.trid + t) * na_cil + m]);
      }
    }
    const x = (m) => bod(h.x[m]);
    const y = (c) => bod(dole - (dole - h.nahore) * c / nejvic);
    let bez_cisla = 0;
    for (let t = 0; t < h.trid; t++) {
      const od = (k * h.trid + t) * na_cil;
      const c = h.n.slice(od, od + na_cil);
      let d = '';
      const pruh = (m, v) => {
        if (v > 0) {
          d += 'M' + x(m) + ' ' + bod(dole) + 'L' + x(m) + ' ' + y(v) + 'L' + x(m + 1) + ' ' + y(v) + 'L' +
            x(m + 1) + ' ' + bod(dole) + 'Z';
        }
      };
      bez_cisla += c[sloupcu + 2];
      pruh(0, c[0]);
      d += 'M' + x(2) + ' ' + bod(dole);
      for (let m = 0; m < sloupcu; m++) {
        d += 'L' + x(2 + m) + ' ' + y(c[1 + m]) + 'L' + x(3 + m) + ' ' + y(c[1 + m]);
      }
      d += 'L' + x(2 + sloupcu) + ' ' + bod(dole) + 'Z';
      pruh(sloupcu + 3, c[sloupcu + 1]);
      prvek(ID_HISTOGRAM_CILE + t).setAttribute('d', d);
    }
    const nula = prvek(ID_HISTOGRAM_NULA);
    nula.setAttribute('x1', bod(h.nula[k]));
    nula.setAttribute('x2', bod(h.nula[k]));
    prvek(ID_HISTOGRAM_NULA_POPIS).setAttribute('x', bod(h.nula[k]));
    prvek(ID_HISTOGRAM_OD).textContent = h.popisy[k][0];
    prvek(ID_HISTOGRAM_PO).textContent = h.popisy[k][1];
    prvek(ID_HISTOGRAM_NEJVIC).textContent = String(nejvic);
    prvek(ID_HISTOGRAM_PRUCHOD).textContent = String(data.pruchod[k]);
    const nan = prvek(ID_HISTOGRAM_NAN);
    nan.hidden = bez_cisla === 0;
    nan.textContent = bez_cisla > 0 ? h.nan.split('{1}').join(String(bez_cisla)) : '';
  }

  // The table jmeno of 0/1 targets as classified, t its four counts
  // (target 0 as 0, as 1, target 1 as 0, as 1) of n patterns.
  function tabulka(jmeno, t, n) {
    const spravne = t[0] + t[3];
    prvek(ID_SPRAVNE + jmeno).textContent =
      spravne + ' z ' + n + ' (' + text_f(n > 0 ? 100 * spravne / n : 0, 1) + ' %)';
    for (let a = 0; a < 2; a++) {
      for (let c = 0; c < 2; c++) {
        prvek(jmeno + '_' + a + '_' + c).textContent = String(t[2 * a + c]);
      }
    }
  }

  // --- The steps within a pass ------------------------------------------

  // The steps of kept pass k, null where the page holds none.
  function kroky(k) {
    return data.kroky && k > 0 && data.kroky[k] ? data.kroky[k] : null;
  }

  // The weights after each step of kept pass k: a step that moved no
  // weight is its error alone, else its error and the weights after it.
  function vahy_po_krocich(k) {
    if (vahy_kroku[k]) {
      return vahy_kroku[k];
    }
    const c = kroky(k);
    let w = c.od.map(cislo_z_json);
    const po = [];
    for (const e of c.k) {
      if (Array.isArray(e)) {
        w = e.slice(1).map(cislo_z_json);
      }
      po.push(w);
    }
    vahy_kroku[k] = po;
    return po;
  }

  // The weights before step m of kept pass k.
  function vahy_pred_krokem(k, m) {
    return m > 0 ? vahy_po_krocich(k)[m - 1] : kroky(k).od.map(cislo_z_json);
  }

  // The error t - y of step m of kept pass k.
  function chyba_kroku(k, m) {
    const e = kroky(k).k[m];
    return cislo_z_json(Array.isArray(e) ? e[0] : e);
  }

  // The step text jmeno with {1}, {2}, ... filled in from hodnoty.
  function text_kroku(jmeno, hodnoty) {
    let s = vzory.texty[jmeno];
    for (let m = 0; m < hodnoty.length; m++) {
      s = s.split('{' + (m + 1) + '}').join(hodnoty[m]);
    }
    return s;
  }

  // A number to six digits, "%.6g", as the net input and the sigmoid's
  // output are shown.
  function g6(v) {
    return text_g(v, 6);
  }

  // The rule's update of a step, weight by weight from the weights pred to
  // po, with the error e and the inputs x; the weights it changed in bold.
  // The name of column n (from 0) of the data file, in parentheses after a
  // space, where the page has the names (escaped already); else nothing.
  function jmeno_sloupce(n) {
    const jmena = vzory.jmena;
    return jmena && n < jmena.length ? ' (' + jmena[n] + ')' : '';
  }

  // The inputs' names, the bias's 1 last, as the step shows its inputs.
  function jmena_vstupu() {
    const jmena = vzory.jmena;
    return jmena ? ' (' + jmena.slice(0, -1).concat(['1']).join(', ') + ')' : '';
  }

  function tabulka_pravidla(pred, po, e, x) {
    const rychlost = g15(cislo_z_json(vzory.rychlost));
    let h = '<p>' + text_kroku('pravidlo', [rychlost]) + '</p><table id="krok_pravidlo">';
    for (let n = 0; n < po.length; n++) {
      const vstup = n + 1 < po.length ? jmeno_sloupce(n) : '';
      h += '<tr' + (Object.is(po[n], pred[n]) ? '' : ' class="zmena"') + '><td>w' + (n + 1) + vstup + '</td><td>' +
        g15(pred[n]) + ' + ' + rychlost + '&middot;(' + g15(e) + ')&middot;' + g15(x[n]) +
        '</td><td>= <span id="krok_w' + n + '">' + g15(po[n]) + '</span></td></tr>';
    }
    return h + '</table>';
  }

  // The sentence of the step view where the line of the weights w, drawn
  // for the step, misses the picture: else the picture would show the
  // dashed line before the step alone, or no line, without a word.
  function veta_mimo(w) {
    return mimo_obrazu(w) ? '<p id="krok_mimo" class="poznamka">' + podklady.rovnice.mimo + '</p>' : '';
  }

  // The view of step m of kept pass k, or of the pass's end (m < 0), whose
  // weights w the picture draws: the pattern, its net input, output, target
  // and error, and the rule's update or why it changed nothing; and whether
  // the line drawn misses the picture.
  function panel(k, m, w) {
    const misto = prvek(ID_KROK);
    if (!misto) {
      return;
    }
    if (!vzory || m < 0) {
      misto.innerHTML = vzory ? text_kroku('po_pruchodu', [String(data.pruchod[k])]) + veta_mimo(w) : '';
      return;
    }
    const c = kroky(k);
    const x = vzory.x[m].map(cislo_z_json);
    const cil = cislo_z_json(vzory.t[m]);
    const e = chyba_kroku(k, m);
    const pred = vahy_pred_krokem(k, m);
    const po = vahy_po_krocich(k)[m];
    let suma = 0;
    for (let n = 0; n < x.length; n++) {
      suma = suma + x[n] * pred[n];
    }
    const texty = vzory.texty;
    let h = '<p><b id="krok_vzor">' + text_kroku('vzor', [String(data.pruchod[k]), String(m + 1), String(vzoru)]) +
      '</b></p><p>' + texty.vstupy + jmena_vstupu() + ' = (<span id="krok_x">' + x.map((v) => g15(v)).join(', ') +
      '</span>); ' +
      texty.cisty + ' = <span id="krok_suma">' + g6(suma) + '</span>; ' +
      texty.vystup + ' = <span id="krok_y">' + (vzory.funkce === 0 ? g15(cil - e) : g6(cil - e)) + '</span>; ' +
      texty.cil + (vzory.jmena ? jmeno_sloupce(vzory.jmena.length - 1) : '') + ' = <span id="krok_t">' + g15(cil) +
      '</span>; t &minus; y = <span id="krok_chyba">' + g15(e) +
      '</span></p>';
    if (suma === 0 && vzory.funkce === 0) {
      h += '<p id="krok_nula">' + texty.nula + '.</p>';
    }
    if (Array.isArray(c.k[m])) {
      h += tabulka_pravidla(pred, po, e, x);
    } else {
      h += '<p id="krok_bez_zmeny">' + (e === 0 ? texty.bez_zmeny : text_kroku('mala', [g15(e)])) + '</p>';
    }
    misto.innerHTML = h + veta_mimo(w);
  }

  // --- Showing a pass and a step ----------------------------------------

  // The picture of two inputs for the weights w of step m (or of the
  // pass's end, m < 0) of kept pass k.
  function obraz(k, m, w) {
    const o = podklady.obraz;
    const [strana, primka] = strana_a_primka(o, w);
    if (podklady.stupne) {
      const stupne = prvek(ID_STUPNE).children;
      const cesty = cesty_stupnu(o, podklady.stupne, w);
      for (let n = 0; n < cesty.length; n++) {
        stupne[n].setAttribute('d', cesty[n]);
      }
    } else {
      prvek(ID_STRANA).setAttribute('d', strana);
    }
    prvek(ID_PRIMKA).setAttribute('d', primka);
    prvek(ID_ROVNICE).innerHTML = rovnice(w, !primka);
    prvek(ID_OZNACENI).innerHTML = m < 0 ? znacky_oznaceni(podklady.oznaceni.stav[k]) : '';
    const kruh = prvek(ID_ZVYRAZNENI);
    if (m < 0) {
      prvek(ID_PRIMKA_PRED).setAttribute('d', '');
      kruh.setAttribute('visibility', 'hidden');
      return;
    }
    prvek(ID_PRIMKA_PRED).setAttribute('d', strana_a_primka(o, vahy_pred_krokem(k, m))[1]);
    const X = cislo_z_json(vzory.x[m][0]);
    const Y = cislo_z_json(vzory.x[m][1]);
    if (isFinite(X) && isFinite(Y)) {
      kruh.setAttribute('cx', bod(o.ax * skaluj(X, -o.ex) + o.bx));
      kruh.setAttribute('cy', bod(o.ay * skaluj(Y, -o.ey) + o.by));
      kruh.removeAttribute('visibility');
    } else {
      kruh.setAttribute('visibility', 'hidden');
    }
  }

  // Kept pass k at step m (-1 or undefined: the pass's end, which a pass
  // without steps always is), everywhere the page shows a pass.
  function ukaz(k, m) {
    if (m === undefined || !kroky(k)) {
      m = -1;
    }
    pruchod = k;
    krok = m;
    const w = m < 0 ? data.vahy[k].map(cislo_z_json) : vahy_po_krocich(k)[m];
    prvek(ID_CISLO_PRUCHODU).textContent = String(data.pruchod[k]);
    prvek(ID_POSUVNIK).value = String(k);
    const znacka = prvek(ID_ZNACKA_KRIVKY);
    const bod_krivky = podklady.krivka[k];
    if (bod_krivky) {
      znacka.setAttribute('cx', bod(bod_krivky[0]));
      znacka.setAttribute('cy', bod(bod_krivky[1]));
      znacka.removeAttribute('visibility');
    } else {
      znacka.setAttribute('visibility', 'hidden');
    }
    if (podklady.obraz) {
      obraz(k, m, w);
    }
    if (podklady.x_vah) {
      const cara = prvek(ID_ZNACKA_VAH);
      cara.setAttribute('x1', bod(podklady.x_vah[k]));
      cara.setAttribute('x2', bod(podklady.x_vah[k]));
      for (let n = 0; n < w.length; n++) {
        prvek(ID_VAHA + n).textContent = g15(w[n]);
      }
      histogramy(k);
    }
    if (podklady.trenink) {
      tabulka(ID_TRENINK, podklady.trenink[k], podklady.vzoru);
    }
    if (podklady.test) {
      tabulka(ID_TEST, podklady.test[k], podklady.testu);
    }
    prvek(ID_PRUCHOD_SOUCTU).textContent = String(data.pruchod[k]);
    prvek(ID_SOUCET_PRUCHODU).textContent = k > 0 ? g15(cislo_z_json(data.suma[k])) : '-';
    panel(k, m, w);
  }

  // --- The address ------------------------------------------------------

  // The address of the pass and step shown, written without a new entry
  // of the history.
  function zapis_adresu() {
    const h = '#pruchod=' + data.pruchod[pruchod] + (krok >= 0 ? '&vzor=' + (krok + 1) : '');
    if (location.hash === h) {
      return;
    }
    moje_adresa = h;
    try {
      history.replaceState(null, '', h);
    } catch (x) {
      location.replace(h);
    }
  }

  function vyber(k, m) {
    ukaz(k, m);
    zapis_adresu();
  }

  // The kept pass nearest to pass n.
  function nejblizsi(n) {
    let k = 0;
    for (let m = 1; m < drzenych; m++) {
      if (Math.abs(data.pruchod[m] - n) < Math.abs(data.pruchod[k] - n)) {
        k = m;
      }
    }
    return k;
  }

  // The pass and step that the address names, where it names one; an
  // address that names a try's settings is the tries' (page_tries.js).
  function z_adresy() {
    if (location.hash === moje_adresa && moje_adresa !== '') {
      return;
    }
    if (/[#&](aktivace|rychlost|presnost|pruchodu|skalovat)=/.test(location.hash)) {
      return;
    }
    const m = /pruchod=(\d+)(?:&vzor=(\d+))?/.exec(location.hash);
    if (m) {
      const k = nejblizsi(parseInt(m[1], 10));
      const v = m[2] ? parseInt(m[2], 10) - 1 : -1;
      ukaz(k, v >= 0 && v < vzoru ? v : -1);
    }
  }

  // --- The controls -----------------------------------------------------

  // The next step: a pass's steps, then its end, then the next pass's
  // first step or, without steps, its end; null after the last.
  function dalsi() {
    if (krok >= 0 && krok < vzoru - 1) {
      return [pruchod, krok + 1];
    }
    if (krok >= 0) {
      return [pruchod, -1];
    }
    if (pruchod < drzenych - 1) {
      return kroky(pruchod + 1) ? [pruchod + 1, 0] : [pruchod + 1, -1];
    }
    return null;
  }

  // The step before, the other way round; null before the first.
  function predchozi() {
    if (krok > 0) {
      return [pruchod, krok - 1];
    }
    if (krok === 0) {
      return [pruchod - 1, -1];
    }
    if (kroky(pruchod)) {
      return [pruchod, vzoru - 1];
    }
    if (pruchod > 0) {
      return [pruchod - 1, -1];
    }
    return null;
  }

  const prehrat = prvek(ID_PREHRAT);

  function zastav() {
    if (hra !== null) {
      clearInterval(hra);
      hra = null;
    }
    prehrat.textContent = prehrat.getAttribute('data-prehrat');
  }

  // The button id, where the page has it, goes where kam says.
  function tlacitko(id, kam) {
    const b = prvek(id);
    if (b) {
      b.addEventListener('click', () => {
        zastav();
        const c = kam();
        if (c) {
          vyber(c[0], c[1]);
        }
      });
    }
  }

  const posuvnik = prvek(ID_POSUVNIK);
  posuvnik.addEventListener('input', () => {
    zastav();
    vyber(parseInt(posuvnik.value, 10), -1);
  });
  tlacitko(ID_VZOR_VPRED, dalsi);
  tlacitko(ID_VZOR_ZPET, predchozi);
  tlacitko(ID_PRUCHOD_VPRED, () => (pruchod < drzenych - 1 ? [pruchod + 1, krok] : null));
  tlacitko(ID_PRUCHOD_ZPET, () => (pruchod > 0 ? [pruchod - 1, krok] : null));

  // Play goes step by step where the page holds the steps, else pass by
  // pass; from the end it starts over.
  prehrat.addEventListener('click', () => {
    if (hra !== null) {
      zastav();
      return;
    }
    const po_krocich = !!data.kroky;
    if (pruchod >= drzenych - 1 && krok < 0) {
      if (po_krocich) {
        ukaz(1, 0);
      } else {
        ukaz(0);
      }
    }
    prehrat.textContent = prehrat.getAttribute('data-zastavit');
    hra = setInterval(() => {
      const c = po_krocich ? dalsi() : (pruchod < drzenych - 1 ? [pruchod + 1, -1] : null);
      if (c === null) {
        zastav();
      } else {
        vyber(c[0], c[1]);
      }
    }, parseInt(prvek(ID_RYCHLOST).value, 10));
  });
  prvek(ID_RYCHLOST).addEventListener('change', () => {
    if (hra !== null) {
      zastav();
      prehrat.click();
    }
  });

  // A click on the learning curve picks the pass whose point is nearest
  // across.
  const graf = prvek(ID_GRAF_KRIVKY);
  graf.addEventListener('click', (e) => {
    const r = graf.getBoundingClientRect();
    const v = graf.viewBox.baseVal;
    const x = v.x + (e.clientX - r.left) * v.width / r.width;
    const krivka = podklady.krivka;
    let k = -1;
    for (let m = 0; m < drzenych; m++) {
      if (krivka[m] && (k < 0 || Math.abs(krivka[m][0] - x) < Math.abs(krivka[k][0] - x))) {
        k = m;
      }
    }
    if (k >= 0) {
      zastav();
      vyber(k, -1);
    }
  });

  const nejlepsi = prvek(ID_UKAZ_NEJLEPSI);
  if (nejlepsi) {
    nejlepsi.hidden = false;
    nejlepsi.addEventListener('click', () => {
      zastav();
      vyber(parseInt(nejlepsi.getAttribute('data-index'), 10), -1);
    });
  }
  window.addEventListener('hashchange', z_adresy);

  prvek(ID_OVLADANI).hidden = false;
  panel(pruchod, -1, data.vahy[pruchod].map(cislo_z_json));
  z_adresy();
  popisky_grafu.vse();
  telo.setAttribute('data-stav', 'hotovo');
})();
