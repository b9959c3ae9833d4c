#!/bin/sh
# Nothing half-written is left by neuron-apply, neuron-report, neuron-scale
# and neuron-prepare: interrupted mid-write by SIGINT, SIGTERM or SIGHUP, each
# removes its new file and ends by that signal; under a plain file size
# limit each tells of the failed write (status 1) instead of being killed
# by SIGXFSZ, and leaves nothing; and new files that earlier runs left
# beside an output do not stop a write. Linux.
#   companion_leftovers.sh <neuron> <neuron-apply> <neuron-report> <neuron-scale> <neuron-prepare>
#                          <work folder>
set -eu
neuron=$1
apply=$2
report=$3
scale=$4
prepare=$5
work=$6
rm -rf "$work"
mkdir -p "$work/base" "$work/base_report"
cd "$work/base"
# Outputs that take a while to write: 300,000 patterns for neuron-apply and
# neuron-scale (about 18 MB each), trained on the first 20, and for
# neuron-prepare (about 6 MB); and a page of 2,000 passes of 1,000 weights
# (about 34 MB) for neuron-report.
printf 'big.txt\n0\n0.1\n0\n20\n' > setup_Kalvorin.txt
awk 'BEGIN { for (i = 0; i < 300000; i++) printf "0.%06d 0.%06d %d\n", i * 7 % 999983, i * 13 % 999979, i % 2 }' > big.txt
head -n 20 big.txt > small.txt
mv big.txt all.txt
mv small.txt big.txt
"$neuron" > /dev/null
mv all.txt big.txt
# The same patterns as a spreadsheet's export, for neuron-prepare (6 MB):
# semicolons and decimal commas.
awk '{ gsub(/\./, ","); print $1 ";" $2 ";" $3 }' big.txt > big.csv
cd ../base_report
printf 'big.txt\n1\n0.001\n0\n2000\n' > setup_Kalvorin.txt
awk 'BEGIN { srand(1); for (i = 0; i < 6; i++) { for (j = 0; j < 1000; j++) printf "%.3f ", rand(); printf "%d\n", i % 2 } }' > big.txt
"$neuron" > /dev/null
cd ..

# Runs the companion that writes <output>, with the rest of the arguments
# before it (exec, a shell's ulimit).
run() {
  output=$1
  shift
  case $output in
    big_aplikace.txt) "$@" "$apply" ;;
    big_zprava.html) "$@" "$report" ;;
    big_pripraveno.txt) "$@" "$prepare" big.csv ;;
    *) "$@" "$scale" --test big.txt big_vystup.txt ;;
  esac
}
outputs="big_aplikace.txt big_zprava.html big_skalovano.txt big_pripraveno.txt"
# A copy of the folder of output <output>, as run, to run in.
fresh() {
  rm -rf run
  if [ "$1" = big_zprava.html ]; then cp -R base_report run; else cp -R base run; fi
}

fault=0
say() { echo "$output, $what: $*"; fault=1; }
# Whether the folder holds what the folder it was copied from holds, and
# the output <1> if that is there.
same_folder() {
  ls -A | grep -v -x -e "$1" > ../listing || true
  (cd "../$from" && ls -A) | grep -v -x -e "$1" | cmp -s - ../listing
}
# A copy of the folder that output <1> is written from, to run in.
fresh() {
  from=base
  [ "$1" = big_zprava.html ] && from=base_report
  rm -rf run
  cp -R "$from" run
}
# Whether a new file beside the output <1> is there, as named now or before.
new_file() {
  for f in "$1".tmp "$1".*.tmp; do
    [ -e "$f" ] && return 0
  done
  return 1
}

for output in $outputs; do
  for signal in INT TERM HUP; do
    what=$signal
    case $signal in INT) number=2 ;; TERM) number=15 ;; HUP) number=1 ;; esac
    expected=$((128 + number))
    # The signal as soon as the new file is there; a run that ended before
    # (status 0) is tried again, a few times.
    for try in 1 2 3 4 5; do
      fresh "$output"
      cd run
      # As a terminal's interrupt reaches it, not ignored as a shell starts
      # a background job.
      run "$output" exec env --default-signal=INT > ../stdout 2> ../stderr &
      pid=$!
      while kill -0 "$pid" 2> /dev/null && ! new_file "$output"; do :; done
      kill -s "$signal" "$pid" 2> /dev/null || true
      status=0
      wait "$pid" || status=$?
      [ "$status" -ne 0 ] && break
      cd ..
    done
    [ "$status" -eq "$expected" ] || say "exit status $status, expected $expected"
    [ -s ../stderr ] && { say "standard error:"; cat ../stderr; }
    same_folder "" || { say "left in the folder:"; ls -A; }
    cd ..
  done
done
for output in $outputs; do
  what="file size limit"
  fresh "$output"
  cd run
  status=0
  (ulimit -f 64 && run "$output" exec) > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 1 ] || say "exit status $status, expected 1"
  [ "$(tail -n 1 ../stdout)" = "Soubor $output se nepodarilo uzavrit." ] ||
    { say "standard output:"; cat ../stdout; }
  [ -s ../stderr ] && { say "standard error:"; cat ../stderr; }
  same_folder "" || { say "left in the folder:"; ls -A; }
  cd ..

  what="new files left by earlier runs"
  fresh "$output"
  cd run
  for k in $(seq 0 120); do
    : > "$output.tmp$k"
    : > "$output.0123456789abc$k.tmp"
  done
  : > "$output.tmp"
  status=0
  run "$output" > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 0 ] || { say "exit status $status:"; cat ../stdout; }
  [ -s "$output" ] || say "no output"
  cd ..
done
exit $fault
