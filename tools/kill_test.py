#!/usr/bin/env python3
"""The hard-kill test: the real game, headless at wall-clock pace on a save of its own, is killed
with SIGKILL at random moments of a scripted session (runs with pick-ups, settings changes,
purchases in every shop that sells something) and started again each time.

After each kill:
  - SQLite's integrity_check on save.db is ok, and the next start opens the save without a warning;
  - the save holds a state the game really held: equal to a state dump written before the kill,
    between two consecutive dumps while nothing was bought (pick-ups only add), ahead of the last
    dump only in what rose without a purchase in that life (the distance, pick-ups), or, killed
    between a purchase's write and its dump, the last dump with that purchase made in full (the
    purchase replayed headless from the last dump's prefs);
  - at most 1 s of progress is lost: from the first dump holding more than the save to the kill;
  - no purchase is half-done: in the dumps, a balance never drops without an item, a counter of
    what was spent rises by exactly the price, the same item always costs the same, and an item
    bought somewhere is never set without its payment elsewhere; and the save, being one of those
    states, holds no half of one either.

The shops' purchases are found by playing every button of every shop scene once (headless, at full
speed, from a copy of the save as it is): a click, or a click and the click that confirms it, that
takes a price, adds an item and stays in the scene.

Seeded, so a failing kill can be replayed: the same --seed gives the same moments and actions.
Standard library only.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

CURRENCIES = ("Crystals", "Rubies", "Coins")
SHOP_SCENES = ("HPShop", "Speed", "DamageShop", "ResistShop", "RegenShop", "MainShop", "dShop", "Stats",
               "StatsShop", "StatsShopAfterLvl60")
# Money for the purchases, written once before the first life: a few runs pick up too little.
SEED_MONEY = {"Crystals": 5000000.0, "Rubies": 100000.0, "Coins": 5000000.0}
LOSS_LIMIT_S = 1.0
# The save is written once a second of game time, checked once per frame: a change just after a
# write waits up to 1 s and one frame; the dumps show it at most a dump interval later.
FRAME_S = 1.0 / 60
RUN_DUMP_S = 0.1
SHOP_DUMP_S = 0.05
SAVE_WARNING = re.compile(r"save (file|folder)|progress .*not saved", re.I)


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def norm(kind, v):
    """A stored value as the game reads it: ('int', n) or ('float', float32 or None for NaN)."""
    if kind == "int":
        return ("int", int(v))
    return ("float", None if v is None else f32(float(v)))


def read_save(path):
    """(table, integrity, hot_journal): the prefs table of save.db after SQLite's own recovery."""
    hot = os.path.exists(path + "-journal")
    con = sqlite3.connect(path, timeout=5)
    try:
        integrity = con.execute("PRAGMA integrity_check").fetchone()[0]
        rows = con.execute("SELECT key, kind, value FROM prefs").fetchall()
    finally:
        con.close()
    table = {}
    for key, kind, value in rows:
        table[key] = norm("int" if kind == 0 else "float", value)
    return table, integrity, hot


def dump_prefs(text):
    """The prefs of a state dump, also from a dump cut short by the kill (prefs come first)."""
    try:
        d = json.loads(text)
        return d.get("prefs", {}), d.get("scene"), d
    except ValueError:
        m = re.search(r'"prefs": (\{.*?\n  \})', text, re.S)
        if not m:
            return None, None, None
        try:
            s = re.search(r'"scene": "([^"]*)"', text)
            return json.loads(m.group(1)), (s.group(1) if s else None), None
        except ValueError:
            return None, None, None


def table_of(prefs):
    out = {}
    for key, v in prefs.items():
        if "int" in v:
            out[key] = norm("int", v["int"])
        else:
            out[key] = norm("float", v["float"])
    return out


def fmt(table):
    return ", ".join("%s=%s" % (k, v[1]) for k, v in sorted(table.items()))


def differences(a, b):
    keys = sorted(set(a) | set(b))
    return ["%s: %s -> %s" % (k, a.get(k, ("", "absent"))[1], b.get(k, ("", "absent"))[1]) for k in keys
            if a.get(k) != b.get(k)]


