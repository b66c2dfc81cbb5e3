#!/usr/bin/env bash
# The kill drill: the headless game plays the home (meals, baths, nights in bed, room switches,
# level-ups) on a copy of one start store and is killed with SIGKILL at a random moment; the
# game is started again on what the kill left and reads the saved values back. Every value read
# must be the store at the end of some frame of the same play run whole: a value saved in the
# middle of an action (half a meal, a level without its reward) never is.
#
#   bash bench/kill_drill/kill_drill.sh PURRLOFT_EXE [KILLS] [JOBS]     (default 1000 kills, 4 at once)
#
# Prints the kills, how many fell in the middle of the play, how many different saved states
# they left, and the half actions found (the states no frame ends with), which must be 0.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash kill_drill.sh PURRLOFT_EXE [KILLS] [JOBS]" >&2; exit 2; }
EXE="$(readlink -f "$1")"
KILLS="${2:-1000}"
JOBS="${3:-4}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(mktemp -d /tmp/purr-kill-drill.XXXXXX)"
trap 'rm -rf "$OUT"' EXIT
export XDG_CONFIG_HOME="$OUT/no-settings" LANG=C.UTF-8
unset LC_ALL
RUN=(--headless --clock 2026-03-01T08:00:00 --seed 7 --scene Home)

# Every saved value the play can change, as the store names them.
P=com.purrloft.pet
KEYS=(Coin Gem Level Exp Tutorial Sick Pee Hand State_Feeling State_Satiety State_Dirty State_Alertness State_Reset
      Food_Egg Food_Pizza Food_Fries Food_Sick Fashion)
GETS="$(printf "store get $P%s\n" "${KEYS[@]}")"

# The play: four rounds of cycle.purr, each command expanded to single frames with the saved
# values read after every one of them.
expand() {
  awk -v gets="$GETS" '
    function frame() { print gets }
    function frames(n,   i) { for (i = 0; i < n; ++i) { print "frames 1"; frame() } }
    /^#/ || NF == 0 { next }
    $1 == "wait" { frames(int($2 * 60 + 0.5)); next }
    $1 == "press" || $1 == "move" || $1 == "release" { print; frame(); next }
    $1 == "tap" { print "press " $2 " " $3; frame(); print "release " $2 " " $3; frame(); next }
    $1 == "drag" {
      steps = int($6 * 60 + 0.5); if (steps < 1) steps = 1
      print "press " $2 " " $3; frame()
      for (i = 1; i <= steps; ++i) { printf "move %.2f %.2f\n", $2 + ($4 - $2) * i / steps, $3 + ($5 - $3) * i / steps; frame() }
      print "release " $4 " " $5; frame(); next
    }
    $1 == "LEVELUP" {
      frames(240); print "press 540 1400"; frame(); print "release 540 1400"; frame()
      frames(210); print "press 540 1400"; frame(); print "release 540 1400"; frame(); frames(30); next
    }
    { print "kill_drill: cannot expand: " $0 > "/dev/stderr"; exit 2 }'
}
{
  # The game starts (and may save) before its first frame: the state it starts from is read too.
  echo dump
  echo "$GETS"
  # The home's own loading screen first.
  echo "wait 3" | expand
  for _ in 1 2 3 4; do expand < "$HERE/cycle.purr"; done
  echo quit
} > "$OUT/play.purr"

# The saved values of a store, one line: what the game reads back at its next start.
read_back() {
  printf '%s\nquit\n' "$GETS" | "$EXE" "${RUN[@]}" --store "$1" --script - 2>"$1.err" | grep "^$P" | paste -sd '|'
}

"$EXE" "${RUN[@]}" --store "$OUT/start.sqlite" --script "$HERE/start.purr" >/dev/null 2>&1
start_state="$(read_back "$OUT/start.sqlite")"

# The play once whole: the store at the end of every frame, and after the game quit.
columns() { paste -d '|' $(printf -- '- %.0s' "${KEYS[@]}"); }
cp "$OUT/start.sqlite" "$OUT/whole.sqlite"
"$EXE" "${RUN[@]}" --store "$OUT/whole.sqlite" --script "$OUT/play.purr" 2>"$OUT/whole.err" | grep "^$P" | columns > "$OUT/frames"
# Every hold on the input lock ends with its action; the game reports one that stayed.
if grep "the input lock stays held" "$OUT/whole.err" >&2; then
  echo "kill_drill: the input lock stayed held with nothing going on during the play" >&2; exit 1
