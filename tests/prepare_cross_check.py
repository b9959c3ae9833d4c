#!/usr/bin/env python3
"""Runs neuron-prepare on a copy of every export of tests/prepare_cases that
it prepares (expected status 0) and has pandas' read_csv read the same
export: every number of the data file it writes must be, as a double, the
number pandas parses from that cell (float64, correctly rounded), the
column names must be the header's as pandas splits it, and a target of
words must map row by row through the classes the program printed.
Exits 77 (skipped) when pandas cannot be imported.

  prepare_cross_check.py NEURON_PREPARE CASES WORK

What pandas is told about each export:
  - the encoding from the file's byte order mark (UTF-8 or UTF-16); a file
    without one is UTF-8 when its bytes are, else in the Windows code page
    of a Czech Excel (1250), which writes its plain CSV so;
  - the separator, the decimal mark and whether there is a header from the
    case's expected report: they were checked by eye when the case was
    made, so a program that came to judge the file otherwise is caught,
    and the file alone cannot tell every one (a file whose numbers read
    with either mark takes the mark from the command line);
  - the thousands separator from the file: each number column is read with
    none and with each separator pandas can take, and every read that
    parses the whole column must give the same values, at least one must;
  - double quotes as the quote character, doubled inside a field
    (read_csv's default); no text but an empty cell is a missing value;
  - a column of percent cells without its percent signs: the program's
    number times 100, exactly in decimal, must be the double pandas parses;
  - the columns that the program leaves out, those empty in the first
    record and in every row, from the cells pandas splits.
"""
import codecs
import decimal
import io
import os
import re
import shutil
import subprocess
import sys

SKIP = 77

if len(sys.argv) != 4:
    print(__doc__)
    sys.exit(2)
prepare, cases_dir, work = (os.path.abspath(a) for a in sys.argv[1:])
try:
    import pandas
except ImportError:
    print("pandas cannot be imported (python3-pandas): the exports are not read by pandas")
    sys.exit(SKIP)

# What the program takes for blanks around a cell's text.
BLANKS = " \t\u00a0\u202f"
# The no-break spaces stand between the groups of a number's digits in
# Czech exports. pandas' C engine takes only a one-byte thousands separator
# (given U+00A0 it leaves "1\u00a0065" a text), so in the reads of number
# columns each becomes a blank, which it takes; a blank is what they are
# around a number too. Names and word targets are read without this.
WIDE_SPACES = ("\u00a0", "\u202f")


class Export:
    """The bytes pandas reads and what it is told about them."""

    def __init__(self, raw):
        self.bom = b""
        for bom, codec in ((codecs.BOM_UTF8, "utf-8"), (codecs.BOM_UTF16_LE, "utf-16-le"),
                           (codecs.BOM_UTF16_BE, "utf-16-be")):
            if raw.startswith(bom):
                self.bom, self.codec = bom, codec
                break
        else:
            self.codec = "utf-8"
            text = raw.decode("utf-8", errors="surrogateescape")
            strays = set(c for c in text if "\udc80" <= c <= "\udcff")
            if strays == {"\udca0"}:
                # A lone byte A0 among UTF-8 is the no-break space of a
                # single-byte code page that the program takes as such; no
                # encoding pandas knows reads such a mix, so it becomes the
                # UTF-8 no-break space before pandas reads the file.
                raw = text.replace("\udca0", "\u00a0").encode("utf-8")
            elif strays:
                self.codec = "cp1250"
        self.raw = raw
        # Python's utf-16 codec takes the order from the byte order mark.
        self.encoding = {"utf-8": "utf-8-sig", "utf-16-le": "utf-16",
                         "utf-16-be": "utf-16"}.get(self.codec, self.codec)

    def with_blanks(self):
        """The bytes with the no-break spaces made blanks and without percent
        signs, encoded alike: for the reads of number columns."""
        text = self.raw[len(self.bom):].decode(self.codec)
        for c in WIDE_SPACES:
            text = text.replace(c, " ")
        return self.bom + text.replace("%", "").encode(self.codec)


def report_format(report):
    """The separator, the decimal mark and whether the first record is the
    header, as a report of neuron-prepare says them."""
    head = re.match(r"Soubor .*?: .*?, oddelovac (\"(.)\"|tabulator)", report)
    sep = head.group(2) or "\t"
    mark = "," if ", desetinna carka," in report else "."
    return sep, mark, "hlavicka na radku" in report


def classes(report):
    """The target's classes as the program printed them: {word: 0 or 1},
    the number for every other word or None, {word: rows}; or None."""
    line = re.search(r"^Spravny vystup: (.*)$", report, re.M)
    if not line:
        return None
    mapping, counts = {}, {}
    for word, value, rows in re.findall(r'"((?:[^"]|"")*)" -> ([01]) \((\d+) radku\)',
                                        line.group(1)):
        word = word.replace('""', '"')
        mapping[word], counts[word] = float(value), int(rows)
    rest = re.search(r"ostatni -> ([01]) \((\d+) radku\)", line.group(1))
    return mapping, (float(rest.group(1)), int(rest.group(2))) if rest else None, counts