def between(s, a, b):
    """Whether every key of s lies between its values in a and b (a key absent in both is absent)."""
    for k in set(a) | set(b) | set(s):
        va, vb, vs = a.get(k), b.get(k), s.get(k)
        if vs == va or vs == vb:
            continue
        if va is None or vb is None or vs is None or va[0] != vs[0] or vb[0] != vs[0]:
            return False
        lo, hi = sorted([va[1], vb[1]], key=lambda x: (x is None, x))
        if vs[1] is None or lo is None or hi is None or not (lo <= vs[1] <= hi):
            return False
    return True


def money(t, c):
    v = t.get(c)
    return v[1] if v and v[1] is not None else 0.0


def items_of(t):
    return {k: v for k, v in t.items() if k not in CURRENCIES}


class Game:
    def __init__(self, binary, work):
        self.binary = binary
        self.work = work
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null", SDL_VIDEODRIVER="dummy",
                        VOSKARI_ADS="never", XDG_CACHE_HOME=os.path.join(work, "cache"))

    # The timeout only catches a game that hangs: a sanitizer build on a loaded machine took over
    # two minutes for a probe of some 30 s of game time, so it is generous.
    def run(self, args, script_lines, name, timeout=900):
        script = os.path.join(self.work, name + ".txt")
        with open(script, "w") as f:
            f.write("\n".join(script_lines) + "\n")
        p = subprocess.run([self.binary, "--headless", "--script", script] + args, env=self.env,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=timeout)
        return p.returncode, p.stderr


def q(word):
    return json.dumps(word)


def seed_lines():
    lines = ["0 pref float %s %s" % (c, v) for c, v in SEED_MONEY.items()]
    lines.append("0 pref int TutorialIsFinished 1")
    return lines


def active_buttons(dump):
    out = []
    for o in dump.get("objects", []):
        b = o.get("components", {}).get("Button")
        if o.get("active") and b and b.get("enabled", True) and b.get("interactable", True):
            out.append(o["path"])
    return out


class Start:
    """Where a probe starts: the seeded money in a store in memory, or a copy of a save."""

    def __init__(self, game, save_dir=None):
        self.game, self.save_dir = game, save_dir

    def args_lines(self):
        if not self.save_dir:
            return [], seed_lines()
        copy = os.path.join(self.game.work, "probe-save")
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.save_dir, copy)
        return ["--save-dir", copy], []


def probe_scene(game, scene, start):
    """The purchases the scene's buttons make from this start: a click (or a click and the click
    that confirms it) that lowers a balance, changes an item and stays in the scene. Found by
    playing each button once, headless at full speed. None when the scene does not load."""
    probe_dir = os.path.join(game.work, "probe")
    os.makedirs(probe_dir, exist_ok=True)
    args, lines = start.args_lines()
    first_dump = os.path.join(probe_dir, scene + ".json")
    rc, err = game.run(args + ["--scene", "Menu", "--seconds", "1"],
                       lines + ["0.1 scene %s" % scene, "0.6 dump %s" % q(first_dump)], "probe-" + scene)
    if rc != 0:
        return None, 0
    with open(first_dump) as f:
        candidates = active_buttons(json.load(f))
    found, pending = [], [[c] for c in candidates]
    while pending:
        batch, pending = pending[:40], pending[40:]
        for path, (kind, extra) in try_paths(game, probe_dir, scene, batch, start).items():
            if kind == "purchase":
                found.append(list(path))
            elif kind == "opens" and len(path) == 1:
                pending.extend(list(path) + [b] for b in extra if b not in path)
    seen, unique = set(), []
    for p in found:
        if tuple(p) not in seen:
            seen.add(tuple(p))
            unique.append(p)
    return unique, len(candidates)


def probe_shops(game, log):
    """The shop scenes that sell something with the seeded money, and what they sell."""
    purchases = {}
    for s in SHOP_SCENES:
        paths, buttons = probe_scene(game, s, Start(game))
        if paths is None:
            log("  %s: no such scene, or it does not load" % s)
            continue
        if paths:
            purchases[s] = paths
        log("  %s: %d buttons, %d purchases%s" % (s, buttons, len(paths),
                                                   (": " + "; ".join(" > ".join(p) for p in paths[:4]) +
                                                    (" …" if len(paths) > 4 else "")) if paths else ""))
    return purchases


