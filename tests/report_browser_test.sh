#!/bin/sh
# Opens the report pages of example runs in headless Chromium: each loads
# without a script error, a pass named in the address (#pruchod=N) is the
# pass shown and changes the drawn decision line, and a screenshot of the
# page is not blank. Runs on data of extreme magnitude load as well, and
# their last pass draws the line and the shaded side as the page does.
# Exits 77 (skipped) without Chromium.
#   report_browser_test.sh CHROMIUM NEURON NEURON_REPORT SOURCE WORK
set -u
chromium=$1 neuron=$2 report=$3 source=$4 work=$5
case $chromium in
  ""|*NOTFOUND) echo "chromium is not installed: the pages are not opened in a browser"; exit 77 ;;
esac
rm -rf "$work"
mkdir -p "$work"
sandbox=""
[ "$(id -u)" -eq 0 ] && sandbox=--no-sandbox
failed=0
fail() { echo "$1: $2"; failed=1; }

# Data of extreme magnitude that the trainer takes: each row a pattern, the
# rows apart by "|". The threshold unit, rate 0.5, precision 0.
extreme() {
  case $1 in
    huge) echo "-1e308 0 0|1e308 0 1" ;;
    tiny) echo "1e-307 0 0|2e-307 1 1" ;;
    sums) echo "1 1e154" ;;
    wide) echo "-1e300 0 0|1e300 1 1" ;;
    largest) echo "-1.7976931348623157e308 0 0|1.7976931348623157e308 0 1" ;;
  esac
}

# example (or extreme data), the pass to choose, the page's name
for c in "and 3 and_zprava.html" "xor 1 xor_zprava.html" "iris_petals 1 train_zprava.html" \
         "huge 1 d_zprava.html" "tiny 2 d_zprava.html" "sums 100 d_zprava.html" "wide 1 d_zprava.html" \
         "largest 1 d_zprava.html"; do
  set -- $c
  name=$1 pass=$2 page=$3 dir="$work/$1"
  data=$(extreme "$name")
  if [ -n "$data" ]; then
    mkdir -p "$dir"
    echo "$data" | tr '|' '\n' >"$dir/d.txt"
    printf 'd.txt\n0\n0.5\n0\n100\n' >"$dir/setup_Kalvorin.txt"
  else
    cp -R "$source/examples/$name" "$dir"
  fi
  if ! (cd "$dir" && "$neuron" >/dev/null && "$report" >/dev/null); then
    fail "$name" "the run or its report failed"; continue
  fi
  url="file://$dir/$page#pruchod=$pass"
  run() {
    "$chromium" --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync --user-data-dir="$dir/profile" $sandbox \
      --enable-logging=stderr --v=0 --virtual-time-budget=3000 "$@" "$url"
  }
  run --dump-dom >"$dir/dom.html" 2>"$dir/dump.log"
  grep -q 'Uncaught' "$dir/dump.log" && fail "$name" "script error: $(grep Uncaught "$dir/dump.log")"
  grep -q '<body data-stav="hotovo"[ >]' "$dir/dom.html" || fail "$name" "the script did not finish"
  grep -q '<body[^>]*data-chyba=' "$dir/dom.html" && fail "$name" "the page caught an error"
  grep -q '<div id="ovladani">' "$dir/dom.html" || fail "$name" "the slider and the play button stay hidden"
  grep -q "id=\"cislo_pruchodu\">$pass<" "$dir/dom.html" || fail "$name" "pass $pass is not the pass shown"
  shown() { grep -o "id=\"$1\" d=\"[^\"]*\"" "$2"; }
  if [ -n "$data" ]; then
    # The last pass, drawn by the script: the line and the shaded side are
    # there, of finite coordinates, as the page drew them.
    if grep -q 'id="obraz"' "$dir/$page"; then
      for path in primka strana; do
        drawn=$(shown $path "$dir/dom.html")
        case $drawn in
          *'d=""'|"") fail "$name" "no $path drawn" ;;
          *[Nn]a[Nn]*|*[Ii]nf*) fail "$name" "the $path is not finite: $drawn" ;;
        esac
        [ "$drawn" = "$(shown $path "$dir/$page")" ] ||
          fail "$name" "the script draws the $path as $drawn, the page as $(shown $path "$dir/$page")"
      done
    fi
  elif [ "$(shown primka "$dir/dom.html")$(shown strana "$dir/dom.html")" = \
       "$(shown primka "$dir/$page")$(shown strana "$dir/$page")" ]; then
    fail "$name" "pass $pass draws the line of the last pass"
  fi
  run --hide-scrollbars --window-size=1000,1600 --screenshot="$dir/page.png" >/dev/null 2>&1
  if [ ! -s "$dir/page.png" ]; then
    fail "$name" "no screenshot"
  elif command -v python3 >/dev/null 2>&1; then
    # Colours of the decoded image: a blank page has one.
    colours=$(python3 - "$dir/page.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
pos, idat, width = 8, b'', 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind == b'IHDR':
        width, _, depth, ctype = struct.unpack('>IIBB', data[pos + 8:pos + 18])
    if kind == b'IDAT':
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
# The filtered rows differ as soon as the pixels do; count distinct bytes.
print(len(set(raw)))
PY
)
    [ "${colours:-0}" -gt 8 ] || fail "$name" "the screenshot looks blank ($colours distinct bytes)"
  else
    [ "$(wc -c <"$dir/page.png")" -gt 20000 ] || fail "$name" "the screenshot looks blank"
  fi
done
exit $failed
