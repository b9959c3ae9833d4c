#!/bin/sh
# neuron-prepare's write of the prepared file stopped by a file size limit
# (RLIMIT_FSIZE, SIGXFSZ ignored so the write fails instead of killing the
# process): status 1, the close-failure message of that file alone, and the
# folder as it was: no partial file, no new file beside one, no names or
# setup file, and outputs of an earlier run unchanged.
#   prepare_write_limit.sh <neuron-prepare> <work folder>
set -eu
prepare=$1
work=$2
rm -rf "$work"
mkdir -p "$work/run"
cd "$work/run"

# About 100 KB of output, with decimal commas.
awk 'BEGIN { print "a;b;c"; for (i = 0; i < 5000; i++) printf "0,%06d;%d;%d\n", i * 7, i * 13, i % 2 }' > large.csv

snapshot() {
  for f in $(ls -A | sort); do printf '%s ' "$f"; cksum < "$f"; done > "$1"
}

fault=0
for before in none old; do
  rm -f large_pripraveno.txt large_sloupce.txt
  if [ "$before" = old ]; then
    printf 'old output\n' > large_pripraveno.txt
    printf 'old names\n' > large_sloupce.txt
  fi
  snapshot ../before
  status=0
  (trap '' XFSZ && ulimit -f 8 && exec "$prepare" --nastaveni 0 large.csv) > ../stdout 2> ../stderr ||
    status=$?
  snapshot ../after
  if [ "$status" -ne 1 ]; then echo "$before: exit status $status, expected 1"; fault=1; fi
  if [ "$(cat ../stdout)" != "Soubor large_pripraveno.txt se nepodarilo uzavrit." ]; then
    echo "$before: standard output:"; cat ../stdout; fault=1
  fi
  if [ -s ../stderr ]; then echo "$before: standard error is not empty:"; cat ../stderr; fault=1; fi
  if ! cmp -s ../after ../before; then
    echo "$before: the folder changed:"; diff ../before ../after || true; fault=1
  fi
done
exit $fault
