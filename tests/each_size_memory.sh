#!/bin/sh
# A program run with every malloc of one size refused, for every size from
# 1 to <last> (or with "call", only the n-th malloc, for every n from 1 to
# <last>), in a copy of the folder <input>: each run either does without
# that memory and prints what the run without a refusal prints, with its
# status, or ends with status 1 after "Malo pameti!"; never an abort, and
# nothing on standard error. The sizes (or calls) in <must> must end so,
# which shows that the refusals reach the part of the program tried.
#   each_size_memory.sh <program> <fail_malloc library> <input> <work> <last> "<must>" [size|call]
set -eu
program=$1
preload=$2
input=$3
work=$4
last=$5
must=$6
refuse=NEURON_FAIL_MALLOC_SIZE
[ "${7:-size}" = call ] && refuse=NEURON_FAIL_MALLOC_CALL
# What the run is without, for the messages.
without() { if [ "$refuse" = NEURON_FAIL_MALLOC_CALL ]; then echo "allocation $1"; else echo "$1 bytes"; fi; }
rm -rf "$work"
mkdir -p "$work"
cp -R "$input" "$work/run"
cd "$work/run"

whole_status=0
"$program" > ../stdout_whole 2> ../stderr || whole_status=$?
fault=0
refused=""
for size in $(seq 1 "$last"); do
  status=0
  env LD_PRELOAD="$preload" "$refuse=$size" "$program" > ../stdout 2> ../stderr ||
    status=$?
  if [ -s ../stderr ]; then
    echo "without $(without "$size"): status $status, standard error:"; cat ../stderr; fault=1
  elif [ "$status" -eq "$whole_status" ] && cmp -s ../stdout ../stdout_whole; then
    continue
  elif [ "$status" -ne 1 ] || [ "$(tail -n 1 ../stdout)" != "Malo pameti!" ]; then
    echo "without $(without "$size"): status $status"; cat ../stdout; fault=1
  else
    refused="$refused $size"
  fi
done
for size in $must; do
  case " $refused " in
    *" $size "*) ;;
    *) echo "without $(without "$size") the run did not end without memory"; fault=1 ;;
  esac
done
exit $fault
