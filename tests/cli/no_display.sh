#!/usr/bin/env bash
# Without a display the window mode says so and exits 1.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 DISPLAY=:999 "$bin" --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 1 ] || { echo "expected exit 1, got $code"; cat "$data/err"; exit 1; }
grep -q 'cannot open a window' "$data/err" || { echo "message missing:"; cat "$data/err"; exit 1; }
grep -q -- '--headless' "$data/err" || { echo "no hint:"; cat "$data/err"; exit 1; }
