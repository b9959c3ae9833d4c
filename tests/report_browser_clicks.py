#!/usr/bin/env python3
"""Drives report pages in headless Chromium as a reader does: steps through
the patterns and passes with the buttons, moves the slider, clicks the
learning curve, plays, and opens an address with #pruchod=N. What the page
then prints and draws is held to the rule replayed here on the example's
own data: the pattern highlighted, the update's numbers, the line's end
points on the line of the weights shown, the address, the sentence of a
line outside the picture, the file's run's and a try's; with the names
file beside the data, the axes, the legend and the step name the columns.
The page at 390 pixels does not scroll sideways, breaks no table's words
and shows every picture's labels as large as its smallest text, within
the window and apart, and a click on its learning curve picks the pass
under it; printed, every table's columns lie within the page. Screenshots are left in the work folder.
Exits 77 (skipped) without Chromium, its driver or Selenium.

  report_browser_clicks.py CHROMIUM CHROMEDRIVER NEURON NEURON_REPORT SOURCE WORK
"""
import base64
import json
import math
import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77

if len(sys.argv) != 7:
    print(__doc__)
    sys.exit(2)
chromium, driver_path, neuron, report, source, work = sys.argv[1:]
for name, path in (("chromium", chromium), ("chromedriver", driver_path)):
    if not path or path.endswith("NOTFOUND") or not os.path.exists(path):
        print(name + " is not installed: the pages are not driven in a browser")
        sys.exit(SKIP)
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    print("python3-selenium is not installed: the pages are not driven in a browser")
    sys.exit(SKIP)

failed = []


def fail(case, what):
    print(case + ": " + what)
    failed.append(case)


def g15(v):
    """A number as the run and the page write it."""
    if math.isnan(v):
        return "nan"
    if math.isinf(v):
        return "inf" if v > 0 else "-inf"
    return "%.15g" % (v + 0.0)


