#!/usr/bin/env bash
# A plain headless run of 30 frames succeeds.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$bin" --headless --frames 30 --data-dir "$data"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; exit 1; }
