#!/usr/bin/env bash
# Builds the web build's libraries from Debian's source packages with Debian's emscripten, once:
# SDL2, SDL2_image (its own stb PNG loader), FreeType, SDL2_ttf, Box2D and SQLite (the amalgamation,
# made on the host). nlohmann-json is header-only and copied from the system's package. The result
# is cached outside the work tree, keyed by the package versions and this file's recipe, in
#   ${XDG_CACHE_HOME:-$HOME/.cache}/voskari/web-deps/KEY/
# and linked to build-web/deps. Sound uses emscripten's own OpenAL (Web Audio), which needs nothing.
#
# SDL2's configure step runs some 190 checks of the C library one by one, each an emcc compile and
# link (most of a cold build's time). tools/web/sdl2-checks.cmake holds their results for the
# emscripten and SDL2 versions named in it and is used when those are the ones installed; with
# --no-seed (or other versions) the checks run, and their results are written to
# KEY/sdl2-checks.cmake, the file to put in tools/web/ after an upgrade.
#   bash tools/web/deps.sh [--jobs N] [--no-seed]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
jobs=4
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --no-seed) seed=0; shift ;;
    *) echo "web deps: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
export NODE_PATH=/usr/share/nodejs   # emcc's own JavaScript modules (acorn) when node is not Debian's

sources=(libsdl2 libsdl2-image freetype libsdl2-ttf box2d sqlite3)
recipe=4   # raise when a build step below changes what it makes
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
key="emscripten-$emscripten_version-r$recipe"
declare -A version
for s in "${sources[@]}"; do
  v=$(apt-cache showsrc "$s" | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || { echo "web deps: no source package $s (is the deb-src entry there? see tools/web.sh)" >&2; exit 1; }
  version[$s]=$v
  key="$key-$s-$v"
done
key=$(printf '%s' "$key" | sha1sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}"
case "$cache" in /*) ;; *) cache="$HOME/.cache" ;; esac
dest="$cache/voskari/web-deps/$key"
link="$root/build-web/deps"
mkdir -p "$root/build-web"

if [ -f "$dest/done" ]; then
  ln -sfn "$dest" "$link"
  echo "web deps: cached in $dest"
  exit 0
fi

# A build that stopped half-way goes on from its last finished step (its logs are kept there).
work="$dest.work"
mkdir -p "$work/src" "$work/prefix"
exec 9>"$work/lock"
flock 9
prefix="$work/prefix"
cd "$work/src"
if [ ! -f "$work/fetched" ]; then
  echo "web deps: fetching ${sources[*]}"
  for s in "${sources[@]}"; do
    apt-get source -qq "$s" >/dev/null 2>"$work/$s.fetch.log" || { cat "$work/$s.fetch.log" >&2; exit 1; }
  done
  touch "$work/fetched"
fi
srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_dep() {  # name source-dir cmake-args...
  local name=$1 src=$2; shift 2
  [ -f "$work/$name.done" ] && return 0
  local t0=$SECONDS
  echo "web deps: $name"
  rm -rf "$work/build-$name"
  # -O2, no LTO, only the libraries (no tests, samples or docs).
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  local t1=$SECONDS
  cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  touch "$work/$name.done"
  echo "web deps: $name done in $((SECONDS - t0)) s (configure $((t1 - t0)) s)"
}
# The libraries below find the ones built before them in the prefix (emscripten's toolchain looks
# for packages only below its root paths).
in_prefix=(-DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2")

# SDL2: only what the game uses (video and its GLES2 renderer, events, timers, game controllers,
# files; audio for its WAV loader and converter); no threads.
checks="$root/tools/web/sdl2-checks.cmake"
seeded=()
if [ "$seed" -eq 1 ] && grep -qxF "# for emscripten $emscripten_version and libsdl2 ${version[libsdl2]}" "$checks"; then
  seeded=(-C "$checks")
  echo "web deps: SDL2's checks of the C library from tools/web/sdl2-checks.cmake"
fi
cmake_dep sdl2 "$(srcdir libsdl2)" "${seeded[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  -DSDL_HIDAPI=OFF
if [ ${#seeded[@]} -eq 0 ] && [ ! -f "$work/sdl2-checks.cmake" ]; then
  {
    echo "# SDL2's checks of the C library (HAVE_*), as its configure step found them with Debian's emscripten;"
    echo "# made by bash tools/web/deps.sh --no-seed (KEY/sdl2-checks.cmake), used only for these versions:"
    echo "# for emscripten $emscripten_version and libsdl2 ${version[libsdl2]}"
    grep -E '^(HAVE_[A-Z0-9_]+|STDC_HEADERS|LIBC_IS_GLIBC):INTERNAL=' "$work/build-sdl2/CMakeCache.txt" | sort |
      sed -E 's/^([A-Z0-9_]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$work/sdl2-checks.cmake"
fi
cmake_dep sdl2-image "$(srcdir libsdl2-image)" "${in_prefix[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
cmake_dep freetype "$(srcdir freetype)" "${in_prefix[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_dep sdl2-ttf "$(srcdir libsdl2-ttf)" "${in_prefix[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
cmake_dep box2d "$(srcdir box2d)" "${in_prefix[@]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF

if [ ! -f "$work/sqlite.done" ]; then
  echo "web deps: sqlite (the amalgamation is made on the host, then compiled with emcc)"
  t0=$SECONDS
  sq="$(srcdir sqlite3)"
  mkdir -p "$work/build-sqlite"
  ( cd "$work/build-sqlite" && "$sq/configure" --disable-tcl >"$work/sqlite.log" 2>&1 && make -j"$jobs" sqlite3.c >>"$work/sqlite.log" 2>&1 ) \
    || { tail -40 "$work/sqlite.log" >&2; exit 1; }
  emcc -O2 -c "$work/build-sqlite/sqlite3.c" -o "$work/build-sqlite/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 >>"$work/sqlite.log" 2>&1 \
    || { tail -40 "$work/sqlite.log" >&2; exit 1; }
  emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite/sqlite3.o"
  cp "$work/build-sqlite/sqlite3.h" "$sq/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$work/build-sqlite/sqlite3.h" "$prefix/include/"
  echo "web deps: sqlite done in $((SECONDS - t0)) s"
  touch "$work/sqlite.done"
fi

# nlohmann-json: the system's header-only package, with its CMake package file.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

for s in "${sources[@]}"; do echo "$s $(apt-cache showsrc "$s" | sed -n 's/^Version: //p' | sort -V | tail -1)"; done >"$prefix/versions.txt"
[ -f "$work/sdl2-checks.cmake" ] && cp "$work/sdl2-checks.cmake" "$prefix/"
rm -rf "$dest"
mv "$prefix" "$dest"
touch "$dest/done"
rm -rf "$work"
ln -sfn "$dest" "$link"
echo "web deps: built into $dest"
