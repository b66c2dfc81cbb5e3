#!/bin/sh
# The executable refuses bad options and bad scripts with status 2 and one line on stderr, runs
# nothing, and never touches the player's own save (here a private data folder).
set -u
bin="$1"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/purrloft-refuses-XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' INT TERM
export XDG_DATA_HOME="$tmp/data" HOME="$tmp/home"
store="$tmp/test.sqlite"
failed=0

# refuse SCRIPT ARGS...: SCRIPT is given on standard input, one command a line ("|" between).
refuse() {
  input="$1"; shift
  printf '%s\n' "$input" | tr '|' '\n' | "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  if [ "$status" -ne 2 ] || [ -s "$tmp/out" ] || [ "$(wc -l <"$tmp/err")" -lt 1 ]; then
    echo "FAIL ($status): $* <<< $input"; cat "$tmp/err"; failed=1
  fi
}

refuse 'dump' --headless --store "" --script -
refuse 'dump' --headless --store "$tmp" --script -
refuse 'dump' --headless --store "$store" --script "$tmp"
refuse 'dump' --headless --store "$store" --script "$tmp/missing.purr"
refuse 'dump' --headless --store "$store" --scene ../scenes/Loading --script -
refuse 'dump' --headless --store "$store" --language vietnamese --script -
refuse 'frames 1e12|dump' --headless --store "$store" --script -
refuse 'frames 100000000|dump' --headless --store "$store" --script -
refuse 'wait 1e30|dump' --headless --store "$store" --script -
refuse 'drag 0 0 10 10 1e9|dump' --headless --store "$store" --script -
refuse 'dump' --headless --store "$store" --remote-config "$tmp/missing.json" --script -
refuse 'dump' --headless --store "$store" --remote-config "$tmp" --script -
refuse 'dump' --headless --store "$store" --remote-config-fail sometimes --script -
refuse 'dump' --headless --store "$store" --ads fill=maybe --script -
refuse 'dump' --headless --store "$store" --ads ready-delay=-1 --script -
refuse 'ads network sometimes' --headless --store "$store" --script -
refuse 'consent custom 0,11' --headless --store "$store" --script -
refuse 'dump' --headless --store "$store" --switch isTestCoin=maybe --script -
refuse 'dump' --headless --store "$store" --switch isFree --script -
refuse 'dump' --headless --store "$store" --settings "$tmp/missing.json" --script -
refuse 'dump' --headless --store "$store" --settings "$tmp" --script -

if [ -e "$XDG_DATA_HOME" ] || [ -e "$HOME" ]; then
  echo "FAIL: the player's own save folder was created"; failed=1
fi
exit $failed
