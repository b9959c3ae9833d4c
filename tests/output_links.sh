#!/bin/sh
# Outputs that lead to one another or to an input, for every program: a
# symbolic link (there or dangling) or a hard link from an output's name to
# a file the run reads or another output of the run. Each row of the table
# is refused with its message and status 1, and the folder stays as it was,
# byte for byte. neuron-check writes nothing; it tells that the trainer
# would refuse. Linux.
#   output_links.sh <neuron> <neuron-check> <neuron-apply> <neuron-report> <neuron-scale>
#                   <neuron-prepare> <work folder>
set -eu
neuron=$1
check=$2
apply=$3
report=$4
scale=$5
prepare=$6
work=$7
. "$(dirname "$0")/and_run_fixture.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
make_and_run "$neuron"
rm base/and_vystup.txt

# The folder, each name with what it is and the bytes of what it leads to.
snapshot() {
  for f in $(ls -A | sort); do
    printf '%s ' "$f"
    if [ -L "$f" ]; then printf 'link to %s ' "$(readlink "$f")"; fi
    if [ -f "$f" ]; then cksum < "$f"; else echo; fi
  done
}

# program | arguments | how the folder is made ready | the line that refuses
table=$(cat <<'EOF'
neuron||ln -s and.txt and_vystup.txt|Do souboru and_vystup.txt nelze zapsat: je to soubor and.txt, ze ktereho se cte.
neuron||rm and_vysledek_Kalvorin.txt; ln -s setup_Kalvorin.txt and_vysledek_Kalvorin.txt|Do souboru and_vysledek_Kalvorin.txt nelze zapsat: je to soubor setup_Kalvorin.txt, ze ktereho se cte.
neuron||rm and_vysledek_Kalvorin.txt; ln and.txt and_vysledek_Kalvorin.txt|Do souboru and_vysledek_Kalvorin.txt nelze zapsat: je to soubor and.txt, ze ktereho se cte.
neuron||mkdir d; ln -s ../setup_Kalvorin.txt d/s; ln -s d/s and_vystup.txt|Do souboru and_vystup.txt nelze zapsat: je to soubor setup_Kalvorin.txt, ze ktereho se cte.
check||ln -s and.txt and_vystup.txt|Do souboru and_vystup.txt nelze zapsat: je to soubor and.txt, ze ktereho se cte.
check||rm and_vysledek_Kalvorin.txt; ln setup_Kalvorin.txt and_vysledek_Kalvorin.txt|Do souboru and_vysledek_Kalvorin.txt nelze zapsat: je to soubor setup_Kalvorin.txt, ze ktereho se cte.
apply||ln -s and.txt and_aplikace.txt|Do souboru and_aplikace.txt nelze zapsat: je to soubor and.txt, ze ktereho se cte.
apply||ln and_vysledek_Kalvorin.txt and_aplikace.txt|Do souboru and_aplikace.txt nelze zapsat: je to soubor and_vysledek_Kalvorin.txt, ze ktereho se cte.
report||ln -s and_vysledek_Kalvorin.txt and_zprava.html|Do souboru and_zprava.html nelze zapsat: je to soubor and_vysledek_Kalvorin.txt, ze ktereho se cte.
report||ln -s setup_Kalvorin.txt and_zprava.html|Do souboru and_zprava.html nelze zapsat: je to soubor setup_Kalvorin.txt, ze ktereho se cte.
scale|and.txt|ln -s and.txt and_skalovano.txt|Do souboru and_skalovano.txt nelze zapsat: je to soubor and.txt, ze ktereho se cte.
scale|--test t.txt and.txt|ln -s t.txt and_skalovano.txt|Do souboru and_skalovano.txt nelze zapsat: je to soubor t.txt, ze ktereho se cte.
scale|--test t.txt and.txt|ln -s and_skalovano.txt t_skalovano.txt|Soubory and.txt a t.txt by se zapsaly do tehoz souboru and_skalovano.txt.
scale|--test t.txt and.txt|printf 'old\n' > and_skalovano.txt; ln and_skalovano.txt t_skalovano.txt|Soubory and.txt a t.txt by se zapsaly do tehoz souboru and_skalovano.txt.
prepare|e.csv|ln -s e.csv e_pripraveno.txt|Do souboru e_pripraveno.txt nelze zapsat: je to soubor e.csv, ze ktereho se cte.
prepare|e.csv|ln -s e_pripraveno.txt e_sloupce.txt|Do souboru e_sloupce.txt nelze zapsat: je to soubor e_pripraveno.txt, do ktereho se take zapisuje.
prepare|e.csv|printf 'old\n' > e_pripraveno.txt; ln e_pripraveno.txt e_sloupce.txt|Do souboru e_sloupce.txt nelze zapsat: je to soubor e_pripraveno.txt, do ktereho se take zapisuje.
prepare|e.csv|ln -s e.csv e_sloupce.txt|Do souboru e_sloupce.txt nelze zapsat: je to soubor e.csv, ze ktereho se cte.
prepare|--nastaveni 0 e.csv|rm setup_Kalvorin.txt; ln -s setup_Kalvorin.txt e_pripraveno.txt|Do souboru setup_Kalvorin.txt nelze zapsat: je to soubor e_pripraveno.txt, do ktereho se take zapisuje.
prepare|--nastaveni 1 e.csv|rm setup_Kalvorin.txt; mkdir d; ln -s ../setup_Kalvorin.txt d/s; ln -s d/s e_sloupce.txt|Do souboru setup_Kalvorin.txt nelze zapsat: je to soubor e_sloupce.txt, do ktereho se take zapisuje.
EOF
)

fault=0
row=0
printf '%s\n' "$table" | while IFS='|' read -r program arguments ready line; do
  row=$((row + 1))
  rm -rf run
  cp -R base run
  cd run
  sh -c "$ready"
  snapshot > ../before
  eval "set -- $arguments"
  status=0
  eval "\"\$$program\" \"\$@\"" > ../stdout 2> ../stderr || status=$?
  say() { echo "row $row ($program $arguments; $ready): $*"; echo x >> ../faults; }
  [ "$status" -eq 1 ] || say "exit status $status, expected 1"
  grep -q -x -F -e "$line" ../stdout || { say "no line \"$line\" in:"; cat ../stdout; }
  [ -s ../stderr ] && { say "standard error:"; cat ../stderr; }
  snapshot | cmp -s ../before - || { say "the folder changed:"; snapshot | diff ../before - || true; }
  cd ..
done
[ ! -s faults ] || fault=1
rm -f faults
exit $fault