def run_example(name, setup=None):
    """The example's run and page in a folder of its own; its folder."""
    folder = os.path.join(work, name)
    shutil.copytree(os.path.join(source, "examples", name.split("-")[0]), folder)
    if setup is not None:
        with open(os.path.join(folder, "setup_Kalvorin.txt"), "w") as f:
            f.write(setup)
    for program in (neuron, report):
        subprocess.run([program], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    return folder


def setup_of(folder):
    lines = open(os.path.join(folder, "setup_Kalvorin.txt")).read().splitlines()
    word = [line.split()[0] for line in lines]
    return word[0], int(float(word[1])), float(word[2])


def patterns(folder):
    """The training patterns as the trainer prepares them: inputs, the bias
    input 1 last, and the targets."""
    data, _, _ = setup_of(folder)
    x, t = [], []
    for line in open(os.path.join(folder, data)):
        v = [float(w) for w in line.split()]
        if v:
            x.append(v[:-1] + [1.0])
            t.append(v[-1])
    return x, t


def steps(folder, passes, unit=None, rate=None):
    """The rule taken literally here: for every pass and pattern the weights
    before, the net input, the error and the weights after; with the unit
    and the rate of the setup file unless given."""
    x, t = patterns(folder)
    _, file_unit, file_rate = setup_of(folder)
    unit = file_unit if unit is None else unit
    rate = file_rate if rate is None else rate
    w = [0.0] * len(x[0])
    out = []
    for p in range(1, passes + 1):
        for i, xi in enumerate(x):
            net = 0.0
            for a, b in zip(xi, w):
                net = net + a * b
            y = (1.0 if net > 0 else 0.0) if unit == 0 else 1.0 / (math.exp(-net) + 1.0)
            e = t[i] - y
            after = [wj + (rate * e) * xj for wj, xj in zip(w, xi)]
            out.append({"pass": p, "pattern": i, "before": w, "net": net, "error": e,
                        "after": after, "x": xi})
            w = after
    return out


options = webdriver.ChromeOptions()
options.binary_location = chromium
for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--hide-scrollbars", "--user-data-dir=" + os.path.join(work, "profile")):
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")

shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
try:
    browser = webdriver.Chrome(service=Service(driver_path), options=options)
except Exception as e:  # a driver that does not match the browser, say
    print("Chromium could not be driven: " + str(e).splitlines()[0])
    sys.exit(SKIP)
browser.set_window_size(1000, 1400)


def page(folder, name, hash_=""):
    # From a blank page, so that the page loads anew even where only the
    # address's hash differs.
    browser.get("about:blank")
    browser.get("file://" + os.path.join(folder, name) + hash_)
    for _ in range(100):
        if browser.find_element(By.TAG_NAME, "body").get_attribute("data-stav") == "hotovo":
            break
        time.sleep(0.05)
    error = browser.find_element(By.TAG_NAME, "body").get_attribute("data-chyba")
    if error:
        fail(name, "script error: " + error)


def text(id_):
    # Read in one go: the step view is redrawn while playing.
    return browser.execute_script(
        "var e = document.getElementById(arguments[0]);"
        " return e ? (e.innerText !== undefined ? e.innerText : e.textContent) : null", id_)


def attr(id_, name):
    return browser.find_element(By.ID, id_).get_attribute(name)


def click(id_):
    browser.find_element(By.ID, id_).click()


def state():
    return text("cislo_pruchodu"), browser.execute_script("return location.hash")


def data_of(name):
    return json.loads(browser.find_element(By.ID, name).get_attribute("textContent"))


def line_points(d):
    """The end points of a drawn line's path, in SVG units."""
    return [(float(a), float(b)) for a, b in re.findall(r"[ML](-?[\d.]+) (-?[\d.]+)", d)]


def check_line(case, d, w, view):
    """The drawn line's ends lie on the line of the weights w and on the
    frame of the view."""
    ends = line_points(d)
    if len(ends) != 2:
        fail(case, "the line is not drawn with two ends: %r" % d)
        return
    for sx, sy in ends:
        u = (sx - view["bx"]) / view["ax"]
        v = (sy - view["by"]) / view["ay"]
        size = abs(w[0]) * max(abs(view["x0"]), abs(view["x1"])) + \
            abs(w[1]) * max(abs(view["y0"]), abs(view["y1"])) + abs(w[2])
        if abs(w[0] * u + w[1] * v + w[2]) > 0.02 * size:
            fail(case, "an end (%g, %g) of the line is off w = %r" % (u, v, w))
        on_frame = min(abs(u - view["x0"]), abs(u - view["x1"])) < 0.01 * (view["x1"] - view["x0"]) or \
            min(abs(v - view["y0"]), abs(v - view["y1"])) < 0.01 * (view["y1"] - view["y0"])
        if not on_frame:
            fail(case, "an end (%g, %g) of the line is not on the frame" % (u, v))


def misses(w, view):
    """Whether the line of the weights w misses the view: finite weights, w1
    and w2 not both 0, and the view's four corners all on one side."""
    if not all(math.isfinite(v) for v in w) or (w[0] == 0 and w[1] == 0):
        return False
    net = [w[0] * math.ldexp(u, view["ex"]) + w[1] * math.ldexp(v, view["ey"]) + w[2]
           for u in (view["x0"], view["x1"]) for v in (view["y0"], view["y1"])]
    return all(n > 0 for n in net) or all(n <= 0 for n in net)


def check_outside(case, where, w, view):
    """The step view says the line is outside the picture exactly where the
    line of the weights w drawn for it misses the view, in a sentence shown."""
    said = browser.find_elements(By.ID, "krok_mimo")
    shown = len(said) == 1 and said[0].is_displayed() and said[0].text.startswith("Primka lezi mimo obrazek")
    if shown != misses(w, view):
        fail(case, "%s: the line of %r %s the picture, and the step view says %r"
             % (where, w, "misses" if misses(w, view) else "crosses", text("krok")))


def check_step(case, s, view):
    """The step view of step s as the rule gives it."""
    expected = "Pruchod %d, vzor %d z" % (s["pass"], s["pattern"] + 1)
    shown = text("krok_vzor") or ""
    if not shown.startswith(expected):
        fail(case, "the step shown is %r, not %r" % (shown, expected))
        return
    if text("krok_chyba") != g15(s["error"]):
        fail(case, "%s: t - y is %r, the rule gives %s" % (expected, text("krok_chyba"), g15(s["error"])))
    if text("krok_x") != ", ".join(g15(v) for v in s["x"]):
        fail(case, "%s: the inputs shown are %r" % (expected, text("krok_x")))
    moved = s["after"] != s["before"]
    if moved:
        for j, wj in enumerate(s["after"]):
            if text("krok_w%d" % j) != g15(wj):
                fail(case, "%s: w%d after the step is %r, the rule gives %s"
                     % (expected, j + 1, text("krok_w%d" % j), g15(wj)))
        if text("krok_bez_zmeny") is not None:
            fail(case, "%s: a step that moves the weights is said to change nothing" % expected)
    elif text("krok_bez_zmeny") is None or text("krok_pravidlo") is not None:
        fail(case, "%s: a step that changes nothing is not said so" % expected)
    if (s["net"] == 0) != (text("krok_nula") is not None):
        fail(case, "%s: a net input of exactly 0 is %smarked" % (expected, "not " if s["net"] == 0 else ""))
    if view is not None:
        ring = browser.find_element(By.ID, "zvyrazneni")
        want = (view["ax"] * s["x"][0] + view["bx"], view["ay"] * s["x"][1] + view["by"])
        got = (float(ring.get_attribute("cx")), float(ring.get_attribute("cy")))
        if ring.get_attribute("visibility") == "hidden" or max(abs(want[0] - got[0]), abs(want[1] - got[1])) > 0.01:
            fail(case, "%s: the ring is at %r, the pattern at %r" % (expected, got, want))
        after = attr("primka", "d")
        if any(s["after"][:2]) and after:
            check_line(case, after, s["after"], view)
        check_outside(case, expected, s["after"], view)


def step_through(case, count):
    """The steps shown clicking "next pattern" count times."""
    seen = []
    for _ in range(count):
        click("vzor_vpred")
        seen.append((text("krok_vzor"), attr("primka", "d"), text("krok_pravidlo") is not None, state()))
    return seen


# --- AND: its ten corrections, each step held to the rule ------------------
# Pass 1's last step moves the line to x1 + x2 = -1 and pass 3's third to
# x1 = 2, both out of the view: the step view says so there (and at the end
# of pass 1), and not at the steps that bring the line back.
folder = run_example("and")
rule = steps(folder, 5)
page(folder, "and_zprava.html")
q = data_of("podklady")
view = q["obraz"]
outside = [k for k, s in enumerate(rule) if misses(s["after"], view)]
if not outside or any(k + 1 in outside for k in outside):
    fail("and", "steps %r move the line out of the picture: none goes out and comes back" % outside)
if state() != ("5", ""):
    fail("and", "the page opens at %r, not at the last pass" % (state(),))
page(folder, "and_zprava.html", "#pruchod=1&vzor=1")
check_step("and", rule[0], view)
corrections = 0
for k, s in enumerate(rule):
    if k > 0:
        click("vzor_vpred")
        if s["pattern"] == 0:  # the end of the pass before comes first
            if text("krok_vzor") is not None:
                fail("and", "the end of pass %d is not shown after its last pattern" % (s["pass"] - 1))
            check_outside("and", "the end of pass %d" % (s["pass"] - 1), rule[k - 1]["after"], view)
            click("vzor_vpred")
    check_step("and", s, view)
    corrections += text("krok_pravidlo") is not None
    if state()[1] != "#pruchod=%d&vzor=%d" % (s["pass"], s["pattern"] + 1):
        fail("and", "step %d: the address is %r" % (k + 1, state()[1]))
if corrections != 10:
    fail("and", "%d corrections shown, not 10" % corrections)
browser.execute_script("window.scrollTo(0, document.getElementById('ovladani').offsetTop - 500)")
browser.save_screenshot(os.path.join(work, "and_step.png"))
# Back across a pass's start, then a pass back and forward at the same pattern.
page(folder, "and_zprava.html", "#pruchod=3&vzor=1")
click("vzor_zpet")
if state() != ("2", "#pruchod=2") or text("krok_vzor") is not None:
    fail("and", "one pattern back from pass 3's first is %r, not the end of pass 2" % (state(),))
click("vzor_zpet")
check_step("and", rule[2 * 4 - 1], view)
click("pruchod_vpred")
check_step("and", rule[3 * 4 - 1], view)
click("pruchod_zpet")
click("pruchod_zpet")
check_step("and", rule[1 * 4 - 1], view)
# The slider, moved with the keys as a reader moves it.
slider = browser.find_element(By.ID, "posuvnik")
slider.send_keys(Keys.HOME)
slider.send_keys(Keys.ARROW_RIGHT)
slider.send_keys(Keys.ARROW_RIGHT)
if state() != ("2", "#pruchod=2"):
    fail("and", "the slider at its third place shows %r" % (state(),))
sums = [None, "3", "2", "1", "2", "0"]
if text("soucet_pruchodu") != sums[2]:
    fail("and", "pass 2's sum is printed as %r" % text("soucet_pruchodu"))
# A click on the curve at pass 3's point.
curve = browser.find_element(By.ID, "graf_krivky")
point = q["krivka"][3]
r = curve.rect
ActionChains(browser).move_to_element_with_offset(
    curve, point[0] * r["width"] / 640 - r["width"] / 2, point[1] * r["height"] / 300 - r["height"] / 2).click().perform()
if state() != ("3", "#pruchod=3") or text("soucet_pruchodu") != sums[3]:
    fail("and", "a click on pass 3's point of the curve shows %r, sum %r" % (state(), text("soucet_pruchodu")))
# The best pass, one click away, marked on the curve where its point is.
click("ukaz_nejlepsi")
best = browser.find_element(By.ID, "znacka_nejlepsi")
if state() != ("5", "#pruchod=5") or text("soucet_pruchodu") != "0" or \
        (float(best.get_attribute("cx")), float(best.get_attribute("cy"))) != tuple(q["krivka"][5]):
    fail("and", "the best pass shows %r, marked at %r" % (state(), best.get_attribute("cx")))
if text("spravne_trenink") != "4 z 4 (100.0 %)":
    fail("and", "the best pass's table counts %r" % text("spravne_trenink"))
# Play, at ten steps a second, from the last pass: every step in turn.
page(folder, "and_zprava.html")
Select(browser.find_element(By.ID, "rychlost")).select_by_value("100")
click("prehrat")
played = set()
for _ in range(2000):
    played.add(text("krok_vzor"))
    if browser.find_element(By.ID, "prehrat").text == "prehrat":
        break
    time.sleep(0.005)
if state() != ("5", "#pruchod=5"):
    fail("and", "play ends at %r, not at the end of the last pass" % (state(),))
if len(played - {None}) < 12:
    fail("and", "play showed only %r" % sorted(played - {None}))
# An address opened: the pass it names, and the line in numbers or why
# there is none.
page(folder, "and_zprava.html", "#pruchod=4")
if state()[0] != "4":
    fail("and", "#pruchod=4 shows pass %r" % state()[0])
for hash_, said in (("#pruchod=3", "Primka w1\u00b7x1 + w2\u00b7x2 + w3 = 0: 1\u00b7x1 + 0.5\u00b7x2 \u2212 0.5 = 0."),
                    ("#pruchod=1", "Primka lezi mimo obrazek"),
                    ("#pruchod=0", "Primka neni: w1 = w2 = 0, takze cisty vstup je vsude w3 = 0 a jednotka dava vsude 0.")):
    page(folder, "and_zprava.html", hash_)
    if said not in (text("rovnice") or ""):
        fail("and", "at %s the picture says %r" % (hash_, text("rovnice")))
page(folder, "and_zprava.html", "#pruchod=3")
check_line("and", attr("primka", "d"), [1, 0.5, -0.5], view)


def marked(kind):
    """The patterns, as inputs, that the picture marks as kind."""
    found = browser.find_elements(By.CSS_SELECTOR, "#oznaceni ." + kind)
    out = []
    for e in found:
        if kind == "spatne":
            sx, sy = float(e.get_attribute("cx")), float(e.get_attribute("cy"))
        else:
            (ax, ay), (bx, by) = line_points(e.get_attribute("d"))[:2]
            sx, sy = ax + 8, by + 8
        out.append((round((sx - view["bx"]) / view["ax"], 6), round((sy - view["by"]) / view["ay"], 6)))
    return sorted(out)


# Pass 2 (w = 1, 0.5, 0): 0 1 and 1 0 wrong, 0 0 exactly on the line;
# pass 5: all right, 1 0 on the line.
for hash_, wrong, zero in (("#pruchod=2", [(0, 1), (1, 0)], [(0, 0)]), ("#pruchod=5", [], [(1, 0)])):
    page(folder, "and_zprava.html", hash_)
    if marked("spatne") != wrong or marked("nula") != zero:
        fail("and", "at %s ringed %r and marked on the line %r" % (hash_, marked("spatne"), marked("nula")))

# --- XOR: from the third pass a cycle of four lines -------------------------
folder = run_example("xor")
page(folder, "xor_zprava.html", "#pruchod=3&vzor=1")
view = data_of("podklady")["obraz"]
rule = steps(folder, 4)
check_step("xor", rule[8], view)
first = [(text("krok_vzor"), attr("primka", "d"), text("krok_pravidlo") is not None)]
seen = first + [s[:3] for s in step_through("xor", 8)]
lines = [s[1] for s in seen if s[0] is not None]
if len(lines) != 8 or lines[:4] != lines[4:] or len(set(lines[:4])) != 4:
    fail("xor", "passes 3 and 4 do not go round one cycle of four lines: %r" % lines)
if not all(s[2] for s in seen if s[0] is not None):
    fail("xor", "a step of passes 3 and 4 makes no correction")
page(folder, "xor_zprava.html", "#pruchod=4&vzor=2")
check_step("xor", rule[13], view)

# --- iris petals: the update's numbers of real data, the ring, the line ----
folder = run_example("iris_petals")
rule = steps(folder, 2)
page(folder, "train_zprava.html", "#pruchod=1&vzor=1")
view = data_of("podklady")["obraz"]
for k in range(len(rule)):
    if k > 0:
        click("vzor_vpred")
        if rule[k]["pattern"] == 0:
            click("vzor_vpred")
    check_step("iris_petals", rule[k], view)
browser.execute_script("window.scrollTo(0, document.getElementById('ovladani').offsetTop - 500)")
browser.save_screenshot(os.path.join(work, "iris_step.png"))

# --- iris petals with --test: every test pattern drawn hollow where it lies,
# in the colour its target has among the training patterns -----------------
subprocess.run([report, "--test", "test.txt"], cwd=folder, check=True, stdout=subprocess.DEVNULL)
page(folder, "train_zprava.html")
view = data_of("podklady")["obraz"]
colour = {}
for e in browser.find_elements(By.CSS_SELECTOR, "#obraz circle[fill], #obraz rect[fill], #obraz path[fill]"):
    if e.get_attribute("fill") not in ("none", None):
        colour.setdefault(e.get_attribute("fill"), True)
hollow = browser.find_elements(By.CSS_SELECTOR, "#obraz .duta")
drawn = []
for e in hollow:
    if e.get_attribute("fill") != "none" or e.get_attribute("stroke") not in colour:
        fail("iris_petals --test", "a test marker is filled %r, outlined %r"
             % (e.get_attribute("fill"), e.get_attribute("stroke")))
    if e.tag_name == "circle":
        sx, sy = float(e.get_attribute("cx")), float(e.get_attribute("cy"))
    elif e.tag_name == "rect":
        sx, sy = float(e.get_attribute("x")) + 4, float(e.get_attribute("y")) + 4
    else:
        sx, sy = line_points(e.get_attribute("d"))[0]
        sy += 5
    drawn.append((e.get_attribute("stroke"), sx, sy))
want = []
for line in open(os.path.join(folder, "test.txt")):
    v = [float(w) for w in line.split()]
    if v:
        want.append((v[-1], view["ax"] * math.ldexp(v[0], -view["ex"]) + view["bx"],
                     view["ay"] * math.ldexp(v[1], -view["ey"]) + view["by"]))
targets = sorted(set(t for t, _, _ in want))
by_target = {}
for (c, _, _), (t, _, _) in zip(drawn, want):
    by_target.setdefault(t, set()).add(c)
# Drawn in the file's order, each at its point to the SVG's 0.01.
if len(drawn) != len(want) or any(abs(a - c) > 0.006 or abs(b - d) > 0.006
                                  for (_, a, b), (_, c, d) in zip(drawn, want)):
    fail("iris_petals --test", "the hollow markers stand at %r, the test patterns at %r"
         % ([d[1:] for d in drawn], [w[1:] for w in want]))
if len(by_target) != len(targets) or any(len(c) != 1 for c in by_target.values()) \
        or len(set(next(iter(c)) for c in by_target.values())) != len(targets):
    fail("iris_petals --test", "the test markers' colours by target: %r" % by_target)
# A test pattern the unit gets wrong is ringed, pass by pass: as many rings
# as the two tables count wrong (passes with a net input exactly 0, which
# is marked apart, aside), each at a pattern's point.
points = [(round(a, 2), round(b, 2)) for _, a, b in want]
for line in open(os.path.join(folder, "train.txt")):
    v = [float(w) for w in line.split()]
    if v:
        points.append((round(view["ax"] * math.ldexp(v[0], -view["ex"]) + view["bx"], 2),
                       round(view["ay"] * math.ldexp(v[1], -view["ey"]) + view["by"], 2)))
ringed_somewhere = False
for k in data_of("pruchody")["pruchod"][1:6]:
    page(folder, "train_zprava.html", "#pruchod=%d" % k)
    if browser.find_elements(By.CSS_SELECTOR, "#oznaceni .nula"):
        continue
    rings = [(float(e.get_attribute("cx")), float(e.get_attribute("cy")))
             for e in browser.find_elements(By.CSS_SELECTOR, "#oznaceni .spatne")]
    wrong = sum(int(text(c)) for c in ("trenink_0_1", "trenink_1_0"))
    wrong_test = int(text("test_0_1")) + int(text("test_1_0"))
    if len(rings) != wrong + wrong_test or any(
            not any(abs(x - a) < 0.006 and abs(y - b) < 0.006 for a, b in points) for x, y in rings):
        fail("iris_petals --test", "at pass %d %d rings, the tables count %d + %d wrong: %r"
             % (k, len(rings), wrong, wrong_test, rings))
    ringed_somewhere = ringed_somewhere or wrong_test > 0
if not ringed_somewhere:
    fail("iris_petals --test", "no pass of the first five gets a test pattern wrong: nothing was checked")

def check_field(case, w, view):
    """The sigmoid's field of the weights w: nine half-planes, each where the
    output exceeds a tenth more, their edges on the net input's level."""
    paths = browser.find_elements(By.CSS_SELECTOR, "#stupne .stupen")
    if len(paths) != 9:
        fail(case, "the field has %d levels, not 9" % len(paths))
        return
    size = abs(w[0]) * max(abs(view["x0"]), abs(view["x1"])) + \
        abs(w[1]) * max(abs(view["y0"]), abs(view["y1"])) + abs(w[2])
    corners = [(a, b) for a in (view["x0"], view["x1"]) for b in (view["y0"], view["y1"])]
    for m, e in enumerate(paths):
        level = math.log((m + 1) / (9 - m))
        net = lambda u, v: w[0] * u + w[1] * v + w[2]
        points = [((sx - view["bx"]) / view["ax"], (sy - view["by"]) / view["ay"])
                  for sx, sy in line_points(e.get_attribute("d"))]
        inside = [c for c in corners if net(*c) > level]
        for u, v in points:
            corner = any(abs(u - a) < 1e-6 * (view["x1"] - view["x0"]) and abs(v - b) < 1e-6 * (view["y1"] - view["y0"])
                         for a, b in inside)
            if not corner and abs(net(u, v) - level) > 0.02 * size:
                fail(case, "level %d/10: the point (%g, %g) has net input %g, not %g" % (m + 1, u, v, net(u, v), level))
        if len(points) - len(inside) not in (0, 2) or (not points and inside):
            fail(case, "level %d/10 draws %r with the corners %r above it" % (m + 1, points, inside))


# --- a sigmoid run: every step moves the weights ----------------------------
folder = run_example("and-sigmoid", "and.txt\n1\n0.5\n0\n3\n")
rule = steps(folder, 3)
page(folder, "and_zprava.html", "#pruchod=2&vzor=3")
check_step("and-sigmoid", rule[6], data_of("podklady")["obraz"])
y = text("krok_y")
want = 1.0 / (math.exp(-rule[6]["net"]) + 1.0)
if y is None or abs(float(y) - want) > 1e-5:
    fail("and-sigmoid", "the output shown is %r, the sigmoid gives %g" % (y, want))
# The output as a graded field, at the step and at the end of a pass.
check_field("and-sigmoid at pass 2, pattern 3", rule[6]["after"], data_of("podklady")["obraz"])
for k in (3, 1):
    page(folder, "and_zprava.html", "#pruchod=%d" % k)
    check_field("and-sigmoid at pass %d" % k, [float(v) for v in data_of("pruchody")["vahy"][k]],
                data_of("podklady")["obraz"])
if browser.find_elements(By.ID, "strana"):
    fail("and-sigmoid", "the sigmoid's picture shades the threshold unit's side too")

# --- breast cancer, 30 inputs: the net inputs as one histogram per target --
folder = run_example("breast_cancer")
name = "breast_cancer_zprava.html"
page(folder, name)
at_end = [attr("histogram_%d" % t, "d") for t in (0, 1)]
sizes = [0, 0]
for line in open(os.path.join(folder, "breast_cancer.txt")):
    v = line.split()
    if v:
        sizes[int(float(v[-1]))] += 1


def histogram_counts(d, most):
    """The patterns a drawn path's bars stand for: the end bars' and the
    bins' heights, counted back from the tallest bar's number."""
    bottom, top = 220.0, 20.0
    ys = [float(y) for y in re.findall(r"[ML]-?[\d.]+ (-?[\d.]+)", d)]
    # The outline of the bins: after its first point two points a bin.
    bars = re.findall(r"M[^MZ]*Z", d)
    total = 0.0
    for bar in bars:
        points = [float(y) for y in re.findall(r"[ML]-?[\d.]+ (-?[\d.]+)", bar)]
        heights = points[1:-1:2] if len(points) > 4 else points[1:2]
        total += sum((bottom - y) / (bottom - top) * most for y in heights)
    return total, ys


for k in (1, 3, 100):
    page(folder, name, "#pruchod=%d" % k)
    if text("histogram_pruchod") != str(k):
        fail("breast_cancer", "at #pruchod=%d the histograms say pass %r" % (k, text("histogram_pruchod")))
    most = int(text("histogram_nejvic"))
    for t in (0, 1):
        total, _ = histogram_counts(attr("histogram_%d" % t, "d"), most)
        if abs(total - sizes[t]) > 0.5:
            fail("breast_cancer", "at pass %d the histogram of target %d stands for %g patterns, not %d"
                 % (k, t, total, sizes[t]))
    # The 0 line where 0 lies between the labelled ends of the bins.
    lo, hi = float(text("histogram_od")), float(text("histogram_po"))
    x0 = float(attr("histogram_nula", "x1"))
    left, right = float(attr("histogram_od", "x")), float(attr("histogram_po", "x"))
    if not lo <= 0 <= hi or abs(x0 - (left + (right - left) * (0 - lo) / (hi - lo))) > 0.002 * (right - left):
        fail("breast_cancer", "at pass %d the 0 line stands at %g, the bins go from %g to %g" % (k, x0, lo, hi))
# The classes pull apart: at the last pass fewer patterns lie on the wrong
# side of 0 than after the first, as the table counts them.
page(folder, name, "#pruchod=1")
first_right = text("spravne_trenink")
slider = browser.find_element(By.ID, "posuvnik")
slider.send_keys(Keys.END)
if [attr("histogram_%d" % t, "d") for t in (0, 1)] != at_end:
    fail("breast_cancer", "the script draws the last pass's histograms otherwise than the page")
if not float(first_right.split("(")[1].split()[0]) < float(text("spravne_trenink").split("(")[1].split()[0]):
    fail("breast_cancer", "right after pass 1: %r, at the end: %r" % (first_right, text("spravne_trenink")))

# --- the columns' names: the axes, the legend and the step -----------------
# The iris run with the names file neuron-prepare writes beside its data:
# the picture's axes carry the inputs' names, the legend the target's, and
# the step's inputs and target are named; without the file, "vstup 1".
NAMES = ["petal length <cm>", "petal width & more", "species"]
folder = os.path.join(work, "iris_names")
shutil.copytree(os.path.join(source, "examples", "iris_petals"), folder)
with open(os.path.join(folder, "train_sloupce.txt"), "w") as f:
    f.write("".join(n + "\n" for n in NAMES))
for program in (neuron, report):
    subprocess.run([program], cwd=folder, check=True, stdout=subprocess.DEVNULL)
for with_names, where in ((True, folder), (False, os.path.join(work, "iris_petals"))):
    page(where, "train_zprava.html", "#pruchod=1&vzor=1")
    axes = browser.execute_script(
        "return Array.from(document.querySelectorAll('#obraz text')).map(function (t) {"
        " return t.textContent; }).filter(function (t) { return t.indexOf('vstup') === 0; })")
    want = (["vstup 1 (%s)" % NAMES[0], "vstup 2 (%s)" % NAMES[1]] if with_names
            else ["vstup 1", "vstup 2"])
    if axes != want:
        fail("iris_names", "the axes read %r, not %r" % (axes, want))
    step = text("krok") or ""
    named = ("(%s, %s, 1)" % (NAMES[0], NAMES[1]) in step and "(%s)" % NAMES[2] in step)
    if named != with_names:
        fail("iris_names", "%s the names file the step reads %r" % ("with" if with_names else "without", step))
    legend = browser.find_element(By.TAG_NAME, "body").text
    if (("%s = 0" % NAMES[2]) in legend) != with_names:
        fail("iris_names", "the legend names the target %s" % ("not" if with_names else "without the file"))

# --- 390 pixels wide: nothing cut, no sideways scrolling ---------------------
# Nor a table squeezed: a word of a cell that breaks across lines has a box
# per line it stands on.
BROKEN_WORDS = """
var out = [];
document.querySelectorAll('table').forEach(function (t) {
  var w = document.createTreeWalker(t, NodeFilter.SHOW_TEXT), n, m;
  while ((n = w.nextNode())) {
    var re = /\\S+/g;
    while ((m = re.exec(n.textContent))) {
      var r = document.createRange();
      r.setStart(n, m.index);
      r.setEnd(n, m.index + m[0].length);
      if (r.getClientRects().length > 1) out.push(m[0]);
    }
  }
});
return out;
"""
browser.set_window_size(390, 844)
for folder, name in ((os.path.join(work, "xor"), "xor_zprava.html"),
                     (os.path.join(work, "iris_petals"), "train_zprava.html"),
                     (os.path.join(work, "breast_cancer"), "breast_cancer_zprava.html")):
    page(folder, name, "#pruchod=2&vzor=2")
    wide = browser.execute_script(
        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth,"
        " (document.getElementById('obraz') || document.getElementById('histogram'))"
        ".getBoundingClientRect().right]")
    if wide[0] > wide[1] or wide[2] > wide[1]:
        fail(name, "at 390 pixels the page is %d wide, the picture ends at %g, the window %d"
             % (wide[0], wide[2], wide[1]))
    broken = browser.execute_script(BROKEN_WORDS)
    if broken:
        fail(name, "at 390 pixels the tables break the words %r" % broken[:5])
    browser.save_screenshot(os.path.join(work, name.replace(".html", "_390.png")))
    browser.execute_script("window.scrollTo(0, document.getElementById('ovladani').offsetTop - 20)")
    browser.save_screenshot(os.path.join(work, name.replace(".html", "_390_step.png")))

def body(name):
    return browser.find_element(By.TAG_NAME, "body").get_attribute(name)


def wait_tries(count, seconds=60):
    """Waits until count tries have ended; whether they did."""
    end = time.time() + seconds
    while time.time() < end:
        if body("data-pokusu") == str(count) and body("data-pokus-bezi") == "0":
            return True
        time.sleep(0.05)
    return False


# --- printed: the controls left out, the step and the pictures kept --------
folder, name = os.path.join(work, "xor"), "xor_zprava.html"
page(folder, name, "#pruchod=3&vzor=2")
browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
shown = browser.execute_script(
    "function s(id){var e=document.getElementById(id);return e&&getComputedStyle(e).display!=='none';}"
    "return [s('prehrat'), s('posuvnik'), s('vzor_vpred'), s('krok'), s('obraz')]")
if shown != [False, False, False, True, True]:
    fail(name, "printed, play, slider, step button, step text and picture show as %r" % shown)
pdf = browser.execute_cdp_cmd("Page.printToPDF", {})
if not base64.b64decode(pdf["data"]).startswith(b"%PDF"):
    fail(name, "printing gives no PDF")
browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

# --- printed: every column of every table on the paper ---------------------
# Data of long numbers and long column names, whose statistics table is
# wider than the 718 pixels of an A4 page within its margins, and a try's
# row in the tries' table. On the screen a table that wide scrolls inside
# its box and its last columns lie past the box; printed, where nothing
# scrolls, every cell of every table ends within its table's box, and the
# box within the page.
TABLE_EDGES = """
var page = document.documentElement.clientWidth, out = [];
document.querySelectorAll('table').forEach(function (t, i) {
  var box = t.getBoundingClientRect().right, right = 0;
  t.querySelectorAll('td, th').forEach(function (c) { right = Math.max(right, c.getBoundingClientRect().right); });
  out.push([t.id || String(i), Math.round(right), Math.round(box), page]);
});
return out;
"""
folder = os.path.join(work, "long_columns")
os.makedirs(folder)
with open(os.path.join(folder, "d.txt"), "w") as f:
    f.write("-0.000123456789012345 12345.6789012345 1.23456789012345e-07 0\n"
            "0.000234567890123456 -23456.7890123456 -2.34567890123456e-07 1\n"
            "-0.000345678901234567 34567.8901234567 3.45678901234567e-07 0\n"
            "0.000456789012345678 -45678.9012345678 -4.56789012345678e-07 1\n")
with open(os.path.join(folder, "d_sloupce.txt"), "w") as f:
    f.write("the length of the left petal in centimetres\nthe width of the right petal & more\nweight\nspecies\n")
with open(os.path.join(folder, "setup_Kalvorin.txt"), "w") as f:
    f.write("d.txt\n0\n0.5\n0\n20\n")
for program in (neuron, report):
    subprocess.run([program], cwd=folder, check=True, stdout=subprocess.DEVNULL)
browser.set_window_size(718, 1000)
page(folder, "d_zprava.html", "#pruchodu=20")
if not wait_tries(1):
    fail("long_columns", "the try did not end")
on_screen = browser.execute_script(TABLE_EDGES)
if len(on_screen) < 5 or on_screen[1][1] <= on_screen[1][2]:
    fail("long_columns", "on the screen the statistics table fits its box: %r" % on_screen)
browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
printed = browser.execute_script(TABLE_EDGES)
cut = [t for t in printed if t[1] > t[2] + 1 or t[2] > t[3]]
if len(printed) != len(on_screen) or cut:
    fail("long_columns", "printed, tables' cells end past their box or the page (id, cells, box, page): %r" % cut)
browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

# --- tries of other settings ------------------------------------------------
# A try named in the address runs on the page and offers the result file
# that the trainer writes for its setting: byte for byte for the threshold
# unit, to 12 significant digits for the sigmoid; scaled, the trainer run
# on neuron-scale's output. Tries from the form add rows, a row brings its
# try back, the page answers while a try runs, and stop stops it.
scale = os.path.join(os.path.dirname(neuron), "neuron-scale")
browser.set_window_size(1280, 1000)


def offered():
    """The try's result file as the page offers it, and its name."""
    link = browser.find_element(By.ID, "pokus_stahnout")
    got = browser.execute_async_script(
        "var done = arguments[1]; fetch(arguments[0]).then(function (r) { return r.text(); })"
        ".then(done, function (e) { done('fetch failed: ' + e); })", link.get_attribute("href"))
    return got, link.get_attribute("download")


def agree(a, b, digits):
    """Whether two result files agree line by line, their numbers to digits
    significant digits."""
    wa, wb = re.split(r"[\s()]+", a), re.split(r"[\s()]+", b)
    if len(wa) != len(wb):
        return False
    for x, y in zip(wa, wb):
        if x == y:
            continue
        try:
            fx, fy = float(x), float(y)
        except ValueError:
            return False
        if not abs(fx - fy) <= 10 ** (1 - digits) * max(abs(fx), abs(fy)):
            return False
    return True


def trainer_on(folder, setup, files, scaled, test=None):
    """The trainer's result file for the setup text, run in a fresh copy
    of the files, after neuron-scale for a scaled try."""
    run = folder + "-try"
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    for f in files:
        shutil.copy(os.path.join(folder, f), run)
    if scaled:
        subprocess.run([scale] + (["--test", test] if test else []) + [files[0]], cwd=run, check=True,
                       stdout=subprocess.DEVNULL)
    with open(os.path.join(run, "setup_Kalvorin.txt"), "w") as f:
        f.write(setup)
    subprocess.run([neuron], cwd=run, check=True, stdout=subprocess.DEVNULL)
    name = setup.split("\n")[0].rsplit(".", 1)[0] + "_vysledek_Kalvorin.txt"
    with open(os.path.join(run, name), newline="") as f:
        return f.read(), name


tries = [("and", "and_zprava.html", ["and.txt"], None, "aktivace=0&rychlost=0.5&pruchodu=50"),
         ("xor", "xor_zprava.html", ["xor.txt"], None, "pruchodu=500000"),
         ("iris_petals", "train_zprava.html", ["train.txt", "test.txt"], "test.txt", "rychlost=0.01&pruchodu=300"),
         ("iris", "iris_zprava.html", ["iris.txt"], None, "aktivace=0&rychlost=0.1&presnost=0&pruchodu=200")]
run_example("iris")
for name, html, files, test, address in tries:
    folder = os.path.join(work, name)
    for unit in (0, 1):
        for scaled in (False, True):
            hash_ = "#" + re.sub(r"aktivace=\d", "", address).strip("&") + "&aktivace=%d" % unit
            if unit == 1:
                hash_ = hash_.replace("pruchodu=500000", "pruchodu=20000")
            hash_ += "&skalovat=1" if scaled else ""
            case = name + " " + hash_
            page(folder, html, hash_)
            if not wait_tries(1):
                fail(case, "the try did not end: %r" % text("pokus_stav"))
                continue
            got, got_name = offered()
            setup = browser.find_element(By.ID, "pokus_nastaveni").get_attribute("value")
            want, want_name = trainer_on(folder, setup, files, scaled, test)
            if got_name != want_name:
                fail(case, "the result file is offered as %r, the trainer writes %r" % (got_name, want_name))
            if unit == 0 and got != want:
                fail(case, "the offered result file differs from the trainer's: %r ... against %r ..."
                     % (got[-120:], want[-120:]))
            if unit == 1 and not agree(got, want, 12):
                fail(case, "the sigmoid's result file does not agree to 12 digits: %r against %r"
                     % (got[-160:], want[-160:]))
            shown = browser.execute_script("return location.hash")
            if "skalovat=1" in hash_ and "skalovat=1" not in shown:
                fail(case, "the address lost the scaling: %r" % shown)
            line = browser.execute_script(
                "var e = document.getElementById('pokus_primka'); return e ? e.getAttribute('d') : null")
            if name != "iris" and not line:
                fail(case, "the try's line is not drawn in the picture: %r" % line)
            if name == "iris" and not browser.find_elements(By.CSS_SELECTOR, "#pokus_obraz polyline"):
                fail(case, "the try's histograms are not drawn")
            if scaled != browser.find_element(By.ID, "pokus_prikaz").is_displayed():
                fail(case, "the neuron-scale command is %s" % ("hidden" if scaled else "shown"))

# A try's view says when the try's line misses the picture, as the step
# view does for the file's run: on AND the sigmoid at rate 1 moves the line
# out and back several times in its first passes, and then keeps it in.
# Every pass's end and step of the try, the page's buttons going through
# them, is held to the line of the weights that the rule here gives there,
# and the line is drawn exactly where there is one that does not miss.
folder = os.path.join(work, "and")
rule = steps(folder, 10, unit=1, rate=1.0)
page(folder, "and_zprava.html")
view = data_of("podklady")["obraz"]
outside = [k for k, s in enumerate(rule) if misses(s["after"], view)]
if not outside or outside[-1] + 1 >= len(rule) or all(k + 1 in outside for k in outside):
    fail("try outside", "steps %r of the try move the line out of the picture: none goes out and comes back"
         % outside)
page(folder, "and_zprava.html", "#aktivace=1&rychlost=1&pruchodu=10&pruchod=1&vzor=1")
if not wait_tries(1):
    fail("try outside", "the try did not end: %r" % text("pokus_stav"))
seen = 0
for _ in range(60):
    at = re.search(r"&pruchod=(\d+)(?:&vzor=(\d+))?$", browser.execute_script("return location.hash"))
    if not at:
        fail("try outside", "the try's view is at %r" % browser.execute_script("return location.hash"))
        break
    p, m = int(at.group(1)), int(at.group(2) or 4)
    w = rule[(p - 1) * 4 + m - 1]["after"]
    said = browser.find_elements(By.ID, "pokus_mimo")
    shown = len(said) == 1 and said[0].is_displayed() and \
        said[0].text == "Primka lezi mimo obrazek: cele pole je na jedne jeji strane."
    drawn = attr("pokus_primka", "d") != ""
    if shown != misses(w, view) or drawn != (any(w[:2]) and not misses(w, view)):
        fail("try outside", "pass %d%s: the line of %r %s the picture, the try's line is %sdrawn and its view says %r"
             % (p, "" if at.group(2) is None else ", step %d" % m, w, "misses" if misses(w, view) else "crosses",
                "" if drawn else "not ", text("pokus_krok")))
    seen += 1
    if p == 10 and at.group(2) is None:
        break
    click("pokus_vzor_vpred")
if seen != 50:
    fail("try outside", "the buttons went through %d of the try's 10 ends and 40 steps" % seen)

# A try's steps and ends come in the order of the run's step view: each
# pass's four steps on AND, then that pass's end, then the next pass's
# steps; "previous" walks the same places back, and at each place the view
# says the pass and step of the address, and its sentence and line are the
# same both ways. Neither button leaves the first or the last place.
page(folder, "and_zprava.html", "#aktivace=0&rychlost=0.5&presnost=-1&pruchodu=3&pruchod=1&vzor=1")
if not wait_tries(1):
    fail("try order", "the try did not end: %r" % text("pokus_stav"))


def try_place():
    """The try's place as its address and its view say it, and what the
    view shows there."""
    at = re.search(r"&pruchod=(\d+)(?:&vzor=(\d+))?$", browser.execute_script("return location.hash"))
    view = text("pokus_krok") or ""
    said = re.match(r"Pokus 1, pruchod (\d+) z 3", view)
    step = re.search(r"Pruchod (\d+), vzor (\d+) z 4", view)
    place = (int(at.group(1)), int(at.group(2)) if at.group(2) else None) if at else None
    shown = (int(said.group(1)) if said else None, int(step.group(2)) if step else None)
    if place is None or shown != place or (step and int(step.group(1)) != place[0]):
        fail("try order", "the address says %r, the view %r" % (place, view))
    return place, view, attr("pokus_primka", "d")


order = [(p, m) for p in (1, 2, 3) for m in (1, 2, 3, 4, None)]
forth = [try_place()]
for _ in order[1:]:
    click("pokus_vzor_vpred")
    forth.append(try_place())
click("pokus_vzor_vpred")
last = try_place()
back = [last]
for _ in order[1:]:
    click("pokus_vzor_zpet")
    back.append(try_place())
click("pokus_vzor_zpet")
first = try_place()
if [f[0] for f in forth] != order or [b[0] for b in back] != order[::-1]:
    fail("try order", "next goes through %r and previous back through %r, the run's order is %r"
         % ([f[0] for f in forth], [b[0] for b in back], order))
elif back != forth[::-1]:
    fail("try order", "previous shows other views than next: %r against %r" % (back, forth[::-1]))
if last != forth[-1] or first != forth[0]:
    fail("try order", "past the last place next goes to %r, before the first previous to %r" % (last[0], first[0]))

# From the form: two tries, each a row; a row brings its try back, and its
# steps keep the address in step.
folder = os.path.join(work, "iris_petals")
page(folder, "train_zprava.html")
for rate in ("0.3", "0.001"):
    field = browser.find_element(By.ID, "pokus_rychlost")
    field.clear()
    field.send_keys(rate)
    click("pokus_spustit")
    if not wait_tries(1 if rate == "0.3" else 2):
        fail("form", "the try of rate %s did not end" % rate)
rows = browser.find_elements(By.CSS_SELECTOR, "#pokus_tabulka tbody tr")
if [r.find_elements(By.TAG_NAME, "td")[2].text for r in rows] != ["0.3", "0.001"]:
    fail("form", "the table shows %r" % [r.text for r in rows])
rows[0].click()
if not text("pokus_text").startswith("Pokus 1,") or "rychlost=0.3" not in browser.execute_script("return location.hash"):
    fail("form", "the first row brings back %r at %r" % (text("pokus_text"), browser.execute_script("return location.hash")))
click("pokus_pruchod_zpet")
click("pokus_vzor_vpred")
hash_ = browser.execute_script("return location.hash")
if not re.search(r"&pruchod=\d+&vzor=1$", hash_) or text("pokus_chyba") is None:
    fail("form", "a step of the try shows %r at %r" % (text("pokus_krok"), hash_))
# The address of that step opens it again, in a page of its own.
page(folder, "train_zprava.html", hash_)
if not wait_tries(1) or text("pokus_chyba") is None or browser.execute_script("return location.hash") != hash_:
    fail("form", "the step's address %r opens %r" % (hash_, browser.execute_script("return location.hash")))
# A try beyond the bound is refused with a word.
field = browser.find_element(By.ID, "pokus_pruchodu")
field.clear()
field.send_keys("2000000000")
click("pokus_spustit")
if "neuron" not in text("pokus_stav") or len(browser.find_elements(By.CSS_SELECTOR, "#pokus_tabulka tbody tr")) != 1:
    fail("form", "a try of 2000000000 passes: %r" % text("pokus_stav"))

# While a try of two million presentations runs, a click is answered; a
# try of fifty million stops at the stop button.
# 200 patterns of 1000 inputs, made here, which one pass reads as 400,000
# products: the try takes seconds.
folder = os.path.join(work, "wide")
os.makedirs(folder)
with open(os.path.join(folder, "wide.txt"), "w") as f:
    for i in range(200):
        f.write(" ".join(str((i * 7919 + j * 104729) % 201 - 100) for j in range(1000)) + " %d\n" % (i % 2))
with open(os.path.join(folder, "setup_Kalvorin.txt"), "w") as f:
    f.write("wide.txt\n0\n0.1\n-1\n2\n")
for program in (neuron, report):
    subprocess.run([program], cwd=folder, check=True, stdout=subprocess.DEVNULL)
for passes, stop in (("10000", False), ("250000", True)):
    page(folder, "wide_zprava.html", "#pruchodu=" + passes)
    before = text("cislo_pruchodu")
    start = time.time()
    click("pruchod_zpet")
    answered = None
    while time.time() - start < 5:
        if text("cislo_pruchodu") != before:
            answered = time.time() - start
            break
        time.sleep(0.01)
    running = body("data-pokus-bezi") == "1"
    if answered is None or answered > 1.5 or not running:
        fail("wide", "during a try of %s passes a click took %r s (the try %s)"
             % (passes, answered, "running" if running else "ended"))
    if stop:
        click("pokus_zastavit")
        time.sleep(0.3)
        row = browser.find_elements(By.CSS_SELECTOR, "#pokus_tabulka tbody tr")
        if body("data-pokus-bezi") != "0" or not row or "zastaven" not in row[0].text or "zastaven" not in text("pokus_stav"):
            fail("wide", "stop leaves %r, the row %r" % (text("pokus_stav"), [r.text for r in row]))
    elif not wait_tries(1):
        fail("wide", "the try of %s passes did not end" % passes)

# Where the browser gives no worker, a try runs in slices between the
# page's tasks, to the same result file.
folder = os.path.join(work, "xor")
page(folder, "xor_zprava.html", "#pruchodu=500000")
if not wait_tries(1):
    fail("no worker", "the try with a worker did not end")
with_worker, _ = offered()
hide = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "window.Worker = undefined;"})
page(folder, "xor_zprava.html", "#pruchodu=500000")
if not wait_tries(1):
    fail("no worker", "the try in slices did not end: %r" % text("pokus_stav"))