fi
{ echo "$start_state"; cat "$OUT/frames"; read_back "$OUT/whole.sqlite"; } | sort -u > "$OUT/whole"

# The drill relies on every run playing the same: JOBS more whole runs side by side, as the kills
# will run, must save the same states. Their mean length is the span the kills fall in.
begin=$(date +%s.%N)
for j in $(seq 1 "$JOBS"); do
  cp "$OUT/start.sqlite" "$OUT/again-$j.sqlite"
  "$EXE" "${RUN[@]}" --store "$OUT/again-$j.sqlite" --script "$OUT/play.purr" 2>/dev/null | grep "^$P" | columns > "$OUT/again-$j" &
done
wait
SECONDS_WHOLE=$(awk -v a="$begin" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
for j in $(seq 1 "$JOBS"); do
  cmp -s "$OUT/again-$j" "$OUT/frames" ||
    { echo "kill_drill: two whole runs of the play saved different values; the drill cannot judge" >&2; exit 1; }
done
frames=$(wc -l < "$OUT/frames")
levels=$(tail -n 1 "$OUT/frames" | tr '|' '\n' | grep "^${P}Level " | awk '{print $NF}')
echo "play: $frames frames, ${SECONDS_WHOLE}s a run ($JOBS at once), $(wc -l < "$OUT/whole") different saved states, level 0 -> $levels"

# One kill: a copy of the start store, the play killed after a random part of its length, and
# the store read back. Prints the outcome and the state left.
kill_one() {
  local store="$OUT/kill-$1.sqlite" delay pid status=0 outcome=killed state
  cp "$OUT/start.sqlite" "$store"
  delay=$(awk -v r="$RANDOM$RANDOM" -v t="$SECONDS_WHOLE" 'BEGIN { srand(r); printf "%.4f", rand() * t }')
  "$EXE" "${RUN[@]}" --store "$store" --script "$OUT/play.purr" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || status=$?
  # 128 + 9: it died of the kill; 0: it ran to its end first; anything else went wrong.
  case "$status" in 137) ;; 0) outcome=finished ;; *) outcome=failed ;; esac
  state="$(read_back "$store")"
  if grep -q "Preference store:.*\(unreadable\|cannot\|damaged\)" "$store.err"; then outcome=damaged; fi
  if [ "$outcome" != damaged ] && [ "$outcome" != failed ] && ! grep -Fxq "$state" "$OUT/whole"; then outcome=half; fi
  printf '%s\t%s\n' "$outcome" "$state"
  rm -f "$store" "$store"*
}
export -f kill_one read_back
export EXE OUT SECONDS_WHOLE GETS P
export RUN_ARGS="${RUN[*]}"
# Runs that end before their kill are not kills: more runs follow until there are KILLS kills.
: > "$OUT/results"
first=1
while true; do
  done_kills=$(grep -vc "^\(finished\|failed\)" "$OUT/results" || true)
  [ "$done_kills" -lt "$KILLS" ] && ! grep -q "^failed" "$OUT/results" || break
  last=$((first + KILLS - done_kills - 1))
  seq "$first" "$last" | xargs -P "$JOBS" -I{} bash -c 'RUN=($RUN_ARGS); kill_one {}' >> "$OUT/results"
  first=$((last + 1))
done

killed=$(grep -c "^killed" "$OUT/results" || true)
finished=$(grep -c "^finished" "$OUT/results" || true)
half=$(grep -c "^half" "$OUT/results" || true)
damaged=$(grep -c "^damaged" "$OUT/results" || true)
failed=$(grep -c "^failed" "$OUT/results" || true)
mid=$(grep -v -F "$start_state" "$OUT/results" | grep -c "^\(killed\|half\)" || true)
distinct=$(grep -v "^finished" "$OUT/results" | cut -f2 | sort -u | wc -l)
echo "kills: $((killed + half + damaged)) ($finished runs ended before their kill), $mid of them after the play had saved something"
echo "saved states left by the kills: $distinct different ones"
echo "half actions: $half; damaged saves: $damaged; runs that failed on their own: $failed"
if [ "$half" -gt 0 ]; then
  echo "the first one (values read back after the kill):"
  grep "^half" "$OUT/results" | head -n 1 | cut -f2 | tr '|' '\n' | sed 's/^/  /'
fi
[ "$half" -eq 0 ] && [ "$damaged" -eq 0 ] && [ "$failed" -eq 0 ]
