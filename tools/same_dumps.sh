#!/usr/bin/env bash
# Plays the runs whose state dumps must not change with a change that is meant to leave play
# alone (a speed-up, a clean-up), and compares them with a record made before it:
#
#   bash tools/same_dumps.sh record DIR     # before the change: every dump into DIR
#   bash tools/same_dumps.sh check DIR      # after it: the same runs again, compared byte for byte
#
# The runs: every scenario test's runs (tests/scenarios/, through VOSKARI_KEEP_RUNS), a ten-minute
# live headless run (tools/live_run.py, a dump every minute, with and without a save folder), and
# every benchmark's scene at a fixed point of its run (VOSKARI_BENCH_DUMPS; the hour-long one
# left out). BUILD=DIR picks the build (default build/); BENCH=0 leaves the benchmarks out (to
# compare with a build that has none).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"
mode="${1:-}"
dir="${2:-}"
if [[ ( "$mode" != record && "$mode" != check ) || -z "$dir" ]]; then
  echo "usage: bash tools/same_dumps.sh record|check DIR" >&2
  exit 2
fi
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy

make_dumps() {
  local out="$1"
  rm -rf "$out"
  mkdir -p "$out/scenarios" "$out/live" "$out/live-saved" "$out/bench"
  VOSKARI_KEEP_RUNS="$out/scenarios" "$BUILD/voskari_tests" --gtest_filter='*Scenario.*' >"$out/scenarios.log" 2>&1 ||
    { echo "the scenario tests failed: see $out/scenarios.log" >&2; return 1; }
  python3 "$ROOT/tools/live_run.py" --minutes 10 --dumps "$out/live" >"$out/live.script"
  "$BUILD/voskari" --headless --seconds 600 --script "$out/live.script" --dump "$out/live/end.json" 2>"$out/live.log"
  python3 "$ROOT/tools/live_run.py" --minutes 10 --dumps "$out/live-saved" >"$out/live-saved.script"
  local save
  save="$(mktemp -d)"
  "$BUILD/voskari" --headless --seconds 600 --script "$out/live-saved.script" --save-dir "$save" \
    --dump "$out/live-saved/end.json" 2>"$out/live-saved.log"
  rm -rf "$save"
  [[ "${BENCH:-1}" == 0 ]] && { rm -f "$out"/*.script "$out"/*.log; rmdir "$out/bench"; return 0; }
  VOSKARI_BENCH_DUMPS="$out/bench" "$BUILD/voskari_bench" --benchmark_filter='-BM_RunOneHour|BM_CricketCrowdPacked/400' \
    --benchmark_min_time=0.01 >"$out/bench.log" 2>&1 || { echo "the benchmarks failed: see $out/bench.log" >&2; return 1; }
  rm -f "$out"/*.script "$out"/*.log
}

if [[ "$mode" == record ]]; then
  make_dumps "$dir"
  echo "recorded $(find "$dir" -name '*.json' | wc -l) dumps in $dir"
  exit 0
fi
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
make_dumps "$fresh/now"
# The live scripts name their dump folder; the dumps themselves name no path.
if diff -r -q "$dir" "$fresh/now"; then
  echo "same: all $(find "$dir" -name '*.json' | wc -l) dumps byte-identical"
else
  echo "DIFFERENT: the dumps above changed" >&2
  exit 1
fi
