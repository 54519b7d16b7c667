#!/usr/bin/env python3
"""The balance report: reads what voskari_balance recorded (one JSON line per run, and one per
section tried on its own) and writes report.md with its plots, for a designer's desk.

    report.py OUT_DIR [--before DIR] [--days N] [--runs R]

OUT_DIR/runs/SKILL-SEED.jsonl      the campaigns (days of play from an empty save)
OUT_DIR/sections/SKILL.jsonl       each course section on its own, a few tries per skill
DIR/runs/SKILL-SEED.jsonl          the same campaigns on other content, for a before/after table
"""
import argparse
import collections
import glob
import json
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

SKILLS = ["expert", "good", "casual"]
COLOURS = {"expert": "#1b9e77", "good": "#d95f02", "casual": "#7570b3"}
TIER_PRICES = [25, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000,
               11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 20000]
HERO_SPEED = 125.0  # units a second, as the bot measures it on flat ground
NOISE = {"expert": 0.0, "good": 0.060, "casual": 0.120}  # seconds, as game/bot/skill.cpp
MISS = {"expert": 0.0, "good": 0.0, "casual": 0.10}
SECTIONS_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sections")


METRES_PER_EXPERIENCE = 4.5  # a run pays one experience every four and a half metres (game/progression/level/)
REVIVE_RESERVE = 1500  # crystals the bonus shop leaves for the two crystal revives (game/bot/campaign.cpp)


def level_of(experience):
    """Level L takes 500 + 100 L more experience to reach L + 1."""
    level, need = 0, 500
    while experience >= need and level < 100:
        experience -= need
        level += 1
        need = 500 + 100 * level
    return level


def read_runs(folder):
    campaigns = collections.defaultdict(list)  # (skill, seed) -> runs in order
    for path in sorted(glob.glob(os.path.join(folder, "runs", "*.jsonl"))):
        with open(path) as f:
            for line in f:
                if line.strip():
                    r = json.loads(line)
                    campaigns[(r["skill"], r["seed"])].append(r)
    return campaigns


def read_sections(folder):
    trials = collections.defaultdict(list)  # skill -> trials
    for path in sorted(glob.glob(os.path.join(folder, "sections", "*.jsonl"))):
        with open(path) as f:
            for line in f:
                if line.strip():
                    r = json.loads(line)
                    trials[r["skill"]].append(r)
    return trials


def read_routes():
    routes = {}
    for path in glob.glob(os.path.join(SECTIONS_DIR, "*.tmj")):
        with open(path) as f:
            m = json.load(f)
        name = os.path.splitext(os.path.basename(path))[0]
        steps = []
        for p in m.get("properties", []):
            if p["name"] == "route":
                for item in p["value"].split(";"):
                    w = item.split()
                    if len(w) >= 2:
                        window = float(w[2].lstrip("±")) if len(w) > 2 and w[2].startswith("±") else 0.0
                        steps.append((w[0], float(w[1]), window))
        routes[name] = steps
    return routes


def q(values, share):
    v = sorted(values)
    if not v:
        return 0.0
    i = min(len(v) - 1, max(0, int(round(share * (len(v) - 1)))))
    return v[i]


def per_day(runs, key):
    days = collections.defaultdict(list)
    for r in runs:
        days[r["day"]].append(r[key])
    return days


def owned_at_day_end(runs):
    end = {}
    for r in runs:
        end[r["day"]] = r
    return end


