#!/usr/bin/env bash
# The restaurant played headless to the end of a level-1 run, twice: on a fresh data folder
# the run fails and Replay starts it again; with a stored total of 50 it passes and Next
# stores level 2. Menu goes back to the mode panel, which shows the stored level.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {   # run NAME BUTTON
  cat >"$work/$1.json" <<JSON
[
  {"until": {"path": "root", "label": "page1"}, "max": 600},
  {"tap": "root.btnPlay"},
  {"wait": 10},
  {"tap": "root.skipBtn"},
  {"tap": "root.char1"},
  {"until": {"path": "root", "label": "level_select"}, "max": 60},
  {"wait": 12},
  {"tap": "root.level_mc.level3"},
  {"until": {"path": "root.gameMc", "label": "game"}, "max": 60},
  {"wait": 12},
  {"tap": "root.gameMc.fankui_mc.fankui_mc.start_btn"},
  {"wait": 1830},
  {"tap": "root.gameMc.fankui_mc.fankui_mc.$2"},
  {"wait": 15},
  {"tap": "root.gameMc.menu_btn"},
  {"until": {"path": "root", "label": "level_select"}, "max": 60}
]
JSON
  "$bin" --headless --input "$work/$1.json" --data-dir "$work/$1" --dump-tree "$work/$1.tree" 2>"$work/$1.log"
  code=$?
  [ "$code" -eq 0 ] || { echo "$1: expected exit 0, got $code"; tail -n 20 "$work/$1.log"; exit 1; }
}

# levelfind1 TREE: the text of the mode panel's restaurant level badge.
badge() { grep -A 3 'levelfind1 ' "$1" | grep -o 'text="[^"]*"' | head -n 1; }

expect_store() {   # expect_store NAME PYTHON-EXPRESSION
  python3 - "$work/$1/stores/Qelto-Buns-Android-Game.json" "$2" <<'PY' || { echo "$1: store check failed: $2"; cat "$work/$1/stores/Qelto-Buns-Android-Game.json"; exit 1; }
import json, sys
store = json.load(open(sys.argv[1]))
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

run fresh replay_btn
[ "$(badge "$work/fresh.tree")" = 'text="1"' ] || { echo "fresh: badge $(badge "$work/fresh.tree")"; exit 1; }
expect_store fresh 'store["gameLevel"] == 1 and store["totalScore"] == 0'

mkdir -p "$work/seeded/stores"
echo '{"totalScore": 50}' >"$work/seeded/stores/Qelto-Buns-Android-Game.json"
run seeded next_btn
[ "$(badge "$work/seeded.tree")" = 'text="2"' ] || { echo "seeded: badge $(badge "$work/seeded.tree")"; exit 1; }
expect_store seeded 'store["gameLevel"] == 2 and store["totalScore"] == "50" and store.get("qelto_buns03") is None'
