#!/usr/bin/env bash
# Bad arguments and a broken settings file exit 2 with a message.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$bin" --headless --bogus 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || { echo "expected exit 2, got $code"; exit 1; }
grep -q 'usage:' "$data/err" || { echo "no usage:"; cat "$data/err"; exit 1; }

echo '{ broken' >"$data/settings.json"
"$bin" --headless --frames 1 --settings "$data/settings.json" --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || { echo "expected exit 2 for broken settings, got $code"; cat "$data/err"; exit 1; }
grep -q 'settings.json' "$data/err" || { echo "file not named:"; cat "$data/err"; exit 1; }

"$bin" --headless --frames 1 --root NoSuchClass --data-dir "$data" 2>"$data/err"
code=$?
[ "$code" -eq 2 ] || { echo "expected exit 2 for an unknown root class, got $code"; cat "$data/err"; exit 1; }
grep -q 'NoSuchClass' "$data/err" || { echo "class not named:"; cat "$data/err"; exit 1; }
