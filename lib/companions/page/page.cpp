// The report's page: the document and its sections, with the pictures of
// picture.cpp, the data of page_data.cpp and the script that lets the reader
// go from pass to pass.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "companions/check.h"
#include "companions/companion_messages.h"
#include "companions/files/file_names.h"
#include "page_parts.h"
#include "trainer/constants.h"
#include "trainer/messages.h"
#include "trainer/number_text.h"

std::string uvoz(const std::string& t) {
  std::string v;
  for (char c : t) {
    switch (c) {
      case '&': v += "&amp;"; break;
      case '<': v += "&lt;"; break;
      case '>': v += "&gt;"; break;
      case '"': v += "&quot;"; break;
      default: v += c;
    }
  }
  return v;
}

std::string text_cisla(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char text[DELKA_CISLA];
  return std::string(text, formatuj_cislo(text, v, true));
}

std::string bod(double v) {
  char text[DELKA_CISLA + 320];  // the digits of the largest double, too
  const std::to_chars_result r = std::to_chars(text, text + sizeof(text), v + 0.0, std::chars_format::fixed, 2);
  return std::string(text, r.ptr);
}

std::string popis_osy(double v) { return vypln("%.4g", v); }

// The share of the patterns classified right, "k z n (p %)".
static std::string spravne(const Tabulka& t, int n) {
  const long long k = t.n[0][0] + t.n[1][1];
  return vypln(STRANKA_SPRAVNE, k, n) + vypln(" (%.1f %%)", n > 0 ? 100.0 * static_cast<double>(k) / n : 0.0);
}

static std::string tabulka_zarazeni(const char* id, const std::string& kde, const Tabulka& t, int n) {
  std::string s = "<p>" + vypln(STRANKA_ZARAZENI, kde.c_str(), (std::string("spravne_") + id).c_str(), spravne(t, n).c_str()) + "</p>";
  s += vypln("<table id=\"tabulka_%s\">", id) + STRANKA_TABULKA_HLAVA;
  for (int a = 0; a < 2; ++a) {
    s += "<tr><th>" + vypln(STRANKA_CIL_RADEK, a) + "</th>";
    for (int b = 0; b < 2; ++b) s += vypln("<td id=\"%s_%d_%d\">%lld</td>", id, a, b, t.n[a][b]);
    s += "</tr>";
  }
  return s + "</table>";
}

static std::string oddil_nastaveni(const Podklady& p) {
  const ZaznamNastaveni& z = *p.nastaveni;
  std::string s = "<section><h2>" + vypln(STRANKA_NASTAVENI, SETUP_SOUBOR) + "</h2><table>" + STRANKA_SLOUPCE_NASTAVENI;
  for (int k = 0; k < POCET_NASTAVENI; ++k) {
    s += vypln("<tr><td>%d</td><td>%s</td><td><code>%s</code></td><td>%s</td></tr>", k + 1,
               KONTROLA_NAZVY_NASTAVENI[k], uvoz(z.radky[k].text).c_str(),
               uvoz(hodnota_nastaveni(z.hodnoty, k)).c_str());
    for (const std::string& v : p.varovani[k])
      s += "<tr><td></td><td colspan=\"3\" class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</td></tr>";
  }
  return s + "</table></section>\n";
}

static std::string oddil_dat(const Podklady& p) {
  std::string s = "<section><h2>" + uvoz(vypln(STRANKA_DATA, p.jmeno_dat.c_str())) + "</h2><p>" +
                  vypln(STRANKA_TVAR, p.radku, p.sloupcu, p.sloupcu - 1) + "</p>";
  for (const std::string& v : p.varovani_dat)
    s += "<p class=\"varovani\">" + uvoz(vypln(STRANKA_VAROVANI, v.c_str())) + "</p>";
  if (p.statistika.empty()) return s + "</section>\n";
  s += std::string("<h3>") + STRANKA_STATISTIKA + "</h3><table>" + STRANKA_SLOUPCE_STATISTIKY;
  for (std::size_t j = 0; j < p.statistika.size(); ++j) {
    const Statistika& a = p.statistika[j];
    s += vypln("<tr><td>%d</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>", static_cast<int>(j) + 1,
               uvoz(text_cisla(a.min)).c_str(), uvoz(text_cisla(a.max)).c_str(), uvoz(text_cisla(a.prumer)).c_str(), uvoz(text_cisla(a.odchylka)).c_str());
  }
  s += "</table>";
  RozdilRozsahu d;
  if (rozsahy_se_lisi(p.vzory.x, p.vzory.r, p.vzory.s, &d))
    s += "<p class=\"poznamka\">" +
         uvoz(vypln(STRANKA_ROZSAHY, d.pomer.c_str(), d.mensi, d.rozsah_mensi.c_str(), d.vetsi,
                    d.rozsah_vetsi.c_str(), p.jmeno_dat.c_str(),
                    jmeno_vedle_dat(p.jmeno_dat.c_str(), PRIPONA_SKALOVANI).c_str())) +
         "</p>";
  return s + "</section>\n";
}

