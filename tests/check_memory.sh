#!/bin/sh
# neuron-check with every malloc of one size refused, for each size the
# check asks for on the case in <input>: where the refusal leaves it without
# memory the report ends with "Malo pameti!" and status 1, never an abort,
# a verdict on the files or "Bez varovani."; where the program does without
# (<same>: the C library's stream buffer, the loader's values read ahead)
# the report is the one without the refusal.
#   check_memory.sh <neuron-check> <fail_malloc library> <input> <work> "<sizes>" "<same>"
set -eu
check=$1
preload=$2
input=$3
work=$4
sizes=$5
same=$6
rm -rf "$work"
mkdir -p "$work"
cp -R "$input/." "$work/run"
rm -rf "$work/run/expected"
cd "$work/run"

run() {
  status=0
  env LD_PRELOAD="$preload" NEURON_FAIL_MALLOC_SIZE="$1" "$check" > ../stdout 2> ../stderr || status=$?
}

run 0
cp ../stdout ../stdout_whole
whole_status=$status
fault=0
for size in $sizes; do
  run "$size"
  if [ "$status" -ne 1 ] || [ "$(tail -n 1 ../stdout)" != "Malo pameti!" ] ||
     grep -q "Bez varovani\|neuron by skoncil" ../stdout || [ -s ../stderr ]; then
    echo "without $size bytes: status $status"; cat ../stdout ../stderr; fault=1
  fi
done
for size in $same; do
  run "$size"
  if [ "$status" -ne "$whole_status" ] || ! cmp -s ../stdout ../stdout_whole || [ -s ../stderr ]; then
    echo "without $size bytes the report changed: status $status"; cat ../stdout ../stderr; fault=1
  fi
done
exit $fault