def headline(campaigns, skill, days_total):
    runs = [r for (s, _), rs in campaigns.items() if s == skill for r in rs]
    if not runs:
        return None
    seeds = [rs for (s, _), rs in campaigns.items() if s == skill]
    dist = [r["distance"] for r in runs]
    day1 = [r["distance"] for r in runs if r["day"] == 1]
    last_day = max(r["day"] for r in runs)
    last = [r["distance"] for r in runs if r["day"] == last_day]
    first_buy, buy_days, stuck, levels, level60 = [], [], [], {}, []
    for rs in seeds:
        bought_days = sorted({r["day"] for r in rs if r["bought"]})
        first_buy.append(bought_days[0] if bought_days else None)
        buy_days.append(len([d for d in bought_days if d <= 14]))
        # Stuck: a day ends with a helpful item left and none of them affordable, and nothing was
        # bought that day; the longest run of such days.
        longest = cur = 0
        for d, r in sorted(owned_at_day_end(rs).items()):
            day_bought = any(x["bought"] for x in rs if x["day"] == d)
            if r["cheapest_helpful"] and r["owned_coins"] < r["cheapest_helpful"] and not day_bought:
                cur += 1
                longest = max(longest, cur)
            else:
                cur = 0
        stuck.append(longest)
        for d, r in owned_at_day_end(rs).items():
            levels.setdefault(d, []).append(r["level"])
        at60 = [d for d, r in sorted(owned_at_day_end(rs).items()) if r["level"] >= 60]
        level60.append(at60[0] if at60 else None)
    ends = collections.Counter(r["cause"] if r["cause"] == "Avalanche" else r["end"] for r in runs)
    return {
        "runs": len(runs),
        "days": last_day,
        "median": statistics.median(dist),
        "p25": q(dist, 0.25),
        "p75": q(dist, 0.75),
        "day1": statistics.median(day1) if day1 else 0,
        "last": statistics.median(last) if last else 0,
        "coins_run": statistics.median([r["coins"] for r in runs]),
        "crystals_run": statistics.median([r["crystals"] for r in runs]),
        "rubies_run": statistics.mean([r["rubies"] for r in runs]),
        "first_buy": first_buy,
        "buy_days": buy_days,
        "stuck": stuck,
        "levels": {d: statistics.median(v) for d, v in levels.items()},
        "level60": level60,
        "avalanche": ends.get("Avalanche", 0) / len(runs),
        "gate": sum(1 for r in runs if r["arena"]) / len(runs),
        "arena_coins": statistics.median([r.get("arena_coins", 0) for r in runs if r["arena"]] or [0]),
        "revives": statistics.mean([r["revives"] for r in runs]),
    }


def fmt_first(values):
    return ", ".join("never" if v is None else str(v) for v in values)


def headline_table(title, campaigns, days_total):
    lines = [f"### {title}", "",
             "| skill | runs (days) | median distance (m) | middle half (m) | day 1 median | last day median | "
             "coins / run | crystals / run, net | rubies / run, net | revives / run | runs ended by the avalanche | "
             "runs into the arena | arena coins a visit | first purchase (day, per seed) | days with a purchase, days 1–14 | "
             "longest stretch with nothing affordable (days) | level, day 7 / 14 / 21 | level 60 on day (per seed) |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for skill in SKILLS:
        h = headline(campaigns, skill, days_total)
        if not h:
            continue
        lv = " / ".join(f"{h['levels'][d]:.0f}" if d in h["levels"] else "–" for d in (7, 14, 21))
        lines.append(
            f"| {skill} | {h['runs']} ({h['days']}) | {h['median']:.0f} | {h['p25']:.0f}–{h['p75']:.0f} | {h['day1']:.0f} | "
            f"{h['last']:.0f} | {h['coins_run']:.0f} | {h['crystals_run']:.0f} | {h['rubies_run']:.1f} | "
            f"{h['revives']:.2f} | {h['avalanche']:.0%} | {h['gate']:.0%} | {h['arena_coins']:.0f} | {fmt_first(h['first_buy'])} | "
            f"{', '.join(map(str, h['buy_days']))} | {', '.join(map(str, h['stuck']))} | {lv} | "
            f"{fmt_first(h['level60'])} |")
    return lines + [""]


def plot_distance(campaigns, out, runs_per_day):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for skill in SKILLS:
        days = collections.defaultdict(list)
        for (s, _), rs in campaigns.items():
            if s == skill:
                for r in rs:
                    days[r["day"]].append(r["distance"])
        if not days:
            continue
        ds = sorted(days)
        med = [statistics.median(days[d]) for d in ds]
        lo = [q(days[d], 0.25) for d in ds]
        hi = [q(days[d], 0.75) for d in ds]
        ax.plot(ds, med, "-o", color=COLOURS[skill], label=f"{skill}: median of the day's runs")
        ax.fill_between(ds, lo, hi, color=COLOURS[skill], alpha=0.18)
    ax.set_xlabel("day (%d runs a day)" % runs_per_day)
    ax.set_ylabel("distance per run (m)")
    ax.set_title("Distance per run over the days (band: middle half of the runs)")
    ax.grid(alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "distance.png"), dpi=80)
    plt.close(fig)