static constexpr const char STYL[] =
    "body{font-family:sans-serif;margin:1em auto;max-width:900px;color:#222}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;padding:2px 8px;text-align:left}"
    ".varovani{color:#a00}.poznamka{background:#fff3cd;padding:4px}"
    "svg text{font-size:12px;fill:#333}.osa{stroke:#333}.krivka{fill:none;stroke:#1f77b4;stroke-width:1.5}"
    ".vaha{fill:none;stroke-width:1.5}.histogram{fill-opacity:.3;stroke-width:1.5}"
    "#histogram_nula{stroke:#000;stroke-width:1.5;stroke-dasharray:5 3}#znacka_krivky{fill:#d62728}#znacka_vah{stroke:#d62728;stroke-width:2}"
    ".bod{fill:#1f77b4}#znacka_nejlepsi{fill:none;stroke:#2ca02c;stroke-width:2.5}.mrizka{stroke:#ddd}"
    ".pole{fill:#fafafa;stroke:#999}#strana{fill:#2ca02c;fill-opacity:.15}.stupen,.vzorek_stupne{fill:#2ca02c}"
    ".vzorek_stupne{stroke:#999;stroke-width:.5}#primka{stroke:#000;stroke-width:2;fill:none}"
    "#graf_krivky{cursor:crosshair}#posuvnik{width:60%}"
    "svg{max-width:100%;height:auto}table{display:block;overflow-x:auto;max-width:100%}"
    "body{padding:0 8px}h1,h2,h3,p,code{overflow-wrap:anywhere}#ovladani button,#ovladani select{margin:2px}"
    "#primka_pred{stroke:#555;stroke-width:1.5;stroke-dasharray:6 4;fill:none}"
    "#zvyrazneni{fill:none;stroke:#ff7f0e;stroke-width:3}#krok{background:#eef5fb;padding:4px 8px}"
    ".spatne{fill:none;stroke:#d62728;stroke-width:2}.nula{fill:none;stroke:#9467bd;stroke-width:2}"
    "@media print{#ovladani input,#ovladani button,#ovladani label,#ukaz_nejlepsi{display:none}"
    "svg,table,section>p{break-inside:avoid}body{max-width:none;margin:0}}"
    "#krok table{margin:.2em 0}.zmena{font-weight:bold}.vzorek_strany{fill:#2ca02c;fill-opacity:.15;stroke:#999}";

