#!/usr/bin/env python3
"""Writes the script of a live headless run: the run started, the hero kept on through the course
at its run speed (its fall frozen at running height, put where its speed takes it every half
second, on the protected layer and untagged so that no hazard, enemy or avalanche ends the run,
its health kept full), jumps now and then, and a state dump every minute.
The course, the avalanche, the pick-ups and the enemies all play as in a real run.

    python3 tools/live_run.py --minutes 10 --dumps DIR > live.script
    build/voskari --headless --seconds 600 --script live.script [--profile]

Standard library only; the same arguments always give the same script.
"""
import argparse
import random

RUN_SPEED = 125.0   # units a second
RUN_HEIGHT = 22.0   # the hero's centre standing on the ground


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--minutes", type=float, default=10)
    ap.add_argument("--dumps", help="folder for a state dump every minute (none without it)")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    end = a.minutes * 60
    lines = ["0.5 call Canvas CanvasButtons StartRun",
             '0.9 set Character Rigidbody2D constraints ["freeze_rotation", "freeze_y"]']
    x = 1.0
    while x < end - 0.5:
        lines.append("%.3f move Character %.1f %.1f" % (x, RUN_SPEED * (x - 0.5), RUN_HEIGHT))
        lines.append("%.3f set Character layer ImmunePlayer" % x)
        lines.append("%.3f set Character tag Untagged" % x)
        lines.append("%.3f set Character Damage currenthealth 1" % x)
        if rng.random() < 0.5:
            lines.append("%.3f press Jump" % (x + 0.1))
            lines.append("%.3f release Jump" % (x + 0.3))
        x += 0.5
    if a.dumps:
        for m in range(1, int(a.minutes)):  # the end of the run is the --dump
            lines.append("%.3f dump %s/minute%02d.json" % (m * 60 - 0.01, a.dumps, m))
    lines.sort(key=lambda l: float(l.split(" ", 1)[0]))
    print("\n".join(lines))


if __name__ == "__main__":
    main()