def plot_currencies(campaigns, out):
    fig, axes = plt.subplots(2, 3, figsize=(12, 6.5))
    for col, (key, owned, name) in enumerate([("coins", "owned_coins", "coins"),
                                              ("crystals", "owned_crystals", "crystals"),
                                              ("rubies", "owned_rubies", "rubies")]):
        for skill in SKILLS:
            earned = collections.defaultdict(list)
            held = collections.defaultdict(list)
            for (s, _), rs in campaigns.items():
                if s != skill:
                    continue
                for d, vals in per_day(rs, key).items():
                    earned[d].append(sum(vals) / len(vals))
                for d, r in owned_at_day_end(rs).items():
                    held[d].append(r[owned])
            if not earned:
                continue
            ds = sorted(earned)
            axes[0][col].plot(ds, [statistics.median(earned[d]) for d in ds], "-o", ms=3, color=COLOURS[skill],
                              label=skill)
            axes[1][col].plot(ds, [statistics.median(held[d]) for d in ds], "-o", ms=3, color=COLOURS[skill],
                              label=skill)
        axes[0][col].set_title(f"{name} earned per run (day's mean)")
        axes[1][col].set_title(f"{name} owned at the day's end")
        for row in (0, 1):
            axes[row][col].grid(alpha=0.3)
            axes[row][col].set_xlabel("day")
        axes[0][col].legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "currencies.png"), dpi=70)
    plt.close(fig)


def shop_days(campaigns, skill):
    """For each helpful tier: the first day it was affordable (coins owned after a run cover its
    price while it was not yet owned) and the first day it was bought; median over seeds."""
    afford, bought = collections.defaultdict(list), collections.defaultdict(list)
    for (s, _), rs in campaigns.items():
        if s != skill:
            continue
        owned, first_afford, first_bought = set(), {}, {}
        for r in rs:
            coins_before_shop = r["owned_coins"] + sum(
                TIER_PRICES[int(b[1:]) - 1] for b in r["bought"] if re.fullmatch(r"[rd]\d+", b))
            for fam in "rd":
                for n in range(1, 26):
                    item = f"{fam}{n}"
                    if item not in owned and item not in first_afford and coins_before_shop >= TIER_PRICES[n - 1]:
                        first_afford[item] = r["day"]
            for b in r["bought"]:
                owned.add(b)
                first_bought.setdefault(b, r["day"])
        for fam in "rd":
            for n in range(1, 26):
                item = f"{fam}{n}"
                afford[item].append(first_afford.get(item))
                bought[item].append(first_bought.get(item))
    return afford, bought


def med_day(values):
    known = [v for v in values if v is not None]
    if len(known) * 2 < len(values) or not known:
        return None
    return statistics.median(known)


def plot_shop(campaigns, out, days_total):
    fig, axes = plt.subplots(1, 2, figsize=(12, 5), sharey=True)
    for ax, fam, title in ((axes[0], "r", "resistance tiers"), (axes[1], "d", "damage tiers")):
        for skill in SKILLS:
            afford, bought = shop_days(campaigns, skill)
            if not afford:
                continue
            xs = list(range(1, 26))
            a = [med_day(afford[f"{fam}{n}"]) for n in xs]
            b = [med_day(bought[f"{fam}{n}"]) for n in xs]
            ax.plot([x for x, v in zip(xs, a) if v], [v for v in a if v], "o", mfc="none", color=COLOURS[skill],
                    label=f"{skill}: first affordable")
            ax.plot([x for x, v in zip(xs, b) if v], [v for v in b if v], "x", color=COLOURS[skill],
                    label=f"{skill}: first bought")
        ax.set_title(title + " (median day over seeds; missing: not reached)")
        ax.set_xlabel("tier")
        ax.set_ylim(0, days_total + 1)
        ax.grid(alpha=0.3)
    axes[0].set_ylabel("day")
    axes[0].legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "shop.png"), dpi=70)
    plt.close(fig)


