#!/bin/sh
# What the companions' outputs are when they are not plain files: a FIFO and
# a device node take the write in place and stay what they were (a FIFO's
# reader gets the whole output, /dev/null stays a device, /dev/full tells
# of a full disk); a symbolic link stays a link and the file it leads to,
# there or not yet, is written; a link planted at the output's name with
# ".tmp" is not followed. At every output of neuron-apply, neuron-report,
# neuron-scale and neuron-prepare (both files of the last two). Linux.
#   companion_nodes.sh <neuron> <neuron-apply> <neuron-report> <neuron-scale> <neuron-prepare>
#                      <work folder>
set -eu
neuron=$1
apply=$2
report=$3
scale=$4
prepare=$5
work=$6
. "$(dirname "$0")/and_run_fixture.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
make_and_run "$neuron"

# Runs the companion that writes <output> in the current folder.
run() {
  case $1 in
    and_aplikace.txt) "$apply" ;;
    and_zprava.html) "$report" ;;
    e_pripraveno.txt | e_sloupce.txt) "$prepare" e.csv ;;
    *) "$scale" --test t.txt and.txt ;;
  esac
}

outputs="and_aplikace.txt and_zprava.html and_skalovano.txt t_skalovano.txt e_pripraveno.txt e_sloupce.txt"
# What each output holds after a run into plain files.
cp -R base reference
(cd reference && for o in $outputs; do run "$o" > /dev/null; done)
ls -A reference > reference.names

# Device nodes of the test's own, where the test may make them; otherwise
# links to the system's, which a wrong write would try to replace.
mkdir nodes
if mknod nodes/null c 1 3 2> /dev/null && mknod nodes/full c 1 7 2> /dev/null; then
  null=$PWD/nodes/null
  full=$PWD/nodes/full
elif [ "$(id -u)" -ne 0 ]; then
  null=/dev/null
  full=/dev/full
else
  echo "no device node can be made here"; exit 77
fi

fault=0
say() { echo "$output, $kind: $*"; fault=1; }

for output in $outputs; do
  for kind in fifo link_to_fifo null full link_to_file dangling_link planted_tmp; do
    rm -rf run elsewhere
    cp -R base run
    mkdir elsewhere
    cd run
    reader=""
    case $kind in
      fifo) mkfifo "$output" ;;
      link_to_fifo) mkfifo ../elsewhere/fifo; ln -s ../elsewhere/fifo "$output" ;;
      null) ln -s "$null" "$output" ;;
      full) ln -s "$full" "$output" ;;
      link_to_file) printf 'old\n' > ../elsewhere/real; ln -s ../elsewhere/real "$output" ;;
      dangling_link) ln -s ../elsewhere/real "$output" ;;
      planted_tmp) ln -s ../elsewhere/planted "$output.tmp" ;;
    esac
    case $kind in
      fifo | link_to_fifo) timeout 20 cat "$output" > ../read & reader=$! ;;
    esac
    status=0
    run "$output" > ../stdout 2> ../stderr || status=$?
    [ -z "$reader" ] || wait "$reader" || say "the FIFO's reader did not end"
    expected_status=0
    [ "$kind" = full ] && expected_status=1
    [ "$status" -eq "$expected_status" ] || say "exit status $status, expected $expected_status"
    [ -s ../stderr ] && { say "standard error:"; cat ../stderr; }
    if [ "$kind" = full ] &&
       [ "$(tail -n 1 ../stdout)" != "Soubor $output se nepodarilo uzavrit." ]; then
      say "standard output:"; cat ../stdout
    fi
    case $kind in
      fifo) [ -p "$output" ] || say "the FIFO is no FIFO now" ;;
      link_to_fifo) [ -L "$output" ] && [ -p ../elsewhere/fifo ] || say "the link or its FIFO changed" ;;
      null | full)
        [ -L "$output" ] && [ -c "$output" ] || say "the link or its device changed"
        [ -c "$null" ] && [ -c "$full" ] || { echo "a device node was replaced"; exit 1; } ;;
      link_to_file | dangling_link)
        [ -L "$output" ] || say "the link is a link no more"
        cmp -s ../elsewhere/real "../reference/$output" || say "the file the link leads to is not the output" ;;
      planted_tmp)
        [ -L "$output.tmp" ] && [ ! -L "$output" ] && [ ! -e ../elsewhere/planted ] ||
          say "the planted link was followed"
        cmp -s "$output" "../reference/$output" || say "the output is not as a plain run writes it" ;;
    esac
    case $kind in
      fifo | link_to_fifo) cmp -s ../read "../reference/$output" || say "the FIFO's reader got another output" ;;
    esac
    # Nothing else is left: the folder holds what it held and the outputs.
    leftover=$(ls -A | grep -v -x -e "$output" -e "$output.tmp" | grep -v -x -f ../reference.names || true)
    [ -z "$leftover" ] || say "left in the folder: $leftover"
    cd ..
  done
done
exit $fault
