#!/bin/sh
# The README's quick start as a new user follows it, on a fresh clone of
# this tree: the example command builds the programs and runs the bundled
# example, and the install line after it installs every program, which then
# runs a copy of the example from a folder of its own. The commands are
# taken from the README itself, so that the two cannot drift apart. Needs
# git and what the README's build needs; builds once, with every core.
#   readme_quick_start.sh
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$source" "$work/neuron"
cd "$work/neuron"

example=$(sed -n 's/^    \(cmake --workflow --preset example\)$/\1/p' README.md | head -n 1)
install=$(sed -n 's/^    \(cmake --install build --prefix [^ ]*\).*$/\1/p' README.md | head -n 1)
if [ -z "$example" ] || [ -z "$install" ]; then
  echo "the README's quick start no longer gives the example or the install command"
  exit 1
fi

if ! sh -c "$example" > "$work/example.log" 2>&1; then
  cat "$work/example.log"; echo "\"$example\" failed"; exit 1
fi
for f in and_vystup.txt and_vysledek_Kalvorin.txt; do
  if ! cmp -s "build/example-and/$f" "tests/example_and/files/$f"; then
    echo "\"$example\" did not write build/example-and/$f as the example says"; exit 1
  fi
done

# The install goes where the README says, under a home folder of the test's.
mkdir "$work/home"
if ! HOME="$work/home" sh -c "$install" > "$work/install.log" 2>&1; then
  cat "$work/install.log"; echo "\"$install\" failed"; exit 1
fi
bin="$work/home/.local/bin"
for program in neuron neuron-check neuron-apply neuron-report neuron-scale neuron-prepare; do
  if [ ! -x "$bin/$program" ]; then echo "\"$install\" installed no $program"; exit 1; fi
done
cp -R examples/and "$work/run"
cd "$work/run"
if ! PATH="$bin:$PATH" sh -c 'neuron && neuron-report' > "$work/run.log" 2>&1 ||
   [ ! -f and_zprava.html ]; then
  cat "$work/run.log"; echo "the installed programs did not run the example"; exit 1
fi
echo "The README's quick start works on a fresh clone."