in_slices, _ = offered()
if in_slices != with_worker or not in_slices.endswith(")\n"):
    fail("no worker", "in slices the result file ends %r, with a worker %r" % (in_slices[-60:], with_worker[-60:]))
if browser.execute_script("return document.body.getAttribute('data-pokus-kousky')") != "1":
    fail("no worker", "the try did not run in slices")
browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": hide["identifier"]})

# At 390 pixels a try's view stays within the window.
browser.set_window_size(390, 844)
# And every picture's labels, the patterns' picture's, the learning
# curve's, the weights' curves', the histograms' and a try's, are as large
# on the screen as the smallest text of the page outside its pictures. A
# label's size on the screen is its computed font size, in the SVG's units,
# times the SVG's scale, its width on the screen over its viewBox's width;
# the body's text is each element's with text of its own, as computed. A
# label left out where it would overlap its neighbour is not counted. The
# labels of the charts over the passes lie within their chart, every
# label within the window (the histograms' and the patterns' picture's
# may reach past their edges), and no label of a chart or of the patterns'
# picture overlaps another of its picture.
LABEL_SIZES = """
var least = Infinity, width = document.documentElement.clientWidth;
document.querySelectorAll('body *').forEach(function (e) {
  if (e.closest('svg') || e.getClientRects().length === 0) return;
  var own = Array.prototype.some.call(e.childNodes, function (n) {
    return n.nodeType === 3 && n.textContent.trim() !== ''; });
  if (own) least = Math.min(least, parseFloat(getComputedStyle(e).fontSize));
});
var labels = [];
['histogram', 'pokus_obraz', 'graf_krivky', 'graf_vah', 'obraz', 'pokus_graf'].forEach(function (id) {
  var e = document.getElementById(id);
  var s = e && (e.tagName.toLowerCase() === 'svg' ? e : e.querySelector('svg'));
  if (!s) return;
  var box = s.getBoundingClientRect();
  s.querySelectorAll('text').forEach(function (t) {
    if (t.textContent === '' || getComputedStyle(t).visibility === 'hidden') return;
    var r = t.getBoundingClientRect();
    labels.push([id, t.textContent,
                 parseFloat(getComputedStyle(t).fontSize) * box.width / s.viewBox.baseVal.width,
                 [r.left, r.top, r.right, r.bottom], [box.left, box.top, box.right, box.bottom]]);
  });
});
return [least, width, labels];
"""


