#!/usr/bin/env python3
"""Reads every export of tests/prepare_cases that neuron-prepare prepares
with Python's own csv module and compares the data file and the columns'
names that this reading gives with the expected files of the cases.

Run by hand (the test suite does not need Python):
    python3 tests/prepare_cross_check.py
It prints one line per case and a closing "N passed, N failed".

The reading here is written apart from the program's: the encoding from
the byte order mark, the fields from csv.reader with the separator and the
decimal mark that the case's expected report names, every number rewritten
by removing its thousands separators and turning its decimal comma into a
point, and checked to be a number by decimal.Decimal; the program's data
file must hold the same texts, digit for digit.
"""
import codecs
import csv
import decimal
import io
import os
import re
import sys

CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "prepare_cases")
# The thousands separators a spreadsheet writes; a lone byte A0 of a
# single-byte code page comes through surrogateescape as U+DCA0.
THOUSANDS = [" ", "\u00a0", "\u202f", "'", "\udca0"]
BLANKS = " \t\u00a0\u202f\udca0"


def decode(raw):
    if raw.startswith(codecs.BOM_UTF16_LE):
        return raw[2:].decode("utf-16-le")
    if raw.startswith(codecs.BOM_UTF16_BE):
        return raw[2:].decode("utf-16-be")
    if raw.startswith(codecs.BOM_UTF8):
        raw = raw[3:]
    return raw.decode("utf-8", errors="surrogateescape")


def number(text, mark):
    """The cell's text as the trainer should read it, checked to be a number
    by decimal.Decimal, or None when it is no number."""
    t = text.strip(BLANKS)
    other = "." if mark == "," else ","
    for sep in THOUSANDS + [other]:
        if sep in t:
            head = t.split(mark)[0]
            groups = head.lstrip("+-").split(sep)
            if not (1 <= len(groups[0]) <= 3 and all(len(g) == 3 for g in groups[1:])):
                return None
            t = t.replace(sep, "")
    t = t.replace(mark, ".")
    if not re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", t):
        return None
    decimal.Decimal(t)
    return t


def options(args):
    o, k = {}, 0
    while k < len(args) - 1:
        o[args[k]] = args[k + 1]
        k += 2
    return o


def column(wanted, names):
    return int(wanted) - 1 if wanted.isdigit() else names.index(wanted)


def expected_rows(case):
    args = open(os.path.join(case, "args")).read().split("\n")[:-1]
    opt = options(args[:-1])
    report = open(os.path.join(case, "expected", "stdout"), encoding="utf-8").read()
    head = re.match(r"Soubor .*?: .*?, oddelovac (\"(.)\"|tabulator)", report)
    sep = head.group(2) or "\t"
    mark = "," if ", desetinna carka," in report else "."
    text = decode(open(os.path.join(case, args[-1]), "rb").read())
    records = [r for r in csv.reader(io.StringIO(text, newline=""), delimiter=sep) if r]
    header = "hlavicka na radku" in report
    names = ([n.strip(BLANKS).replace("\r", " ").replace("\n", " ") for n in records[0]]
             if header else ["sloupec %d" % (j + 1) for j in range(len(records[0]))])
    data = records[1:] if header else records
    target = column(opt["--cil"], names) if "--cil" in opt else len(names) - 1
    if "--vstupy" in opt:
        inputs = []
        for item in opt["--vstupy"].split(","):
            if "-" in item and not item in names:
                a, b = item.split("-")
                inputs += range(column(a, names), column(b, names) + 1)
            else:
                inputs.append(column(item, names))
    else:
        inputs = [j for j in range(len(names)) if j != target]
    used = inputs + [target]
    rows = []
    for r in data:
        if all(not c.strip(BLANKS) for c in r):
            continue
        if any(not r[j].strip(BLANKS) for j in used):
            continue  # only with --prazdne vynechat do such rows pass
        rows.append(r)
    targets = [r[target].strip(BLANKS) for r in rows]
    classes = None
    if "--trida" in opt:
        classes = lambda t: "1" if t == opt["--trida"] else "0"
    elif "--tridy" in opt:
        a, b = opt["--tridy"].split(",")
        classes = lambda t: {a: "0", b: "1"}[t]
    elif any(number(t, mark) is None for t in targets):
        order = list(dict.fromkeys(targets))
        classes = lambda t: str(order.index(t))
    out = []
    for r in rows:
        cells = [number(r[j], mark) for j in inputs]
        cells.append(classes(r[target].strip(BLANKS)) if classes else number(r[target], mark))
        out.append(cells)
    return out, [names[j] for j in used]


def main():
    passed = failed = 0
    for name in sorted(os.listdir(CASES)):
        case = os.path.join(CASES, name)
        status = open(os.path.join(case, "expected", "status")).read().strip()
        files = os.path.join(case, "expected", "files")
        if status != "0":
            continue
        prepared = [f for f in os.listdir(files) if f.endswith("_pripraveno.txt")][0]
        got = [line.split("\t") for line in
               open(os.path.join(files, prepared), encoding="utf-8").read().splitlines()]
        got_names = open(os.path.join(files, prepared.replace("_pripraveno", "_sloupce")),
                         encoding="utf-8", errors="surrogateescape").read().splitlines()
        want, want_names = expected_rows(case)
        # The same text, digit for digit, and so the same value.
        same = got == want and got_names == want_names
        print("%-24s %s" % (name, "same" if same else "DIFFERENT"))
        if not same:
            print("  neuron-prepare:", got, got_names)
            print("  csv module:   ", want, want_names)
        passed += same
        failed += not same
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
