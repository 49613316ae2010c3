#!/usr/bin/env bash
# Two runs on one data folder with the rater and simulated ads: the second start asks for the
# in-app review; two taps on the rate button and a rating leave the button hidden and the
# version's rate store holding both counts. The network lost and back on the home page
# reloads the ads once; the installed-games file holds this game's key.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
key=0123456789abcdef0123456789abcdef
cat >"$work/settings.json" <<JSON
{"plugins": {"ads": {"simulate": true},
             "rater": {"supported": true, "installerStore": "googlePlay", "inAppReview": true}},
 "build": {"applicationId": "com.maker.buns", "version": "1.2.0", "promotion": {"gameKey": "$key"},
           "ads": {"androidInterstitialId": "test-interstitial", "androidRewardId": "test-reward"}}}
JSON
echo '[{"until":{"path":"root","label":"page1"},"max":900}]' >"$work/run1.json"
cat >"$work/run2.json" <<'JSON'
[{"until":{"path":"root","label":"page1"},"max":900},{"tap":"root.rateus_btn"},{"tap":"root.rateus_btn"},
 {"wait":2},{"tap":"ratePlaceholder.rate"},{"wait":2},{"reachable":false},{"wait":3},{"reachable":true},{"wait":3}]
JSON
fail() { echo "$1"; exit 1; }
"$bin" --headless --settings "$work/settings.json" --input "$work/run1.json" --data-dir "$work/d" 2>"$work/log1" \
  || { tail -20 "$work/log1"; fail "run 1 failed"; }
"$bin" --headless --settings "$work/settings.json" --input "$work/run2.json" --data-dir "$work/d" \
  --dump-tree "$work/tree.txt" 2>"$work/log2" || { tail -20 "$work/log2"; fail "run 2 failed"; }
grep -q 'rateus_btn RateUsBtn .*visible=0' "$work/tree.txt" || { grep rateus_btn "$work/tree.txt"; fail "the rate button shows"; }
store="$work/d/stores/com.maker.buns_1.2.0.json"
grep -q '"reviewControllerCounter": 2' "$store" || { cat "$store"; fail "counter is not 2"; }
grep -q '"didRate": 1' "$store" || { cat "$store"; fail "didRate is not 1"; }
[ "$(grep -c '\[NetworkInfoState\] reload admob now' "$work/log2")" -eq 1 ] || fail "not one reload on the network's return"
file="$work/d/app-storage/corvanta/installedList/installedGames.str"
[ "$(head -c 2 "$file" | od -An -tx1 | tr -d ' ')" = "0020" ] || fail "installed-games file lacks its count"
[ "$(tail -c +3 "$file")" = "$key" ] || fail "installed-games file lacks the key"
exit 0
