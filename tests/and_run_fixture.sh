# Sourced by the link and node tests: makes the folder base/ in the current
# folder with a trained run of AND (its setup file, data and result), a test
# file t.txt and a semicolon export e.csv, with the trainer $1.
make_and_run() {
  mkdir -p base
  (
    cd base
    printf 'and.txt\n0\n0.5\n0\n100\n' > setup_Kalvorin.txt
    printf '0 0 0\n0 1 0\n1 0 0\n1 1 1\n' > and.txt
    printf '1 1 1\n0 1 0\n' > t.txt
    printf 'a;b;c\n0;0;0\n0,5;1;0\n1;0;0\n1;1;1\n' > e.csv
    "$1" > /dev/null
  )
}
