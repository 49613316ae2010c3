#!/usr/bin/env bash
# The burger shop on a fresh data folder: the mode panel, mode 2, level 1 played to a win by a
# tap sequence that completes any level-1 order, Next, level 2 chosen on the map, Home. Then
# the panel counts two levels, the level list is on disk and the unlock flags are 0.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
screen="root.cont_mc.GameMain1.main.stepMC"
{
  cat <<'JSON'
[
  {"until": {"path": "root", "label": "page1"}, "max": 600},
  {"tap": "root.btnPlay"},
  {"wait": 10},
  {"tap": "root.skipBtn"},
  {"tap": "root.char1"},
  {"until": {"path": "root", "label": "level_select"}, "max": 60},
  {"wait": 12},
  {"tap": "root.level_mc.level2"},
  {"until": {"path": "root", "label": "mainpage"}, "max": 10},
  {"wait": 5},
JSON
  echo "  {\"tap\": \"$screen.a1\"},"
  for round in $(seq 14); do
    for n in 1 2 1 7 1 2 7 1 7 2 1; do echo "  {\"tap\": \"$screen.a$n\"},"; done
    echo '  {"wait": 35},'
  done
  echo '  {"wait": 400},'
  echo "  {\"tap\": \"$screen.win.a2.nextBtn\"},"
  echo "  {\"tap\": \"$screen.a2\"},"
  echo '  {"wait": 5},'
  echo '  {"tap": "root.cont_mc.GameMain1.main.home_bt"},'
  echo '  {"until": {"path": "root", "label": "level_select"}, "max": 10}'
  echo ']'
} >"$work/input.json"
"$bin" --headless --input "$work/input.json" --data-dir "$work/data" --dump-tree "$work/tree.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; tail -n 40 "$work/log"; exit 1; }
grep -A3 'levelfind ShellCounterBadge' "$work/tree.txt" | grep -q 'text="2"' \
  || { echo "the mode panel does not count 2 levels:"; grep -A3 'levelfind ' "$work/tree.txt"; exit 1; }
levels="$work/data/stores/rovaredazav.json"
[ -f "$levels" ] || { echo "no level store $levels"; ls -R "$work/data"; exit 1; }
python3 - "$levels" "$work/data/stores/Qelto-Buns-Android-Game.json" <<'PY' || exit 1
import json, sys
levels = json.load(open(sys.argv[1]))["myObj"]
want = [{"lv": 0, "curFrame": 0}, {"lv": 1, "curFrame": 3}, {"lv": 2, "curFrame": 3}]
if levels != want:
    sys.exit(f"myObj is {levels}, expected {want}")
main = json.load(open(sys.argv[2]))
for key in ("qelto_buns01", "qelto_buns02"):
    if main.get(key) != 0:
        sys.exit(f"{key} is {main.get(key)!r}, expected 0")
PY
