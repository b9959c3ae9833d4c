#!/bin/sh
# A program run with every malloc of one size refused, for every size from
# 1 to <last>, in a copy of the folder <input>: each run either does without
# that memory and prints what the run without a refusal prints, with its
# status, or ends with status 1 after "Malo pameti!"; never an abort, and
# nothing on standard error. The sizes in <must> must end so, which shows
# that the refusals reach the part of the program tried.
#   each_size_memory.sh <program> <fail_malloc library> <input> <work> <last> "<must>"
set -eu
program=$1
preload=$2
input=$3
work=$4
last=$5
must=$6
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
  env LD_PRELOAD="$preload" NEURON_FAIL_MALLOC_SIZE="$size" "$program" > ../stdout 2> ../stderr ||
    status=$?
  if [ -s ../stderr ]; then
    echo "without $size bytes: status $status, standard error:"; cat ../stderr; fault=1
  elif [ "$status" -eq "$whole_status" ] && cmp -s ../stdout ../stdout_whole; then
    continue
  elif [ "$status" -ne 1 ] || [ "$(tail -n 1 ../stdout)" != "Malo pameti!" ]; then
    echo "without $size bytes: status $status"; cat ../stdout; fault=1
  else
    refused="$refused $size"
  fi
done
for size in $must; do
  case " $refused " in
    *" $size "*) ;;
    *) echo "without $size bytes the run did not end without memory"; fault=1 ;;
  esac
done
exit $fault
