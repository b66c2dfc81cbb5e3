#!/bin/sh
# Runs one driver script on a fresh store; the script passes when the driver exits 0.
set -eu
bin="$1"; script="$2"
store="${TMPDIR:-/tmp}/purrloft-e2e-$(basename "$script" .purr)-$$.sqlite"
rm -f "$store" "$store-wal" "$store-shm"
status=0
# A fixed device language, so a script never depends on the machine that runs it.
env -u LC_ALL LANG=C.UTF-8 "$bin" --headless --store "$store" --clock 2026-03-01T08:00:00 --seed 7 --script "$script" || status=$?
rm -f "$store" "$store"*
exit $status
