#!/bin/sh
# neuron-apply's write stopped by a file size limit (RLIMIT_FSIZE, whose
# signal SIGXFSZ the program ignores, so that the write fails instead of
# killing it): status 1, the close-failure message, and no file left
# behind; an output file that was there before stays as it was.
#   apply_write_limit.sh <neuron-apply> <work folder>
set -eu
apply=$1
work=$2
rm -rf "$work"
mkdir -p "$work/run"
cd "$work/run"

printf 'Vektor vah je (1 0.5 -1 )\n' > r.txt
# About 60 KB of output.
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "0.%06d 0.%06d %d\n", i * 7, i * 13, i % 2 }' > data.txt

fault=0
for before in none old; do
  rm -f data_aplikace.txt
  if [ "$before" = old ]; then printf 'old output\n' > data_aplikace.txt; fi
  ls -a > ../listing_before
  status=0
  (ulimit -f 8 && exec "$apply" --funkce 0 r.txt data.txt) > ../stdout 2> ../stderr || status=$?
  ls -a > ../listing_after
  if [ "$status" -ne 1 ]; then echo "$before: exit status $status, expected 1"; fault=1; fi
  printf 'Soubor data_aplikace.txt se nepodarilo uzavrit.\n' > ../expected_stdout
  if ! cmp -s ../stdout ../expected_stdout; then echo "$before: standard output:"; cat ../stdout; fault=1; fi
  if [ -s ../stderr ]; then echo "$before: standard error is not empty:"; cat ../stderr; fault=1; fi
  if ! cmp -s ../listing_after ../listing_before; then
    echo "$before: the folder changed:"; diff ../listing_before ../listing_after || true; fault=1
  fi
  if [ "$before" = old ] && [ "$(cat data_aplikace.txt)" != "old output" ]; then
    echo "old: the earlier output was changed"; fault=1
  fi
  if [ "$before" = none ] && [ -e data_aplikace.txt ]; then
    echo "none: a partial output of $(wc -c < data_aplikace.txt) bytes is left"; fault=1
  fi
done
exit $fault
