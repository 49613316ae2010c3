#!/usr/bin/env bash
# --screenshot FILE@N writes a PNG.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$bin" --headless --frames 10 --screenshot "$data/out.png@5" --data-dir "$data"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; exit 1; }
[ -s "$data/out.png" ] || { echo "no screenshot written"; exit 1; }
sig="$(head -c 8 "$data/out.png" | od -An -tx1 | tr -d ' \n')"
[ "$sig" = "89504e470d0a1a0a" ] || { echo "not a PNG: $sig"; exit 1; }
