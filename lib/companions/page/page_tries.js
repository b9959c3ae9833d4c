'use strict';
// The report page's tries of other settings: the form, a try run in a
// worker made of the page's own scripts (or, where the browser refuses a
// worker, in slices between the page's tasks), its progress and stop, its
// curve over the file's run, its row in the table of tries, and the view of
// one try: its passes and steps, its line in the picture of two inputs and
// a sentence where the line misses the picture, or the histograms of its
// net inputs, its result file to download and its setup file to copy. A try
// can be named in the address:
// #aktivace=A&rychlost=R&presnost=P&pruchodu=N&skalovat=1, any of them,
// with &pruchod=K&vzor=M for its pass and step. The rule is uceni_stranky
// (page_training.js); the ids are those of page_ids.h.

(() => {
  const misto_dat = document.getElementById(ID_POKUS_DATA);
  if (!misto_dat) {
    return;
  }
  const telo = document.body;
  const P = JSON.parse(misto_dat.textContent);
  const U = uceni_stranky;
  const { g15, text_g, strana_a_primka, bod } = cisla_stranky;
  const texty = P.texty;
  const s = P.data.s;
  const KLICE = ['aktivace', 'rychlost', 'presnost', 'pruchodu', 'skalovat'];

  function prvek(id) {
    return document.getElementById(id);
  }

  // The text t with {1}, {2}, ... filled in from hodnoty.
  function vypln(t, hodnoty) {
    let v = t;
    for (let m = 0; m < hodnoty.length; m++) {
      v = v.split('{' + (m + 1) + '}').join(String(hodnoty[m]));
    }
    return v;
  }

  // --- The data, raw and scaled ---------------------------------------------

  const sady = {};

  // The prepared patterns of a try, raw or scaled as neuron-scale scales
  // them (the test patterns with the training patterns' figures), once
  // made; null where they cannot be scaled.
  function sada(skalovat) {
    const klic = skalovat ? 1 : 0;
    if (sady[klic] === undefined) {
      sady[klic] = U.sada(P.data, skalovat);
    }
    return sady[klic];
  }

  // --- Settings as text and back ----------------------------------------------

  // A real as the setup file and the address take it: the fewest digits
  // that read back as it, -0, NaN by its sign and the infinities as C reads
  // them.
  function text_realneho(v) {
    if (v !== v) {
      return U.zaporne(v) ? '-nan' : 'nan';
    }
    if (!isFinite(v)) {
      return v > 0 ? 'inf' : '-inf';
    }
    return Object.is(v, -0) ? '-0' : String(v);
  }

  // A real from the form or the address, as C's strtod reads a whole
  // number text; null for anything else.
  function cti_realne(t) {
    const a = String(t).trim().toLowerCase();
    if (/^[+-]?inf(inity)?$/.test(a)) {
      return a.charAt(0) === '-' ? -Infinity : Infinity;
    }
    if (/^[+-]?nan$/.test(a)) {
      return a.charAt(0) === '-' ? U.cislo('-nan') : NaN;
    }
    return /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/.test(a) ? Number(a) : null;
  }

  // A whole number as the setup file's reader takes it: beyond the int
  // range the nearest int.
  function cti_cele(t) {
    const a = String(t).trim();
    if (!/^[+-]?\d+$/.test(a)) {
      return null;
    }
    return Math.max(-2147483648, Math.min(2147483647, Number(a)));
  }

  function stejne_nastaveni(a, b) {
    return a.funkce === b.funkce && Object.is(a.rychlost, b.rychlost) && Object.is(a.presnost, b.presnost) &&
      a.pruchodu === b.pruchodu && a.skalovat === b.skalovat;
  }

  // The setup file of a try, as text_nastaveni writes one.
  function text_setupu(n) {
    const data = n.skalovat ? P.soubory.data_skalovana : P.soubory.data;
    return data + '\n' + n.funkce + '\n' + text_realneho(n.rychlost) + '\n' + text_realneho(n.presnost) + '\n' +
      n.pruchodu + '\n';
  }

  // --- The form -------------------------------------------------------------

  const aktivace = prvek(ID_POKUS_AKTIVACE);
  const pole = { rychlost: prvek(ID_POKUS_RYCHLOST), presnost: prvek(ID_POKUS_PRESNOST), pruchodu: prvek(ID_POKUS_PRUCHODU) };
  const skalovat = prvek(ID_POKUS_SKALOVAT);
  const stav = prvek(ID_POKUS_STAV);
  const postup = prvek(ID_POKUS_POSTUP);
  const spustit = prvek(ID_POKUS_SPUSTIT);
  const zastavit = prvek(ID_POKUS_ZASTAVIT);
  if (P.nastaveni.funkce !== 0 && P.nastaveni.funkce !== 1) {
    const o = document.createElement('option');
    o.value = String(P.nastaveni.funkce);
    o.textContent = String(P.nastaveni.funkce);
    aktivace.appendChild(o);
  }

  function do_formulare(n) {
    aktivace.value = String(n.funkce);
    pole.rychlost.value = text_realneho(n.rychlost);
    pole.presnost.value = text_realneho(n.presnost);
    pole.pruchodu.value = String(n.pruchodu);
    skalovat.checked = n.skalovat;
  }

  // The settings of the form, or null after saying which is wrong.
  function z_formulare() {
    const n = {
      funkce: parseInt(aktivace.value, 10),
      rychlost: cti_realne(pole.rychlost.value),
      presnost: cti_realne(pole.presnost.value),
      pruchodu: cti_cele(pole.pruchodu.value),
      skalovat: skalovat.checked,
    };
    for (const k of ['rychlost', 'presnost', 'pruchodu']) {
      if (n[k] === null) {
        stav.textContent = vypln(texty.neplatne, [texty[k], pole[k].value]);
        return null;
      }
    }
    return n;
  }

  const vychozi = {
    funkce: P.nastaveni.funkce, rychlost: U.cislo(P.nastaveni.rychlost), presnost: U.cislo(P.nastaveni.presnost),
    pruchodu: P.nastaveni.pruchodu, skalovat: false,
  };
  do_formulare(vychozi);
  if (P.data.bez_skalovani) {
    skalovat.disabled = true;
    skalovat.parentNode.insertAdjacentHTML('afterend', '<span class="varovani">' + P.data.bez_skalovani + '</span>');
  }

  // --- Running a try ----------------------------------------------------------

  const pokusy = [];
  // The try running: { pokus, zastav }, or null.
  let bezici = null;
  // The pass and step to show once the try of the address ends.
  let cekajici = null;
  let url_vlakna = null;
  let bez_vlakna = false;

  // The worker's script: the page's arithmetic and the rule, as the page
  // holds them.
  function vlakno() {
    if (url_vlakna === null) {
      const text = prvek(ID_SKRIPT_CISEL).textContent + '\n' + prvek(ID_SKRIPT_UCENI).textContent;
      url_vlakna = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
    }
    return new Worker(url_vlakna);
  }

  function ukaz_beh(bezi) {
    spustit.disabled = false;
    zastavit.disabled = !bezi;
    telo.setAttribute('data-pokus-bezi', bezi ? '1' : '0');
  }

  function ohlas_postup(pokus, pruchody, suma) {
    pokus.pruchody = pruchody;
    postup.value = Math.min(1, pruchody / Math.max(1, pokus.nastaveni.pruchodu));
    stav.textContent = vypln(texty.bezi, [pokus.cislo, pruchody, Math.max(1, pokus.nastaveni.pruchodu), U.text_15(suma)]);
  }

  // The try n: refused beyond the page's bounds, else run, its row added.
  function spust(n) {
    if (bezici) {
      bezici.zastav();
    }
    const d = sada(n.skalovat);
    if (!d) {
      stav.innerHTML = P.data.bez_skalovani || '';
      return;
    }
    const pruchodu = Math.max(1, n.pruchodu);
    if (d.r * pruchodu > P.meze.predlozeni || pruchodu > P.meze.pruchodu) {
      stav.textContent = vypln(texty.mnoho, [d.r * pruchodu, pruchodu, P.meze.predlozeni, P.meze.pruchodu]);
      return;
    }
    const pokus = { cislo: pokusy.length + 1, nastaveni: n, sada: d, stav: 'bezi', pruchody: 0, v: null };
    pokusy.push(pokus);
    radek(pokus);
    const u = { x: d.x, t: d.t, r: d.r, s, funkce: n.funkce, rychlost: n.rychlost, presnost: n.presnost, pruchodu: n.pruchodu };
    ukaz_beh(true);
    postup.value = 0;
    stav.textContent = vypln(texty.bezi, [pokus.cislo, 0, pruchodu, '-']);
    if (!bez_vlakna) {
      try {
        const w = vlakno();
        bezici = { pokus, zastav: () => { w.terminate(); zastaveno(pokus); } };
        w.onmessage = (e) => {
          if (e.data.vysledek) {
            w.terminate();
            hotovo(pokus, e.data.vysledek);
          } else {
            ohlas_postup(pokus, e.data.pruchody, e.data.suma);
          }
        };
        w.onerror = (e) => {
          e.preventDefault();
          w.terminate();
          bez_vlakna = true;
          po_kouscich(pokus, u);
        };
        w.postMessage(u);
        return;
      } catch (x) {
        bez_vlakna = true;
      }
    }
    po_kouscich(pokus, u);
  }

  // The try run in slices of about a frame's time between the page's tasks.
  function po_kouscich(pokus, u) {
    stav.textContent = texty.po_kouscich;
    telo.setAttribute('data-pokus-kousky', '1');
    const b = U.novy_beh(u);
    let stoji = false;
    bezici = { pokus, zastav: () => { stoji = true; zastaveno(pokus); } };
    const kousek = () => {
      if (stoji) {
        return;
      }
      const od = performance.now();
      while (!b.dal(2000) && performance.now() - od < 12) {
        // one more slice
      }
      if (b.hotovo) {
        hotovo(pokus, U.vysledek(b));
        return;
      }
      ohlas_postup(pokus, b.pruchody, b.sumy[b.pruchody]);
      setTimeout(kousek, 0);
    };
    setTimeout(kousek, 0);
  }

  function zastaveno(pokus) {
    bezici = null;
    pokus.stav = 'zastaven';
    cekajici = null;
    ukaz_beh(false);
    stav.textContent = vypln(texty.zastaven, [pokus.cislo, pokus.pruchody]);
    radek(pokus);
  }

  function hotovo(pokus, v) {
    bezici = null;
    pokus.stav = 'hotovo';
    pokus.v = v;
    pokus.pruchody = v.pruchody;
    const d = pokus.sada;
    pokus.test = d.test ? U.spravne(d.test.x, d.test.t, d.test.r, s, v.w, pokus.nastaveni.funkce) : null;
    ukaz_beh(false);
    postup.value = 1;
    stav.textContent = vypln(texty.hotovo, [pokus.cislo, veta(pokus)]);
    radek(pokus);
    const c = cekajici;
    cekajici = null;
    zobraz(pokus, c ? Math.min(c.pruchod, v.pruchody) : v.pruchody, c ? c.vzor : -1, !!c);
    telo.setAttribute('data-pokusu', String(pokusy.filter((p) => p.stav === 'hotovo').length));
  }

  // The closing sentence of a finished try.
  function veta(pokus) {
    const t = pokus.v.pruchody === pokus.nastaveni.pruchodu ? P.vety.limit : P.vety.konec;
    return t.replace('%d', String(pokus.v.pruchody)).trim();
  }

  // --- The table of tries -------------------------------------------------------

  const telo_tabulky = prvek(ID_POKUS_TABULKA).tBodies[0];

  function radek(pokus) {
    let tr = pokus.radek;
    if (!tr) {
      tr = document.createElement('tr');
      tr.setAttribute('data-pokus', String(pokus.cislo));
      tr.addEventListener('click', () => {
        if (pokus.v) {
          zobraz(pokus, pokus.v.pruchody, -1, true);
        } else if (pokus.stav === 'zastaven') {
          do_formulare(pokus.nastaveni);
        }
      });
      telo_tabulky.appendChild(tr);
      pokus.radek = tr;
    }
    const n = pokus.nastaveni;
    const v = pokus.v;
    const bunky = [String(pokus.cislo), String(n.funkce), g15(n.rychlost), g15(n.presnost), String(n.pruchodu),
      n.skalovat ? '&#10003;' : '-'];
    if (v) {
      const t = pokus.test;
      bunky.push(String(v.pruchody), U.text_15(v.sumy[v.pruchody]), v.nejlepsi + ': ' + U.text_15(v.nejlepsi_suma),
        Array.from(v.w, U.text_15).join(' '),
        t ? (t.spravne !== null ? texty.spravne.replace('%lld', String(t.spravne)).replace('%d', String(pokus.sada.test.r))
          : U.text_15(t.suma_chyb)) : '-');
    } else {
      bunky.push(pokus.stav === 'zastaven' ? texty.zastaven_radek + ' (' + pokus.pruchody + ')' : '&hellip;', '', '', '', '');
    }
    tr.innerHTML = bunky.map((b) => '<td>' + b + '</td>').join('');
  }

  // --- The view of a try --------------------------------------------------------

  let zobrazeny = null;  // the try shown
  let k_pokusu = 0;      // its kept pass shown
  let krok_pokusu = -1;  // its step, -1 for the pass's end
  let url_vysledku = null;
  const posuvnik = prvek(ID_POKUS_POSUVNIK);
  const detail = prvek(ID_POKUS_DETAIL);
  const graf = prvek(ID_POKUS_GRAF);
  // The file's run for the curves, once read.
  let beh_souboru = null;
  // The picture of two inputs, where the page has one, and its sentence
  // of a line that misses it.
  let obraz = null;
  let veta_mimo = '';
  const primka = prvek(ID_PRIMKA);
  if (primka) {
    const podklady = JSON.parse(prvek(ID_PODKLADY).textContent);
    obraz = podklady.obraz;
    veta_mimo = podklady.rovnice.mimo;
  }

  // Try pokus at its kept pass nearest to pass p, step m; the address
  // follows when adresa.
  function zobraz(pokus, p, m, adresa) {
    zobrazeny = pokus;
    const d = pokus.v.drzene;
    let k = 0;
    for (let j = 1; j < d.length; j++) {
      if (Math.abs(d[j].p - p) < Math.abs(d[k].p - p)) {
        k = j;
      }
    }
    k_pokusu = k;
    krok_pokusu = m >= 0 && m < pokus.sada.r ? m : -1;
    detail.hidden = false;
    posuvnik.max = String(d.length - 1);
    posuvnik.value = String(k);
    for (const q of pokusy) {
      if (q.radek) {
        q.radek.className = q === pokus ? 'vybrany' : '';
      }
    }
    vysledek_ke_stazeni(pokus);
    prvek(ID_POKUS_NASTAVENI).value = text_setupu(pokus.nastaveni);
    prvek(ID_POKUS_PRIKAZ).hidden = !pokus.nastaveni.skalovat;
    prekresli();
    if (adresa) {
      zapis_adresu();
    }
  }

  function vysledek_ke_stazeni(pokus) {
    const odkaz = prvek(ID_POKUS_STAHNOUT);
    if (url_vysledku) {
      URL.revokeObjectURL(url_vysledku);
    }
    const text = U.text_vysledku(pokus.v, pokus.nastaveni.pruchodu, P.vety);
    url_vysledku = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    odkaz.href = url_vysledku;
    odkaz.setAttribute('download', pokus.nastaveni.skalovat ? P.soubory.vysledek_skalovany : P.soubory.vysledek);
  }

  // The weights after step m of the kept pass d: the rule taken literally
  // from the weights before the pass.
  function vahy_kroku(pokus, d, m) {
    const x = pokus.sada.x;
    const w = Float64Array.from(d.pred);
    const n = pokus.nastaveni;
    for (let i = 0; i <= m; i++) {
      const chyba = U.chyba_vzoru(pokus.sada.t[i], U.vystup(U.cisty_vstup(x, i, s, w), n.funkce));
      U.krok_pravidla(w, x, i * s, s, n.rychlost, chyba);
    }
    return w;
  }

  function prekresli() {
    const pokus = zobrazeny;
    const d = pokus.v.drzene[k_pokusu];
    const n = pokus.nastaveni;
    const m = krok_pokusu;
    const w = m < 0 ? d.po : vahy_kroku(pokus, d, m);
    let h = '<p id="pokus_text">' + vypln(texty.pruchod, [pokus.cislo, d.p, pokus.v.pruchody,
      U.text_15(pokus.v.sumy[d.p]), Array.from(d.po, g15).join(', ')]) + '</p>';
    if (m >= 0) {
      h += krok(pokus, d, m, w);
    }
    const t = pokus.sada.test;
    if (t) {
      const a = U.spravne(t.x, t.t, t.r, s, w, n.funkce);
      h += '<p>' + (a.spravne !== null ? vypln(texty.test, [U.text_15(a.suma_chyb), a.spravne, t.r])
        : vypln(texty.test_soucet, [U.text_15(a.suma_chyb)])) + '</p>';
    }
    const v = obraz ? vahy_obrazu(w) : null;
    if (v && mimo_obrazu(v)) {
      h += '<p id="pokus_mimo" class="poznamka">' + veta_mimo + '</p>';
    }
    prvek(ID_POKUS_KROK).innerHTML = h;
    krivky();
    if (v) {
      cara(v);
    } else {
      histogram(pokus, w);
    }
  }

  // Step m of the kept pass d, whose weights after it are po.
  function krok(pokus, d, m, po) {
    const n = pokus.nastaveni;
    const pred = m > 0 ? vahy_kroku(pokus, d, m - 1) : d.pred;
    const xi = pokus.sada.x.subarray(m * s, (m + 1) * s);
    const suma = U.cisty_vstup(pokus.sada.x, m, s, pred);
    const y = U.vystup(suma, n.funkce);
    const cil = pokus.sada.t[m];
    const e = U.chyba_vzoru(cil, y);
    let h = '<p><b>' + vypln(texty.vzor, [d.p, m + 1, pokus.sada.r]) + '</b></p><p>' + texty.vstupy + ' = (' +
      Array.from(xi, g15).join(', ') + '); ' + texty.cisty + ' = <span id="pokus_suma">' + text_g(suma, 6) +
      '</span>; ' + texty.vystup + ' = ' + (n.funkce === 0 ? g15(y) : text_g(y, 6)) + '; ' + texty.cil + ' = ' +
      g15(cil) + '; t &minus; y = <span id="pokus_chyba">' + g15(e) + '</span></p>';
    if (suma === 0 && n.funkce === 0) {
      h += '<p>' + texty.nula + '.</p>';
    }
    let zmena = false;
    for (let j = 0; j < s; j++) {
      zmena = zmena || !Object.is(pred[j], po[j]);
    }
    if (!zmena) {
      return h + '<p>' + (e === 0 ? texty.bez_zmeny : vypln(texty.mala, [g15(e)])) + '</p>';
    }
    const eta = g15(n.rychlost);
    h += '<p>' + vypln(texty.pravidlo, [eta]) + '</p><table>';
    for (let j = 0; j < s; j++) {
      h += '<tr' + (Object.is(po[j], pred[j]) ? '' : ' class="zmena"') + '><td>w' + (j + 1) + '</td><td>' + g15(pred[j]) +
        ' + ' + eta + '&middot;(' + g15(e) + ')&middot;' + g15(xi[j]) + '</td><td>= <span id="pokus_w' + j + '">' +
        g15(po[j]) + '</span></td></tr>';
    }
    return h + '</table>';
  }

  // The try's weights w as the picture of two inputs draws them: for
  // scaled inputs taken back to the raw inputs, z = (x - mean) / deviation.
  function vahy_obrazu(w) {
    if (!zobrazeny.nastaveni.skalovat) {
      return Array.from(w);
    }
    const mer = P.data.meritka;
    const v = [0, 0, w[2]];
    for (let j = 0; j < 2; j++) {
      if (mer[j][1] !== 0) {
        v[j] = w[j] / mer[j][1];
        v[2] -= w[j] * mer[j][0] / mer[j][1];
      }
    }
    return v;
  }

  // Whether the line of the picture's weights v misses the picture, as the
  // page's step view judges its own line: finite weights, v1 and v2 not
  // both 0, whose line crosses no edge of the view.
  function mimo_obrazu(v) {
    return v.every(isFinite) && (v[0] !== 0 || v[1] !== 0) && strana_a_primka(obraz, v)[1] === '';
  }

  // The try's line of the picture's weights v.
  function cara(v) {
    let c = prvek(ID_POKUS_PRIMKA);
    if (!c) {
      c = document.createElementNS(primka.namespaceURI, 'path');
      c.setAttribute('id', ID_POKUS_PRIMKA);
      c.setAttribute('class', 'pokus');
      primka.parentNode.appendChild(c);
    }
    c.setAttribute('d', v.every(isFinite) ? strana_a_primka(obraz, v)[1] : '');
  }

  // The histograms of the try's net inputs under w, one outline per
  // target (at most six of them), over the finite net inputs and 0.
  function histogram(pokus, w) {
    const d = pokus.sada;
    const sumy = new Float64Array(d.r);
    let od = 0;
    let po = 0;
    for (let i = 0; i < d.r; i++) {
      sumy[i] = U.cisty_vstup(d.x, i, s, w);
      if (isFinite(sumy[i])) {
        od = Math.min(od, sumy[i]);
        po = Math.max(po, sumy[i]);
      }
    }
    const tridy = Array.from(new Set(Array.from(d.t).filter((t) => t === t))).sort((a, b) => a - b).slice(0, 6);
    const BINU = 40;
    const sirka = po > od ? (po - od) / BINU : 1;
    const pocty = tridy.map(() => new Array(BINU).fill(0));
    let nejvic = 1;
    for (let i = 0; i < d.r; i++) {
      const c = tridy.indexOf(d.t[i]);
      if (c < 0 || !isFinite(sumy[i])) {
        continue;
      }
      const b = Math.min(BINU - 1, Math.floor((sumy[i] - od) / sirka));
      pocty[c][b] += 1;
      nejvic = Math.max(nejvic, pocty[c][b]);
    }
    const X = (v) => 40 + 580 * (v - od) / (sirka * BINU);
    const Y = (c) => 180 - 160 * c / nejvic;
    const barvy = ['#1f77b4', '#d62728', '#2ca02c', '#9467bd', '#8c564b', '#e377c2'];
    let h = '<p>' + texty.histogram + '</p><svg viewBox="0 0 640 200" width="640" height="200">';
    pocty.forEach((p, c) => {
      let body = X(od).toFixed(2) + ',' + Y(0).toFixed(2);
      for (let b = 0; b < BINU; b++) {
        body += ' ' + X(od + b * sirka).toFixed(2) + ',' + Y(p[b]).toFixed(2) + ' ' + X(od + (b + 1) * sirka).toFixed(2) +
          ',' + Y(p[b]).toFixed(2);
      }
      h += '<polyline fill="none" stroke="' + barvy[c] + '" points="' + body + ' ' + X(po > od ? po : od + sirka * BINU).toFixed(2) +
        ',' + Y(0).toFixed(2) + '"><title>' + g15(tridy[c]) + '</title></polyline>';
    });
    h += '<line class="osa" x1="' + X(0).toFixed(2) + '" y1="20" x2="' + X(0).toFixed(2) + '" y2="180"/>';
    h += '<text x="40" y="195">' + text_g(od, 4) + '</text><text x="620" y="195" text-anchor="end">' + text_g(po, 4) + '</text></svg>';
    prvek(ID_POKUS_OBRAZ).innerHTML = h;
  }

  // The curves: the file's run at its kept passes, the try shown at enough
  // passes to draw it, and the try's pass shown.
  function krivky() {
    if (beh_souboru === null) {
      const data = JSON.parse(prvek(ID_PRUCHODY).textContent);
      beh_souboru = { p: data.pruchod.slice(1), suma: data.suma.slice(1).map(cisla_stranky.cislo_z_json) };
    }
    const pokus = zobrazeny;
    const v = pokus.v;
    const konec = Math.max(v.pruchody, beh_souboru.p[beh_souboru.p.length - 1] || 1);
    const log = konec >= 100;
    const X = (p) => 70 + 550 * (log ? Math.log10(p) / Math.log10(konec) : (p - 1) / Math.max(1, konec - 1));
    let nejvic = 0;
    for (const suma of beh_souboru.suma) {
      if (isFinite(suma)) {
        nejvic = Math.max(nejvic, suma);
      }
    }
    const body_pokusu = [];
    const BODU = 1000;
    let predchozi = 0;
    for (let b = 0; b <= BODU; b++) {
      const p = Math.round(log ? Math.pow(konec, b / BODU) : 1 + (konec - 1) * b / BODU);
      if (p > predchozi && p <= v.pruchody) {
        body_pokusu.push(p);
        predchozi = p;
      }
    }
    for (const p of body_pokusu) {
      if (isFinite(v.sumy[p])) {
        nejvic = Math.max(nejvic, v.sumy[p]);
      }
    }
    nejvic = nejvic > 0 ? nejvic : 1;
    const Y = (suma) => 260 - 240 * suma / nejvic;
    const cesta = (pruchody, sumy) => {
      let d = '';
      let dal = false;
      for (let m = 0; m < pruchody.length; m++) {
        if (!isFinite(sumy[m])) {
          dal = false;
          continue;
        }
        d += (dal ? 'L' : 'M') + X(pruchody[m]).toFixed(2) + ' ' + Y(sumy[m]).toFixed(2);
        dal = true;
      }
      return d;
    };
    const p = v.drzene[k_pokusu].p;
    let h = '<svg viewBox="0 0 640 300" width="640" height="300">' +
      '<line class="osa" x1="70" y1="260" x2="620" y2="260"/><line class="osa" x1="70" y1="20" x2="70" y2="260"/>' +
      '<text x="62" y="24" text-anchor="end">' + text_g(nejvic, 4) + '</text><text x="62" y="264" text-anchor="end">0</text>' +
      '<text x="70" y="276">1</text><text x="620" y="276" text-anchor="end">' + konec + '</text>' +
      '<path class="krivka" d="' + cesta(beh_souboru.p, beh_souboru.suma) + '"/>' +
      '<path class="krivka_pokusu" d="' + cesta(body_pokusu, body_pokusu.map((q) => v.sumy[q])) + '"/>';
    if (isFinite(v.sumy[p])) {
      h += '<circle class="znacka_pokusu" r="4" cx="' + X(p).toFixed(2) + '" cy="' + Y(v.sumy[p]).toFixed(2) + '"/>';
    }
    graf.innerHTML = h + '</svg><p>' + vypln(texty.legenda, []).replace('%s', log ? texty.log : texty.lin) + '</p>';
    popisky_grafu.rozloz(graf.querySelector('svg'));
  }

  // --- The controls of the view ---------------------------------------------

  function vyber(k, m) {
    k_pokusu = k;
    krok_pokusu = m;
    posuvnik.value = String(k);
    prekresli();
    zapis_adresu();
  }

  posuvnik.addEventListener('input', () => vyber(parseInt(posuvnik.value, 10), -1));
  prvek(ID_POKUS_PRUCHOD_ZPET).addEventListener('click', () => {
    if (zobrazeny && k_pokusu > 0) {
      vyber(k_pokusu - 1, krok_pokusu);
    }
  });
  prvek(ID_POKUS_PRUCHOD_VPRED).addEventListener('click', () => {
    if (zobrazeny && k_pokusu < zobrazeny.v.drzene.length - 1) {
      vyber(k_pokusu + 1, krok_pokusu);
    }
  });
  // The next place of the try shown, in the order of the run's step view:
  // a kept pass's steps, then its end, then the next kept pass's first
  // step; null after the last.
  function dalsi() {
    if (krok_pokusu >= 0 && krok_pokusu < zobrazeny.sada.r - 1) {
      return [k_pokusu, krok_pokusu + 1];
    }
    if (krok_pokusu >= 0) {
      return [k_pokusu, -1];
    }
    return k_pokusu < zobrazeny.v.drzene.length - 1 ? [k_pokusu + 1, 0] : null;
  }

  // The place before, the other way round; null before the first.
  function predchozi() {
    if (krok_pokusu > 0) {
      return [k_pokusu, krok_pokusu - 1];
    }
    if (krok_pokusu < 0) {
      return [k_pokusu, zobrazeny.sada.r - 1];
    }
    return k_pokusu > 0 ? [k_pokusu - 1, -1] : null;
  }

  for (const [id, kam] of [[ID_POKUS_VZOR_VPRED, dalsi], [ID_POKUS_VZOR_ZPET, predchozi]]) {
    prvek(id).addEventListener('click', () => {
      const c = zobrazeny ? kam() : null;
      if (c) {
        vyber(c[0], c[1]);
      }
    });
  }
  spustit.addEventListener('click', () => {
    const n = z_formulare();
    if (n) {
      spust(n);
    }
  });
  zastavit.addEventListener('click', () => {
    if (bezici) {
      bezici.zastav();
    }
  });

  // --- The address ----------------------------------------------------------------

  let moje_adresa = '';

  function zapis_adresu() {
    if (!zobrazeny) {
      return;
    }
    const n = zobrazeny.nastaveni;
    const p = zobrazeny.v.drzene[k_pokusu].p;
    let h = '#aktivace=' + n.funkce + '&rychlost=' + encodeURIComponent(text_realneho(n.rychlost)) + '&presnost=' +
      encodeURIComponent(text_realneho(n.presnost)) + '&pruchodu=' + n.pruchodu + (n.skalovat ? '&skalovat=1' : '') +
      '&pruchod=' + p + (krok_pokusu >= 0 ? '&vzor=' + (krok_pokusu + 1) : '');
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

  // The try that the address names, shown where it ran before, else run.
  function z_adresy() {
    if (location.hash === moje_adresa && moje_adresa !== '') {
      return;
    }
    const a = {};
    for (const c of location.hash.replace(/^#/, '').split('&')) {
      const r = c.indexOf('=');
      if (r > 0) {
        a[c.slice(0, r)] = decodeURIComponent(c.slice(r + 1));
      }
    }
    if (!KLICE.some((k) => k in a)) {
      return;
    }
    const n = Object.assign({}, vychozi);
    const chybne = [];
    if ('aktivace' in a) {
      n.funkce = cti_cele(a.aktivace);
    }
    for (const k of ['rychlost', 'presnost']) {
      if (k in a) {
        n[k] = cti_realne(a[k]);
      }
    }
    if ('pruchodu' in a) {
      n.pruchodu = cti_cele(a.pruchodu);
    }
    n.skalovat = a.skalovat === '1';
    for (const k of ['funkce', 'rychlost', 'presnost', 'pruchodu']) {
      if (n[k] === null) {
        chybne.push(k);
      }
    }
    if (chybne.length > 0) {
      stav.textContent = vypln(texty.neplatne, [chybne.join(', '), location.hash]);
      return;
    }
    const pruchod = 'pruchod' in a ? parseInt(a.pruchod, 10) : Infinity;
    const vzor = 'vzor' in a ? parseInt(a.vzor, 10) - 1 : -1;
    do_formulare(n);
    const byl = pokusy.find((p) => p.v && stejne_nastaveni(p.nastaveni, n));
    if (byl) {
      zobraz(byl, Math.min(pruchod, byl.v.pruchody), vzor, false);
      return;
    }
    cekajici = { pruchod, vzor };
    spust(n);
  }

  window.addEventListener('hashchange', z_adresy);
  prvek(ID_POKUS_FORMULAR).hidden = false;
  ukaz_beh(false);
  telo.setAttribute('data-pokusu', '0');
  z_adresy();
})();
