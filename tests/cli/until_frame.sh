#!/usr/bin/env bash
# An until on a frame number waits for it; one never met exits 3 naming the frame shown.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
echo '[{"until": {"path": "root", "frame": 2}, "max": 600}]' >"$data/ok.json"
"$bin" --headless --input "$data/ok.json" --data-dir "$data/d1" --dump-tree "$data/tree.txt" 2>"$data/err1"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; cat "$data/err1"; exit 1; }
sed -n 2p "$data/tree.txt" | grep -q 'Main frame=2/' || { echo "the root is not on frame 2:"; head -n 3 "$data/tree.txt"; exit 1; }
echo '[{"until": {"path": "root", "frame": 13}, "max": 3}]' >"$data/no.json"
"$bin" --headless --input "$data/no.json" --data-dir "$data/d2" 2>"$data/err2"
code=$?
[ "$code" -eq 3 ] || { echo "expected exit 3, got $code"; cat "$data/err2"; exit 1; }
grep -q 'root did not show frame 13 within 3 frames; it showed frame 1/13' "$data/err2" || { echo "message missing:"; cat "$data/err2"; exit 1; }