def check_labels(case, pictures):
    """The labels of the page at 390 pixels held to the body's smallest
    text, the picture and the window, each of the pictures named (with the
    fewest labels it shows) among them; the labels shown."""
    least, width, labels = browser.execute_script(LABEL_SIZES)
    count = {}
    for picture, _, _, _, _ in labels:
        count[picture] = count.get(picture, 0) + 1
    few = {p: count.get(p, 0) for p, n in pictures.items() if count.get(p, 0) < n}
    small = [(p, t, round(size, 2)) for p, t, size, _, _ in labels if not size >= least]
    if not 12 <= least <= 16 or few or small:
        fail(case, "the body's smallest text is %g pixels; pictures with too few labels %r; labels smaller: %r"
             % (least, few, small))
    out = [(p, t) for p, t, _, r, box in labels
           if r[0] < -0.5 or r[2] > width + 0.5 or
           (p not in ("histogram", "pokus_obraz", "obraz") and
            (r[0] < box[0] - 0.5 or r[1] < box[1] - 0.5 or r[2] > box[2] + 0.5 or r[3] > box[3] + 0.5))]
    if out:
        fail(case, "labels past their picture or the window: %r" % out)
    over = [(a[0], a[1], b[1]) for i, a in enumerate(labels) for b in labels[i + 1:]
            if a[0] == b[0] and a[0] not in ("histogram", "pokus_obraz") and
            a[3][0] < b[3][2] and b[3][0] < a[3][2] and a[3][1] < b[3][3] and b[3][1] < a[3][3]]
    if over:
        fail(case, "labels overlap: %r" % over)
    return {(p, t) for p, t, _, _, _ in labels}


