#!/bin/sh
# The plot tools. The learning-curve tool draws the iris example's curve as
# PNG and SVG, refuses what is not a result file, says so when gnuplot is
# missing, and handles a single pass (a point large enough to see), sums
# that are all NaN and --help; the decision-line tool draws the AND and
# two-input iris examples, each picture titled and named after its data
# file, shades the side of output 1 whichever way the line runs, draws an
# upright line as any other, and refuses the four-input example (decision).
# Neither writes its picture over a file it reads (refuse), neither runs
# what a file or a file's name smuggles into gnuplot, and both take any
# other name (inject); weights, patterns and sums that are no finite
# numbers are refused or, sums, left out (numbers).
#   plot_test.sh <program> <source folder> <work folder>
#                draw|refuse|no-gnuplot|edges|decision|inject|numbers
set -eu
neuron=$1
src=$2
work=$3
what=$4
plot="$src/tools/plot_learning_curve"
rm -rf "$work"
mkdir -p "$work"
cp "$src"/examples/iris/* "$work"
cd "$work"
"$neuron" > /dev/null

fault=0
# refused LABEL TOUCHED PROGRAM ARGUMENTS...: the program, run in the current
# folder, ends with status 2 and a message of its own, writes no file and
# nothing to standard output and leaves TOUCHED, which a command smuggled
# into gnuplot would create, uncreated.
refused() {
  label=$1 touched=$2
  shift 2
  before=$(ls -A | grep -v '^refused_' || true)
  status=0
  "$@" > refused_out.txt 2> refused_err.txt || status=$?
  after=$(ls -A | grep -v '^refused_' || true)
  ok=0
  if [ "$before" != "$after" ]; then echo "$label: wrote files; the folder now holds:"; echo "$after"; ok=1; fi
  if [ "$status" -ne 2 ]; then echo "$label: status $status, expected 2"; ok=1; fi
  if ! grep -q "^plot_[a-z_]*: " refused_err.txt || grep -q 'gnuplot nedokazal' refused_err.txt; then
    echo "$label: no message of the tool's own:"; cat refused_err.txt; ok=1
  fi
  if [ -s refused_out.txt ]; then echo "$label: names a picture: $(cat refused_out.txt)"; ok=1; fi
  if [ -e "$touched" ]; then echo "$label: ran the command in the file"; ok=1; fi
  return $ok
}
# A result file of two inputs with the weight line $1 and the error sums 1 and
# 0 (or those given after it).
result_file() {
  weights=$1
  shift
  [ $# -gt 0 ] || set -- 1 0
  printf '%s\n' "$@"
  printf 'Bylo dosazeno %d pruchodu trenovaci davkou.\nVektor vah je (%s )\n' $# "$weights"
}
# picture SVG: what a decision-line picture draws inside its frame, in the
# picture's own coordinates (y downwards), one item a line: "side X,Y ..."
# for the shaded polygon keyed 'vystup 1', "line COLOUR X1 Y1 X2 Y2" for
# every segment keyed 'cisty vstup 0' and "mark TARGET X Y" for every mark
# of a pattern keyed 'cil TARGET'. The key's samples, below the frame, are
# left out. A plot's items run from its title to the next plot's, and the
# patterns' marks come last.
picture() {
  awk -v q="'" '
    function inside(x, y) { return x >= x0 - 0.01 && x <= x1 + 0.01 && y >= y0 - 0.01 && y <= y1 + 0.01 }
    # The value of the attribute name in the line, in single quotes.
    function value(name,   n, part, i) {
      n = split($0, part, q)
      for (i = 1; i < n; i += 2) if (part[i] ~ ("(^|[ \t])" name " *= *$")) return part[i + 1]
      return ""
    }
    !framed && /<path / && value("d") ~ /^M[0-9.]+,[0-9.]+ L[0-9.]+,[0-9.]+ L[0-9.]+,[0-9.]+ L[0-9.]+,[0-9.]+ L[0-9.]+,[0-9.]+ Z/ {
      split(value("d"), c, /[ ,MLZ]+/)
      x0 = c[2]; y0 = c[3]; x1 = c[2]; y1 = c[3]
      for (i = 4; i <= 9; i += 2) {
        if (c[i] < x0) x0 = c[i]; if (c[i] > x1) x1 = c[i]
        if (c[i + 1] < y0) y0 = c[i + 1]; if (c[i + 1] > y1) y1 = c[i + 1]
      }
      framed = 1
    }
    /<g id="gnuplot_plot_/ { key = $0; sub(/.*<title>/, "", key); sub(/<\/title>.*/, "", key); next }
    key == "vystup 1" && /<polygon/ {
      n = split(value("points"), p, /[ ,]+/); all = n >= 6
      for (i = 1; i + 1 <= n; i += 2) if (!inside(p[i], p[i + 1])) all = 0
      if (all) print "side", value("points")
    }
    key == "cisty vstup 0" && /<path/ {
      colour = value("stroke"); gsub(/ /, "", colour)
      n = split(value("d"), t, " ")
      for (i = 1; i <= n; i++) {
        split(substr(t[i], 2), xy, ",")
        if (substr(t[i], 1, 1) == "L" && inside(px, py) && inside(xy[1], xy[2])) print "line", colour, px, py, xy[1], xy[2]
        px = xy[1]; py = xy[2]
      }
    }
    key ~ /^cil / && /<use/ {
      split(value("transform"), t, /[(), ]+/)
      if (inside(t[2], t[3])) print "mark", substr(key, 5), t[2], t[3]
    }' "$1"
}