def try_paths(game, probe_dir, scene, paths, start):
    """Plays each click path from a fresh load of the scene; classifies it. A path whose click
    fails (the button is not there after all) is dropped and the rest played again."""
    paths = [tuple(p) for p in paths]
    while paths:
        args, lines = start.args_lines()
        lines = lines + ["0.05 scene %s" % scene]
        t = 0.1
        for i, p in enumerate(paths):
            lines.append("%.2f scene %s" % (t, scene))
            lines.append("%.2f dump %s" % (t + 0.2, q(os.path.join(probe_dir, "pre-%d.json" % i))))
            for j, click in enumerate(p):
                lines.append("%.2f click %s" % (t + 0.3 + 0.15 * j, q(click)))
            lines.append("%.2f dump %s" % (t + 0.3 + 0.15 * (len(p) - 1), q(os.path.join(probe_dir, "post-%d.json" % i))))
            lines.append("%.2f dump %s" % (t + 0.6 + 0.15 * len(p), q(os.path.join(probe_dir, "late-%d.json" % i))))
            t += 0.9 + 0.15 * len(p)
        for f in os.listdir(probe_dir):
            if f.startswith(("pre-", "post-", "late-")):
                os.remove(os.path.join(probe_dir, f))
        rc, err = game.run(args + ["--scene", "Menu", "--seconds", "%.2f" % (t + 0.2)], lines, "probe-paths")
        if rc == 2:
            m = re.search(r":(\d+): ", err)
            bad_line = int(m.group(1)) if m else None
            bad = None
            if bad_line and bad_line <= len(lines):
                word = re.search(r"click (\".*\")", lines[bad_line - 1])
                if word:
                    bad = json.loads(word.group(1))
            before = len(paths)
            paths = [p for p in paths if bad is None or bad not in p]
            if len(paths) == before:
                return {}
            continue
        out = {}
        for i, p in enumerate(paths):
            try:
                with open(os.path.join(probe_dir, "pre-%d.json" % i)) as f:
                    pre = json.load(f)
                with open(os.path.join(probe_dir, "post-%d.json" % i)) as f:
                    post = json.load(f)
                with open(os.path.join(probe_dir, "late-%d.json" % i)) as f:
                    late = json.load(f)
            except (OSError, ValueError):
                # The program ended (a quit button): leave out this path and play the rest again.
                remaining = paths[i + 1:]
                out.update(try_paths(game, probe_dir, scene, remaining, start) if remaining else {})
                break
            if post.get("scene") != scene or late.get("scene") != scene:
                out[p] = ("leaves", None)
                continue
            a, b = table_of(pre["prefs"]), table_of(post["prefs"])
            paid = any(c in b and money(b, c) < money(a, c) for c in CURRENCIES)
            # A purchase takes a price and adds or raises items; it never removes keys (the tier
            # shops' Reset, which empties the whole save, is no purchase).
            if paid and items_of(a) != items_of(b) and set(a) <= set(b):
                out[p] = ("purchase", None)
            else:
                new = [x for x in active_buttons(late) if x not in active_buttons(pre)]
                out[p] = ("opens", new) if new else ("nothing", None)
        return out
    return {}


class Plan:
    """The session: phases played in turn across the lives, each starting on its own scene."""

    def __init__(self, purchases, rng, game, save_dir):
        self.game, self.save_dir = game, save_dir
        self.phases = [("run", "Game", None), ("settings", "Game", None)]
        for scene, paths in purchases.items():
            self.phases.append(("shop", scene, paths))
            self.phases.append(("run", "Game", None))
        self.rng = rng

    def script(self, life, dump_dir, length_s):
        """(start scene, lines, phase names, buy times) for one life."""
        i = life % len(self.phases)
        lines, t, names, buys, dumps = [], 0.0, [], [], [0]
        start = self.phases[i][1]

        def dump_at(when):
            dumps[0] += 1
            # Named by time, then by place in the file: the order in which the game writes them.
            lines.append("%.3f dump %s" % (when, q(os.path.join(dump_dir, "d-%08.3f-%05d.json" % (when, dumps[0])))))

        first = True
        while t < length_s:
            kind, scene, paths = self.phases[i]
            names.append(kind + ("" if kind != "shop" else " " + scene))
            if not first:
                lines.append("%.3f scene %s" % (t, scene))
                t += 0.3
            first = False
            if kind == "run":
                end = t + 6.0
                lines.append("%.3f call Canvas CanvasButtons StartRun" % (t + 0.3))
                x = t + 0.5
                while x < end:
                    lines.append("%.3f call Character Damage Revive" % x)
                    if self.rng.random() < 0.6:
                        lines.append("%.3f press Jump" % (x + 0.1))
                        lines.append("%.3f release Jump" % (x + 0.25))
                    x += 0.5
                step = RUN_DUMP_S
            elif kind == "settings":
                end = t + 3.0
                lines.append("%.3f click Canvas/Menu/SettingsButton" % (t + 0.2))
                x = t + 0.5
                for b in ("Canvas/Settings/Frame/ControlsLeft", "Canvas/Settings/Frame/ControlsRight"):
                    if self.rng.random() < 0.7:
                        lines.append("%.3f click %s" % (x, b))
                        dump_at(x)
                    x += 0.4
                lines.append("%.3f click Canvas/Settings/Frame/Back" % x)
                step = RUN_DUMP_S
            else:
                # What the shop sells now, from the save as it is before this life.
                now, _ = probe_scene(self.game, scene, Start(self.game, self.save_dir))
                end = t + 0.3
                if now:
                    path = self.rng.choice(now)
                    for j, click in enumerate(path):
                        lines.append("%.3f click %s" % (end + 0.15 * j, q(click)))
                        # Written right after the click, before the next frame: every state the
                        # purchase leaves in memory is on disk in a dump.
                        dump_at(end + 0.15 * j)
                    buys.append((end, scene, path))
                    end += 0.15 * len(path)
                end += 1.2
                step = SHOP_DUMP_S
            x = t
            while x < end:
                dump_at(x)
                x += step
            t = end
            i = (i + 1) % len(self.phases)
        lines.sort(key=lambda line: float(line.split()[0]))  # stable: file order among equal times
        return start, lines, names, buys


