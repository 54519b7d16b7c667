#!/usr/bin/env bash
# Set up, build and run the test suite.
#
#   bash tools/test.sh           the whole suite twice: a normal build, then an ASan + UBSan build
#                                (what CI runs)
#   bash tools/test.sh --quick   the normal build only, and only the tests of the folders changed
#                                since main (committed or not); all of them if that cannot be told
#
# JOBS=N sets the build's and the suite's parallel jobs (default: every core). BASE=REV compares
# --quick with another revision than main (BASE=HEAD: only what is not committed yet). ccache is
# used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    -h | --help)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "tools/test.sh: unknown option '$arg' (expected --quick)" >&2
      exit 2
      ;;
  esac
done

jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/test.sh: JOBS must be a whole number of 1 or more, got '$jobs'" >&2
  exit 2
fi

bash tools/setup.sh
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy

# An empty launcher clears one that an earlier configure set, should ccache be gone since.
launcher=""
command -v ccache >/dev/null 2>&1 && launcher=ccache
configure() {  # DIR, then CMake options
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
    "$@" >/dev/null
}

# The test folders that cover a changed file: its own folder under tests/, or the one that
# mirrors its folder of engine/ or game/ (the nearest that exists). A content file is covered
# by the tests that name it and by the check of every content file. "all" for anything else
# (the build, the program's main, the tools); nothing for the docs.
folders_for() {
  local file=$1 dir
  case "$file" in
    *.md) return ;;
    tests/data/* | tests/support/*) echo all ;;
    tests/*) dirname "$file" ;;
    engine/* | game/*)
      dir=tests/$(dirname "$file")
      while [ ! -d "$dir" ] && [ "$dir" != tests ]; do dir=$(dirname "$dir"); done
      if [ "$dir" = tests ]; then echo all; else echo "$dir"; fi
      ;;
    content/*)
      local name
      name=$(basename "$file")
      name=${name%%.*}
      echo tests/engine/data
      grep -rlw --include='*.cpp' --include='*.hpp' -e "$name" tests | xargs -r -n1 dirname
      ;;
    *) echo all ;;
  esac
}

# A ctest regular expression for the tests of the folders changed since main; "all" when that
# cannot be told, "" when those folders hold no tests.
changed_tests() {
  local base="" ref
  for ref in ${BASE:-main origin/main}; do
    base=$(git merge-base HEAD "$ref" 2>/dev/null) && break
  done
  if [ -z "$base" ]; then
    echo "(no ${BASE:-main} to compare with)" >&2
    echo all
    return
  fi
  local files
  files=$({
    git diff --name-only "$base"
    git ls-files --others --exclude-standard
  } | sort -u)
  if [ -z "$files" ]; then
    echo "(nothing changed since main)" >&2
    echo all
    return
  fi
  local folders
  folders=$(while read -r f; do folders_for "$f"; done <<<"$files" | sort -u)
  if grep -qx all <<<"$folders"; then
    echo "(a change outside the tested folders)" >&2
    echo all
    return
  fi
  [ -n "$folders" ] || return 0
  echo "folders: $(tr '\n' ' ' <<<"$folders")" >&2
  # The suites those folders define; ctest names a test SUITE.NAME, or PREFIX/SUITE.NAME/N.
  local suites
  suites=$(grep -rhoE --include='*.cpp' '^\s*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*[A-Za-z0-9_]+' \
    $folders 2>/dev/null | sed -E 's/.*\(\s*//' | sort -u | paste -sd'|' -)
  [ -n "$suites" ] && echo "(^|/)($suites)\."
  return 0
}

if [ "$quick" = 1 ]; then
  echo "== normal build, the tests of what changed since main =="
  filter=$(changed_tests)
  configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$jobs" --target voskari_tests
  if [ -z "$filter" ]; then
    echo "The folders changed since main hold no tests."
  elif [ "$filter" = all ]; then
    ctest --test-dir build --output-on-failure -j"$jobs"
  else
    ctest --test-dir build --output-on-failure -j"$jobs" -R "$filter"
  fi
  exit 0
fi

echo "== normal build =="
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== ASan + UBSan build =="
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVOSKARI_SANITIZE=ON -DVOSKARI_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
