#!/bin/sh
# The language of a first start follows the device (LC_ALL, else LANG; vi... is Vietnamese),
# the --language option overrides it, and the choice is saved as KEY_LANGUAGE (1 English,
# 2 Vietnamese). A scene opened directly gets the single load of its own.
set -eu
bin="$1"
store="${TMPDIR:-/tmp}/purrloft-e2e-language-$$.sqlite"
fail=0
run() {  # expected-language expected-saved env... -- options...
  want="$1"; saved="$2"; shift 2
  rm -f "$store" "$store-wal" "$store-shm"
  out=$(printf 'frames 2\nexpect language == "%s"\nstore get com.purrloft.petKEY_LANGUAGE\nquit\n' "$want" |
        env -u LC_ALL -u LANG "$@" --headless --store "$store" --clock 2026-03-01T08:00:00 --script - 2>&1) || {
    echo "FAIL ($*): $out"; fail=1; return; }
  case "$out" in
    *"KEY_LANGUAGE = int $saved"*) ;;
    *) echo "FAIL ($*): saved value not $saved: $out"; fail=1 ;;
  esac
}
run Vie 2 LANG=vi_VN.UTF-8 "$bin"
run Vie 2 LC_ALL=vi_VN.UTF-8 LANG=en_US.UTF-8 "$bin"
run Eng 1 LC_ALL=en_GB.UTF-8 LANG=vi_VN.UTF-8 "$bin"
run Vie 2 LC_ALL= LANG=vi "$bin"
run Eng 1 LANG=fr_FR.UTF-8 "$bin"
run Eng 1 "$bin"
run Vie 2 LANG=en_US.UTF-8 "$bin" --language vi
run Eng 1 LANG=vi_VN.UTF-8 "$bin" --language en
rm -f "$store" "$store-wal" "$store-shm"
status=0
env -u LC_ALL LANG=C.UTF-8 "$bin" --headless --store "$store" --clock 2026-03-01T08:00:00 --scene Home \
  --script - <<'SCRIPT' || status=$?
# A scene opened on its own (run with --scene Home) still gets a single load of 2.2 s, with no
# scene change, and its callbacks.
frames 1
expect scene == "Home"
expect loading == true
wait 2.1
expect loading == true
wait 0.2
expect loading == false
expect scene == "Home"
expect food.Fries == 3
quit
SCRIPT
[ "$status" -eq 0 ] || { echo "FAIL: boot_scene_direct exited $status"; fail=1; }
rm -f "$store" "$store"*
exit $fail