// The interaction: the slider, play and pause, a pass picked on the curve
// or in the address (#pruchod=N).
static constexpr const char SKRIPT[] = R"JS((function(){
var T=document.body;
window.addEventListener('error',function(e){T.setAttribute('data-chyba',String(e.message));});
function el(id){return document.getElementById(id);}
var d=JSON.parse(el('pruchody').textContent),q=JSON.parse(el('podklady').textContent);
var K=d.pruchod.length,i=K-1,hra=null;
function cislo(v){return v==='nan'?NaN:v==='inf'?Infinity:v==='-inf'?-Infinity:v;}
function g15(v){if(isNaN(v))return 'nan';if(!isFinite(v))return v>0?'inf':'-inf';if(v===0)return '0';
var e=parseInt(v.toExponential(14).split('e')[1],10),s;
function bez(t){return t.indexOf('.')<0?t:t.replace(/0+$/,'').replace(/\.$/,'');}
if(e<-4||e>=15){var m=v.toExponential(14).split('e');var x=Math.abs(parseInt(m[1],10));
s=bez(m[0])+'e'+(m[1][0]==='-'?'-':'+')+(x<10?'0':'')+x;}else s=bez(v.toFixed(14-e));return s;}
function b(v){return (v+0).toFixed(2);}
function e2(v){v=Math.abs(v);var e=Math.max(-1074,Math.min(1023,Math.floor(Math.log2(v))));
while(e>-1074&&Math.pow(2,e)>v)e--;while(e<1023&&Math.pow(2,e+1)<=v)e++;return e;}
function sc(v,e){while(e>1000){v*=Math.pow(2,1000);e-=1000;}while(e<-1000){v*=Math.pow(2,-1000);e+=1000;}return v*Math.pow(2,e);}
function koef(w){var o=q.obraz,e=[o.ex,o.ey,0],n=null;for(var j=0;j<3;j++)if(w[j]!==0){var f=e2(w[j])+e[j];n=n===null?f:Math.max(n,f);}
var E=n===null||Math.abs(n)<=o.obycejny?0:n;return [sc(w[0],e[0]-E),sc(w[1],e[1]-E),sc(w[2],-E)];}
function strana(w){if(!(isFinite(w[0])&&isFinite(w[1])&&isFinite(w[2])))return ['',''];var o=q.obraz,R=[[o.x0,o.y0],[o.x1,o.y0],[o.x1,o.y1],[o.x0,o.y1]],u=[],r=[],f=koef(w);
for(var k=0;k<4;k++){var a=R[k],c=R[(k+1)%4],fa=f[0]*a[0]+f[1]*a[1]+f[2],fb=f[0]*c[0]+f[1]*c[1]+f[2];
if(fa>0)u.push(a);if((fa>0)!==(fb>0)&&!isNaN(fa)&&!isNaN(fb)){var t=fa/(fa-fb),p=[a[0]+t*(c[0]-a[0]),a[1]+t*(c[1]-a[1])];u.push(p);r.push(p);}}
function cesta(B,z){var s='';for(var k=0;k<B.length;k++)s+=(k?'L':'M')+b(o.ax*B[k][0]+o.bx)+' '+b(o.ay*B[k][1]+o.by);return z&&s?s+'Z':s;}
return [u.length>=3?cesta(u,true):'',r.length>=2?cesta([r[0],r[1]],false):''];}
function clen(v,x,p){var z=!isNaN(v)&&v<0;return (p?g15(v):z?' &minus; '+g15(-v):' + '+g15(v))+x;}
function rovnice(w,mimo){var R=q.rovnice;if(!(isFinite(w[0])&&isFinite(w[1])&&isFinite(w[2])))return R.nekonecne;
if(w[0]===0&&w[1]===0)return R.bez.replace('%s',g15(w[2]+0)).replace('%d',w[2]>0?'1':'0');
var r=R.rovnice+clen(w[0],'&middot;x1',true)+clen(w[1],'&middot;x2',false)+clen(w[2],'',false)+' = 0.';return mimo?r+' '+R.mimo:r;}
function oznac(t){var s='',B=q.oznaceni.body;for(var n=0;n<t.length;n++){var x=B[n][0],y=B[n][1];
if(t[n]==='x')s+='<circle class="spatne" r="7" cx="'+b(x)+'" cy="'+b(y)+'"/>';
if(t[n]==='n')s+='<path class="nula" d="M'+b(x-8)+' '+b(y)+'L'+b(x)+' '+b(y-8)+'L'+b(x+8)+' '+b(y)+'L'+b(x)+' '+b(y+8)+'Z"/>';}return s;}
function histogram(k){var H=q.histogram;if(!H)return;var S=H.x.length-5,N=S+3,D=H.dole,nej=1,t,m,o,u=0,P,Z;
function pruh(m,v){if(v>0)P+='M'+x(m)+' '+b(D)+'L'+x(m)+' '+y(v)+'L'+x(m+1)+' '+y(v)+'L'+x(m+1)+' '+b(D)+'Z';}
for(t=0;t<H.trid;t++)for(m=0;m<=S+1;m++)nej=Math.max(nej,H.n[(k*H.trid+t)*N+m]);
function y(c){return b(D-(D-H.nahore)*c/nej);}function x(m){return b(H.x[m]);}
for(t=0;t<H.trid;t++){o=(k*H.trid+t)*N;var c=H.n.slice(o,o+N);P='';u+=c[S+2];
pruh(0,c[0]);P+='M'+x(2)+' '+b(D);for(m=0;m<S;m++)P+='L'+x(2+m)+' '+y(c[1+m])+'L'+x(3+m)+' '+y(c[1+m]);
P+='L'+x(2+S)+' '+b(D)+'Z';pruh(S+3,c[S+1]);el('histogram_'+t).setAttribute('d',P);}
Z=el('histogram_nula');Z.setAttribute('x1',b(H.nula[k]));Z.setAttribute('x2',b(H.nula[k]));el('histogram_nula_popis').setAttribute('x',b(H.nula[k]));
el('histogram_od').textContent=H.popisy[k][0];el('histogram_po').textContent=H.popisy[k][1];
el('histogram_nejvic').textContent=String(nej);el('histogram_pruchod').textContent=String(d.pruchod[k]);
P=el('histogram_nan');P.hidden=u===0;P.textContent=u>0?H.nan.split('{1}').join(String(u)):'';}
function tabulka(id,t,n){var k=t[0]+t[3];el('spravne_'+id).textContent=k+' z '+n+' ('+(n>0?(100*k/n):0).toFixed(1)+' %)';
for(var a=0;a<2;a++)for(var c=0;c<2;c++)el(id+'_'+a+'_'+c).textContent=String(t[2*a+c]);}
var V=q.vzory,R=q.vzoru,j=-1,moje='',W=[];
function kroky(k){return d.kroky&&k>0&&d.kroky[k]?d.kroky[k]:null;}
function po_krocich(k){if(W[k])return W[k];var c=kroky(k),w=c.od.map(cislo),a=[];
for(var m=0;m<c.k.length;m++){var e=c.k[m];if(Array.isArray(e))w=e.slice(1).map(cislo);a.push(w);}return W[k]=a;}
function chyba_kroku(k,m){var e=kroky(k).k[m];return cislo(Array.isArray(e)?e[0]:e);}
function t(n,a){var s=V.texty[n];for(var m=0;m<a.length;m++)s=s.split('{'+(m+1)+'}').join(a[m]);return s;}
function g6(v){if(v===0)return '0';if(!isFinite(v))return g15(v);var s=v.toPrecision(6);
if(s.indexOf('e')<0&&s.indexOf('.')>=0)s=s.replace(/0+$/,'').replace(/\.$/,'');return s;}
function panel(k,m){var P=el('krok');if(!P)return;if(!V||m<0){P.innerHTML=V?t('po_pruchodu',[String(d.pruchod[k])]):'';return;}
var c=kroky(k),x=V.x[m].map(cislo),tt=cislo(V.t[m]),e=chyba_kroku(k,m),A=po_krocich(k),pred=m>0?A[m-1]:c.od.map(cislo),po=A[m],su=0;
for(var n=0;n<x.length;n++)su=su+x[n]*pred[n];
var h='<p><b id="krok_vzor">'+t('vzor',[String(d.pruchod[k]),String(m+1),String(R)])+'</b></p><p>'+V.texty.vstupy+' = (<span id="krok_x">'+x.map(g15).join(', ')+'</span>); '+
V.texty.cisty+' = <span id="krok_suma">'+g6(su)+'</span>; '+V.texty.vystup+' = <span id="krok_y">'+(V.funkce===0?g15(tt-e):g6(tt-e))+'</span>; '+
V.texty.cil+' = <span id="krok_t">'+g15(tt)+'</span>; t &minus; y = <span id="krok_chyba">'+g15(e)+'</span></p>';
if(su===0&&V.funkce===0)h+='<p id="krok_nula">'+V.texty.nula+'.</p>';
var zm=Array.isArray(c.k[m]);
if(zm){h+='<p>'+t('pravidlo',[g15(cislo(V.rychlost))])+'</p><table id="krok_pravidlo">';
for(n=0;n<po.length;n++)h+='<tr'+(Object.is(po[n],pred[n])?'':' class="zmena"')+'><td>w'+(n+1)+'</td><td>'+g15(pred[n])+' + '+g15(cislo(V.rychlost))+'&middot;('+g15(e)+')&middot;'+g15(x[n])+'</td><td>= <span id="krok_w'+n+'">'+g15(po[n])+'</span></td></tr>';
h+='</table>';}else h+='<p id="krok_bez_zmeny">'+(e===0?V.texty.bez_zmeny:t('mala',[g15(e)]))+'</p>';
P.innerHTML=h;}
function ukaz(k,m){if(m===undefined||!kroky(k))m=-1;i=k;j=m;var w=m<0?d.vahy[k].map(cislo):po_krocich(k)[m];
el('cislo_pruchodu').textContent=String(d.pruchod[k]);el('posuvnik').value=String(k);
var z=el('znacka_krivky'),p=q.krivka[k];if(p){z.setAttribute('cx',b(p[0]));z.setAttribute('cy',b(p[1]));z.removeAttribute('visibility');}else z.setAttribute('visibility','hidden');
if(q.obraz){var s=strana(w);if(q.stupne){var P=el('stupne').children;for(var n=0;n<q.stupne.length;n++)P[n].setAttribute('d',strana([w[0],w[1],w[2]-q.stupne[n]])[0]);}else el('strana').setAttribute('d',s[0]);el('primka').setAttribute('d',s[1]);el('rovnice').innerHTML=rovnice(w,!s[1]);el('oznaceni').innerHTML=m<0?oznac(q.oznaceni.stav[k]):'';
var Z=el('zvyrazneni'),o=q.obraz;
if(m>=0){var pr=m>0?po_krocich(k)[m-1]:kroky(k).od.map(cislo);el('primka_pred').setAttribute('d',strana(pr)[1]);
var X=cislo(V.x[m][0]),Y=cislo(V.x[m][1]);
if(isFinite(X)&&isFinite(Y)){Z.setAttribute('cx',b(o.ax*sc(X,-o.ex)+o.bx));Z.setAttribute('cy',b(o.ay*sc(Y,-o.ey)+o.by));Z.removeAttribute('visibility');}
else Z.setAttribute('visibility','hidden');}else{el('primka_pred').setAttribute('d','');Z.setAttribute('visibility','hidden');}}
if(q.x_vah){var M=el('znacka_vah');M.setAttribute('x1',b(q.x_vah[k]));M.setAttribute('x2',b(q.x_vah[k]));
for(var n=0;n<w.length;n++)el('vaha_'+n).textContent=g15(w[n]);histogram(k);}
if(q.trenink)tabulka('trenink',q.trenink[k],q.vzoru);if(q.test)tabulka('test',q.test[k],q.testu);
el('pruchod_souctu').textContent=String(d.pruchod[k]);el('soucet_pruchodu').textContent=k>0?g15(cislo(d.suma[k])):'-';panel(k,m);}
function adresa(){var h='#pruchod='+d.pruchod[i]+(j>=0?'&vzor='+(j+1):'');if(location.hash===h)return;moje=h;
try{history.replaceState(null,'',h);}catch(x){location.replace(h);}}
function vyber(k,m){ukaz(k,m);adresa();}
function nejblizsi(n){var k=0;for(var m=1;m<K;m++)if(Math.abs(d.pruchod[m]-n)<Math.abs(d.pruchod[k]-n))k=m;return k;}
function z_adresy(){if(location.hash===moje&&moje!=='')return;var m=/pruchod=(\d+)(?:&vzor=(\d+))?/.exec(location.hash);
if(m){var k=nejblizsi(parseInt(m[1],10)),v=m[2]?parseInt(m[2],10)-1:-1;ukaz(k,v>=0&&v<R?v:-1);}}
function dalsi(){if(j>=0&&j<R-1)return [i,j+1];if(j>=0)return [i,-1];if(i<K-1)return kroky(i+1)?[i+1,0]:[i+1,-1];return null;}
function predchozi(){if(j>0)return [i,j-1];if(j===0)return [i-1,-1];if(kroky(i))return [i,R-1];if(i>0)return [i-1,-1];return null;}
function zastav(){if(hra!==null){clearInterval(hra);hra=null;}el('prehrat').textContent=el('prehrat').getAttribute('data-prehrat');}
el('posuvnik').addEventListener('input',function(){zastav();vyber(parseInt(this.value,10),-1);});
function tlacitko(id,f){var B=el(id);if(B)B.addEventListener('click',function(){zastav();var c=f();if(c)vyber(c[0],c[1]);});}
tlacitko('vzor_vpred',dalsi);tlacitko('vzor_zpet',predchozi);
tlacitko('pruchod_vpred',function(){return i<K-1?[i+1,j]:null;});tlacitko('pruchod_zpet',function(){return i>0?[i-1,j]:null;});
el('prehrat').addEventListener('click',function(){if(hra!==null){zastav();return;}var kr=!!d.kroky;
if(i>=K-1&&j<0){if(kr)ukaz(1,0);else ukaz(0);}this.textContent=this.getAttribute('data-zastavit');
hra=setInterval(function(){var c=kr?dalsi():(i<K-1?[i+1,-1]:null);if(c===null)zastav();else vyber(c[0],c[1]);},parseInt(el('rychlost').value,10));});
el('rychlost').addEventListener('change',function(){if(hra!==null){zastav();el('prehrat').click();}});
el('graf_krivky').addEventListener('click',function(e){var r=this.getBoundingClientRect(),x=(e.clientX-r.left)*this.viewBox.baseVal.width/r.width,k=-1;
for(var m=0;m<K;m++)if(q.krivka[m]&&(k<0||Math.abs(q.krivka[m][0]-x)<Math.abs(q.krivka[k][0]-x)))k=m;if(k>=0){zastav();vyber(k,-1);}});
var N=el('ukaz_nejlepsi');if(N){N.hidden=false;N.addEventListener('click',function(){zastav();vyber(parseInt(this.getAttribute('data-index'),10),-1);});}
window.addEventListener('hashchange',z_adresy);
el('ovladani').hidden=false;panel(i,-1);z_adresy();T.setAttribute('data-stav','hotovo');
})();)JS";

