#!/usr/bin/env bash
# --dump-tree - prints the display list, the stage first.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$bin" --headless --frames 2 --dump-tree - --data-dir "$data" >"$data/out"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; exit 1; }
head -n 1 "$data/out" | grep -qx -- '- Stage' || { echo "no stage line:"; cat "$data/out"; exit 1; }
sed -n 2p "$data/out" | grep -q '^  ' || { echo "no root line:"; cat "$data/out"; exit 1; }
