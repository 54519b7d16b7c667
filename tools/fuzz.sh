#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan + UBSan) and runs each for a while, two at a time.
#   bash tools/fuzz.sh [--minutes N] [--jobs J] [TARGET ...]     (default: every target, 10 min each)
# Targets: scene template section animation settings script save cli game_replay. Each grows its corpus in
# build-fuzz/corpus/TARGET from fuzz/seeds/TARGET and fuzz/regressions/TARGET; an input that finds
# a fault is written to build-fuzz/artifacts/TARGET/. Copy it to fuzz/regressions/TARGET/ once the
# fault is fixed: the test suite replays that folder without libFuzzer. The last line of each log
# (build-fuzz/logs/TARGET.log) has the executions and the coverage (cov: edges, ft: features).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=10
jobs=2
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n 2,8p "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(scene template section animation settings script save cli game_replay)

if ! command -v clang++-14 >/dev/null || [ ! -e /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a ]; then
  echo "fuzz: needs clang-14 and libfuzzer-14-dev (apt-get install clang-14 libfuzzer-14-dev)" >&2
  exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVOSKARI_FUZZ=ON -DVOSKARI_SANITIZE=ON -DVOSKARI_TESTS=OFF -DVOSKARI_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target voskari_content "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy
mkdir -p build-fuzz/logs
run() {
  local t=$1
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t" "fuzz/seeds/$t"
  local extra=()
  [ -d "fuzz/regressions/$t" ] && extra+=("fuzz/regressions/$t")
  # Every error line the game prints for a refused input goes to the log; 2: the target's stderr.
  nice -n 10 "build-fuzz/fuzz/${t}_fuzz" "build-fuzz/corpus/$t" "fuzz/seeds/$t" "${extra[@]}" \
    -max_total_time=$((minutes * 60)) -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$t/" >"build-fuzz/logs/$t.log" 2>&1 || true
  echo "$t: $(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "build-fuzz/logs/$t.log" | tail -1)"
  ls "build-fuzz/artifacts/$t" | sed "s|^|  $t found: build-fuzz/artifacts/$t/|"
}
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
