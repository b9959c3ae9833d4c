#!/bin/sh
# The console's code page around a companion on Windows, under Wine, in a
# console that a terminal of script's own gives it: UTF-8 while the run
# stands at a stop between its renames, so that the names it prints in
# UTF-8 read right, and the code page that the console had (852, a Czech
# one's) after the run's normal end and after its end by an interrupt.
#   sh console_code_page.sh SCRIPT WINE SCALE_STOPS PROBE WORK
# SCALE_STOPS is the test build of neuron-scale that stops between its
# renames (set_stops.cpp), PROBE the program that tells the console's code
# page (console_code_page.cpp).
set -u
script=$1 wine=$2 scale=$3 probe=$4 work=$5
rm -rf "$work"
mkdir -p "$work/run" "$work/hold"
cd "$work/run" || exit 1
cp "$scale" scale.exe
cp "$probe" probe.exe
printf '1 2 0\n2 3 1\n3 5 1\n' > víno.txt
failures=0
say() {
  echo "$what: $*"
  failures=$((failures + 1))
}

# Runs scale.exe on víno.txt in a console of code page 852, then the probe,
# with NEURON_ZASTAVKA=<1>; the console's text in ../console, without the
# terminal's control sequences (and its blanks, which are such sequences).
run() {
  NEURON_ZASTAVKA=$1 "$script" -qc "$wine cmd /c \"chcp 852 >nul & scale.exe víno.txt & probe.exe\"" \
    /dev/null < /dev/null 2>&1 | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' > ../console
}
# Whether the console's code page was 852 after the run.
after() {
  grep -q 'code_page=852' ../console || { say "after the run:"; cat ../console; }
}

what="held at a stop, then let go"
run "0 $work/hold" &
held=$!
for i in $(seq 600); do [ -s ../hold/stoji ] && break; sleep 0.1; done
during=$(tr -d '\r\n' < ../hold/stoji 2> /dev/null)
[ "$during" = 65001 ] || say "code page while it ran: '$during', expected 65001"
touch ../hold/dal
wait $held
# Wine's console shows the bytes in a code page of its own, whatever the
# program set: the name is not compared there.
[ -e víno_skalovano.txt ] || { say "nothing written:"; cat ../console; }
after

what="ended by an interrupt between its renames"
rm -f víno_skalovano.txt
run "0 INT"
[ -e víno_skalovano.txt ] && say "the new file took its name"
after

[ "$failures" -eq 0 ] || exit 1
echo "console code page: every check passed"
