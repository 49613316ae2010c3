#!/usr/bin/env bash
# Play on the home page with simulated ads: the loading screen fills, the ad covers it, Close
# leaves black that fades onto the intro; the tree then holds neither the loading screen nor
# the ad. With the app sent to the background during the bar, no ad shows and the intro
# follows without a resume dialog.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/settings.json" <<'JSON'
{"plugins": {"ads": {"simulate": true}},
 "build": {"ads": {"androidInterstitialId": "test-interstitial", "androidRewardId": "test-reward",
                   "androidBannerId": "test-banner"}}}
JSON
cat >"$work/shown.json" <<'JSON'
[{"until":{"path":"root","label":"page1"},"max":900},{"tap":"root.btnPlay"},{"wait":95},
 {"tap":"adPlaceholder.close"},{"until":{"path":"root","label":"intro"},"max":5},{"wait":120}]
JSON
cat >"$work/interrupted.json" <<'JSON'
[{"until":{"path":"root","label":"page1"},"max":900},{"tap":"root.btnPlay"},{"wait":44},
 {"deactivate":true},{"wait":29},{"activate":true},{"until":{"path":"root","label":"intro"},"max":120},
 {"wait":90}]
JSON
fail() { echo "$1"; exit 1; }

"$bin" --headless --settings "$work/settings.json" --input "$work/shown.json" --data-dir "$work/d1" \
  --dump-tree "$work/tree1.txt" 2>"$work/log1"
code=$?
[ "$code" -eq 0 ] || { cat "$work/log1" | tail -20; fail "shown: expected exit 0, got $code"; }
sed -n 2p "$work/tree1.txt" | grep -q 'Main frame=12/13 label=intro' || { head -3 "$work/tree1.txt"; fail "shown: root not on intro"; }
grep -q 'loadingMessageAd\|adPlaceholder' "$work/tree1.txt" && fail "shown: loading screen or ad left on the stage"
[ "$(grep -c '^  - ' "$work/tree1.txt")" -eq 1 ] || { grep '^  - ' "$work/tree1.txt"; fail "shown: more than the root on the stage"; }
grep -q '\[AdMob\] show interstitial now' "$work/log1" || fail "shown: no interstitial was shown"

"$bin" --headless --settings "$work/settings.json" --input "$work/interrupted.json" --data-dir "$work/d2" \
  --dump-tree "$work/tree2.txt" 2>"$work/log2"
code=$?
[ "$code" -eq 0 ] || { cat "$work/log2" | tail -20; fail "interrupted: expected exit 0, got $code"; }
sed -n 2p "$work/tree2.txt" | grep -q 'label=intro' || { head -3 "$work/tree2.txt"; fail "interrupted: root not on intro"; }
grep -q 'leaveui\|loadingMessageAd\|adPlaceholder' "$work/tree2.txt" && fail "interrupted: dialog, loading screen or ad on the stage"
grep -q '\[AdMob\] show interstitial now' "$work/log2" && fail "interrupted: an ad was shown"
exit 0