// The page's head and title.
static std::string hlavicka(const Podklady& p) {
  return "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
         uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</title><style>" + STYL +
         "</style></head>\n<body>\n<h1>" + uvoz(vypln(STRANKA_TITULEK, p.jmeno_vysledku.c_str())) + "</h1>\n";
}

// The result file's sentence, passes and last sum.
static std::string oddil_vysledku(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  return "<section><h2>" + uvoz(vypln(STRANKA_VYSLEDEK, p.jmeno_vysledku.c_str())) + "</h2><p>" + uvoz(p.veta) +
         "</p><p>" + uvoz(vypln(STRANKA_POCET_PRUCHODU, pr.pruchodu, text_cisla(pr.suma.back()).c_str())) + "</p><p>" +
         STRANKA_SHODA + "</p></section>\n";
}

// The learning curve, the chosen pass's sum, and the notes on the first
// infinite sum, the best pass and the passes kept.
static std::string oddil_krivky(const Prubeh& pr, const Krivka& k) {
  const int kept = static_cast<int>(pr.pruchod.size());
  std::string s = std::string("<section><h2>") + STRANKA_KRIVKA + "</h2><p>" +
                  vypln(STRANKA_KRIVKA_POPIS, pr.pruchodu >= LOG_OD ? STRANKA_LOGARITMICKA : "") + "</p>" +
                  svg_krivky(pr, k);
  s += "<p>" + vypln(STRANKA_SOUCET_PRUCHODU, pr.pruchodu, uvoz(text_cisla(pr.suma.back())).c_str()) + "</p>";
  if (pr.nekonecny > 0) s += "<p class=\"poznamka\" id=\"nekonecny\">" + vypln(STRANKA_NEKONECNY, pr.nekonecny) + "</p>";
  if (pr.nejlepsi > 0) {
    const std::size_t b = static_cast<std::size_t>(
        std::lower_bound(pr.pruchod.begin(), pr.pruchod.end(), pr.nejlepsi) - pr.pruchod.begin());
    s += "<p id=\"nejlepsi\">" + vypln(STRANKA_NEJLEPSI, pr.nejlepsi, uvoz(text_cisla(pr.suma[b])).c_str()) +
         vypln(" <button id=\"ukaz_nejlepsi\" data-index=\"%d\" hidden>%s</button>", static_cast<int>(b),
               STRANKA_UKAZ_NEJLEPSI) + "</p>";
  }
  if (kept - 1 < pr.pruchodu) s += "<p>" + vypln(STRANKA_VYBRANO_PRUCHODU, kept - 1, pr.pruchodu, PRVNICH_PRUCHODU) + "</p>";
  return s + "</section>\n";
}

