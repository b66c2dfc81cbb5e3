#!/bin/sh
# The four ways a run can start its analytics and remote settings, chosen on the command line:
# nothing set remotely, values fetched from --remote-config, the dependency check failing and
# the fetch failing. Each runs the analytics check scene and tests the dump.
set -u
bin="$1"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/purrloft-analytics-XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' INT TERM
export XDG_DATA_HOME="$tmp/data" HOME="$tmp/home"
printf '{"AB_TEST_CONFIG_GAMEPLAY": -1, "AdSetting_time_normal": 45}\n' >"$tmp/remote.json"
failed=0

# play EXPECTS ARGS...: EXPECTS are expect lines ("|" between) after ten frames.
play() {
  expects="$1"; shift
  rm -f "$tmp/store.sqlite"*
  printf 'frames 10|%s|quit\n' "$expects" | tr '|' '\n' |
    "$bin" --headless --store "$tmp/store.sqlite" --clock 2026-03-01T08:00:00 --scene AnalyticsCheck \
           --script - "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL ($status): $*"; cat "$tmp/err"; failed=1
  fi
}

play 'expect analytics.fetch == "success"|expect flags.IsProgressState == true'
play 'expect analytics.fetch == "success"|expect flags.IsProgressState == false|expect analytics.remote.AB_TEST_CONFIG_GAMEPLAY == "-1"' \
     --remote-config "$tmp/remote.json"
play 'expect analytics.available == false|expect analytics.fetch == "none"|expect flags.IsProgressState == true' \
     --remote-config "$tmp/remote.json" --remote-config-fail dependency
play 'expect analytics.available == true|expect analytics.fetch == "failure"|expect flags.IsProgressState == true' \
     --remote-config "$tmp/remote.json" --remote-config-fail fetch
exit $failed
