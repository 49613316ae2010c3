#!/usr/bin/env bash
# The story mode played headless on a fresh data folder: the shell's road to the mode panel,
# the supermarket (ten listed items into the basket, Done), the kitchen (eight pieces of
# rubbish into the bin, nine tools), Done to the cooking stage, exit; a second visit left
# from the shop. The root ends on the mode panel with no mode object, the store holds only
# its defaults and the log has no missing label or sound.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
G="root.cont_mc.GameMain"
K="$G.bgMc1"
steps=()
add() { steps+=("$1"); }
moves() {   # moves N PATH
  local i
  for ((i = 0; i < $1; i++)); do add "{\"move\": \"$2\"}"; done
}

add '{"until": {"path": "root", "label": "page1"}, "max": 600}'
add '{"tap": "root.btnPlay"}'
add '{"wait": 10}'
add '{"tap": "root.skipBtn"}'
add '{"tap": "root.char1"}'
add '{"until": {"path": "root", "label": "level_select"}, "max": 60}'
add '{"wait": 12}'
add '{"tap": "root.level_mc.level1"}'
add "{\"until\": {\"path\": \"$G\", \"label\": \"level1\"}, \"max\": 60}"
add '{"wait": 60}'
for b in 1 2 3 4 5 6 7 8 9 10; do
  [ "$b" -eq 6 ] && { add "{\"tap\": \"$G.purchasemc.ar2\"}"; add '{"wait": 15}'; }
  add "{\"press\": \"$G.purchasemc.tool.toolM$b\"}"
  add "{\"move\": \"$G.purchasemc.arrMc01.hitMc\"}"
  add "{\"release\": \"$G.purchasemc.arrMc01.hitMc\"}"
  add '{"wait": 25}'
done
add '{"wait": 60}'
add "{\"tap\": \"$G.purchasemc.donebut\"}"
add "{\"until\": {\"path\": \"$G\", \"label\": \"level2\"}, \"max\": 10}"
add '{"wait": 60}'
for p in 1 2 3 4 5 6 7 8; do
  add "{\"drag\": {\"from\": \"$K.p$p\", \"to\": \"$K.dustBin\", \"frames\": 3}}"
done
add '{"wait": 110}'
tool() {   # tool N: take it from the shelf
  add "{\"tap\": \"$G.toolMc.tool$1\"}"
  add '{"wait": 25}'
}
tool 1; moves 52 "$K.d1"; add '{"wait": 110}'
tool 2; moves 52 "$K.d2"; moves 52 "$K.d3"; moves 52 "$K.d4"; add '{"wait": 110}'
tool 3; moves 2 "$K.d5"; add '{"wait": 30}'; moves 2 "$K.d6"; add '{"wait": 140}'
tool 4; moves 52 "$K.d5"; moves 52 "$K.d6"; add '{"wait": 110}'
tool 5; moves 52 "$K.d7"; moves 52 "$K.d8"; add '{"wait": 110}'
tool 6; moves 52 "$K.d9"; add '{"wait": 110}'
tool 7; moves 2 "$K.d10.hit1"; add '{"wait": 30}'
add "{\"tap\": \"$G.arrowMc.bbtn1\"}"; add '{"wait": 55}'
add "{\"tap\": \"$G.arrowMc.bbtn1\"}"; add '{"wait": 170}'
tool 8; moves 2 "$K.d11"; add '{"wait": 90}'
tool 9; moves 52 "$K.d11"; add '{"wait": 110}'
add "{\"tap\": \"$G.donebut2\"}"
add "{\"until\": {\"path\": \"$G\", \"label\": \"startFrame\"}, \"max\": 10}"
add '{"wait": 10}'
add "{\"tap\": \"$G.exit_bt_mc\"}"
add '{"until": {"path": "root", "label": "level_select"}, "max": 10}'
add '{"wait": 12}'
add '{"tap": "root.level_mc.level1"}'
add "{\"until\": {\"path\": \"$G\", \"label\": \"level1\"}, \"max\": 60}"
add '{"wait": 30}'
add "{\"tap\": \"$G.exit_bt_mc\"}"
add '{"until": {"path": "root", "label": "level_select"}, "max": 10}'

script() {   # script FIRST COUNT: those steps as a JSON list
  local i last=$(($1 + $2 - 1))
  echo "["
  for ((i = $1; i <= last; i++)); do
    printf '%s%s\n' "${steps[$i]}" "$([ "$i" -lt "$last" ] && echo ,)"
  done
  echo "]"
}
script 0 "${#steps[@]}" >"$work/input.json"
script 0 6 >"$work/road.json"
[ -n "${STORY_FLOW_INPUT:-}" ] && cp "$work/input.json" "$STORY_FLOW_INPUT"

"$bin" --headless --input "$work/input.json" --data-dir "$work/data" --dump-tree "$work/tree.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; grep -v '^ ' "$work/log" | tail -n 30; exit 1; }
line2="$(sed -n 2p "$work/tree.txt")"
[ "$line2" = "  - Main frame=3/13 label=level_select" ] || [ "$(echo "$line2" | sed 's/^ *//')" = "- Main frame=3/13 label=level_select" ] \
  || { echo "the root is not on level_select:"; head -n 3 "$work/tree.txt"; exit 1; }
if grep -q 'GameMain' "$work/tree.txt"; then echo "a mode object is left:"; grep -n GameMain "$work/tree.txt"; exit 1; fi
for bad in 'no frame label' 'missing sound'; do
  if grep -q "$bad" "$work/log"; then echo "log has \"$bad\":"; grep "$bad" "$work/log"; exit 1; fi
done
for step in 'getClassNameByStep 0' 'Finish...'; do
  grep -qF "$step" "$work/log" || { echo "log lacks \"$step\""; grep -v '^ ' "$work/log" | tail -n 30; exit 1; }
done
store="$work/data/stores/Qelto-Buns-Android-Game.json"
[ -f "$store" ] || { echo "no store file $store"; exit 1; }
# The defaults: the same road without the mode.
"$bin" --headless --input "$work/road.json" --data-dir "$work/defaults" 2>/dev/null \
  || { echo "the shell road alone failed"; exit 1; }
cmp -s "$store" "$work/defaults/stores/Qelto-Buns-Android-Game.json" \
  || { echo "the store is not the defaults:"; cat "$store"; echo; cat "$work/defaults/stores/Qelto-Buns-Android-Game.json"; exit 1; }
exit 0
