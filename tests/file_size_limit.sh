#!/bin/sh
# A write that a file size limit stops (RLIMIT_FSIZE, whose signal SIGXFSZ
# the program ignores, so that the write fails instead of killing it) must
# end the run with that file's close-failure message and status 1.
#   file_size_limit.sh <program> <work folder> echo|result
set -eu
neuron=$1
work=$2
which=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

if [ "$which" = echo ]; then
  # An echo file of about 40 KB; a result file would be small.
  printf 'data.txt\n0\n0.5\n0\n3\n' > setup_Kalvorin.txt
  awk 'BEGIN { for (i = 0; i < 2000; i++) printf "0.%06d 0.%06d %d\n", i * 7, i * 13, i % 2 }' > data.txt
  failing=data_vystup.txt
else
  # A tiny echo file, and a result file of 5000 passes of "2".
  printf 'data.txt\n0\n0.5\n0\n5000\n' > setup_Kalvorin.txt
  printf '0 0 0\n0 1 1\n1 0 1\n1 1 0\n' > data.txt
  failing=data_vysledek_Kalvorin.txt
fi

status=0
(ulimit -f 8 && exec "$neuron") > stdout 2> stderr || status=$?

fault=0
if [ "$status" -ne 1 ]; then echo "exit status $status, expected 1"; fault=1; fi
tail -n 1 stdout > last
printf 'Soubor %s se nepodarilo uzavrit.\n' "$failing" > expected_last
if ! cmp -s last expected_last; then echo "standard output ends:"; cat last; fault=1; fi
if [ "$(grep -c '^Precteno' stdout)" -ne 5 ]; then echo "the settings were not echoed:"; cat stdout; fault=1; fi
if [ "$(wc -l < stdout)" -ne 7 ]; then echo "unexpected console output:"; cat stdout; fault=1; fi
if [ -s stderr ]; then echo "standard error is not empty:"; cat stderr; fault=1; fi
exit $fault