OTHER_SHOPS = [
    ("bonus shop (crystals)", re.compile(r"(Magnet|Leaf|X2)\d$")),
    ("dash tree (rubies)", re.compile(r"(Dash|SelfPreservation|ChargeRegeneration)")),
    ("stats shop (coins, level 60)", re.compile(r"stats ")),
    ("skills (level points)", re.compile(r"skill ")),
    ("attributes (level points)", re.compile(r"(Sta|Str|Dex|Int)$")),
]


def other_shop_days(campaigns, skill):
    """Per item of the other shops: the first day it was bought, per seed (the policy buys an item after
    the first run that makes it affordable by its rule, so this is also the day it became so)."""
    first = collections.defaultdict(dict)  # item -> seed -> day
    for (s, seed), rs in campaigns.items():
        if s != skill:
            continue
        for r in rs:
            for b in r["bought"]:
                if not re.fullmatch(r"[rd]\d+", b):
                    first[b].setdefault(seed, r["day"])
    return first


def other_shops_table(campaigns):
    lines = ["| shop | item | " + " | ".join(f"{s}: first bought (day, per seed)" for s in SKILLS) + " |",
             "|---|---|" + "---|" * len(SKILLS)]
    firsts = {s: other_shop_days(campaigns, s) for s in SKILLS}
    seeds = {s: sorted({k[1] for k in campaigns if k[0] == s}) for s in SKILLS}
    for shop, pattern in OTHER_SHOPS:
        items = sorted({i for s in SKILLS for i in firsts[s] if pattern.search(i)},
                       key=lambda i: (min(min(firsts[s][i].values()) for s in SKILLS if i in firsts[s]), i))
        if shop.startswith("attributes") and items:
            items = items[:1]  # the first step; the rest follow the same day
        for i in items:
            cells = [", ".join(str(firsts[s][i].get(sd, "never")) for sd in seeds[s]) if seeds[s] else "–"
                     for s in SKILLS]
            lines.append(f"| {shop} | {i} | " + " | ".join(cells) + " |")
        if not items:
            lines.append(f"| {shop} | (none bought) | " + " | ".join("–" for _ in SKILLS) + " |")
    return lines + [""]


def plot_other_shops(campaigns, out, days_total):
    fig, ax = plt.subplots(figsize=(12, 4.5))
    ticks = []
    for k, (shop, pattern) in enumerate(OTHER_SHOPS):
        ticks.append(shop)
        for j, skill in enumerate(SKILLS):
            firsts = other_shop_days(campaigns, skill)
            days = sorted(d for i, per in firsts.items() if pattern.search(i) for d in per.values())
            if days:
                ax.plot([d for d in days], [k + (j - 1) * 0.22] * len(days), "|", ms=12, color=COLOURS[skill],
                        label=skill if k == 0 or not ax.get_legend_handles_labels()[1].count(skill) else None)
    ax.set_yticks(range(len(OTHER_SHOPS)))
    ax.set_yticklabels(ticks)
    ax.set_xlim(0, days_total + 1)
    ax.set_xlabel("day an item was first bought (each mark one item of one seed)")
    ax.set_title("The other shops: when their items were first bought")
    ax.grid(alpha=0.3, axis="x")
    handles, labels = ax.get_legend_handles_labels()
    uniq = dict(zip(labels, handles))
    ax.legend(uniq.values(), uniq.keys(), fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "shops_other.png"), dpi=70)
    plt.close(fig)


