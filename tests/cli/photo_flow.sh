#!/usr/bin/env bash
# The photo mode played through headless: the shell's road to the mode panel, mode 4, every
# scripted stop of the stages, the win popups, Show, two pictures saved and Replay; the same
# stopped after the first picture, to read the eaten meal. Another run leaves by the exit
# panel while the frying waits and starts the mode again; the last one has simulated ads.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
S="root.gameMc2.main.stepMC"
steps=()
add() { steps+=("$1"); }
at() { add "{\"until\": {\"path\": \"$S\", \"frame\": $1}, \"max\": 400}"; }
tap() { add "{\"tap\": \"$S.$1\"}"; }
drag() { add "{\"drag\": {\"from\": \"$S.$1\", \"to\": \"$S.${2:-hit}\"}}"; }
swipe() { add "{\"move\": \"$S.aa\"}"; add "{\"move\": \"$S.hit\"}"; }
rub() { add "{\"drag\": {\"from\": \"$S.mca.aa\", \"to\": \"$S.mca.aa\", \"frames\": 29}}"; }
next() { add '{"until": {"path": "root.gameMc2.main.win.nextBtn", "label": ""}, "max": 60}'; add '{"tap": "root.gameMc2.main.win.nextBtn"}'; }
ads=no
close_ad() {   # close_ad WAIT: with simulated ads, the interstitial shown now is closed
  [ "$ads" = yes ] || return 0
  add "{\"wait\": $1}"; add '{"tap": "adPlaceholder.close"}'; add '{"wait": 60}'
}
road() {
  add '{"until": {"path": "root", "label": "page1"}, "max": 600}'
  add '{"tap": "root.btnPlay"}'
  close_ad 150
  add '{"wait": 10}'
  add '{"tap": "root.skipBtn"}'
  add '{"tap": "root.char1"}'
  add '{"until": {"path": "root", "label": "level_select"}, "max": 60}'
  add '{"wait": 12}'
  add '{"tap": "root.level_mc.level4"}'
  add '{"until": {"path": "root.gameMc2", "label": "startFrame"}, "max": 100}'
}
write() { (IFS=,; echo "[${steps[*]}]") >"$1"; steps=(); }

prep() {
for pass in 0 1; do
  o=$((pass * 321))
  at $((1 + o)); tap aa
  for pair in "7 btn3" "20 btn4" "34 btn1" "48 btn0" "59 btn2" "74 btn5"; do
    set -- $pair; at $(($1 + o)); drag "$2"
  done
  at $((96 + o)); tap aa
  at $((146 + o)); tap aa
  at $((232 + o)); tap "bt$((2 + pass))"
  at $((257 + o)); rub
  at $((258 + o)); swipe
  at $((265 + o)); rub
  at $((266 + o)); tap aa
  at $((299 + o)); rub
  at $((300 + o)); drag aa
  at $((320 + o)); rub
done
at 642; next
}
cut() {
at 1; drag aa
for f in 8 15; do at $f; swipe; done
for first in 20 52 77; do
  at $first; tap aa
  for f in $(seq $((first + 1)) $((first + 5))); do at $f; swipe; done
  [ $first -ne 77 ] && { at $((first + 7)); swipe; }
  [ $first -eq 20 ] && { at 34; drag aa; for f in 40 47; do at $f; swipe; done; }
  [ $first -eq 52 ] && { at 70; drag aa; }
done
at 84; drag aa
at 98; next
}
# Frying up to the stop given (all of it by default).
fry() {
for stop in "1 drag" "31 drag" "38 tap" "80 swipe" "130 swipe" "155 drag" "179 tap" "221 swipe" "245 drag" \
            "253 tap" "295 swipe" "345 swipe" "371 drag" "389 drag" "395 tap" "437 swipe"; do
  set -- $stop; at $1
  [ "$1" -eq "${upto:-0}" ] && return
  case $2 in drag) drag aa ;; tap) tap aa ;; swipe) swipe ;; esac
done
at 487; drag bing
at 498; next
}
# The fillings: two drags into the pan, two rubs of 15 moves, two swipes onto the plate.
fill() {
for half in "1 mc1 13 15" "26 mc7 38 40"; do
  set -- $half
  at $1; drag "$2"
  at $3; add "{\"drag\": {\"from\": \"$S.mca.aa\", \"to\": \"$S.mca.aa\", \"frames\": 15}}"
  at $4; swipe
done
at 50; next
}