// The section's opening words and the controls, hidden until the script
// shows them.
static std::string ovladani(const Prubeh& pr) {
  const int kept = static_cast<int>(pr.pruchod.size());
  std::string s = std::string("<section><h2>") + STRANKA_PRUCHOD_ZA_PRUCHODEM + "</h2><p>" +
                  vypln(STRANKA_PRUCHOD, pr.pruchodu, pr.pruchodu) + " " + STRANKA_PRUCHOD_NULA + "</p>";
  s += std::string("<p>") + (pr.kroky ? STRANKA_KROKY : STRANKA_KROKY_NEDRZENY) + " " +
       vypln(STRANKA_KROKY_MEZ, NEJVIC_KROKU, pr.predlozeni, NEJVIC_CISEL_KROKU) + "</p>";
  s += vypln("<div id=\"ovladani\" hidden><input type=\"range\" id=\"posuvnik\" min=\"0\" max=\"%d\" value=\"%d\"> "
             "<button id=\"prehrat\" data-prehrat=\"%s\" data-zastavit=\"%s\">%s</button> "
             "<label>%s <select id=\"rychlost\">%s</select></label><br>"
             "<button id=\"pruchod_zpet\">%s</button>",
             kept - 1, kept - 1, STRANKA_PREHRAT, STRANKA_ZASTAVIT, STRANKA_PREHRAT, STRANKA_RYCHLOST,
             STRANKA_RYCHLOSTI, STRANKA_PRUCHOD_ZPET);
  if (pr.kroky)
    s += vypln("<button id=\"vzor_zpet\">%s</button><button id=\"vzor_vpred\">%s</button>", STRANKA_VZOR_ZPET,
               STRANKA_VZOR_VPRED);
  return s + vypln("<button id=\"pruchod_vpred\">%s</button><div id=\"krok\"></div></div>", STRANKA_PRUCHOD_VPRED);
}