folder = os.path.join(work, "breast_cancer")
page(folder, "breast_cancer_zprava.html", "#pruchodu=20")
if not wait_tries(1):
    fail("390", "the try on breast_cancer did not end")
shown = check_labels("390 breast_cancer", {"histogram": 6, "pokus_obraz": 2, "graf_krivky": 6, "graf_vah": 6,
                                           "pokus_graf": 4})
if ("graf_vah", "-0.05813") not in shown:
    fail("390 breast_cancer", "the weights' lowest label is not shown: %r" % sorted(shown))
wide = browser.execute_script("return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
if wide[0] > wide[1]:
    fail("390", "with a try's histograms the page is %d wide, the window %d" % tuple(wide))
browser.execute_script("window.scrollTo(0, document.getElementById('histogram').offsetTop - 20)")
browser.save_screenshot(os.path.join(work, "breast_cancer_histogram_390.png"))
browser.execute_script("window.scrollTo(0, document.getElementById('graf_vah').getBoundingClientRect().top"
                       " + window.scrollY - 20)")
browser.save_screenshot(os.path.join(work, "breast_cancer_weights_390.png"))
# 2000 passes of XOR: on the log axis of passes the labels 1000 and 2000,
# close at the right end, would overlap at the larger size; 1000 is left
# out, the last stays.
folder = run_example("xor-long", "xor.txt\n0\n0.5\n0\n2000\n")
page(folder, "xor_zprava.html")
shown = check_labels("390 xor-long", {"graf_krivky": 7, "obraz": 6})
ticks = [t for p, t in shown if p == "graf_krivky" and t.isdigit() and int(t) >= 10]
if sorted(ticks, key=int) != ["10", "100", "2000"]:
    fail("390 xor-long", "the pass axis shows the labels %r" % sorted(ticks, key=int))
# A click on the curve, whose view the larger labels widened to the left,
# still picks the pass under it: breast_cancer's pass 20, 4 units across
# from pass 21 on its log axis of 1000 passes.
folder = os.path.join(work, "breast_cancer")
page(folder, "breast_cancer_zprava.html")
curve = browser.find_element(By.ID, "graf_krivky")
browser.execute_script("arguments[0].scrollIntoView()", curve)
point = data_of("podklady")["krivka"][data_of("pruchody")["pruchod"].index(20)]
dx, dy = browser.execute_script(
    "var s = arguments[0], p = new DOMPoint(arguments[1], arguments[2]).matrixTransform(s.getScreenCTM()),"
    " r = s.getBoundingClientRect(); return [p.x - r.left - r.width / 2, p.y - r.top - r.height / 2]",
    curve, point[0], point[1])
ActionChains(browser).move_to_element_with_offset(curve, dx, dy).click().perform()
view = browser.execute_script("return arguments[0].getAttribute('viewBox')", curve)
if text("cislo_pruchodu") != "20" or not view.startswith("-"):
    fail("390 breast_cancer", "a click on pass 20's point of the curve, viewed as %r, shows pass %r"
         % (view, text("cislo_pruchodu")))
# Wide again, the charts are as drawn.
browser.set_window_size(1000, 1000)
time.sleep(0.2)
drawn = browser.execute_script(
    "var s = document.getElementById('graf_krivky'); return [s.getAttribute('viewBox'), s.getAttribute('width'),"
    " Array.from(s.querySelectorAll('text')).filter(function (t) { return t.getAttribute('style'); }).length]")
if drawn != ["0 0 640 300", "640", 0]:
    fail("1000 and", "back at 1000 pixels the curve is drawn as %r" % drawn)
browser.set_window_size(390, 844)
folder = os.path.join(work, "iris_petals")
page(folder, "train_zprava.html", "#rychlost=0.02&skalovat=1")
if not wait_tries(1):
    fail("390", "the try did not end")
wide = browser.execute_script("return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
if wide[0] > wide[1]:
    fail("390", "with a try the page is %d wide, the window %d" % tuple(wide))
browser.execute_script("window.scrollTo(0, document.getElementById('pokus_formular').offsetTop - 20)")
browser.save_screenshot(os.path.join(work, "train_zprava_try_390.png"))
errors = [e for e in browser.get_log("browser") if e.get("level") == "SEVERE"]
if errors or body("data-chyba"):
    fail("tries", "script errors: %r %r" % (errors[:3], body("data-chyba")))

browser.quit()
sys.exit(1 if failed else 0)
