#!/bin/sh
# neuron-scale's writes stopped by a file size limit (RLIMIT_FSIZE, whose
# signal SIGXFSZ the program ignores, so that the write fails instead of
# killing it): status 1, the close-failure message of the file that
# failed, no "Zapsano" line, and the folder as it was: no partial file, no
# new file beside one, and outputs of an earlier run unchanged. With a test
# file whose output is the one too large, the training file's complete
# output is not left either.
#   scale_write_limit.sh <neuron-scale> <work folder>
set -eu
scale=$1
work=$2
rm -rf "$work"
mkdir -p "$work/run"
cd "$work/run"

# About 150 KB of output for the large file, a few bytes for the small.
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "0.%06d %d %d\n", i * 7, i * 13, i % 2 }' > large.txt
printf '1 2 0\n3 5 1\n' > small.txt

snapshot() {
  for f in $(ls -A | sort); do printf '%s ' "$f"; cksum < "$f"; done > "$1"
}

fault=0
# Runs neuron-scale with the arguments after <before> (none or old: whether
# outputs of an earlier run are there) and <failing>, the output too large.
check() {
  before=$1
  failing=$2
  shift 2
  rm -f large_skalovano.txt small_skalovano.txt
  if [ "$before" = old ]; then
    printf 'old output\n' > large_skalovano.txt
    printf 'old output\n' > small_skalovano.txt
  fi
  snapshot ../before
  status=0
  (ulimit -f 8 && exec "$scale" "$@") > ../stdout 2> ../stderr || status=$?
  snapshot ../after
  what="$* ($before)"
  if [ "$status" -ne 1 ]; then echo "$what: exit status $status, expected 1"; fault=1; fi
  if [ "$(tail -n 1 ../stdout)" != "Soubor $failing se nepodarilo uzavrit." ] ||
     grep -q '^Zapsano' ../stdout; then
    echo "$what: standard output:"; cat ../stdout; fault=1
  fi
  if [ -s ../stderr ]; then echo "$what: standard error is not empty:"; cat ../stderr; fault=1; fi
  if ! cmp -s ../after ../before; then
    echo "$what: the folder changed:"; diff ../before ../after || true; fault=1
  fi
}
for before in none old; do
  check "$before" large_skalovano.txt large.txt
  check "$before" large_skalovano.txt --test large.txt small.txt
done
exit $fault