def options(args):
    o, k = {}, 0
    while k < len(args) - 1:
        if args[k].startswith("--") and "=" in args[k]:
            name, value = args[k].split("=", 1)
            o[name] = value
            k += 1
        else:
            o[args[k]] = args[k + 1]
            k += 2
    return o


def column(wanted, names):
    return int(wanted) - 1 if wanted.isdigit() else names.index(wanted)


def chosen_columns(opt, names, empty):
    """The input columns in their order and the target's, from 0; the
    columns of empty are left to no default."""
    target = column(opt["--cil"], names) if "--cil" in opt else \
        max(j for j in range(len(names)) if j not in empty or j == 0)
    if "--vstupy" not in opt:
        return [j for j in range(len(names)) if j != target and j not in empty], target
    inputs = []
    for item in opt["--vstupy"].split(","):
        if "-" in item and item not in names:
            a, b = item.split("-")
            inputs += range(column(a, names), column(b, names) + 1)
        else:
            inputs.append(column(item, names))
    return inputs, target


class Reader:
    """pandas' read_csv on one export, told its format."""

    def __init__(self, export, sep, mark, header):
        self.export, self.sep, self.mark, self.header = export, sep, mark, header
        first = self.read(export.raw, header=None, nrows=1, dtype=str, na_filter=False)
        # Labels of our own, so that pandas neither renames a repeated or
        # empty name nor keys a column by a name it holds.
        self.labels = ["c%d" % j for j in range(first.shape[1])]
        self.first = [str(v) for v in first.iloc[0]]

    def read(self, raw, **kw):
        return pandas.read_csv(io.BytesIO(raw), sep=self.sep, encoding=self.export.encoding,
                               engine="c", **kw)

    def table(self, raw, **kw):
        return self.read(raw, header=0 if self.header else None, names=self.labels, **kw)

    def texts(self):
        """Every cell as text, as the fields were split and unquoted."""
        return self.table(self.export.raw, dtype=str, na_filter=False)

    def numbers(self, j):
        """Column j parsed by pandas as float64 with each thousands separator
        it takes: [(separator, values)] for the reads that parse all of it,
        and the refusals of the others."""
        label = self.labels[j]
        raw = self.export.with_blanks()
        parsed, refused = [], []
        other = "." if self.mark == "," else ","
        for thousands in (None, " ", "'", other):
            try:
                values = self.table(raw, usecols=[label], dtype={label: "float64"},
                                    decimal=self.mark, thousands=thousands,
                                    float_precision="round_trip", skipinitialspace=True,
                                    keep_default_na=False, na_values=[""])[label]
            except ValueError as e:
                refused.append("%r: %s" % (thousands, e))
                continue
            parsed.append((thousands, values))
        return parsed, refused


def run_program(case, copy):
    """neuron-prepare run on a copy of the case: (status, stdout, stderr)."""
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(case, copy, ignore=lambda d, names: ["expected", "args"] if d == case else [])
    args = open(os.path.join(case, "args"), encoding="utf-8").read().split("\n")[:-1]
    done = subprocess.run([prepare] + args, cwd=copy, capture_output=True)
    return done.returncode, done.stdout.decode("utf-8", "surrogateescape"), done.stderr, args


