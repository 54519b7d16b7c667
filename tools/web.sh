#!/usr/bin/env bash
# The web build: Voskari for phones' browsers, compiled with Debian's emscripten.
#   bash tools/web.sh            installs what is missing, builds the libraries once (cached, see
#                                tools/web/deps.sh) and the game into build-web/ (index.html,
#                                voskari.js, voskari.wasm, voskari.data with the content)
#   bash tools/web.sh --serve    the same, then serves build-web/ on http://127.0.0.1:8080/
#   bash tools/web.sh --serve-only [--port N]   serves what is built
#   bash tools/web.sh --test [--minute]         builds, then plays the build in headless chromium
#                                (tests/web/browser_test.mjs; installs chromium and puppeteer-core,
#                                which downloads no browser); --minute also times a minute of a run
#   --jobs N                     parallel jobs (default: every core, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
build=1
port=8080
test=0
minute=()
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; shift ;;
    --serve-only) serve=1; build=0; shift ;;
    --port) port="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --test) test=1; shift ;;
    --minute) minute=(--minute); shift ;;
    -h|--help) sed -n 2,12p "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
install_missing() {  # Debian packages
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get install -y -qq "${missing[@]}" || { $sudo apt-get update -qq && $sudo apt-get install -y -qq "${missing[@]}"; }
  fi
}

if [ "$build" -eq 1 ]; then
  t0=$SECONDS
  bash tools/setup.sh   # the desktop's tools make the content (art and sounds)
  # apt-get source needs a deb-src entry: the same mirror and suites as the system's own list.
  if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      echo "Adding deb-src entries for $(grep -m1 '^URIs:' /etc/apt/sources.list.d/debian.sources)"
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    elif grep -qs '^deb ' /etc/apt/sources.list; then
      echo "Adding deb-src lines for the deb lines of /etc/apt/sources.list"
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    else
      echo "web.sh: add a deb-src line for your Debian mirror, then run again" >&2
      exit 1
    fi
    $sudo apt-get update -qq
  fi
  # ccache: a later build on the same machine (CI's fresh clones included) compiles only what changed.
  install_missing emscripten dpkg-dev tcl ccache
  export NODE_PATH=/usr/share/nodejs   # emcc's own modules, when node is not Debian's

  bash tools/web/deps.sh --jobs "$jobs"

  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-web/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOSKARI_TESTS=OFF -DVOSKARI_BENCH=OFF \
    "${launcher[@]}" >/dev/null
  cmake --build build-web/host -j"$jobs" --target voskari_content
  emcmake cmake -S . -B build-web/obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVOSKARI_HOST_CONTENT="$PWD/build-web/host/content" "${launcher[@]}" >/dev/null
  cmake --build build-web/obj -j"$jobs" --target voskari
  python3 tools/web/package.py build-web/obj build-web
  echo "web build: build-web/ in $((SECONDS - t0)) s"
fi

if [ "$test" -eq 1 ]; then
  # Debian's chromium, and node with npm for puppeteer-core (kept at the version of the lock file).
  command -v chromium >/dev/null || install_missing chromium
  command -v node >/dev/null || install_missing nodejs
  command -v npm >/dev/null || install_missing npm
  if [ ! -f tests/web/node_modules/.package-lock.json ] || ! cmp -s tests/web/package-lock.json tests/web/node_modules/.lock-copy; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
    cp tests/web/package-lock.json tests/web/node_modules/.lock-copy
  fi
  # The page's run is compared with a headless run of the desktop program: the suite's build, or
  # the web build's host build when there is none.
  desktop=build/voskari
  if [ ! -x "$desktop" ]; then
    cmake --build build-web/host -j"$jobs" --target voskari
    desktop=build-web/host/voskari
  fi
  t1=$SECONDS
  node tests/web/browser_test.mjs --build build-web --desktop "$desktop" "${minute[@]}"
  echo "browser test: $((SECONDS - t1)) s"
fi

if [ "$serve" -eq 1 ]; then
  exec python3 tools/web/serve.py build-web "$port"
fi
