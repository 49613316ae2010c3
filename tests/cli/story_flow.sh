#!/usr/bin/env bash
# The story mode played headless on a fresh data folder: the shell's road to the mode panel,
# the supermarket (ten listed items into the basket, Done), the kitchen (eight pieces of
# rubbish into the bin, nine tools), the nine cooking steps, the decoration, thirteen bites,
# the end screen's Replay; a second visit left from the shop. The root ends on the mode panel
# with no mode object, the store holds only its defaults and the log has no missing label or
# sound. Then twice with simulated ads (interstitials closed): a locker's rewarded ad closed
# unlocks the first category in the store, one skipped leaves it locked.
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

close_ad() {   # close_ad WAIT: with simulated ads, the interstitial shown now is closed
  [ "$mode" = plain ] && return
  add "{\"wait\": $1}"; add '{"tap": "adPlaceholder.close"}'; add '{"wait": 60}'
}
build() {   # build MODE: plain (no ads), close or skip (the answer to the rewarded ad)
mode="$1"
steps=()
add '{"until": {"path": "root", "label": "page1"}, "max": 600}'
add '{"tap": "root.btnPlay"}'
close_ad 150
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
close_ad 150
add "{\"until\": {\"path\": \"$G\", \"label\": \"startFrame\"}, \"max\": 90}"
add '{"wait": 5}'
M="$G.main"
next_step() { add '{"wait": 15}'; add "{\"tap\": \"$M.outMenu.btnNext\"}"; add '{"wait": 3}'; }
cuts() {   # cuts CLIP ROWS CUTS ROWWAIT: hold each cut hotspot of each row
  local r c
  for ((r = 0; r < $2; r++)); do
    for ((c = 0; c < $3; c++)); do
      add "{\"press\": \"$M.$1.cut\"}"; add '{"wait": 5}'; add "{\"release\": \"$M.$1.cut\"}"; add '{"wait": 3}'
    done
    add "{\"wait\": $4}"
  done
}
drag_to() { add "{\"drag\": {\"from\": \"$M.stepMC.$1\", \"to\": \"$M.stepMC.$2\", \"frames\": 3}}"; add "{\"wait\": $3}"; }
cuts step1Main 3 7 45; next_step
cuts stepMC 3 4 45; next_step
cuts stepMC 2 8 45; next_step
cuts stepMC 3 1 65; next_step
for g in a:50 b:56 c:56 d:18 e:20; do
  add "{\"tap\": \"$M.stepMC.${g%%:*}\"}"; add "{\"tap\": \"$M.stepMC.bowl\"}"; add "{\"wait\": ${g##*:}}"
done
next_step
drag_to a bowl 65; drag_to b bowl 65; drag_to c bowl 85; next_step
drag_to a bowl 105; drag_to a1 b1 2; drag_to a2 b2 155; drag_to c1 d1 2; drag_to c2 d2 180; next_step
for g in a b c d e ba bb a2 b2 c2 d2 e2 ba2 bb2 aa1 bb1 aa2; do drag_to "$g" bowl 17; done
drag_to bbb2 bowl 35; next_step
for k in 1 2 3 4; do drag_to "a$k" "b$k" 15; done
next_step
add "{\"until\": {\"path\": \"$M\", \"label\": \"decor\"}, \"max\": 10}"
D="$M.bgSc"
add '{"wait": 45}'
if [ "$mode" != plain ]; then
  add "{\"tap\": \"$D.subiconMc1.subiconMc1.butM1\"}"; add '{"wait": 40}'
  add "{\"tap\": \"$D.subiconMc2.subiconMc2.locker\"}"; add '{"wait": 30}'
  add "{\"tap\": \"adPlaceholder.$mode\"}"; add '{"wait": 60}'
fi
for c in 1:1 2:2; do
  add "{\"tap\": \"$D.subiconMc1.subiconMc1.butM${c%%:*}\"}"; add '{"wait": 40}'
  add "{\"tap\": \"$D.subiconMc2.subiconMc2.mc${c##*:}\"}"; add '{"wait": 5}'
done
add "{\"tap\": \"$D.donebtn\"}"
add "{\"until\": {\"path\": \"$D\", \"label\": \"eat\"}, \"max\": 10}"
add '{"wait": 50}'
for ((b = 0; b < 13; b++)); do add "{\"tap\": \"$D.htMc\"}"; add '{"wait": 20}'; done
add '{"wait": 70}'
add "{\"tap\": \"$D.donebtn1\"}"
add "{\"until\": {\"path\": \"$D\", \"label\": \"end\"}, \"max\": 10}"
add '{"wait": 10}'
add "{\"tap\": \"$D.replayBtn\"}"
add '{"until": {"path": "root", "label": "level_select"}, "max": 10}'
add '{"wait": 12}'
add '{"tap": "root.level_mc.level1"}'
add "{\"until\": {\"path\": \"$G\", \"label\": \"level1\"}, \"max\": 60}"
add '{"wait": 30}'
add "{\"tap\": \"$G.exit_bt_mc\"}"
add '{"until": {"path": "root", "label": "level_select"}, "max": 10}'

}
script() {   # script FIRST COUNT: those steps as a JSON list
  local i last=$(($1 + $2 - 1))
  echo "["
  for ((i = $1; i <= last; i++)); do
    printf '%s%s\n' "${steps[$i]}" "$([ "$i" -lt "$last" ] && echo ,)"
  done
  echo "]"
}
build plain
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
for step in 'getClassNameByStep 0' 'Finish...' 'getClassNameByStep 8' 'getClassNameByStep 9'; do
  grep -qF "$step" "$work/log" || { echo "log lacks \"$step\""; grep -v '^ ' "$work/log" | tail -n 30; exit 1; }
done
store="$work/data/stores/Qelto-Buns-Android-Game.json"
[ -f "$store" ] || { echo "no store file $store"; exit 1; }
# The defaults: the same road without the mode.
"$bin" --headless --input "$work/road.json" --data-dir "$work/defaults" 2>/dev/null \
  || { echo "the shell road alone failed"; exit 1; }
cmp -s "$store" "$work/defaults/stores/Qelto-Buns-Android-Game.json" \
  || { echo "the store is not the defaults:"; cat "$store"; echo; cat "$work/defaults/stores/Qelto-Buns-Android-Game.json"; exit 1; }

# Simulated ads: the rewarded ad of a locker, closed (reward) or skipped (none).
echo '{"plugins": {"ads": {"simulate": true}}, "build": {"ads": {"androidRewardId": "story-reward"}}}' >"$work/ads.json"
for answer in close:1 skip:0; do
  build "${answer%%:*}"
  script 0 "${#steps[@]}" >"$work/ads-input.json"
  rm -rf "$work/ads-data"; [ -n "${STORY_FLOW_INPUT:-}" ] && cp "$work/ads-input.json" "$STORY_FLOW_INPUT.ads"
  "$bin" --headless --input "$work/ads-input.json" --data-dir "$work/ads-data" --settings "$work/ads.json" \
    2>"$work/ads-log" \
    || { echo "simulated ads, ${answer%%:*}: the run failed"; grep -v '^ ' "$work/ads-log" | grep -v 'rt.text\|AdMob' | tail -n 20; exit 1; }
  grep -q "\"icon_lock31\": ${answer##*:}," "$work/ads-data/stores/Qelto-Buns-Android-Game.json" \
    || { echo "simulated ads, ${answer%%:*}: icon_lock31 is not ${answer##*:}:"; cat "$work/ads-data/stores/Qelto-Buns-Android-Game.json"; exit 1; }
done
exit 0