case "$what" in
  draw)
    "$plot" iris_vysledek_Kalvorin.txt > out.txt
    if [ "$(cat out.txt)" != iris_vysledek_Kalvorin.png ]; then echo "names $(cat out.txt)"; fault=1; fi
    if [ "$(head -c 8 iris_vysledek_Kalvorin.png | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
      echo "no PNG written"; fault=1
    fi
    "$plot" iris_vysledek_Kalvorin.txt curve.svg > /dev/null
    if ! grep -q '<svg' curve.svg; then echo "no SVG written"; fault=1; fi
    # The title names the file and the closing sentence.
    if ! grep -q 'iris_vysledek_Kalvorin.txt' curve.svg; then echo "title lacks the file name"; fault=1; fi
    if ! grep -q 'V 3. pruchodu trenovaci davkou se vahy jiz nezmenily.' curve.svg; then
      echo "title lacks the closing sentence"; fault=1
    fi
    # Sums from about 1.5 down to 1e-05 get a logarithmic axis; the iris
    # sums (50 to 0) a linear one.
    mkdir log
    printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > log/and.txt
    printf 'and.txt\n1\n2\n0.00001\n20000\n' > log/setup_Kalvorin.txt
    (cd log && "$neuron" > /dev/null && "$plot" and_vysledek_Kalvorin.txt log.svg > /dev/null)
    if ! grep -q '>1e-05<' log/log.svg; then echo "no logarithmic axis for sums over 5 decades"; fault=1; fi
    if grep -q '>1e-05<' curve.svg; then echo "a logarithmic axis for the iris sums"; fault=1; fi
    ;;
  refuse)
    for bad in iris.txt setup_Kalvorin.txt missing.txt; do
      status=0
      "$plot" "$bad" out.png > out.txt 2> err.txt || status=$?
      if [ "$status" -ne 2 ]; then echo "$bad: status $status, expected 2"; fault=1; fi
      if ! grep -q "^plot_learning_curve: " err.txt; then echo "$bad: no message"; fault=1; fi
      if [ -e out.png ]; then echo "$bad: drew something"; fault=1; fi
    done
    # A result file cut short, with fewer sums than its sentence counts.
    sed 2d iris_vysledek_Kalvorin.txt > short.txt
    status=0
    "$plot" short.txt out.png 2> err.txt || status=$?
    if [ "$status" -ne 2 ]; then echo "short file: status $status, expected 2"; fault=1; fi
    # A picture never replaces a file the tool reads, whether OUT names it
    # as it is, spelt otherwise or through a link, or the default name leads
    # to it; nothing is written and every file stays as it was. Each case
    # in a folder of its own.
    n=0
    while IFS='|' read -r label tool arguments; do
      n=$((n + 1))
      case $tool in curve) program=$plot ;; *) program="$src/tools/plot_decision_line" ;; esac
      mkdir same$n same$n/sub
      (cd same$n && result_file '1 0.5 -1' > r.txt && printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > d.txt &&
       ln r.txt hard.png && ln -s r.txt soft.svg && ln -s ../d.txt sub/soft_d.svg &&
       cp r.txt r2.txt && ln r2.txt r2.png && cp r.txt d_cara.png && cp d.txt e.txt && ln e.txt e_cara.png &&
       kept=$(cksum r.txt d.txt r2.txt d_cara.png e.txt) &&
       set -- $arguments && refused "$label" none "$program" "$@" &&
       { grep -q 'by prepsal soubor' refused_err.txt || { echo "$label: the message does not say so:"; cat refused_err.txt; false; }; } &&
       { [ "$kept" = "$(cksum r.txt d.txt r2.txt d_cara.png e.txt)" ] || { echo "$label: a file read has changed"; false; }; }
      ) || fault=1
    done <<'EOF'
