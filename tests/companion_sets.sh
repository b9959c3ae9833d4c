#!/bin/sh
# The outputs of neuron-prepare (data and names, and a setup file) and of
# neuron-scale --test (data and test file) as one set. A signal at each
# rename of the set (from the test builds, which stop there) leaves the old
# set, whole, byte for byte, and nothing beside it; a run without one
# leaves the new set. Two runs of one set: while one is held between its
# renames, the other waits, then refuses naming the lock, and the set is
# the first run's, whole; a lock left by a killed run is named with how to
# remove it. Linux.
#   companion_sets.sh <neuron-prepare> <neuron-scale> <neuron-prepare test build>
#                     <neuron-scale test build> <work folder>
set -eu
prepare=$1
scale=$2
prepare_stops=$3
scale_stops=$4
work=$5
rm -rf "$work"
mkdir -p "$work/base"
cd "$work/base"
printf 'a;b;c\n0;0;0\n0,5;1;0\n1;0;0\n1;1;1\n' > e.csv
printf 'x\ty\tz\n1\t2\t0\n3\t4\t1\n' > e.txt
printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > and.txt
printf '1 1 1\n0 1 0\n' > t.txt
cd ..

fault=0
say() { echo "$what: $*"; fault=1; }
# The folder, each file with its bytes.
snapshot() { for f in $(ls -A | sort); do printf '%s ' "$f"; cksum < "$f"; done; }
# A copy of the base folder to run in, with old outputs <1> ... holding
# "old <name>".
fresh() {
  rm -rf run hold
  cp -R base run
  mkdir hold
  cd run
  for f in "$@"; do echo "old $f" > "$f"; done
}

# set | renames | old outputs | command
sets=$(cat <<'EOF2'
prepare|2|e_pripraveno.txt e_sloupce.txt|"$prepare_stops" e.csv
prepare, no old files|2||"$prepare_stops" e.csv
prepare with a setup file|3|e_pripraveno.txt e_sloupce.txt|"$prepare_stops" --nastaveni 0 e.csv
scale|2|and_skalovano.txt t_skalovano.txt|"$scale_stops" --test t.txt and.txt
scale, one old file|2|t_skalovano.txt|"$scale_stops" --test t.txt and.txt
EOF2
)
printf '%s\n' "$sets" > sets
while IFS='|' read -r name renames old command; do
  for k in $(seq 0 "$renames"); do
    for signal in TERM INT HUP; do
      # Every signal at the first stop between two renames, TERM at each.
      [ "$signal" = TERM ] || [ "$k" -eq 1 ] || continue
      what="$name, $signal at stop $k"
      case $signal in INT) number=2 ;; TERM) number=15 ;; HUP) number=1 ;; esac
      fresh $old
      snapshot > ../before
      status=0
      # Not ignored, as a shell may start a program for interrupts; the
      # program in the subshell's place, and the shell's own note of the
      # signal kept out of the log.
      { (eval "exec env --default-signal NEURON_ZASTAVKA=\"\$k \$signal\" $command" \
          < /dev/null > ../stdout 2> ../stderr) || status=$?; } 2> /dev/null
      [ "$status" -eq $((128 + number)) ] || say "exit status $status, expected $((128 + number))"
      [ -s ../stderr ] && { say "standard error:"; cat ../stderr; }
      snapshot | cmp -s ../before - || { say "not the old set:"; snapshot | diff ../before - || true; }
      cd ..
    done
  done
  what="$name, no signal"
  fresh $old
  snapshot > ../before
  status=0
  eval "$command" > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 0 ] || { say "exit status $status"; cat ../stdout; }
  # Only the outputs are new, and each holds what the run wrote.
  added=$(snapshot | diff ../before - | sed -n 's/^> \([^ ]*\) .*/\1/p' | sort | tr '\n' ' ')
  case $name in
    prepare*setup*) expected="e_pripraveno.txt e_sloupce.txt setup_Kalvorin.txt " ;;
    prepare*) expected="e_pripraveno.txt e_sloupce.txt " ;;
    scale*) expected="and_skalovano.txt t_skalovano.txt " ;;
  esac
  [ "$added" = "$expected" ] || say "changed: $added, expected $expected"
  for f in $old; do grep -q "^old" "$f" && say "$f is old"; done
  cd ..
