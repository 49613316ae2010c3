#!/usr/bin/env bash
# An until that is never met exits 3 naming the path and the label.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
echo '[{"until": {"path": "root", "label": "no-such-label"}, "max": 5}]' >"$data/input.json"
"$bin" --headless --input "$data/input.json" --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 3 ] || { echo "expected exit 3, got $code"; cat "$data/err"; exit 1; }
grep -q 'root did not show label "no-such-label" within 5 frames' "$data/err" || { echo "message missing:"; cat "$data/err"; exit 1; }
