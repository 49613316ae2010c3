#!/usr/bin/env bash
# A broken input script exits 2 and says which step is wrong.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
echo '[{"wait": 1}, {"jump": 2}]' >"$data/input.json"
"$bin" --headless --input "$data/input.json" --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || { echo "expected exit 2, got $code"; cat "$data/err"; exit 1; }
grep -q 'step 1: unknown step "jump"' "$data/err" || { echo "message missing:"; cat "$data/err"; exit 1; }

echo 'not json' >"$data/input.json"
"$bin" --headless --input "$data/input.json" --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || { echo "expected exit 2 for invalid JSON, got $code"; exit 1; }
grep -q 'input.json' "$data/err" || { echo "file not named:"; cat "$data/err"; exit 1; }