# Assembling the burgers.
build() {
for o in 0 100; do
  if [ $o -eq 0 ]; then at 1; drag aa; else at 101; drag ab; fi
  for k in 1 2 3 4 5 6 7; do at $((k * 10 + 1 + o)); drag "a$k"; done
  at $((91 + o)); rub
done
at 199; next
}


# The drinks.
drinks() {
at 5; drag List.mc.a2
at 11; rub
at 16; tap List.btn2; drag List.mc.a5
at 22; rub
at 23; next
}


# The decoration: item 5 of category 1, item 2 of category 2; then the meal is eaten and the
# first picture saved.
D="root.gameMc2.main.stepMC2"
meal() {
add '{"until": {"path": "root.gameMc2.main", "frame": 7}, "max": 60}'
add '{"wait": 61}'
for t in List1.a5 btn1 List1.a2; do add "{\"tap\": \"$D.$t\"}"; done
add '{"tap": "root.gameMc2.main.showBtn"}'
for t in btn0 b1 b2 LV0; do add "{\"tap\": \"$D.$t\"}"; done
add '{"wait": 40}'
add '{"tap": "root.gameMc2.main.btnSave"}'
}
whole() { road; prep; cut; fry; fill; build; drinks; meal; }

# Stopped after the first picture: the meal as eaten.
whole
write "$work/saved.json"
"$bin" --headless --input "$work/saved.json" --data-dir "$work/data0" --dump-tree "$work/saved.txt" 2>"$work/log0"
code=$?
[ "$code" -eq 0 ] || { echo "saved run: expected exit 0, got $code"; tail -n 30 "$work/log0"; exit 1; }
python3 - "$work/saved.txt" <<'PY' || exit 1
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
def indent(s): return len(s) - len(s.lstrip(" "))
def kids(i):
    out, d = {}, None
    for j in range(i + 1, len(lines)):
        k = indent(lines[j])
        if k <= indent(lines[i]): break
        d = k if d is None else d
        if k == d: out.setdefault(lines[j].split()[0], j)
    return out
def frame(j): return re.search(r"frame=(\d+)/", lines[j]).group(1)
top = [i for i, s in enumerate(lines) if s.split()[:1] == ["stepMC2"]]
assert top, "no stepMC2 in the dump"
i = top[0]
assert "frame=2/2" in lines[i], lines[i]
c = kids(i)
want = {"b1": ("2", True), "b2": ("3", True), "y1": ("2", False), "y2": ("5", False), "LV0": ("5", False), "LV1": ("2", False)}
for name, (f, hidden) in want.items():
    assert name in c, f"stepMC2 has no {name}"
    s = lines[c[name]]
    assert frame(c[name]) == f, f"{name}: {s.strip()}"
    assert ("visible=0" in s) == hidden, f"{name}: {s.strip()}"
inner = kids(c["LV0"])
assert "mc" in inner and frame(inner["mc"]) == "2", "LV0's mc: " + (lines[inner["mc"]].strip() if "mc" in inner else "none")
PY

whole
add '{"wait": 2}'
add '{"tap": "root.gameMc2.main.btnSave"}'
add '{"tap": "root.gameMc2.main.btnReplay"}'
add '{"until": {"path": "root", "label": "level_select"}, "max": 5}'
write "$work/play.json"

"$bin" --headless --input "$work/play.json" --data-dir "$work/data" --dump-tree "$work/tree.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; tail -n 30 "$work/log"; exit 1; }
sed -n 2p "$work/tree.txt" | grep -q 'Main frame=[0-9]*/13 label=level_select' \
  || { echo "the root is not on level_select:"; head -n 3 "$work/tree.txt"; exit 1; }
grep -q GameMain2 "$work/tree.txt" && { echo "the mode object is still there"; exit 1; }
for line in "ToolMain.curFrameArr = > 5,2,16,16,16,16,1" "5,2,16,16,16,16,1 @ last ToolMain.curFrameArr" "s => b1" "s => b2"; do
  grep -qF "$line" "$work/log" || { echo "the log lacks: $line"; exit 1; }
done
[ "$(grep -c '^showInterstitialAds$' "$work/log")" -eq 1 ] || { echo "the house interstitial was not asked for once"; exit 1; }
grep -q 'soundError:' "$work/log" && { echo "a sound is missing:"; grep 'soundError:' "$work/log"; exit 1; }
for pic in "traceImg.jpg" "traceImg (2).jpg"; do
  f="$work/data/pictures/$pic"
  [ -f "$f" ] || { echo "no picture $pic:"; ls -R "$work/data"; exit 1; }
  python3 - "$f" <<'PY' || exit 1