def replay_purchase(game, table, scene, path):
    """The prefs after the purchase `path` in `scene`, made headless from a store holding `table`."""
    lines = []
    for key, (kind, value) in sorted(table.items()):
        if value is not None:  # NaN: no script writes it, and no purchase reads it
            lines.append("0 pref %s %s %s" % (kind, q(key), repr(value) if kind == "float" else value))
    lines.append("0.05 scene %s" % scene)
    t = 0.35
    for click in path:
        lines.append("%.2f click %s" % (t, q(click)))
        t += 0.15
    out = os.path.join(game.work, "replay.json")
    lines.append("%.2f dump %s" % (t, q(out)))
    rc, _ = game.run(["--scene", "Menu", "--seconds", "%.2f" % (t + 0.1)], lines, "replay")
    if rc != 0:
        return None
    with open(out) as f:
        return table_of(json.load(f)["prefs"])


def check_life(life, states, saved, kill_ns, report, replay=None, game_times=None):
    """Compares the save after a kill with what the game held; returns (ok, lost_s, how).

    game_times, aligned with states, holds each dump's game time (None for the starting save).
    The save is written once a second of game time; a loaded machine (a sanitizer build) runs the
    game slower than the clock, so the loss counts game time up to the last dump and wall time
    after it, and never more than the wall time alone."""
    # The states in memory, oldest first: the save the life started from, then every dump.
    if saved == states[-1][1]:
        return True, 0.0, "the last state"
    match = None
    for i in range(len(states) - 1, -1, -1):
        if states[i][1] == saved:
            match = (i, "a dump")
            break
        if i + 1 < len(states):
            a, b = states[i][1], states[i + 1][1]
            paid = any(money(b, c) < money(a, c) for c in CURRENCIES)
            if not paid and between(saved, a, b):
                match = (i, "between two dumps")
                break
    if match is None:
        last = states[-1][1]
        # Written after the last dump, before the kill: ahead of it only in what rises without a
        # purchase in this life (the distance, pick-ups), never in an item or a drop.
        rising = set()
        for (_, a), (_, b) in zip(states, states[1:]):
            if not any(money(b, c) < money(a, c) for c in CURRENCIES):
                for k in set(a) & set(b):
                    if a[k][0] == b[k][0] and None not in (a[k][1], b[k][1]) and b[k][1] > a[k][1]:
                        rising.add(k)
        changed = [k for k in set(last) | set(saved) if last.get(k) != saved.get(k)]
        if all(k in rising and k in last and k in saved and saved[k][0] == last[k][0] and
               None not in (saved[k][1], last[k][1]) and saved[k][1] > last[k][1] for k in changed):
            return True, 0.0, "ahead of the last dump"
        if replay and any(r == saved for r in replay(last)):
            return True, 0.0, "the last dump and the purchase after it, replayed"
        report("life %d: the save matches no state the game held. Save: %s. Last dump: %s. Differs: %s" %
               (life, fmt(saved), fmt(last), "; ".join(differences(last, saved))))
        return False, None, "no match"
    i, how = match
    later = [j for j in range(i + 1, len(states)) if states[j][1] != saved]
    if not later:
        return True, 0.0, how
    j = later[0]
    lost = max(0.0, (kill_ns - states[j][0]) / 1e9)
    if game_times and game_times[j] is not None and game_times[-1] is not None:
        in_game = (game_times[-1] - game_times[j]) + max(0.0, (kill_ns - states[-1][0]) / 1e9)
        lost = min(lost, in_game)
    return True, lost, how