learning curve into its result file|curve|r.txt r.txt
learning curve into its result file spelt ./r.txt|curve|r.txt ./r.txt
learning curve into a hard link to its result file|curve|r.txt hard.png
learning curve into a symbolic link to its result file|curve|r.txt soft.svg
learning curve whose default picture is a link to its result file|curve|r2.txt
decision line into its result file|line|r.txt d.txt r.txt
decision line into its data file|line|r.txt d.txt d.txt
decision line into its data file by another path|line|r.txt d.txt sub/../d.txt
decision line into a symbolic link to its data file|line|r.txt d.txt sub/soft_d.svg
decision line into a hard link to its result file|line|r.txt d.txt hard.png
decision line whose default picture is its result file|line|d_cara.png d.txt
decision line whose default picture is a link to its data file|line|r.txt e.txt
EOF
    ;;
  no-gnuplot)
    # A PATH with the shell tools the script uses and no gnuplot.
    mkdir bin
    for tool in bash awk tr mktemp rm tail head sed basename cat; do
      ln -s "$(command -v "$tool")" bin/"$tool" 2>/dev/null || true
    done
    status=0
    PATH="$work/bin" "$plot" iris_vysledek_Kalvorin.txt out.png 2> err.txt || status=$?
    if [ "$status" -ne 3 ]; then echo "status $status, expected 3"; cat err.txt; fault=1; fi
    if ! grep -q "gnuplot neni nainstalovan" err.txt; then echo "no message:"; cat err.txt; fault=1; fi
    ;;
  edges)
    # The pass axis ends at the last pass: no tick past 1000 for 1000 passes.
    mkdir long
    cp "$src"/examples/breast_cancer/* long
    (cd long && "$neuron" > /dev/null && "$plot" breast_cancer_vysledek_Kalvorin.txt long.svg > /dev/null)
    if grep -Eq '> *1200</tspan>' long/long.svg || ! grep -Eq '> *1000</tspan>' long/long.svg; then
      echo "the pass axis does not end at the last pass"; fault=1
    fi
    # One pass: a point and a word of the tool's own, no warning of gnuplot's.
    printf '3\nBylo dosazeno 1 pruchodu trenovaci davkou.\nVektor vah je (0.5 0.5 0.5 )\n' > one.txt
    "$plot" one.txt one.svg > /dev/null 2> err.txt
    if ! grep -q '^plot_learning_curve: .*jediny pruchod' err.txt || grep -qi 'warning' err.txt ||
       [ "$(wc -l < err.txt)" -ne 1 ] || ! grep -q '<svg' one.svg; then
      echo "one pass:"; cat err.txt; fault=1
    fi
    # The one point shows: a single mark, of at least gnuplot's usual size
    # (a scale of 4.5 in its SVG), where the tiny dots of a long curve
    # would be lost.
    scales=$(sed -n "s/.*#gpPt6' transform='translate([0-9.]*,[0-9.]*) scale(\([0-9.]*\)).*/\1/p" one.svg)
    if [ "$(printf '%s\n' "$scales" | grep -c .)" -ne 1 ] || ! awk -v s="$scales" 'BEGIN { exit !(s >= 4.5) }'; then
      echo "one pass: the point is not drawn large enough (marks of scale $(echo $scales))"; fault=1
    fi
    # Every sum NaN: nothing to draw, and the tool says so itself.
    printf 'nan\n-nan\nBylo dosazeno 2 pruchodu trenovaci davkou.\nVektor vah je (nan nan )\n' > nan.txt
    status=0
    "$plot" nan.txt nan.svg 2> err.txt || status=$?
    if [ "$status" -ne 2 ] || ! grep -q '^plot_learning_curve: .*nan' err.txt || [ -e nan.svg ] ||
       [ "$(wc -l < err.txt)" -ne 1 ]; then
      echo "all NaN: status $status"; cat err.txt; fault=1
    fi
    for tool in plot_learning_curve plot_decision_line; do
      status=0
      "$src/tools/$tool" --help > out.txt 2>&1 || status=$?
      if [ "$status" -ne 0 ] || ! grep -q "^pouziti: $tool" out.txt; then echo "$tool --help: status $status"; fault=1; fi
    done
    ;;
  decision)
    line="$src/tools/plot_decision_line"
    mkdir and petals
    cp "$src"/examples/and/* and
    cp "$src"/examples/iris_petals/* petals
    (cd and && "$neuron" > /dev/null && "$line" and_vysledek_Kalvorin.txt and_vystup.txt and.svg > out.txt)
    if [ "$(cat and/out.txt)" != and.svg ] || ! grep -q '<svg' and/and.svg; then echo "AND not drawn"; fault=1; fi
    for text in 'cil 0' 'cil 1' 'cisty vstup 0' 'vystup 1' 'vzory: and_vystup.txt' 'vahy: and_vysledek_Kalvorin.txt' \
                'x1 (prvni vstup)' 'V 5. pruchodu trenovaci davkou se vahy jiz nezmenily.'; do
      grep -q "$text" and/and.svg || { echo "AND picture lacks '$text'"; fault=1; }
    done
    # The training and the test flowers: two pictures, each named and titled
    # after its data file, the second not in place of the first.
    (cd petals && "$neuron" > /dev/null && "$line" train_vysledek_Kalvorin.txt train.txt > train_out.txt &&
     "$line" train_vysledek_Kalvorin.txt test.txt > test_out.txt &&
     "$line" train_vysledek_Kalvorin.txt train.txt train.svg > /dev/null &&
     "$line" train_vysledek_Kalvorin.txt test.txt test.svg > /dev/null) || { echo "iris petals: not drawn"; fault=1; }
    for data in train test; do
      if [ "$(cat petals/${data}_out.txt)" != "${data}_cara.png" ] ||
         [ "$(head -c 8 petals/${data}_cara.png | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        echo "iris petals, $data.txt: no PNG ${data}_cara.png (named $(cat petals/${data}_out.txt))"; fault=1
      fi
    done
    if cmp -s petals/train_cara.png petals/test_cara.png; then echo "iris petals: the same picture of both data files"; fault=1; fi
    if ! grep -q 'vzory: train.txt' petals/train.svg || grep -q 'test.txt' petals/train.svg ||
       ! grep -q 'vzory: test.txt' petals/test.svg || grep -q 'train.txt' petals/test.svg; then
      echo "iris petals: the titles do not name the data file drawn"; fault=1
    fi
    # The default picture lies beside the data file, named after it without
    # its extension, a full stop in a folder or at the name's start no
    # extension.
    mkdir names names/sub names/sub.d
    result_file '1 0.5 -1' > names/r.txt
    while IFS='|' read -r data picture; do
      (cd names && printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > "$data" && "$line" r.txt "$data" > out.txt &&
       [ "$(cat out.txt)" = "$picture" ] && [ "$(head -c 4 < "$picture" | od -An -c | tr -d ' ')" = '211PNG' ]) ||
        { echo "data $data: not drawn into $picture (named $(cat names/out.txt))"; fault=1; }
    done <<'EOF2'
d.txt|d_cara.png
sub/and.data.txt|sub/and.data_cara.png
sub/.skryty|sub/.skryty_cara.png
sub.d/bez_pripony|sub.d/bez_pripony_cara.png
EOF2
    # Four inputs: no line in a plane.
    status=0
    "$line" iris_vysledek_Kalvorin.txt iris.txt four.png 2> err.txt || status=$?
    if [ "$status" -ne 2 ] || ! grep -q '^plot_decision_line: .*4 vstupu' err.txt || [ -e four.png ]; then
      echo "four inputs: status $status"; cat err.txt; fault=1
    fi
    # Data of another shape than two inputs and a target.
    status=0
    "$line" and/and_vysledek_Kalvorin.txt iris.txt shape.png 2> err.txt || status=$?
    if [ "$status" -ne 2 ] || [ -e shape.png ]; then echo "data of 5 columns: status $status"; fault=1; fi
    # No weight on x2: the upright line x1 = -b/w1 = 1.5, through the one
    # pattern of target 1 (integer weights must not make it 3/2 = 1), keyed
    # as any line.
    mkdir upright
    printf '3\nBylo dosazeno 1 pruchodu trenovaci davkou.\nVektor vah je (2 0 -3 )\n' > upright/r.txt
    printf '0 0 0\n1.5 0.5 1\n2 1 0\n' > upright/d.txt
    "$line" upright/r.txt upright/d.txt upright/u.svg > /dev/null
    picture upright/u.svg > upright/drawn.txt
    if ! awk '$1 == "mark" && $2 == 1 { x = $3 } $1 == "line" && $3 == $5 { l = $3 }
              END { d = x - l; if (d < 0) d = -d; exit !(x != "" && l != "" && d < 0.5) }' upright/drawn.txt; then
      echo "the upright line misses the pattern at x1 = 1.5:"; cat upright/drawn.txt; fault=1
    fi
    # The side where the net input is positive is shaded, whichever way the
    # line runs, also when it lies beyond the patterns or there is none: the
    # marks of the patterns of output 1 inside the shade, those of output 0
    # outside it, the line in the one colour of every line. A 3 x 3 grid of
    # patterns, each with the output the weights give it, none on the line.
    mkdir sides
    n=0
    while IFS='|' read -r label weights says; do
      n=$((n + 1))
      (cd sides && result_file "$weights" > r$n.txt &&
       for x in 0 1 2; do for y in 0 1 2; do echo "$x $y"; done; done |
         awk -v w="$weights" 'BEGIN { split(w, c, " ") } { print $1, $2, (c[1] * $1 + c[2] * $2 + c[3] > 0) ? 1 : 0 }' > d$n.txt &&
       "$line" r$n.txt d$n.txt p$n.svg > /dev/null 2> err$n.txt && [ ! -s err$n.txt ]) ||
        { echo "$label: not drawn, or not without a word:"; cat sides/err$n.txt; fault=1; continue; }
      picture sides/p$n.svg > sides/drawn$n.txt
      if ! awk -v says="$says" -v colour="$(awk '$1 == "line" { print $2; exit }' sides/drawn1.txt)" '
          # The least distance of the point (x, y) from the edges of the
          # shade, counted inwards: above 1 inside it, below -1 outside.
          function depth(x, y,   i, j, d, l, least) {
            least = 1e9
            for (i = 1; i <= n; i++) {
              j = i % n + 1
              l = sqrt((sx[j] - sx[i]) ^ 2 + (sy[j] - sy[i]) ^ 2)
              d = orient * ((sx[j] - sx[i]) * (y - sy[i]) - (sy[j] - sy[i]) * (x - sx[i])) / l
              if (l > 0 && d < least) least = d
            }
            return least
          }
          $1 == "side" { sides++; n = 0; for (i = 2; i <= NF; i++) { split($i, p, ","); n++; sx[n] = p[1]; sy[n] = p[2] }
                         a = 0; for (i = 1; i <= n; i++) { j = i % n + 1; a += sx[i] * sy[j] - sx[j] * sy[i] }
                         orient = a > 0 ? 1 : -1 }
          $1 == "line" { lines++; if ($2 != colour) { print "a line of colour " $2 ", not " colour; bad = 1 } }
          $1 == "mark" { marks++; m[marks] = $2 " " $3 " " $4 }
          END {
            if (sides > 1) { print sides " shades"; bad = 1 }
            if (marks != 9) { print marks + 0 " marks, not 9"; bad = 1 }
            if (says == "line" ? lines == 0 : lines != 0) { print lines + 0 " segments of the line"; bad = 1 }
            for (k = 1; k <= marks; k++) {
              split(m[k], v, " ")
              if (v[1] == 1 && !(sides == 1 && depth(v[2], v[3]) > 1)) { print "output 1 unshaded at " v[2] "," v[3]; bad = 1 }
              if (v[1] == 0 && sides == 1 && depth(v[2], v[3]) >= -1) { print "output 0 shaded at " v[2] "," v[3]; bad = 1 }
            }
            exit bad
          }' sides/drawn$n.txt; then
        echo "$label ($weights):"; cat sides/drawn$n.txt; fault=1
      fi
      if [ "$says" != line ] && ! grep -q "$says" sides/p$n.svg; then echo "$label: the picture does not say '$says'"; fault=1; fi
    done <<'EOF2'
rising, output 1 above|1 1 -1.5|line
falling, output 1 below|1 -1 0.5|line
upright, output 1 on the right|2 0 -1|line
upright, output 1 on the left|-2 0 3|line
level, output 1 above|0 1 -0.5|line
the line beyond the patterns, output 1 everywhere|1 1 10|lezi mimo obrazek
the line beyond the patterns, output 0 everywhere|1 1 -10|lezi mimo obrazek
no input weight, bias above 0|0 0 1|primka neexistuje
no input weight, bias 0|0 0 0|primka neexistuje
EOF2
    ;;
  inject)
    # What the files hold reaches gnuplot as checked numbers only: weights,
    # patterns and error sums that would run a command are refused.
    line="$src/tools/plot_decision_line"
    printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > and.txt
    mkdir weights patterns sums
    (cd weights &&
     result_file 'real(system("touch${IFS}hit;echo${IFS}1")) 0.5 -1' > r.txt &&
     refused "a command as a weight" hit "$line" r.txt ../and.txt w.svg) || fault=1
    (cd patterns &&
     result_file '1 0.5 -1' > r.txt && { cat ../and.txt; echo '2 2 real(system("touch${IFS}hit&&echo${IFS}1"))'; } > d.txt &&
     refused "a command as a desired output" hit "$line" r.txt d.txt p.svg) || fault=1
    (cd sums &&
     result_file '1 0.5 -1' 1 'real(system("touch${IFS}hit"))' 0 > r.txt &&
     refused "a command as an error sum" hit "$plot" r.txt s.svg) || fault=1
    # A newline in a name that reaches gnuplot (the result file's, in the
    # title and the default picture's name, and the picture's) is refused.
    nl_name=$(printf 'r\nsystem("touch hit")\n.txt')
    nl_out=$(printf 'o\nsystem("touch hit")\n.svg')
    mkdir nl_line nl_line_out nl_curve nl_curve_out
    (cd nl_line && result_file '1 0.5 -1' > "$nl_name" &&
     refused "decision line of a result file named with a newline" hit "$line" "$nl_name" ../and.txt) || fault=1
    (cd nl_line_out && result_file '1 0.5 -1' > r.txt &&
     refused "decision line into a name with a newline" hit "$line" r.txt ../and.txt "$nl_out") || fault=1
    (cd nl_curve && result_file '1 0.5 -1' > "$nl_name" &&
     refused "learning curve of a result file named with a newline" hit "$plot" "$nl_name") || fault=1
    (cd nl_curve_out && result_file '1 0.5 -1' > r.txt &&
     refused "learning curve into a name with a newline" hit "$plot" r.txt "$nl_out") || fault=1
    # The data file's name reaches gnuplot only for the title, a newline in
    # it escaped: a data file so named is drawn, and its name shown.
    mkdir nl_data
    (cd nl_data && result_file '1 0.5 -1' > r.txt && cp ../and.txt "$nl_name" &&
     "$line" r.txt "$nl_name" d.svg > /dev/null && grep -q '<svg' d.svg && [ ! -e hit ] &&
     grep -qF "vzory: \$'r\\nsystem(" d.svg) ||
      { echo "a data file named with a newline: not drawn, not named in the title, or the command in its name ran"; fault=1; }
    # A picture's name that gnuplot would take for a command to pipe to is a
    # file of that name.
    mkdir pipe
    (cd pipe && result_file '1 0.5 -1' > r.txt &&
     "$line" r.txt ../and.txt '|touch hit' > line.txt && "$plot" r.txt '|touch hit.svg' > curve.txt) || fault=1
    if [ -e pipe/hit ] || [ -e pipe/hit.svg ] || [ "$(cat pipe/line.txt)" != '|touch hit' ] ||
       [ "$(head -c 4 'pipe/|touch hit' | od -An -c | tr -d ' ')" != '211PNG' ] || ! grep -q '<svg' 'pipe/|touch hit.svg'; then
      echo "a picture named |touch hit: not drawn into that file"; ls pipe; fault=1
    fi
    # Names with blanks, letters beyond ASCII, quotes, a backslash, shell
    # substitutions, a tab and a leading dash are drawn as they are, without
    # a word on the error output, the default pictures' names derived from
    # the result file's (the learning curve) and the data file's (the line).
    mkdir names
    tab=$(printf '\t')
    while IFS= read -r name; do
      name=$(printf '%s' "$name" | sed "s/TAB/$tab/")
      base=${name%.txt}
      (cd names && result_file '1 0.5 -1' > "$name" && cp -- ../and.txt "${base}_data.txt" &&
       "$plot" "$name" > curve.txt 2> err.txt && "$line" "$name" "${base}_data.txt" > line.txt 2>> err.txt &&
       [ "$(cat curve.txt)" = "$base.png" ] && [ "$(cat line.txt)" = "${base}_data_cara.png" ] &&
       [ "$(head -c 4 < "$base.png" | od -An -c | tr -d ' ')" = '211PNG' ] &&
       [ "$(head -c 4 < "${base}_data_cara.png" | od -An -c | tr -d ' ')" = '211PNG' ] && [ ! -e hit ] && [ ! -s err.txt ]
      ) || { echo "the name '$name' is not drawn:"; cat names/err.txt; fault=1; }
    done <<'EOF'
mezera a diakritika čř.txt
uvozovky ' a " a \ a $(touch hit) a `touch hit`.txt
tabulatorTABv nazvu.txt
-pomlcka na zacatku.txt
EOF
    # The title shows the name as it is.
    for name in 'mezera a diakritika čř' '-pomlcka na zacatku'; do
      (cd names && "$line" "$name.txt" "${name}_data.txt" title.svg > /dev/null &&
       "$plot" "$name.txt" curve_title.svg > /dev/null)
      for picture in title.svg curve_title.svg; do
        grep -q -- "$name.txt" names/$picture || { echo "$picture: the title lacks the name '$name.txt'"; fault=1; }
      done
    done
    ;;
  numbers)
    # Weights and patterns that are no finite decimal numbers are refused
    # with a message of the tool's own, naming what is wrong.
    line="$src/tools/plot_decision_line"
    printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > and.txt
    n=0
    while IFS='|' read -r label weights says; do
      n=$((n + 1))
      mkdir weights$n
      (cd weights$n && result_file "$weights" > r.txt &&
       refused "weights $label" none "$line" r.txt ../and.txt pic.svg &&
       { grep -q -- "$says" refused_err.txt || { echo "weights $label: not '$says':"; cat refused_err.txt; false; }; }
      ) || fault=1
    done <<EOF
nan|nan nan nan|nejsou konecna cisla
-nan|-nan 0.5 1|nejsou konecna cisla
inf|inf 1 1|nejsou konecna cisla
-inf|1 -inf 1|nejsou konecna cisla
out of range|1e999 1 1|nejsou konecna cisla
a word|1 0.5 b|nema jen desetinna cisla: 1 0.5 b
hexadecimal|0x1 0.5 1|nema jen desetinna cisla
EOF
    # A row put before (first) or after (last) the AND patterns.
    n=0
    while IFS='|' read -r label where row says; do
      n=$((n + 1))
      mkdir patterns$n
      (cd patterns$n && result_file '1 0.5 -1' > r.txt &&
       if [ "$where" = first ]; then { echo "$row"; cat ../and.txt; } > d.txt
       else { cat ../and.txt; echo "$row"; } > d.txt; fi &&
       refused "patterns with $label" none "$line" r.txt d.txt pic.svg &&
       { grep -q -- "$says" refused_err.txt || { echo "patterns with $label: not '$says':"; cat refused_err.txt; false; }; }
      ) || fault=1
    done <<EOF
a header|first|x1 x2 y|na radku 1 ve sloupci 1 neplatne cislo x1
a header of semicolons|first|x1;x2;cil|na radku 1 ve sloupci 1 neplatne cislo x1
a NaN input|last|nan 1 0|na radku 5 ve sloupci 1 cislo nan, ktere neni konecne
an infinite input|last|1 -inf 0|na radku 5 ve sloupci 2 cislo -inf, ktere neni konecne
an infinite target|last|1 1 inf|na radku 5 ve sloupci 3 cislo inf, ktere neni konecne
a target out of range|last|1 1 1e999|na radku 5 ve sloupci 3 cislo 1e999, ktere neni konecne
a hexadecimal target|last|1 1 0x1|na radku 5 ve sloupci 3 neplatne cislo 0x1
a decimal comma|last|1,5 1 1|na radku 5 ve sloupci 1 neplatne cislo 1,5
a pattern out at the largest numbers|last|1.7e308 0 0|nelze je nakreslit
EOF
    # Desired outputs that are no integers, one of them written -0 for 0:
    # every pattern under the mark of its own desired output, which the key
    # shows as neuron writes it.
    mkdir fractions
    result_file '1 0.5 -1' > fractions/r.txt
    printf '0 0 0.1\n0 1 0.3\n1 0 0.1\n1 1 -0\n2 2 0\n' > fractions/d.txt
    "$line" fractions/r.txt fractions/d.txt fractions/f.svg > /dev/null
    for mark in "gpPt4 2" "gpPt6 2" "gpPt8 1"; do
      set -- $mark
      # One mark more, in the key.
      if [ "$(grep -c "#$1'" fractions/f.svg)" -ne $(($2 + 1)) ]; then
        echo "desired outputs -0, 0, 0.1, 0.3: not $2 patterns marked $1"; fault=1
      fi
    done
    for text in 'cil 0<' 'cil 0.1<' 'cil 0.3<'; do
      grep -q "$text" fractions/f.svg || { echo "desired outputs -0, 0, 0.1, 0.3: no key '$text'"; fault=1; }
    done
    # The learning curve leaves NaN and infinite sums out, says how many, and
    # does not join the sums on either side of one.
    mkdir some all
    (cd some && result_file 'nan nan' 4 3 inf 2 1 nan -nan > r.txt && "$plot" r.txt r.svg > out.txt 2> err.txt) || {
      echo "some sums NaN: not drawn"; cat some/err.txt; fault=1; }
    if ! grep -q '^plot_learning_curve: .*3 z 7 souctu chyb' some/err.txt || [ "$(wc -l < some/err.txt)" -ne 1 ]; then
      echo "some sums NaN: no note of the 3 left out:"; cat some/err.txt; fault=1
    fi
    if [ "$(grep -c "#gpPt6'" some/r.svg)" -ne 4 ]; then echo "some sums NaN: not 4 points drawn"; fault=1; fi
    # The curve, drawn just before its first point, in two pieces.
    curve=$(sed -n "s/.*d='\(M[^']*\)'.*#gpPt6'.*/\1/p" some/r.svg | head -n 1)
    if [ "$(printf '%s' "$curve" | tr -cd M | wc -c)" -ne 2 ]; then
      echo "some sums NaN: the curve is not broken at the infinite sum: $curve"; fault=1
    fi
    (cd all && result_file 'nan nan' inf nan > r.txt &&
     refused "sums all NaN or infinite" none "$plot" r.txt r.svg &&
     { grep -q 'nan nebo inf' refused_err.txt || { echo "sums inf and nan: the message does not say so"; false; }; }
    ) || fault=1
    ;;
esac
exit $fault
