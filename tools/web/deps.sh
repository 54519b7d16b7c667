#!/usr/bin/env bash
# Builds the web build's libraries from Debian's source packages with Debian's emscripten, once:
# SDL2, SDL2_image (its own stb PNG loader), FreeType, SDL2_ttf, Box2D and SQLite (the amalgamation,
# made on the host). nlohmann-json is header-only and copied from the system's package. The result
# is cached outside the work tree, keyed by the package versions and this file's recipe, in
#   ${XDG_CACHE_HOME:-$HOME/.cache}/voskari/web-deps/KEY/
# and linked to build-web/deps. Sound uses emscripten's own OpenAL (Web Audio), which needs nothing.
#   bash tools/web/deps.sh [--jobs N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
jobs=4
[ "${1:-}" = "--jobs" ] && jobs="$2"
export NODE_PATH=/usr/share/nodejs   # emcc's own JavaScript modules (acorn) when node is not Debian's

sources=(libsdl2 libsdl2-image freetype libsdl2-ttf box2d sqlite3)
recipe=3   # raise when a build step below changes what it makes
key="emscripten-$(dpkg-query -W -f='${Version}' emscripten)-r$recipe"
for s in "${sources[@]}"; do
  v=$(apt-cache showsrc "$s" | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || { echo "web deps: no source package $s (is the deb-src entry there? see tools/web.sh)" >&2; exit 1; }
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
  emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
  touch "$work/$name.done"
  echo "web deps: $name done in $((SECONDS - t0)) s"
}
# The libraries below find the ones built before them in the prefix (emscripten's toolchain looks
# for packages only below its root paths).
in_prefix=(-DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2")

cmake_dep sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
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
rm -rf "$dest"
mv "$prefix" "$dest"
touch "$dest/done"
rm -rf "$work"
ln -sfn "$dest" "$link"
echo "web deps: built into $dest"