// The tables of the 0/1 targets as classified, on the training data and
// on the test file.
static std::string tabulky_zarazeni(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  std::string s = tabulka_zarazeni("trenink", STRANKA_TRENOVACICH, pr.trenink.back(), p.vzory.r);
  if (!pr.test.empty())
    s += tabulka_zarazeni("test", uvoz(vypln(STRANKA_TESTOVACICH, p.jmeno_testu.c_str())), pr.test.back(), p.testu);
  if (p.nastaveni->hodnoty.funkce != 0) s += std::string("<p>") + STRANKA_SIGMOIDA_POLOVINA + "</p>";
  return s;
}

std::string stranka(const Podklady& p) {
  const Prubeh& pr = *p.prubeh;
  const Krivka k = body_krivky(pr);
  std::string s = hlavicka(p) + oddil_nastaveni(p) + oddil_dat(p) + oddil_vysledku(p) + oddil_krivky(pr, k) + ovladani(pr);
  std::vector<double> x_vah;
  Pohled po;
  Oznaceni o;
  const bool dva = pr.s == 3;
  if (dva) {
    po = pohled(p.vzory, p.test_vzory);
    o = oznaceni(p, po);
    s += std::string("<p>") + (p.nastaveni->hodnoty.funkce != 0 ? STRANKA_VZORY_SIGMOIDY : STRANKA_VZORY) + "</p>" +
         svg_vzoru(p, po, o);
  } else {
    s += std::string("<p>") + STRANKA_VAHY_KRIVKY + "</p>";
    s += svg_vah(pr, &x_vah);
    s += tabulka_vah(pr);
    if (pr.histogramy) s += svg_histogramu(p);
    else if (!pr.histogram.tridy.empty()) s += "<p>" + vypln(STRANKA_HISTOGRAM_MNOHO_TRID, NEJVIC_TRID_HISTOGRAMU) + "</p>";
  }
  if (pr.nula_jedna) s += tabulky_zarazeni(p);
  s += "</section>\n";
  s += "<script type=\"application/json\" id=\"pruchody\">";
  json_pruchodu(pr, &s);
  s += "</script>\n";
  s += "<script type=\"application/json\" id=\"podklady\">" + json_podkladu(p, k, x_vah, dva ? &po : nullptr, dva ? &o : nullptr) + "</script>\n";
  s += std::string("<script>") + SKRIPT + "</script>\n</body></html>\n";
  return s;
}
