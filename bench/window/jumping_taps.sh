#!/usr/bin/env bash
# Frames of the jumping game in a window while a child taps as fast as it can (10 taps a second,
# each on the side of the next step, read off the window), the game held to two cores: under a
# private Xvfb, `taskset -c 0,1`, the store past the tutorial.
#
#   bash bench/window/jumping_taps.sh PURRLOFT_EXE [SECONDS] [RATE]     (default 12 s, 10 taps/s)
#
# Prints presents a second, the median, 95th and 99th percentile frame interval, the intervals
# over 25 ms (a frame missed), the game's CPU in % of one core, and the score reached (a wrong tap
# and "No thanks" end the run after the taps, which saves it as the best).
# Needs: Xvfb, a C compiler, the X11 headers (libx11-dev) and libXtst's runtime (libxtst6).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash jumping_taps.sh PURRLOFT_EXE [SECONDS] [RATE]" >&2; exit 2; }
EXE="$(readlink -f "$1")"
SECS="${2:-12}"
RATE="${3:-10}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(mktemp -d /tmp/purr-jump.XXXXXX)"
XPID="" EPID=""
cleanup() {
  for p in $EPID $XPID; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -n "${JT_KEEP:-}" ] && cp "$OUT/presents" "$JT_KEEP" 2>/dev/null; rm -rf "$OUT"
}
trap cleanup EXIT
cc -O2 -o "$OUT/xtap" "$HERE/xtap.c" -lX11 -l:libXtst.so.6
cc -O2 -shared -fPIC -o "$OUT/present_times.so" "$HERE/present_times.c" -ldl
printf 'store set com.purrloft.petTutorial int 0\nquit\n' | "$EXE" --headless --store "$OUT/store.sqlite" --script - >/dev/null 2>&1
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
TCK="$(getconf CLK_TCK)"
mkdir -p "$OUT/xdg"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
XPID=$!
for _ in $(seq 1 200); do [ -s "$OUT/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '[:space:]' < "$OUT/display")"
XDG_DATA_HOME="$OUT/xdg" PRESENT_TIMES="$OUT/presents" LD_PRELOAD="$OUT/present_times.so" \
  taskset -c 0,1 "$EXE" --scene GameJumping --store "$OUT/store.sqlite" >"$OUT/out" 2>&1 &
EPID=$!
sleep 3.5  # the scene's loading screen
t0="${EPOCHREALTIME/,/.}"
e0="$(ticks "$EPID")"
"$OUT/xtap" Purrloft play "$RATE" "$SECS" 2>"$OUT/taps"
e1="$(ticks "$EPID")"
t1="${EPOCHREALTIME/,/.}"
# Then a wrong tap on purpose and "No thanks" once the revival's countdown is over: the run
# ends and saves its score as the best, which says how far the taps took the cat.
sleep 0.4  # the last jump lands
"$OUT/xtap" Purrloft wrong 2>/dev/null
sleep 4.2
"$OUT/xtap" Purrloft at 540 1330 2>/dev/null
sleep 1
kill -TERM "$EPID" 2>/dev/null || true
wait "$EPID" 2>/dev/null || true
EPID=""
cat "$OUT/taps"
printf 'store get com.purrloft.petJumpingScore\nquit\n' | "$EXE" --headless --store "$OUT/store.sqlite" --script - 2>/dev/null | sed 's/^.* = /score reached: /'
python3 - "$OUT/presents" "$t0" "$t1" "$e0" "$e1" "$TCK" <<'PY'
import sys
path, t0, t1, e0, e1, tck = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]), float(sys.argv[6])
stamps = [float(l) for l in open(path)]
# The taps ran between the two wall-clock marks; the presents carry monotonic times, so take the
# window of the same length that ends with the last present before the game was stopped.
span = t1 - t0
end = stamps[-1]
inside = [s for s in stamps if end - span <= s <= end]
gaps = sorted(b - a for a, b in zip(inside, inside[1:]))
def pct(p): return gaps[min(len(gaps) - 1, int(p * len(gaps)))] * 1000
print(f"presents {len(inside) / span:.1f}/s over {span:.1f} s; interval median {pct(0.5):.1f} ms, p95 {pct(0.95):.1f} ms, "
      f"p99 {pct(0.99):.1f} ms, over 25 ms: {sum(g > 0.025 for g in gaps)} of {len(gaps)}; game CPU {100 * (e1 - e0) / tck / span:.0f}% of one core")
PY
