#!/usr/bin/env bash
# The shell's road on a fresh data folder: preloader, home page, Play, the intro skipped,
# chef 1, the mode panel; then the tree shows the root there and the main save store holds
# every default key.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/input.json" <<'JSON'
[
  {"until": {"path": "root", "label": "page1"}, "max": 600},
  {"tap": "root.btnPlay"},
  {"wait": 10},
  {"tap": "root.skipBtn"},
  {"tap": "root.char1"},
  {"until": {"path": "root", "label": "level_select"}, "max": 60}
]
JSON
"$bin" --headless --input "$work/input.json" --data-dir "$work/data" --dump-tree "$work/tree.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; cat "$work/log"; exit 1; }
sed -n 2p "$work/tree.txt" | grep -q 'Main frame=[0-9]*/13 label=level_select' \
  || { echo "the root is not on level_select:"; head -n 3 "$work/tree.txt"; exit 1; }
store="$work/data/stores/Qelto-Buns-Android-Game.json"
[ -f "$store" ] || { echo "no store file $store"; ls -R "$work/data"; exit 1; }
keys="gameLevel totalScore cusArr qelto_buns01 qelto_buns02 qelto_buns03"
for n in 1 2 3 4 5 6 7 8 9; do keys="$keys qelto_buns00$n"; done
for n in 10 11 12 13 14 15 16; do keys="$keys qelto_buns00$n"; done
for n in 31 32 33 34 35 36 41 42 43 44 45 46; do keys="$keys icon_lock$n"; done
for key in $keys; do
  grep -q "\"$key\":" "$store" || { echo "store lacks $key:"; cat "$store"; exit 1; }
done
