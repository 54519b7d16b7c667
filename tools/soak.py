#!/usr/bin/env python3
"""The soak: one process of the ASan + UBSan build plays a scripted stretch of headless play (an
hour by default): runs with the hero kept alive (revived every half second, so the avalanche is
pushed back and its health stays full), a death and a revive in every run, the arena, the shops
with their purchases, the tutorial and the menu, round after round. Each round starts from a fresh
store with money, so what the shops sell is the same every round.

Every minute of game time the state is dumped; the resident memory of the process is read at that
moment. It passes when the program exits 0 with no sanitizer report and no leak, and the object
count and the memory stay flat: the last third of the samples no higher than the middle third,
within a margin.

Standard library only.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kill_test as kt  # noqa: E402

ROOT = kt.ROOT
SANITIZER_REPORT = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ",
                    "WARNING: AddressSanitizer")
# The margin on the flat lines: the course is random, so a scene holds more objects at one sample
# than at another; a leak grows without bound and leaves the margin in minutes.
OBJECT_MARGIN = 0.20
RSS_MARGIN = 0.10
RSS_SLACK_MB = 24
# The hero's run: its speed in units a second from the start of the run, and the height of its
# centre standing on the ground.
RUN_SPEED = 125.0
RUN_HEIGHT = 22.0


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def round_lines(t, scenes, shop_paths, rng, round_s):
    """One round of play from time t, round_s seconds long."""
    lines = []
    end = t + round_s

    def at(dt, action):
        if t + dt < end:
            lines.append("%.3f %s" % (t + dt, action))

    # A fresh store with money, so every round's shops offer what the probe found. Written on the
    # menu: the run keeps its own count of the crystals and writes it over the key every frame.
    at(0.0, "scene Menu")
    at(0.02, "pref delete-all")
    for line in kt.seed_lines():
        at(0.02, line.split(" ", 1)[1])
    run_s = round_s * 0.45
    at(0.05, "scene Game")
    at(0.5, "call Canvas CanvasButtons StartRun")
    # Kept alive through the course: held at running height (its fall frozen, so no pit ends the
    # run), put where its run speed takes it every half second (so no wall holds it up), and
    # revived (so its health stays full and the avalanche is pushed back).
    at(0.9, 'set Character Rigidbody2D constraints ["freeze_rotation", "freeze_y"]')
    x = 1.0
    while x < run_s - 3.5:
        at(x, "move Character %.1f %.1f" % (RUN_SPEED * (x - 0.5), RUN_HEIGHT))
        at(x, "call Character Damage Revive")
        if rng.random() < 0.5:
            at(x + 0.1, "press Jump")
            at(x + 0.3, "release Jump")
        x += 0.5
    # At the end of the run a real death, its revive panel and the revive (the hero is protected
    # for a while after it, so this comes last: protected, it would fall through a pit's floor).
    at(run_s - 3.2, "set Character Damage currenthealth 0")
    at(run_s - 0.6, "call Character Damage Revive")
    x = run_s
    if "Arena" in scenes:
        at(x, "scene Arena")
        for k in range(int(round_s * 0.15 / 0.5)):
            key = rng.choice(["left", "right", "space", "a", "d"])
            at(x + 0.3 + 0.5 * k, "key %s down" % key)
            at(x + 0.5 + 0.5 * k, "key %s up" % key)
        x += round_s * 0.15
    for scene, paths in shop_paths.items():
        # The money again before each shop: a shop earlier in the round may have spent it or
        # reset it (the stats screen's money reset).
        for line in kt.seed_lines():
            at(x, line.split(" ", 1)[1])
        at(x, "scene %s" % scene)
        y = x + 0.3
        for path in paths[:2]:
            for click in path:
                at(y, "click %s" % kt.q(click))
                y += 0.15
            y += 0.2
            at(y, "scene %s" % scene)
            y += 0.3
        x = y + 0.2
    for scene in ("Tutorial", "Menu"):
        if scene in scenes:
            at(x, "scene %s" % scene)
            x += 3.0
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build-asan", "voskari"))
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--sample", type=float, default=60, help="seconds of game time between samples")
    ap.add_argument("--round", type=float, default=60, help="seconds of game time per round of play")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--realtime", action="store_true", help="play at wall-clock pace (an hour takes an hour)")
    ap.add_argument("--work", help="working folder (default: a new temporary one, removed when it passes)")
    a = ap.parse_args()
    if not os.access(a.binary, os.X_OK):
        print("soak: no game at %s (build the ASan + UBSan build, or give --binary)" % a.binary, file=sys.stderr)
        return 2
    work = a.work or tempfile.mkdtemp(prefix="voskari_soak_")
    os.makedirs(work, exist_ok=True)
    game = kt.Game(a.binary, work)
    game.env.update(ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:quarantine_size_mb=32",
                    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    import random
    rng = random.Random(a.seed)

    content = os.path.join(os.path.dirname(os.path.abspath(a.binary)), "content", "scenes")
    scenes = {f[:-5] for f in os.listdir(content)} if os.path.isdir(content) else {"Game", "Menu"}
    print("soak: %s, %.0f min of play, a sample every %.0f s, in %s" % (a.binary, a.minutes, a.sample, work), flush=True)
    shop_paths = {}
    for s in kt.SHOP_SCENES:
        if s in scenes:
            paths, _ = kt.probe_scene(game, s, kt.Start(game))
            if paths:
                shop_paths[s] = paths
    print("  shops that sell: %s" % (", ".join("%s (%d)" % (s, len(p)) for s, p in shop_paths.items()) or "none"),
          flush=True)

    total = a.minutes * 60
    lines, t = [], 0.0
    while t < total:
        lines += round_lines(t, scenes, shop_paths, rng, min(a.round, total - t))
        t += a.round
    samples_dir = os.path.join(work, "samples")
    os.makedirs(samples_dir, exist_ok=True)
    n_samples = int(total // a.sample)
    for k in range(1, n_samples + 1):
        # Mid-run, at the same moment of each round when the sample interval is a whole number of
        # rounds: the objects of the same scene are compared.
        when = (k - 1) * a.sample + 0.6 * 0.45 * a.round
        lines.append("%.3f dump %s" % (when, kt.q(os.path.join(samples_dir, "s-%04d.json" % k))))
    lines.sort(key=lambda line: float(line.split()[0]))
    script = os.path.join(work, "soak.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")

    errpath = os.path.join(work, "stderr.txt")
    started = time.time()
    with open(errpath, "w") as err:
        p = subprocess.Popen([a.binary, "--headless", "--scene", "Game", "--script", script, "--seconds",
                              "%.3f" % total] + (["--realtime"] if a.realtime else []), env=game.env,
                             stdout=subprocess.DEVNULL, stderr=err)
        samples, seen = [], set()
        while True:
            done = p.poll() is not None
            for name in sorted(os.listdir(samples_dir)):
                if name in seen:
                    continue
                path = os.path.join(samples_dir, name)
                try:
                    with open(path) as f:
                        d = json.load(f)
                except ValueError:
                    if not done:
                        continue  # still being written
                    raise
                seen.add(name)
                rss = rss_kb(p.pid) if not done else None
                samples.append((len(samples) + 1, d.get("time"), d.get("scene"), len(d.get("objects", [])), rss,
                                time.time() - started))
                s = samples[-1]
                print("  sample %3d: game time %7.1f s, scene %-10s %4d objects, RSS %s, wall %.0f s" %
                      (s[0], s[1], s[2], s[3], "%d MB" % (s[4] // 1024) if s[4] else "-", s[5]), flush=True)
                os.remove(path)
            if done:
                break
            time.sleep(0.005)
    rc = p.returncode
    with open(errpath) as f:
        err = f.read()
    failures = []
    if rc != 0:
        failures.append("the game exited with %s" % rc)
    reports = [line for line in err.splitlines() if any(m in line for m in SANITIZER_REPORT)]
    if reports:
        failures.append("sanitizer reports:\n    " + "\n    ".join(reports[:20]))
    if len(samples) < n_samples:
        failures.append("only %d of %d samples were written" % (len(samples), n_samples))

    def thirds(values):
        n = len(values)
        return values[n // 3: 2 * n // 3], values[2 * n // 3:]

    objects = [s[3] for s in samples]
    rss = [s[4] for s in samples if s[4]]
    if len(objects) >= 3:
        mid, last = thirds(objects)
        mean_mid, mean_last = sum(mid) / len(mid), sum(last) / len(last)
        print("  objects: middle third %.0f on average, last third %.0f" % (mean_mid, mean_last))
        if mean_last > mean_mid * (1 + OBJECT_MARGIN) + 5:
            failures.append("the object count grows: %.0f -> %.0f" % (mean_mid, mean_last))
    if len(rss) >= 3:
        mid, last = thirds(rss)
        print("  RSS: middle third at most %d MB, last third at most %d MB" % (max(mid) // 1024, max(last) // 1024))
        if max(last) > max(mid) * (1 + RSS_MARGIN) + RSS_SLACK_MB * 1024:
            failures.append("memory grows: %d MB -> %d MB" % (max(mid) // 1024, max(last) // 1024))
    print("  series (sample: objects, RSS MB), a sample every %.0f s of play: " % a.sample +
          ", ".join("%d: %d, %s" % (s[0], s[3], s[4] // 1024 if s[4] else "-") for s in samples))
    print("  wall time %.0f s for %.0f s of play" % (time.time() - started, total))
    if failures:
        print("soak: FAILED: " + "; ".join(failures))
        print("soak: the script, the log and the samples are kept in " + work)
        tail = err.strip().splitlines()[-15:]
        if tail:
            print("  the log ends:\n    " + "\n    ".join(tail))
        return 1
    print("soak: passed")
    if not a.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
