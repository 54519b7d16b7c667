#!/usr/bin/env bash
# The balance report. The bot (game/bot/) plays days of the game headless for each skill level,
# from an empty save, with several seeds, and plays each course section on its own; then
# tools/balance/report.py writes build/balance/report.md with its plots (PNG, matplotlib).
#
#   bash tools/balance.sh [--days N] [--expert-days N] [--runs R] [--seeds S] [--jobs J] [--before DIR]
#
# --days N   days of play per campaign (default 2), --runs R runs a day (default 10),
# --expert-days N  the expert's days (default: --days; its runs last up to the campaign's 30-minute cap),
# --seeds S  campaigns per skill level (default 2), --jobs J campaigns at once (default 3),
# --before DIR  a built content folder to play as well, for a before/after comparison
#               (its results go to build/balance/before/ and into the report).
# A few minutes at the defaults; a good player's day of ten runs is about a minute of one core
# (24 days of two seeds, and the rest, at four jobs on a busy machine: some 24 minutes).
set -euo pipefail
cd "$(dirname "$0")/.."

days=2 runs=10 seeds=2 jobs=3 before="" expert_days=""
while [ $# -gt 0 ]; do
  case "$1" in
    --days) days="$2"; shift 2 ;;
    --expert-days) expert_days="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --before) before="$2"; shift 2 ;;
    -h|--help) sed -n 2,14p "$0"; exit 0 ;;
    *) echo "balance.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
expert_days=${expert_days:-$days}
for n in "$days" "$expert_days" "$runs" "$seeds" "$jobs"; do
  case "$n" in ''|*[!0-9]*|0) echo "balance.sh: --days, --expert-days, --runs, --seeds and --jobs take whole numbers from 1" >&2; exit 2 ;; esac
done

# The plots need Debian's matplotlib (for the system's python3).
py=/usr/bin/python3
if ! "$py" -c 'import matplotlib' 2>/dev/null; then
  echo "balance.sh: installing python3-matplotlib" >&2
  if [ "$(id -u)" = 0 ]; then apt-get install -y -q python3-matplotlib >/dev/null
  else sudo apt-get install -y -q python3-matplotlib >/dev/null; fi
fi

[ -f build/build.ninja ] || [ -f build/Makefile ] ||
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target voskari_balance voskari_content -j "$jobs" >/dev/null

out=build/balance
rm -rf "$out/runs" "$out/sections" "$out/before"
mkdir -p "$out/runs" "$out/sections"
jobs_file=$(mktemp)
trap 'rm -f "$jobs_file"' EXIT
for skill in expert good casual; do
  echo "build/voskari_balance --skill $skill --sections 6 --out $out/sections/$skill.jsonl" >>"$jobs_file"
  d=$days
  [ "$skill" = expert ] && d=$expert_days
  for seed in $(seq 1 "$seeds"); do
    echo "build/voskari_balance --skill $skill --seed $seed --days $d --runs $runs --out $out/runs/$skill-$seed.jsonl" >>"$jobs_file"
    if [ -n "$before" ]; then
      mkdir -p "$out/before/runs"
      echo "build/voskari_balance --skill $skill --seed $seed --days $d --runs $runs --content $before --out $out/before/runs/$skill-$seed.jsonl" >>"$jobs_file"
    fi
  done
done
start=$(date +%s)
xargs -P "$jobs" -I{} sh -c '{}' <"$jobs_file"
echo "balance.sh: played in $(( $(date +%s) - start )) s" >&2
"$py" tools/balance/report.py "$out" ${before:+--before "$out/before"} --days "$days" --runs "$runs"
echo "balance.sh: wrote $out/report.md" >&2