def cross_check(case, copy):
    """The faults found in the case, as lines; none when it agrees."""
    status, stdout, stderr, args = run_program(case, copy)
    if status != 0 or stderr:
        return ["neuron-prepare exited %d: %s%s" % (status, stdout, stderr.decode())]
    expected = open(os.path.join(case, "expected", "stdout"), encoding="utf-8",
                    errors="surrogateescape").read()
    sep, mark, header = report_format(expected)
    export = Export(open(os.path.join(copy, args[-1]), "rb").read())
    reader = Reader(export, sep, mark, header)
    names = reader.first if header else ["sloupec %d" % (j + 1) for j in range(len(reader.first))]
    # A line end in a name becomes a blank, and blanks around it go.
    names = [re.sub("\r\n|\r|\n", " ", n).strip(BLANKS) for n in names]
    # A column of no name in the header is named by its number.
    names = [n or "sloupec %d" % (j + 1) for j, n in enumerate(names)]
    opt = options(args[:-1])
    texts = reader.texts()
    blank = texts.apply(lambda c: c.str.strip(BLANKS) == "")
    # Empty in the first record and in every row (of those not all empty).
    rows_kept = ~blank.all(axis=1)
    empty = {j for j in range(len(reader.first)) if reader.first[j].strip(BLANKS) == "" and
             blank.iloc[:, j][rows_kept].all()}
    inputs, target = chosen_columns(opt, names, empty)
    used = inputs + [target]
    # Records of empty fields only are passed over; with --prazdne vynechat
    # so are those with an empty cell in a chosen column.
    keep = ~blank.all(axis=1)
    if opt.get("--prazdne") == "vynechat":
        keep &= ~blank.iloc[:, used].any(axis=1)
    words = classes(stdout)
    faults = []

    want = {}
    percent = set()  # the columns of percent cells
    for j in (used if words is None else inputs):
        parsed, refused = reader.numbers(j)
        if not parsed:
            faults.append("pandas parses no number in column %d: %s" % (j + 1, "; ".join(refused)))
            continue
        first_sep, values = parsed[0]
        for thousands, other in parsed[1:]:
            if not values[keep].equals(other[keep]):
                faults.append("pandas reads column %d otherwise with thousands %r and %r"
                              % (j + 1, first_sep, thousands))
        want[j] = list(values[keep])
        if any(t.strip(BLANKS).endswith("%") for t in texts.iloc[:, j][keep]):
            percent.add(j)
    if words is None and ("--tridy" in opt or "--trida" in opt):
        faults.append("classes were asked for and the program printed none")
    targets = [t.strip(BLANKS) for t in texts.iloc[:, target][keep]]
    if words is not None:
        faults += check_classes(words, targets, opt, reader.numbers(target)[0])

    got_names = open(os.path.join(copy, base(args[-1]) + "_sloupce.txt"), "rb").read()
    got_names = got_names.decode("cp1250" if export.codec == "cp1250" else "utf-8",
                                 "surrogateescape").replace("\udca0", "\u00a0")
    if got_names.split("\n")[:-1] != [names[j] for j in used] or not got_names.endswith("\n"):
        faults.append("names %r, pandas %r" % (got_names, [names[j] for j in used]))

    data = open(os.path.join(copy, base(args[-1]) + "_pripraveno.txt"), encoding="utf-8").read()
    rows = data.split("\n")
    if rows[-1] != "":
        faults.append("the data file does not end with a line end")
    rows = [r.split("\t") for r in rows[:-1]]
    if len(rows) != len(targets):
        faults.append("%d rows, pandas %d" % (len(rows), len(targets)))
    for i, (row, word) in enumerate(zip(rows, targets)):
        if len(row) != len(used):
            faults.append("row %d: %d cells, %d columns chosen" % (i + 1, len(row), len(used)))
            continue
        for k, j in enumerate(used):
            if j == target and words is not None:
                mapping, rest, _ = words
                should = mapping.get(word, rest[0] if rest else None)
                label = "%r as the classes map it" % word
            else:
                should, label = want.get(j, [None] * len(rows))[i], None
            if should is None:
                continue  # faulted above: pandas read the column as no number
            try:
                value = float(row[k])
                if j in percent:
                    value = float(decimal.Decimal(row[k]) * 100)
            except (ValueError, decimal.InvalidOperation):
                value = None
            if value != should:
                faults.append("row %d, column %d: program %r, pandas %r%s"
                              % (i + 1, j + 1, row[k], should, " (%s)" % label if label else ""))
    return faults


def check_classes(words, targets, opt, numeric_reads):
    """The printed classes against the target texts pandas reads."""
    mapping, rest, counts = words
    faults = []
    if numeric_reads and "--tridy" not in opt and "--trida" not in opt:
        faults.append("pandas reads every target as a number, the program made classes")
    seen = list(dict.fromkeys(targets))
    if rest is None and set(seen) != set(mapping):
        faults.append("targets %r, classes printed %r" % (seen, sorted(mapping)))
    for word, rows in counts.items():
        if targets.count(word) != rows:
            faults.append("%r on %d rows, printed %d" % (word, targets.count(word), rows))
    if rest is not None and len(targets) - sum(counts.values()) != rest[1]:
        faults.append("the other classes on %d rows, printed %d"
                      % (len(targets) - sum(counts.values()), rest[1]))
    if "--tridy" in opt:
        a, b = opt["--tridy"].split(",")
        if mapping != {a: 0.0, b: 1.0}:
            faults.append("--tridy %s, classes printed %r" % (opt["--tridy"], mapping))
    elif "--trida" not in opt and seen and mapping.get(seen[0]) != 0.0:
        faults.append("the first class in the file, %r, is not 0" % seen[0])
    return faults


def base(name):
    return name[:name.rindex(".")] if "." in name else name


def main():
    passed = failed = 0
    for name in sorted(os.listdir(cases_dir)):
        case = os.path.join(cases_dir, name)
        status = open(os.path.join(case, "expected", "status")).read().strip()
        if status != "0":
            continue
        faults = cross_check(case, os.path.join(work, name))
        print("%-28s %s" % (name, "same" if not faults else "DIFFERENT"))
        for f in faults:
            print("  " + f)
        passed += not faults
        failed += bool(faults)
    if passed + failed == 0:
        print("no case of status 0 in " + cases_dir)
        failed = 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
