#!/bin/sh
# Installs what the web build needs, once, from Debian alone: emscripten, the host tools that
# build the libraries' sources, the encoder of the sounds (vorbis-tools), the fonts' cutter
# (fonttools), the icons' rasteriser (librsvg2-bin), Debian's chromium for the smoke test, and
# deb-src entries so `apt-get source` can fetch the libraries. Quiet and quick when all are present.
set -eu
PACKAGES="emscripten node-acorn chromium dpkg-dev xz-utils tcl gcc libc6-dev make cmake ninja-build pkg-config python3 \
nlohmann-json3-dev fonts-dejavu-core vorbis-tools fonttools librsvg2-bin"

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo "$@"
  else
    echo "Please run as root: $*" >&2
    exit 1
  fi
}

# Source entries for the same mirrors the machine already uses: each deb stanza copied with
# Types: deb-src, so no host is named here.
SRC_LIST=/etc/apt/sources.list.d/purrloft-deb-src.sources
added_sources=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \n]|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    as_root cp "$tmp" "$SRC_LIST"
    as_root chmod 644 "$SRC_LIST"
    added_sources=1
  fi
  # The same for the one-line format.
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null >"$tmp" || true
  if [ -s "$tmp" ]; then
    as_root cp "$tmp" "${SRC_LIST%.sources}.list"
    as_root chmod 644 "${SRC_LIST%.sources}.list"
    added_sources=1
  fi
  rm -f "$tmp"
fi

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -z "$missing" ] && [ "$added_sources" = 0 ]; then exit 0; fi

# apt may be busy with another install on a shared machine: wait for it rather than fail.
for i in $(seq 1 30); do
  if as_root apt-get update -qq; then break; fi
  echo "apt is busy; waiting ($i)" >&2
  sleep 10
done
[ -z "$missing" ] && exit 0
for i in $(seq 1 30); do
  if as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; then exit 0; fi
  echo "apt is busy; waiting ($i)" >&2
  sleep 10
done
echo "could not install:$missing" >&2
exit 1