def avalanche_lines(campaigns):
    lines = ["## The avalanche", "",
             "It starts 900 units behind the hero at 120 units a second; the hero runs at 125 and does not get "
             "faster. From the 30th section it runs at 130, from the 60th at 135, from the 100th at 140. A hero "
             "that never stops gains 5 units a second until section 30 (about 2 600 units ahead there), loses 5 a "
             "second until section 60 (about 900 ahead) and 10 from there: it is caught near section 66, about "
             "3 750 m, without a revive; a revive pushes the avalanche 1 700 units back, some 850 m more at 135. "
             "Every stop (a leaf thrown on the ground, mud) brings it that much earlier.", "",
             "| skill | runs ended by the avalanche | their median distance (m) | sections placed (median) | "
             "revives before (mean) | share of runs past 3 000 m that it ended |",
             "|---|---|---|---|---|---|"]
    for skill in SKILLS:
        runs = [r for (s, _), rs in campaigns.items() if s == skill for r in rs]
        if not runs:
            continue
        av = [r for r in runs if r["cause"] == "Avalanche"]
        far = [r for r in runs if r["distance"] >= 3000 and r["end"] not in ("gate", "time", "enough")]
        far_av = [r for r in far if r["cause"] == "Avalanche"]
        lines.append(
            f"| {skill} | {len(av)} of {len(runs)} | {statistics.median([r['distance'] for r in av]) if av else 0:.0f} | "
            f"{statistics.median([r['sections'] for r in av]) if av else 0:.0f} | "
            f"{statistics.mean([r['revives'] for r in av]) if av else 0:.2f} | "
            f"{(len(far_av) / len(far)) if far else 0:.0%} ({len(far_av)} of {len(far)}) |")
    return lines + [""]


def plot_level(campaigns, out, runs_per_day, days_total):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    for skill in SKILLS:
        levels = collections.defaultdict(list)
        for (s, _), rs in campaigns.items():
            if s == skill:
                for d, r in owned_at_day_end(rs).items():
                    levels[d].append(r["level"])
        if levels:
            ds = sorted(levels)
            ax.plot(ds, [statistics.median(levels[d]) for d in ds], "-o", ms=3, color=COLOURS[skill], label=skill)
    span = max(days_total, 21)
    for metres, style in ((8000, ":"), (4500, "--"), (2000, "-.")):
        ds = list(range(0, span + 1))
        ax.plot(ds, [level_of(int(metres * runs_per_day * d / METRES_PER_EXPERIENCE)) for d in ds], style, color="grey",
                label=f"the README's pace at {metres} m a run")
    ax.axhline(60, color="black", lw=0.6)
    ax.text(0.5, 61, "level 60: the later stats shop", fontsize=8)
    ax.set_xlabel("day (%d runs a day)" % runs_per_day)
    ax.set_ylabel("level")
    ax.set_title("Level over time against the stated pace")
    ax.grid(alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "level.png"), dpi=80)
    plt.close(fig)


def plot_deaths(campaigns, out):
    fig, axes = plt.subplots(1, 2, figsize=(13, 5))
    causes = collections.Counter()
    sections = collections.Counter()
    by_skill = {s: collections.Counter() for s in SKILLS}
    sec_skill = {s: collections.Counter() for s in SKILLS}
    for (s, _), rs in campaigns.items():
        for r in rs:
            if r["end"] in ("gate", "time"):
                continue
            c = r["cause"] or "unknown"
            causes[c] += 1
            by_skill[s][c] += 1
            if r["cause_section"]:
                sections[r["cause_section"]] += 1
                sec_skill[s][r["cause_section"]] += 1
    for ax, counter, per, title in ((axes[0], causes, by_skill, "what ended the runs"),
                                    (axes[1], sections, sec_skill, "sections where runs ended")):
        names = [n for n, _ in counter.most_common(14)]
        bottom = [0] * len(names)
        for skill in SKILLS:
            vals = [per[skill][n] for n in names]
            ax.barh(names, vals, left=bottom, color=COLOURS[skill], label=skill)
            bottom = [a + b for a, b in zip(bottom, vals)]
        ax.invert_yaxis()
        ax.set_title(title)
        ax.set_xlabel("runs")
        ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "deaths.png"), dpi=70)
    plt.close(fig)
    return causes, sections


def section_rates(campaigns):
    """Per skill and section: how often runs that stood in it ended in it."""
    entered = {s: collections.Counter() for s in SKILLS}
    ended = {s: collections.Counter() for s in SKILLS}
    for (s, _), rs in campaigns.items():
        for r in rs:
            for sec in r.get("course", []):
                entered[s][sec] += 1
            if r["cause_section"] and r["end"] not in ("gate", "time"):
                ended[s][r["cause_section"]] += 1
    return entered, ended