def transitions_of(states):
    """(before, after, drops) for each pair of consecutive states that differ."""
    out = []
    for (_, a), (_, b) in zip(states, states[1:]):
        if a != b:
            drops = {c: money(a, c) - money(b, c) for c in CURRENCIES if money(b, c) < money(a, c)}
            out.append((a, b, drops))
    return out


def check_purchases(transitions, report):
    """Balance arithmetic over every change the dumps show: a balance that drops comes with its
    item, a counter of what was spent rises by exactly the price, the same item always costs the
    same, and an item that is bought somewhere is never set without its payment elsewhere.
    Returns (purchases, the price of each item)."""
    prices, unpaid, purchases = {}, [], 0
    for life, a, b, drops in transitions:
        changed = sorted(k for k in set(items_of(a)) | set(items_of(b)) if a.get(k) != b.get(k))
        if not drops:
            unpaid.append((life, [(k, a.get(k), b.get(k)) for k in changed]))
            continue
        purchases += 1
        pattern = []
        for k in changed:
            va, vb = a.get(k), b.get(k)
            rise = (vb[1] or 0) - (va[1] or 0) if va and vb else None
            if rise is not None and any(abs(rise - d) <= 1e-3 * max(1.0, d) for d in drops.values()):
                continue  # a counter of what was spent, raised by the price
            pattern.append((k, va, vb))
        if not pattern:
            report("life %d: a payment without its item: %s paid, only %s changed" % (life, drops, changed or "nothing"))
            continue
        key = tuple(pattern)
        seen = prices.setdefault(key, (drops, life))
        if seen[0] != drops:
            report("life %d: %s cost %s, and %s in life %d" % (life, fmt_pattern(key), drops, seen[0], seen[1]))
    bought = {t for key in prices for t in key}
    for life, changes in unpaid:
        for t in changes:
            if t in bought:
                report("life %d: an item without its payment: %s" % (life, fmt_pattern((t,))))
    return purchases, prices


