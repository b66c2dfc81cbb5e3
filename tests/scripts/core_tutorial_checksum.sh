#!/bin/sh
# The tutorial mark's row damaged in the file itself: another key's obscured value copied onto it
# fails its checksum and reads as absent. Next to real progress that must wipe nothing.
# Usage: core_tutorial_checksum.sh PURRLOFT SQLITE3
set -eu
bin="$1"; sqlite="$2"
store="${TMPDIR:-/tmp}/purrloft-e2e-tutorial-checksum-$$.sqlite"
trap 'rm -f "$store" "$store"-*' EXIT
run() { "$bin" --headless --store "$store" --clock 2026-03-01T08:00:00 --seed 7 --script -; }

printf '%s\n' 'store set com.purrloft.petTutorial int 0' 'store set com.purrloft.petCoin int 1234' \
  'store set com.purrloft.petLevel int 3' 'frames 1' 'expect coin == 1234' 'quit' | run
"$sqlite" "$store" "UPDATE obscured_prefs SET value = (SELECT value FROM obscured_prefs
  WHERE key = 'com.purrloft.petLevel') WHERE key = 'com.purrloft.petTutorial';"
printf '%s\n' 'frames 2' 'dump' 'expect coin == 1234' 'expect level == 3' 'restart' 'frames 1' \
  'expect coin == 1234' 'quit' | run
