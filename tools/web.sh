#!/usr/bin/env bash
# The web build: Voskari for phones' browsers, compiled with Debian's emscripten.
#   bash tools/web.sh            installs what is missing, builds the libraries once (cached, see
#                                tools/web/deps.sh) and the game into build-web/ (index.html,
#                                voskari.js, voskari.wasm, voskari.data with the content)
#   bash tools/web.sh --serve    the same, then serves build-web/ on http://127.0.0.1:8080/
#   bash tools/web.sh --serve-only [--port N]   serves what is built
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
build=1
port=8080
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; shift ;;
    --serve-only) serve=1; build=0; shift ;;
    --port) port="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n 2,8p "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done

if [ "$build" -eq 1 ]; then
  t0=$SECONDS
  bash tools/setup.sh   # the desktop's tools make the content (art and sounds)
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # apt-get source needs a deb-src entry: the same mirror and suites as the system's own list.
  if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      echo "Adding deb-src entries for $(grep -m1 '^URIs:' /etc/apt/sources.list.d/debian.sources)"
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
      echo "web.sh: add a deb-src line for your Debian mirror, then run again" >&2
      exit 1
    fi
    $sudo apt-get update -qq
  fi
  missing=()
  for p in emscripten dpkg-dev tcl; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get install -y -qq "${missing[@]}"
  fi
  export NODE_PATH=/usr/share/nodejs   # emcc's own modules, when node is not Debian's

  bash tools/web/deps.sh --jobs "$jobs"

  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-web/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOSKARI_TESTS=OFF -DVOSKARI_BENCH=OFF \
    "${launcher[@]}" >/dev/null
  cmake --build build-web/host -j"$jobs" --target voskari_content
  emcmake cmake -S . -B build-web/obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVOSKARI_HOST_CONTENT="$PWD/build-web/host/content" >/dev/null
  cmake --build build-web/obj -j"$jobs" --target voskari
  python3 tools/web/package.py build-web/obj build-web
  echo "web build: build-web/ in $((SECONDS - t0)) s"
fi

if [ "$serve" -eq 1 ]; then
  exec python3 tools/web/serve.py build-web "$port"
fi