def fmt_pattern(key):
    return ", ".join("%s %s -> %s" % (k, va[1] if va else "absent", vb[1] if vb else "absent") for k, va, vb in key)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "voskari"))
    ap.add_argument("--kills", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--longest", type=float, default=7.0, help="latest kill, seconds after the start")
    ap.add_argument("--work", help="working folder (default: a new temporary one, removed when all pass)")
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()

    if not os.access(a.binary, os.X_OK):
        print("kill_test: no game at %s (build it, or give --binary)" % a.binary, file=sys.stderr)
        return 2
    work = a.work or tempfile.mkdtemp(prefix="voskari_kill_")
    os.makedirs(work, exist_ok=True)
    rng = random.Random(a.seed)
    game = Game(a.binary, work)
    failures = []

    def log(m):
        if not a.quiet:
            print(m, flush=True)

    def report(m):
        failures.append(m)
        print("FAIL " + m, flush=True)

    save_dir = os.path.join(work, "save")
    save = os.path.join(save_dir, "save.db")
    shutil.rmtree(save_dir, ignore_errors=True)
    log("kill_test: %s, %d kills, seed %d, in %s" % (a.binary, a.kills, a.seed, work))
    log("shops:")
    purchases = probe_shops(game, log)
    rc, err = game.run(["--save-dir", save_dir, "--scene", "Menu", "--frames", "2"], seed_lines(), "seed")
    if rc != 0:
        print("kill_test: the game does not start: " + err, file=sys.stderr)
        return 1
    plan = Plan(purchases, rng, game, save_dir)
    prev_saved, _, _ = read_save(save)
    prices = {}
    transitions = []
    losses, hot_journals, early_exits, kinds = [], 0, 0, {}

    for life in range(a.kills):
        life_dir = os.path.join(work, "life-%03d" % life)
        shutil.rmtree(life_dir, ignore_errors=True)
        os.makedirs(life_dir)
        start, lines, names, buys = plan.script(life, life_dir, a.longest + 2)
        delay = rng.uniform(0.05, a.longest)
        script = os.path.join(life_dir, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        errf = open(os.path.join(life_dir, "stderr.txt"), "w")
        start_ns = time.time_ns()
        p = subprocess.Popen([a.binary, "--headless", "--realtime", "--save-dir", save_dir, "--scene", start,
                              "--script", script, "--seconds", "60"], env=game.env, stdout=subprocess.DEVNULL,
                             stderr=errf)
        try:
            p.wait(timeout=delay)
            early_exits += 1
        except subprocess.TimeoutExpired:
            pass
        kill_ns = time.time_ns()
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
        p.wait()
        errf.close()
        with open(os.path.join(life_dir, "stderr.txt")) as f:
            err = f.read()
        if p.returncode not in (-signal.SIGKILL,):
            report("life %d (%s): the game ended by itself with %s before the kill: %s" %
                   (life, ", ".join(names), p.returncode, err.strip()[-400:]))
        for line in err.splitlines():
            if SAVE_WARNING.search(line):
                report("life %d: the save did not open cleanly: %s" % (life, line))

        saved, integrity, hot = read_save(save)
        hot_journals += hot
        if integrity != "ok":
            report("life %d: integrity_check says %s" % (life, integrity))

        states = [(start_ns, prev_saved)]
        game_times = [None]
        last_time = -1.0
        for name in sorted(os.listdir(life_dir)):
            if not name.startswith("d-"):
                continue
            path = os.path.join(life_dir, name)
            with open(path) as f:
                prefs, _, _ = dump_prefs(f.read())
            if prefs is not None:
                states.append((os.stat(path).st_mtime_ns, table_of(prefs)))
                last_time = float(name.split("-")[1])
                game_times.append(last_time)

        def replay(last):
            # Killed after a purchase's flush and before its dump: the save must be the last dump
            # with that purchase made in full, as the game makes it from the same save.
            return [replay_purchase(game, last, scene, path) for (t, scene, path) in buys if t >= last_time - 1e-6]

        ok, lost, how = check_life(life, states, saved, kill_ns, report, replay, game_times)
        kinds[how] = kinds.get(how, 0) + 1
        transitions.extend((life, x, y, d) for x, y, d in transitions_of(states))
        if lost is not None:
            losses.append(lost)
            if lost > LOSS_LIMIT_S + FRAME_S + 0.05:
                report("life %d: %.3f s of progress lost (the kill came %.2f s after the start)" %
                       (life, lost, (kill_ns - start_ns) / 1e9))
        log("life %3d: %-28s killed at %5.2f s, %3d dumps, save = %s%s, lost %.3f s%s" %
            (life, "+".join(names[:3]), (kill_ns - start_ns) / 1e9, len(states) - 1, how,
             ", hot journal" if hot else "", lost or 0.0, "" if ok else "  <-- FAIL"))
        prev_saved = saved
        if not failures and not a.work:
            shutil.rmtree(life_dir, ignore_errors=True)

    # The last save opens in the game without a warning.
    rc, err = game.run(["--save-dir", save_dir, "--scene", "Menu", "--frames", "2"], [], "final")
    for line in err.splitlines():
        if SAVE_WARNING.search(line):
            report("final start: the save did not open cleanly: " + line)
    if rc != 0:
        report("final start: exit %d: %s" % (rc, err.strip()))

    bought_total, prices = check_purchases(transitions, report)
    losses.sort()
    print("kill_test: %d kills, %d failures; integrity ok after every kill: %s; hot journals rolled back: %d" %
          (a.kills, len(failures), "no" if any("integrity" in f for f in failures) else "yes", hot_journals))
    if losses:
        print("  progress lost: median %.3f s, 90th %.3f s, worst %.3f s (limit %.1f s + a frame)" %
              (losses[len(losses) // 2], losses[int(len(losses) * 0.9)], losses[-1], LOSS_LIMIT_S))
    print("  save found as: " + ", ".join("%s %d" % (k, v) for k, v in sorted(kinds.items())))
    print("  purchases seen in the dumps: %d, distinct items priced: %d; shops selling: %s" %
          (bought_total, len(prices), ", ".join(sorted(purchases)) or "none"))
    if failures:
        print("kill_test: FAILED; the lives are kept in " + work)
        return 1
    if not a.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
