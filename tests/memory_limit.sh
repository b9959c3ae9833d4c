#!/bin/sh
# A matrix larger than the address space allows must end the run with
# "Malo pameti!" and status 1, and leave no output file behind.
#   memory_limit.sh <program> <work folder>
set -eu
neuron=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# 4,000,000 rows of one column: 32 MB of values and 32 MB of row pointers,
# against a limit of 48 MB for the whole process.
printf 'big.txt\n0\n0.5\n0\n1\n' > setup_Kalvorin.txt
awk 'BEGIN { for (i = 0; i < 4000000; i++) print i % 2 }' > big.txt

status=0
(ulimit -v 49152 && exec "$neuron") > stdout 2> stderr || status=$?

printf 'Precteno big.txt\n\nPrecteno 0\nPrecteno 0.5\nPrecteno 0\nPrecteno 1\nMalo pameti!\n' > expected
fault=0
if [ "$status" -ne 1 ]; then echo "exit status $status, expected 1"; fault=1; fi
if ! cmp -s stdout expected; then echo "standard output differs:"; cat stdout; fault=1; fi
if [ -s stderr ]; then echo "standard error is not empty:"; cat stderr; fault=1; fi
for f in big_vystup.txt big_vysledek_Kalvorin.txt; do
  if [ -e "$f" ]; then echo "unexpected file $f"; fault=1; fi
done
exit $fault
