#!/bin/sh
# Builds the libraries the game links against (SDL2, SDL2_image, SDL2_ttf + freetype,
# SDL2_mixer, SQLite, libogg + libvorbis) for the browser from Debian's source packages, into a cache folder outside
# the checkout, keyed by the versions. A second run with the same versions only prints the prefix.
# Usage: build-libs.sh [JOBS]   Prints the install prefix on its last line.
set -eu
JOBS=${1:-6}
HERE=$(cd "$(dirname "$0")" && pwd)
CACHE_ROOT=${PURR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/purrloft-web}
SOURCES="libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 libogg libvorbis"

fail() { echo "build-libs: $*" >&2; exit 1; }

version_of() {
  v=$(apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || fail "no source package $1 (are the deb-src entries there? run scripts/install-web-deps.sh)"
  echo "$v"
}

# The key names every input: the compiler, each source version and this script itself.
key_text="$(emcc --version | head -1)"
for p in $SOURCES; do key_text="$key_text $p=$(version_of "$p")"; done
key_text="$key_text $(cat "$0" | sha256sum | cut -c1-16)"
KEY=$(echo "$key_text" | sha256sum | cut -c1-16)
DIR=$CACHE_ROOT/$KEY
PREFIX=$DIR/prefix
if [ -f "$DIR/done" ]; then
  touch "$DIR/done"  # in use: kept by the pruning below
  echo "$PREFIX"
  exit 0
fi

echo "build-libs: building the web libraries into $DIR (a few minutes, once)" >&2
rm -rf "$DIR/build" "$PREFIX"
mkdir -p "$DIR/src" "$DIR/build" "$PREFIX"
echo "$key_text" >"$DIR/key.txt"
srcdir() { find "$DIR/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
cd "$DIR/src"
for p in $SOURCES; do
  [ -n "$(srcdir "$p")" ] && continue
  apt-get source --only-source -qq "$p" >"$DIR/src/$p.log" 2>&1 || { cat "$DIR/src/$p.log" >&2; fail "apt-get source $p failed"; }
done

# The emscripten toolchain only searches its own sysroot and the prefix.
CMAKE_COMMON="-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$PREFIX -DCMAKE_PREFIX_PATH=$PREFIX \
-DCMAKE_FIND_ROOT_PATH=$PREFIX -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF"
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"

cmake_lib() {
  name=$1; src=$2; shift 2
  echo "build-libs: $name" >&2
  log=$DIR/build/$name.log
  # shellcheck disable=SC2086
  if ! { emcmake cmake -S "$src" -B "$DIR/build/$name" $CMAKE_COMMON "$@" &&
         cmake --build "$DIR/build/$name" -j "$JOBS" && cmake --install "$DIR/build/$name"; } >"$log" 2>&1; then
    tail -40 "$log" >&2
    fail "$name failed (full log: $log)"
  fi
}

cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# The game decodes its Ogg Vorbis sounds itself (src/platform/audio/vorbis_file.cpp).
# libogg's type-size checks cannot run under emcmake; the sizes of wasm32 are given instead.
sizes=""
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes="$sizes -DHAVE_${t%:*}_SIZE=TRUE -D${t%:*}_SIZE=${t#*:}"
done
# shellcheck disable=SC2086
cmake_lib ogg "$(srcdir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF $sizes
cmake_lib vorbis "$(srcdir libvorbis)" -DBUILD_TESTING=OFF
cmake_lib sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

# Debian's sqlite3 source is the full tree: the amalgamation is made on the host, then compiled.
echo "build-libs: sqlite3" >&2
sq=$DIR/build/sqlite3
mkdir -p "$sq"
if ! { cd "$sq" && "$(srcdir sqlite3)/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null &&
       emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
       emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$PREFIX/include/"; } \
     >"$sq.log" 2>&1; then
  tail -40 "$sq.log" >&2
  fail "sqlite3 failed (full log: $sq.log)"
fi

# Header-only JSON and its CMake package, from the host's Debian package.
mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
cp -r /usr/include/nlohmann "$PREFIX/include/"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"

# The satellite libraries install CMake packages only; the game finds them through pkg-config.
pc() {
  name=$1; version=$2; requires=$3; libs=$4
  cat >"$PREFIX/lib/pkgconfig/$name.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for the browser build
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
PC
}
upstream() { version_of "$1" | sed 's/[+~-].*//'; }
pc SDL2_image "$(upstream libsdl2-image)" sdl2 -lSDL2_image
pc SDL2_ttf "$(upstream libsdl2-ttf)" "sdl2 freetype2" -lSDL2_ttf
pc SDL2_mixer "$(upstream libsdl2-mixer)" sdl2 -lSDL2_mixer

rm -rf "$DIR/src" "$DIR/build"
touch "$DIR/done"
# Finished builds for other versions go once no clone has used them for a week (other branches
# on the machine may still build against them).
for old in "$CACHE_ROOT"/*/; do
  [ "${old%/}" != "$DIR" ] && [ -n "$(find "$old/done" -mtime +7 2>/dev/null)" ] && rm -rf "$old"
done
echo "$PREFIX"