import sys
data = open(sys.argv[1], "rb").read()
assert data[:2] == b"\xff\xd8", "not a JPEG"
i, sof, tables = 2, None, []
while i < len(data) - 4:
    assert data[i] == 0xFF, "bad marker"
    marker, length = data[i + 1], int.from_bytes(data[i + 2:i + 4], "big")
    body = data[i + 4:i + 2 + length]
    if marker == 0xC0:
        sof = (int.from_bytes(body[3:5], "big"), int.from_bytes(body[1:3], "big"))
    elif marker in (0xC1, 0xC2, 0xC3):
        sys.exit("not a baseline JPEG")
    elif marker == 0xDB:
        j = 0
        while j < len(body):
            precision, j = body[j] >> 4, j + 1
            size = 128 if precision else 64
            tables.append(body[j:j + size]); j += size
    elif marker == 0xDA:
        break
    i += 2 + length
assert sof == (1280, 768), f"size {sof}"
assert tables and all(set(t) == {1} for t in tables), "quantisation tables are not all ones"
PY
done
store="$work/data/stores/Qelto-Buns-Android-Game.json"
for n in 1 2 3 4 5 6; do
  grep -q "\"icon_lock4$n\": *0" "$store" || { echo "icon_lock4$n is not 0:"; cat "$store"; exit 1; }
done

# Exit while the frying waits, then the mode again from its first frame.
road
prep
cut
upto=80 fry
add '{"tap": "root.gameMc2.main.copiebase_button_background3copy2_1102.exitBtn"}'
add '{"until": {"path": "root", "label": "level_select"}, "max": 5}'
add '{"wait": 12}'
add '{"tap": "root.level_mc.level4"}'
add '{"until": {"path": "root.gameMc2", "label": "startFrame"}, "max": 100}'
write "$work/exit.json"
"$bin" --headless --input "$work/exit.json" --data-dir "$work/data2" --dump-tree "$work/tree2.txt" 2>"$work/log2"
code=$?
[ "$code" -eq 0 ] || { echo "exit run: expected exit 0, got $code"; tail -n 30 "$work/log2"; exit 1; }
grep -q 'main 元件202_1037 frame=1/8' "$work/tree2.txt" || { echo "the second visit is not on frame 1:"; grep -n 'main ' "$work/tree2.txt"; exit 1; }

# Simulated ads: each interstitial closed; on page 2 the locker's rewarded ad watched to its
# end unlocks that category: the page keeps no locker and the store holds icon_lock42 = 1.
ads=yes
road; prep; cut; fry; fill; build; drinks
add '{"until": {"path": "root.gameMc2.main", "frame": 7}, "max": 60}'
close_ad 150
add '{"wait": 61}'
add "{\"tap\": \"$D.List1.a5\"}"
add "{\"tap\": \"$D.btn1\"}"
add "{\"tap\": \"$D.List1.locker\"}"; add '{"wait": 30}'
add '{"tap": "adPlaceholder.close"}'; add '{"wait": 60}'
add "{\"tap\": \"$D.List1.a2\"}"; add '{"wait": 5}'
write "$work/ads-input.json"
echo '{"plugins": {"ads": {"simulate": true}}, "build": {"ads": {"androidRewardId": "photo-reward"}}}' >"$work/ads.json"
"$bin" --headless --input "$work/ads-input.json" --data-dir "$work/data3" --settings "$work/ads.json" \
  --dump-tree "$work/tree3.txt" 2>"$work/log3"
code=$?
[ "$code" -eq 0 ] || { echo "ads run: expected exit 0, got $code"; grep -v '^ ' "$work/log3" | grep -v percentage | tail -n 20; exit 1; }
python3 - "$work/tree3.txt" <<'PY' || exit 1
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
i = next(i for i, s in enumerate(lines) if s.split()[:1] == ["List1"])
assert "frame=2/" in lines[i], "the palette is not on page 2: " + lines[i].strip()
depth = len(lines[i]) - len(lines[i].lstrip())
for s in lines[i + 1:]:
    if len(s) - len(s.lstrip()) <= depth:
        break
    assert s.split()[:1] != ["locker"], "page 2 still has a locker"
PY
store="$work/data3/stores/Qelto-Buns-Android-Game.json"
for n in 1 2 3 4 5 6; do
  want=0; [ $n -eq 2 ] && want=1
  grep -q "\"icon_lock4$n\": *$want" "$store" || { echo "ads run: icon_lock4$n is not $want:"; cat "$store"; exit 1; }
done
exit 0
