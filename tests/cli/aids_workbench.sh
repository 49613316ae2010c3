#!/usr/bin/env bash
# The aids' workbench played headless with an accelerometer: every station's gesture, the
# next button between them, round to "end". Then the root alone is on the stage on "end",
# its count shows 11 progress steps and one menu change, and nothing of the game was stored.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo '{"device": {"accelerometer": true}}' >"$work/settings.json"
next='{"tap": "root.nextBtn"},'
cat >"$work/input.json" <<JSON
[
  {"until": {"path": "root", "label": "tap"}, "max": 5},
  {"until": {"path": "root.st", "label": "step1"}, "max": 10},
  {"tap": "root.st.a"}, {"tap": "root.st.bowl"},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "drag"}, "max": 5},
  {"until": {"path": "root.st", "label": "wait"}, "max": 10},
  {"drag": {"from": "root.st.a", "to": "root.st.bowl", "frames": 5}},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "mul"}, "max": 5},
  {"until": {"path": "root.st", "label": "step2"}, "max": 10},
  {"drag": {"from": "root.st.a1", "to": "root.st.b2", "frames": 5}},
  {"drag": {"from": "root.st.a2", "to": "root.st.b1", "frames": 5}},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "cut"}, "max": 5},
  {"until": {"path": "root.st", "label": "cut"}, "max": 60},
  {"press": "root.st.cut"}, {"wait": 3}, {"release": "root.st.cut"},
  {"until": {"path": "root.st", "label": "swipe"}, "max": 10},
  {"drag": {"from": "root.st.swipe.mc", "to": [630, 480], "frames": 5}},
  {"until": {"path": "root.st", "label": "cut"}, "max": 90},
  {"press": "root.st.cut"}, {"wait": 3}, {"release": "root.st.cut"},
  {"until": {"path": "root.st", "label": "swipe"}, "max": 10},
  {"drag": {"from": "root.st.swipe.mc", "to": [630, 480], "frames": 5}},
  {"until": {"path": "root.st", "label": "done"}, "max": 30},
  $next
  {"until": {"path": "root", "label": "stir"}, "max": 5},
  {"until": {"path": "root.st", "label": "stir"}, "max": 10},
  {"press": "root.st.stir"}, {"wait": 10}, {"release": [640, 380]},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "whirl"}, "max": 5},
  {"until": {"path": "root.st", "label": "stir"}, "max": 10},
  {"press": "root.st.stir"}, {"wait": 10}, {"release": [640, 380]},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "arrow"}, "max": 5},
  {"until": {"path": "root.st", "label": "tap"}, "max": 10},
  {"tap": "root.st.arrow"},
  {"until": {"path": "root.st", "label": "done"}, "max": 10},
  $next
  {"until": {"path": "root", "label": "fx"}, "max": 5},
  {"accel": [0, 0, 2]}, {"accel": [0.5, 0, 0]},
  {"drag": {"from": "root.st.swing", "to": [700, 200], "frames": 6}},
  {"tap": "root.st.shakeBtn"}, {"tap": [640, 384]},
  $next
  {"until": {"path": "root", "label": "end"}, "max": 5}
]
JSON
"$bin" --headless --root AidsWorkbench --settings "$work/settings.json" --input "$work/input.json" \
  --data-dir "$work/data" --dump-tree "$work/tree.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0, got $code"; tail -n 40 "$work/log"; exit 1; }
sed -n 2p "$work/tree.txt" | grep -q 'AidsWorkbench frame=9/9 label=end' \
  || { echo "the root is not on end:"; head -n 3 "$work/tree.txt"; exit 1; }
grep -q 'count .*text="progress 11 menu 1"' "$work/tree.txt" \
  || { echo "wrong count:"; grep 'count ' "$work/tree.txt"; exit 1; }
top=$(grep -c '^  - ' "$work/tree.txt")
[ "$top" -eq 1 ] || { echo "expected only the root on the stage, found $top:"; grep '^  - ' "$work/tree.txt"; exit 1; }
# The platform stand-ins keep their own stores; the workbench stores nothing.
stored=$(ls "$work/data/stores" 2>/dev/null | grep -v '^plugins\.' || true)
[ -z "$stored" ] || { echo "stores written: $stored"; exit 1; }
exit 0
