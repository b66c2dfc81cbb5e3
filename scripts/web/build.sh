#!/bin/sh
# Builds the browser version into build/web/site: the page and everything it loads.
# Usage: build.sh [JOBS]. The libraries come from the cache that build-libs.sh fills once.
set -eu
JOBS=${1:-6}
cd "$(dirname "$0")/../.."
sh scripts/install-web-deps.sh
PREFIX=$(sh scripts/web/build-libs.sh "$JOBS" | tail -1)
[ -d "$PREFIX/lib" ] || { echo "web build: no libraries at $PREFIX" >&2; exit 1; }

# emcc's JavaScript optimizer needs acorn, which Debian keeps in its own node module folder.
acorn=$(dpkg -L node-acorn | grep '/acorn/package.json$' | head -1)
NODE_PATH=$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}
export NODE_PATH
# Only the browser libraries, never the host's.
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"
unset PKG_CONFIG_PATH

# A build folder made against other libraries starts afresh.
if ! grep -qsF "CMAKE_PREFIX_PATH:UNINITIALIZED=$PREFIX" build/web/CMakeCache.txt || [ ! -f build/web/build.ninja ]; then
  rm -rf build/web
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPURR_TESTS=OFF -DPURR_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" >/dev/null
fi
cmake --build build/web -j "$JOBS" --target purrloft_site
echo "web build: $(pwd)/build/web/site/ (make web-serve serves it)"