def plot_sections(trials, out):
    names = []
    for skill in SKILLS:
        for t in trials.get(skill, []):
            if t["section"] not in names:
                names.append(t["section"])
    fig, ax = plt.subplots(figsize=(12, 4.5))
    width = 0.27
    for i, skill in enumerate(SKILLS):
        rate = []
        for n in names:
            ts = [t for t in trials.get(skill, []) if t["section"] == n]
            rate.append(sum(t["passed"] for t in ts) / len(ts) if ts else 0)
        ax.bar([x + (i - 1) * width for x in range(len(names))], rate, width, color=COLOURS[skill], label=skill)
    ax.set_xticks(range(len(names)))
    ax.set_xticklabels(names, rotation=70, fontsize=7)
    ax.set_ylabel("share of tries passed")
    ax.set_title("Each section on its own (first pool, then second pool)")
    ax.legend(fontsize=8)
    ax.grid(alpha=0.3, axis="y")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "sections.png"), dpi=70)
    plt.close(fig)
    return names


def calibration(trials, routes):
    """The expert's actions against each section's written way through: how far from the middle
    of the window it acted, and for the noisy levels the chance that their noise still lands in
    the window (uniform noise of ± noise × the hero's speed around the expert's moment)."""
    # One row a route step: the mean offset over the tries that passed (the expert acts alike each time).
    offsets = {}
    for t in trials.get("expert", []):
        if not t["passed"]:
            continue
        steps = routes.get(t["section"], [])
        acts = [a for a in t["actions"] if a["what"] in ("jump", "slide")]
        for what, x, w in steps:
            cand = [a for a in acts if a["what"] == what and abs(a["x"] - x) < 60]
            if cand:
                a = min(cand, key=lambda a: abs(a["x"] - x))
                offsets.setdefault((t["section"], what, x, w), []).append(a["x"] - x)
    return [(sec, what, x, w, statistics.mean(offs)) for (sec, what, x, w), offs in offsets.items()]