done < sets

# Holds the run <2 ...> at stop <1> in the background, as $held, until it
# stands there.
hold() {
  stop=$1
  shift
  NEURON_ZASTAVKA="$stop $PWD/../hold" "$@" > ../stdout_held 2>&1 &
  held=$!
  for i in $(seq 300); do [ -e ../hold/stoji ] && return 0; sleep 0.1; done
  say "the run did not stop"
}
# What <1 ...> writes in a folder of its own: its outputs into ../<name>.
reference() {
  folder=$1
  shift
  rm -rf "../$folder"
  cp -R ../base "../$folder"
  (cd "../$folder" && "$@" > /dev/null)
}

# The other run of each pair shares the outputs of the held one: e.txt
# has the base name of e.csv, and t.txt alone is scaled to t_skalovano.txt.
pairs=$(cat <<'EOF2'
prepare|1|"$prepare_stops" e.csv|"$prepare" e.txt|e_pripraveno.txt|e_pripraveno.txt e_sloupce.txt
prepare with a setup file|2|"$prepare_stops" --nastaveni 0 e.csv|"$prepare" e.txt|e_pripraveno.txt|e_pripraveno.txt e_sloupce.txt setup_Kalvorin.txt
scale|1|"$scale_stops" --test t.txt and.txt|"$scale" t.txt|t_skalovano.txt|and_skalovano.txt t_skalovano.txt
EOF2
)
printf '%s\n' "$pairs" > pairs
while IFS='|' read -r name stop first second locked outputs; do
  what="$name, two runs"
  fresh
  eval "reference first $first"
  eval "reference second $second"
  eval "hold $stop $first"
  status=0
  eval "$second" > ../stdout 2> ../stderr || status=$?
  line="Do souboru $locked ted nelze zapsat: zamyka ho jiny beh zamkem $locked.lock. Pokud zadny jiny beh nebezi, zbyl zamek po behu, ktery byl ukoncen: smazte $locked.lock a spustte program znovu."
  [ "$status" -eq 1 ] || say "the second run's exit status $status, expected 1"
  grep -q -x -F -e "$line" ../stdout || { say "the second run said:"; cat ../stdout; }
  touch ../hold/dal
  status=0
  wait "$held" || status=$?
  [ "$status" -eq 0 ] || { say "the held run's exit status $status"; cat ../stdout_held; }
  for f in $outputs; do cmp -s "$f" "../first/$f" || say "$f is not the held run's"; done
  status=0
  eval "$second" > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 0 ] || { say "the second run, alone, exit status $status"; cat ../stdout; }
  cmp -s "$locked" "../second/$locked" || say "$locked is not the second run's"
  leftover=$(ls -A | grep -e '\.lock$' -e '\.old$' -e '\.tmp$' || true)
  [ -z "$leftover" ] || say "left in the folder: $leftover"
  cd ..

  what="$name, a lock left by a killed run"
  fresh
  eval "hold 0 $first"
  kill -s KILL "$held"
  wait "$held" 2> /dev/null || true
  snapshot > ../before
  status=0
  eval "$second" > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 1 ] || say "exit status $status, expected 1"
  grep -q -x -F -e "$line" ../stdout || { say "the run said:"; cat ../stdout; }
  snapshot | cmp -s ../before - || { say "the folder changed:"; snapshot | diff ../before - || true; }
  rm -f ./*.lock
  status=0
  eval "$second" > ../stdout 2> ../stderr || status=$?
  [ "$status" -eq 0 ] || { say "once the lock is removed, exit status $status"; cat ../stdout; }
  cd ..
done < pairs
exit $fault
