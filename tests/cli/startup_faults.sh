#!/usr/bin/env bash
# Faults of the folders and settings the game starts with: clear messages, the right exit codes,
# and no hang on a data folder that holds odd files.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# No assets, or an empty assets folder: exit 1 naming the folder.
for assets in "$data/none" "$data/empty"; do
    mkdir -p "$data/empty"
    "$bin" --headless --frames 1 --assets "$assets" --data-dir "$data/d" 2>"$data/err"
    code=$?
    [ "$code" -eq 1 ] || { echo "expected exit 1 for assets $assets, got $code"; cat "$data/err"; exit 1; }
    [ "$(grep -c "no game assets in $assets" "$data/err")" -eq 1 ] || { echo "assets not named once:"; cat "$data/err"; exit 1; }
done

# Settings: an unknown key, a wrong type and a range are refused by name with exit 2.
for row in '{"framerate": 30}|unknown key "framerate"' \
           '{"frameRate": "30"}|key "frameRate" must be a number' \
           '{"frameRate": 500}|key "frameRate" must be from 1 to 120' \
           '{"stage": {"width": 100000}}|key "stage.width" must be from 1 to 8192'; do
    echo "${row%%|*}" >"$data/settings.json"
    "$bin" --headless --frames 1 --settings "$data/settings.json" --data-dir "$data/d" 2>"$data/err"
    code=$?
    [ "$code" -eq 2 ] || { echo "expected exit 2 for ${row%%|*}, got $code"; cat "$data/err"; exit 1; }
    grep -qF "${row#*|}" "$data/err" || { echo "problem not named for ${row%%|*}:"; cat "$data/err"; exit 1; }
done

# A FIFO and a number no double holds in the stores: set aside, the game starts (no hang).
mkdir -p "$data/odd/stores"
mkfifo "$data/odd/stores/Qelto-Buns-Android-Game.json"
echo '{"levellock": 1e3081}' >"$data/odd/stores/qelto.json"
timeout 60 "$bin" --headless --frames 600 --data-dir "$data/odd" 2>"$data/err"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0 with odd store files, got $code"; cat "$data/err"; exit 1; }
grep -q 'not a regular file, moved aside' "$data/err" || { echo "FIFO not set aside:"; cat "$data/err"; exit 1; }
grep -q 'qelto.json: unreadable value' "$data/err" || { echo "overflow not set aside:"; cat "$data/err"; exit 1; }

# A data folder that cannot be written: one line at start, the game still runs.
echo 'a file' >"$data/file"
"$bin" --headless --frames 120 --data-dir "$data/file" 2>"$data/err"
code=$?
[ "$code" -eq 0 ] || { echo "expected exit 0 with an unwritable data folder, got $code"; cat "$data/err"; exit 1; }
[ "$(grep -c 'progress will not be saved' "$data/err")" -eq 1 ] || { echo "not said once:"; cat "$data/err"; exit 1; }
[ "$(grep -c '.json: cannot write' "$data/err")" -eq 0 ] || { echo "write failures repeated:"; cat "$data/err"; exit 1; }
exit 0
