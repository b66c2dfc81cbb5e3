#!/bin/sh
# Runs one driver script on a fresh store; the script passes when the driver exits 0.
set -eu
bin="$1"; script="$2"
# A maker's own settings file (developer switches) must not change what a script sees.
export XDG_CONFIG_HOME="${TMPDIR:-/tmp}/purrloft-e2e-no-settings-$$"
store="${TMPDIR:-/tmp}/purrloft-e2e-$(basename "$script" .purr)-$$.sqlite"
rm -f "$store" "$store-wal" "$store-shm"
# A script that starts in one scene says so in a line "# scene: NAME".
scene=$(sed -n 's/^# scene: *\([A-Za-z0-9_-]*\).*/\1/p' "$script" | head -n 1)
# And the ad answers it runs with in a line "# ads: NAME=VALUE ..." (a scene opened on its own
# runs without the ads and their consent form unless it is told how they answer).
ads=""
for a in $(sed -n 's/^# ads: *//p' "$script" | head -n 1); do
  case "$a" in *[!A-Za-z0-9=._-]*) echo "run_script: bad ads answer '$a'" >&2; exit 2 ;; esac
  ads="$ads --ads $a"
done
errors="${store%.sqlite}.stderr"
status=0
# A fixed device language, so a script never depends on the machine that runs it.
if [ -n "$scene" ]; then
  env -u LC_ALL LANG=C.UTF-8 "$bin" --headless --store "$store" --clock 2026-03-01T08:00:00 --seed 7 --scene "$scene" $ads --script "$script" 2>"$errors" || status=$?
else
  env -u LC_ALL LANG=C.UTF-8 "$bin" --headless --store "$store" --clock 2026-03-01T08:00:00 --seed 7 $ads --script "$script" 2>"$errors" || status=$?
fi
cat "$errors" >&2
# Every hold on the input lock ends with its action; the game reports one that stayed.
if grep -q "the input lock stays held" "$errors"; then
  echo "run_script: the input lock stayed held with nothing going on" >&2
  [ "$status" -ne 0 ] || status=1
fi
rm -f "$store" "$store"* "${store%.sqlite}.events.jsonl" "$errors"
exit $status