def hit_chance(offset, window, noise_units):
    if noise_units <= 0:
        return 1.0 if abs(offset) <= window else 0.0
    lo, hi = max(-noise_units, -window - offset), min(noise_units, window - offset)
    return max(0.0, hi - lo) / (2 * noise_units)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--before")
    ap.add_argument("--days", type=int, default=14)
    ap.add_argument("--runs", type=int, default=10)
    a = ap.parse_args()
    campaigns = read_runs(a.out)
    if not campaigns:
        sys.exit(f"report.py: no runs in {a.out}/runs")
    trials = read_sections(a.out)
    routes = read_routes()
    days_total = max(r["day"] for rs in campaigns.values() for r in rs)
    plot_distance(campaigns, a.out, a.runs)
    plot_currencies(campaigns, a.out)
    plot_shop(campaigns, a.out, days_total)
    plot_level(campaigns, a.out, a.runs, days_total)
    plot_other_shops(campaigns, a.out, days_total)
    causes, sections = plot_deaths(campaigns, a.out)
    md = ["# Balance report", "",
          f"The bot played {days_total} days of {a.runs} runs from an empty save for each skill level "
          f"({len({k[1] for k in campaigns})} seeds each): real run scenes, revives paid as its policy says, "
          "the arena's gate taken the first time it is seen each day, and after every run the shops by the "
          "policy below. `bash tools/balance.sh --help` says how to run it again.", "",
          "**The shopping policy**, after every run, in this order: (1) the tier shops, coins: the cheapest "
          "helpful tier the coins cover, again and again (resistance before damage at the same price; health, "
          "speed and regeneration tiers are never bought: health tiers raise what hazards deal, the others only "
          "strengthen the hero's copy); (2) the bonus shop, crystals: the cheapest next level of the magnet, the "
          "leaf or the double score that the best distance opens, paid only from the crystals beyond the "
          f"{REVIVE_RESERVE} that the run's two crystal revives take; (3) the dash tree, rubies: the dash, then "
          "the cheapest next node of its branches; (4) from level 60, the stats shop, coins: up to five steps a "
          "visit, one stat after another, while the coins left still cover the cheapest helpful tier; (5) level "
          "points: every skill they cover (the cheapest first), and the points beyond what the next skill on offer "
          "costs into the attributes, stamina, strength, dexterity, intellect in turn. Revives: crystals where the "
          "offer takes them (the second and third), the free video where there is one; rubies are kept for the "
          "dash tree.", ""]
    md += headline_table("Headline figures", campaigns, days_total)
    if a.before:
        before = read_runs(a.before)
        if before:
            md += headline_table("Before the economy changes (the same bot on the earlier content)", before,
                                 max(r["day"] for rs in before.values() for r in rs))
    md += ["Coins: what the run added to the balance (the arena's included). Crystals and rubies, net: "
           "earned less what the revives took. Stuck: a day that ends with a helpful tier still for sale, none of "
           "them affordable, and nothing bought that day. Level: median over seeds at the day's end. A day without "
           "a purchase after all helpful tiers are owned is not stuck (the expert's later days).", "",
           "![distance](distance.png)", "", "![currencies](currencies.png)", "",
           "![shop](shop.png)", ""]
    md += ["### The other shops", ""] + other_shops_table(campaigns)
    md += ["![other shops](shops_other.png)", "", "![level](level.png)", "", "![deaths](deaths.png)", ""]
    md += avalanche_lines(campaigns)
    # Sections.
    entered, ended = section_rates(campaigns)
    md += ["## Sections", "",
           "Runs that stood in a section and ended there (campaigns), and each section tried on its own "
           "(the run scene's hero placed before it, the avalanche off):", "",
           "| section | " + " | ".join(f"{s}: ended / entered" for s in SKILLS) + " | " +
           " | ".join(f"{s}: passed alone" for s in SKILLS) + " | what stops it alone |",
           "|---|" + "---|" * (2 * len(SKILLS) + 1)]
    names = plot_sections(trials, a.out) if trials else []
    dead_ends = []
    for n in names:
        cells = [f"{ended[s][n]} / {entered[s][n]}" for s in SKILLS]
        alone = []
        stops = collections.Counter()
        for s in SKILLS:
            ts = [t for t in trials.get(s, []) if t["section"] == n]
            alone.append(f"{sum(t['passed'] for t in ts)} / {len(ts)}" if ts else "–")
            for t in ts:
                if not t["passed"]:
                    stops[f"{t['stopped']} {t['hurt_by']}".strip()] += 1
        if all(not sum(t["passed"] for t in trials.get(s, []) if t["section"] == n) for s in SKILLS):
            dead_ends.append(n)
        md.append(f"| {n} | " + " | ".join(cells) + " | " + " | ".join(alone) + " | " +
                  ", ".join(f"{k} ×{v}" for k, v in stops.most_common(3)) + " |")
    md += ["", "![sections](sections.png)", "",
           "Dead ends (no skill level passes it on its own): " + (", ".join(dead_ends) if dead_ends else "none") + ".",
           ""]
    # Calibration.
    rows = calibration(trials, routes)
    if rows:
        md += ["## Calibration against the sections' written way through", "",
               "The bot never reads a section's `route`; it plans from what it sees. Here the expert's actions "
               "on the sections it passed on their own are matched with the route's steps: the offset from the "
               "step's middle, and for each level the chance that its timing noise (uniform, ± noise × "
               f"{HERO_SPEED:.0f} units/s) around the expert's moment still lands inside the step's window "
               "(times one less the chance of missing the action).", "",
               "| section | step | route x ± window | expert offset | good: chance | casual: chance |",
               "|---|---|---|---|---|---|"]
        tot = {s: [] for s in SKILLS}
        for sec, what, x, w, off in rows:
            ch = {s: hit_chance(off, w, NOISE[s] * HERO_SPEED) * (1 - MISS[s]) for s in SKILLS}
            for s in SKILLS:
                tot[s].append(ch[s])
            md.append(f"| {sec} | {what} | {x:g} ± {w:g} | {off:+.1f} | {ch['good']:.0%} | {ch['casual']:.0%} |")
        inside = sum(1 for r in rows if abs(r[4]) <= r[3])
        md += ["", f"The expert acted inside the window in {inside} of {len(rows)} steps "
               f"(mean |offset| {statistics.mean(abs(r[4]) for r in rows):.1f} units). Mean chance per step: "
               f"good {statistics.mean(tot['good']):.0%}, casual {statistics.mean(tot['casual']):.0%}.", ""]
    with open(os.path.join(a.out, "report.md"), "w") as f:
        f.write("\n".join(md) + "\n")


if __name__ == "__main__":
    main()
