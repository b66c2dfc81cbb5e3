#!/bin/sh
# The developer switches end to end on the executable: from the settings file in the config
# folder, from --settings and from --switch; a damaged file is reported and ignored.
set -u
bin="$1"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/purrloft-switches-XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' INT TERM
export XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home"
mkdir -p "$XDG_CONFIG_HOME/purrloft"
failed=0

# run NAME SCRIPT ARGS...: runs the script on a fresh store, in the small scene that holds the
# game and the run-wide service objects; its expectations must hold.
run() {
  name="$1"; input="$2"; shift 2
  rm -f "$tmp/store.sqlite"*
  printf '%s\n' "$input" | tr '|' '\n' | "$bin" --headless --store "$tmp/store.sqlite" --clock 2026-03-01T10:00:00 \
    --scene DevServices --script - "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL ($status): $name"; cat "$tmp/err"; failed=1
  fi
}

printf '{"switches": {"isTestCoin": true}}' >"$XDG_CONFIG_HOME/purrloft/settings.json"
run "test coins from the config folder" 'frames 1|expect coin == 999999|expect gem == 999999'
run "--switch overrides the file" 'frames 1|expect coin == 450' --switch isTestCoin=off

printf '{"switches": {"isDisableLog": true}}' >"$tmp/quiet.json"
# The second start of a day logs "Continue Day" from the first frame on.
run "no log at all" 'frames 1|restart|frames 3|expect log == []' --settings "$tmp/quiet.json" --switch isSkipTutorial
run "the showcase keeps the log" 'frames 1|restart|frames 3|expect log.0.text == "Continue Day"|expect coin == 999999' \
  --settings "$tmp/quiet.json" --switch isMarketing

printf '{"switches": {"isTestCoin": tru' >"$XDG_CONFIG_HOME/purrloft/settings.json"
run "a damaged file is ignored" 'frames 1|expect coin == 450|expect log.0.level == "warning"'
if ! grep -q "^purrloft: settings .* is not JSON: ignored" "$tmp/err"; then
  echo "FAIL: the damaged file was not reported"; cat "$tmp/err"; failed=1
fi
exit $failed
