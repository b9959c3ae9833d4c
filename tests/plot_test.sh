#!/bin/sh
# The learning-curve tool: draws the iris example's curve as PNG and SVG, and
# refuses what is not a result file, and says so when gnuplot is missing.
#   plot_test.sh <program> <source folder> <work folder> draw|refuse|no-gnuplot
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
      if ! grep -q "plot_learning_curve: " err.txt; then echo "$bad: no message"; fault=1; fi
      if [ -e out.png ]; then echo "$bad: drew something"; fault=1; fi
    done
    # A result file cut short, with fewer sums than its sentence counts.
    sed 2d iris_vysledek_Kalvorin.txt > short.txt
    status=0
    "$plot" short.txt out.png 2> err.txt || status=$?
    if [ "$status" -ne 2 ]; then echo "short file: status $status, expected 2"; fault=1; fi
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
    if ! grep -q "gnuplot is not installed" err.txt; then echo "no message:"; cat err.txt; fault=1; fi
    ;;
esac
exit $fault
