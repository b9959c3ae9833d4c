#!/bin/sh
# neuron-scale with every malloc of one size refused, for every size from 1
# to <last> and the sizes in <more>, on the case in <input> (its "args" the
# arguments). Each run either does without that memory and gives the
# unrefused run's output and files byte for byte, or ends with status 1
# after "Malo pameti!" (or, when the C library's stream is what is refused,
# the message that the file cannot be opened), nothing on standard error,
# and the folder as it was: no output, no new file beside one, an output of
# an earlier run unchanged. Never an abort. The sizes in <must> must be
# refused so, which shows that the refusal takes effect.
#   scale_memory.sh <neuron-scale> <fail_malloc library> <input> <work> <last> "<more>" "<must>"
set -eu
scale=$1
preload=$2
input=$3
work=$4
last=$5
more=$6
must=$7
rm -rf "$work"
mkdir -p "$work"
# A fresh copy of the input, the folder of the next run.
fresh() {
  cd "$work"
  rm -rf run
  cp -R "$input" run
  rm -f run/args
  cd run
}
fresh
set --
while IFS= read -r a; do set -- "$@" "$a"; done < "$input/args"

# The folder before a run, each file with its bytes.
snapshot() {
  for f in $(ls -A | sort); do printf "%s " "$f"; cksum < "$f"; done > "$1"
}
snapshot ../before
status=0
"$scale" "$@" > ../stdout_whole 2> ../stderr || status=$?
if [ "$status" -ne 0 ] || [ -s ../stderr ]; then
  echo "the run without a refusal failed: status $status"; cat ../stdout_whole ../stderr; exit 1
fi
snapshot ../whole
fresh

fault=0
refused=""
for size in $(seq 1 "$last") $more; do
  status=0
  env LD_PRELOAD="$preload" NEURON_FAIL_MALLOC_SIZE="$size" "$scale" "$@" > ../stdout 2> ../stderr ||
    status=$?
  snapshot ../after
  if [ -s ../stderr ]; then
    echo "without $size bytes: standard error:"; cat ../stderr; fault=1
  fi
  if [ "$status" -eq 0 ]; then
    if ! cmp -s ../stdout ../stdout_whole || ! cmp -s ../after ../whole; then
      echo "without $size bytes the run went on but changed:"; cat ../stdout; fault=1
    fi
    fresh
    continue
  fi
  refused="$refused $size"
  tail -n 1 ../stdout > ../last
  if [ "$status" -ne 1 ] || ! { grep -qx 'Malo pameti!' ../last ||
                                grep -q ' se nepodarilo otevrit\.$' ../last; }; then
    echo "without $size bytes: status $status"; cat ../stdout; fault=1
  fi
  if ! cmp -s ../after ../before; then
    echo "without $size bytes the folder changed:"; diff ../before ../after | head -20; fault=1
  fi
done
for size in $must; do
  case " $refused " in
    *" $size "*) ;;
    *) echo "without $size bytes the run did not fail"; fault=1 ;;
  esac
done
exit $fault
