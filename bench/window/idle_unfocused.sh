#!/usr/bin/env bash
# CPU of a scene idling in a window that another window took the focus from, or that was
# hidden, next to the same window with the focus: each under its own private Xvfb (as the
# side-by-side idle benchmark runs it), the store past the tutorial. The scene is the home
# unless named (World: the town left alone, its clouds drifting).
#
#   bash bench/window/idle_unfocused.sh PURRLOFT_EXE [SECONDS] [SCENE]   (default 8 s, Home)
#
# Prints % of one core of the game and of Xvfb for: focused, unfocused, hidden.
# Needs: Xvfb, a C compiler and the X11 headers (libx11-dev) for xpoke.c.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash idle_unfocused.sh PURRLOFT_EXE [SECONDS] [SCENE]" >&2; exit 2; }
EXE="$(readlink -f "$1")"
SECS="${2:-8}"
SCENE="${3:-Home}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(mktemp -d /tmp/purr-idle.XXXXXX)"
XPID="" EPID="" PPID_POKE=""
cleanup() {
  for p in $PPID_POKE $EPID $XPID; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$OUT"
}
trap cleanup EXIT
cc -O2 -o "$OUT/xpoke" "$HERE/xpoke.c" -lX11
printf 'store set com.purrloft.petTutorial int 0\nquit\n' | "$EXE" --headless --store "$OUT/store0.sqlite" --script - >/dev/null 2>&1
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
TCK="$(getconf CLK_TCK)"

for mode in focused unfocused hidden; do
  dir="$OUT/$mode"
  mkdir -p "$dir/xdg"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  XPID=$!
  for _ in $(seq 1 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
  cp "$OUT/store0.sqlite" "$dir/store.sqlite"
  DISPLAY=":$(tr -d '[:space:]' < "$dir/display")" XDG_DATA_HOME="$dir/xdg" \
    "$EXE" --scene "$SCENE" --store "$dir/store.sqlite" >"$dir/out" 2>&1 &
  EPID=$!
  sleep 3
  case "$mode" in
    unfocused) DISPLAY=":$(tr -d '[:space:]' < "$dir/display")" "$OUT/xpoke" focus Purrloft 2>"$dir/poke" & PPID_POKE=$! ;;
    hidden) DISPLAY=":$(tr -d '[:space:]' < "$dir/display")" "$OUT/xpoke" hide Purrloft 2>"$dir/poke" & PPID_POKE=$! ;;
  esac
  sleep 2
  e0="$(ticks "$EPID")"; x0="$(ticks "$XPID")"; t0="${EPOCHREALTIME/,/.}"
  sleep "$SECS"
  e1="$(ticks "$EPID")"; x1="$(ticks "$XPID")"; t1="${EPOCHREALTIME/,/.}"
  awk -v m="$mode" -v e0="$e0" -v e1="$e1" -v x0="$x0" -v x1="$x1" -v a="$t0" -v b="$t1" -v t="$TCK" \
    'BEGIN { w = b - a; printf "%-10s game %.1f%%  xvfb %.1f%% of one core over %.1f s\n", m, 100 * (e1 - e0) / t / w, 100 * (x1 - x0) / t / w, w }'
  for p in $PPID_POKE $EPID $XPID; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  PPID_POKE="" EPID="" XPID=""
done
