#!/usr/bin/env bash
# First launch offline: the home page's corner menu opens the privacy window, which shows the
# please-connect text; closing it works; the consent store holds the built-in script and its
# values with the platform code.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/open.json" <<'JSON'
[
  {"until": {"path": "root", "label": "page1"}, "max": 600},
  {"tap": "root.privacyTxt.btnConfigMc.cfg.menu.btnPrv.btnMainPrivacy"},
  {"wait": 2}
]
JSON
cat >"$work/close.json" <<'JSON'
[
  {"until": {"path": "root", "label": "page1"}, "max": 600},
  {"tap": "root.privacyTxt.btnConfigMc.cfg.menu.btnPrv.btnMainPrivacy"},
  {"wait": 2},
  {"tap": "privacyPolicy.btnClose"},
  {"wait": 1}
]
JSON
"$bin" --headless --input "$work/open.json" --data-dir "$work/data1" --dump-tree "$work/open.txt" 2>"$work/log1"
code=$?
[ "$code" -eq 0 ] || { echo "open: expected exit 0, got $code"; tail -n 40 "$work/log1"; exit 1; }
grep -q '^  privacyPolicy PrivacyPolicy' "$work/open.txt" || { echo "no privacy window on the stage:"; head -n 5 "$work/open.txt"; exit 1; }
grep -q 'txt TextField text="Please connect to Internet to read our Privacy Rules"' "$work/open.txt" \
  || { echo "the window does not show the please-connect text"; grep -n 'privacyPolicy' -A6 "$work/open.txt"; exit 1; }
grep -q 'menu BtnConfigMenu frame=1/8' "$work/open.txt" || { echo "the corner menu is not on frame 1"; grep -n 'menu' "$work/open.txt"; exit 1; }

"$bin" --headless --input "$work/close.json" --data-dir "$work/data" --dump-tree "$work/close.txt" 2>"$work/log"
code=$?
[ "$code" -eq 0 ] || { echo "close: expected exit 0, got $code"; tail -n 40 "$work/log"; exit 1; }
if grep -q '^  privacyPolicy PrivacyPolicy' "$work/close.txt"; then echo "the window is still on the stage after close"; exit 1; fi
store="$work/data/stores/vumEU.json"
[ -f "$store" ] || { echo "no store file $store"; ls -R "$work/data"; exit 1; }
python3 - "$store" <<'PY' || exit 1
import json, sys
d = json.load(open(sys.argv[1]))
script = d.get("defaultSettingsData", "")
assert script.startswith("btnMainConsent.scaleX:'0', onStart:' int_callback=0;") and script.endswith("goto=game;'"), script
level = d.get("level", {})
want = {"int_callback": 0, "int_iba": 0, "int_coppa": 1, "int_coppa_wr": 1, "int_coppa_eu": 1,
        "int_parental_check": 0, "int_fundingchoice": 1, "int_skip_fundingchoice": 1, "str_os": "LNX"}
for k, v in want.items():
    assert level.get(k) == v, (k, level.get(k))
for k in ("int_age", "str_country", "int_agree"):
    assert k in level and level[k] is None, (k, level.get(k))
PY
