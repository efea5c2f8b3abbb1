#!/usr/bin/env bash
# The runner's command line end to end: exit statuses, messages, dumps and a damaged save.
# usage: runner_cli_test.sh PATH/TO/furrow
set -u
furrow="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS PATTERN -- ARGS...: runs furrow with ARGS, checks the exit status and that stderr+stdout match PATTERN.
expect() {
  local status="$1" pattern="$2"; shift 3
  local out rc
  out=$("$furrow" "$@" 2>&1); rc=$?
  [ "$rc" -eq "$status" ] || fail "furrow $* exited $rc, expected $status: $out"
  [ -z "$pattern" ] || grep -q -- "$pattern" <<<"$out" || fail "furrow $* did not say '$pattern': $out"
}

expect 0 "usage: furrow" -- --help
expect 2 'unknown option "--bogus"' -- --bogus
expect 2 '--frames needs a whole number' -- --headless --frames twelve
expect 2 '--dump needs a value' -- --headless --dump
expect 2 '--seed needs a whole number' -- --seed -5

printf '# walk\n10 tap 100 100\n20 jump 1 2\n' > "$work/bad.txt"
expect 2 "$work/bad.txt:3: unknown command \"jump\"" -- --headless --data-dir "$work/d1" --script "$work/bad.txt"
expect 2 "missing.txt: cannot read the script" -- --headless --data-dir "$work/d1" --script "$work/missing.txt"

expect 0 "" -- --headless --frames 120 --data-dir "$work/d2" --dump "$work/out.json"
if [ -f "$work/out.json" ]; then
  grep -q '"frame": 120' "$work/out.json" || fail "the dump does not say frame 120"
  grep -q '"objects": \[' "$work/out.json" || fail "the dump has no object list"
  grep -q '"settings": {' "$work/out.json" || fail "the dump has no settings"
else
  fail "no dump written"
fi

printf '2 dump %s\n' "$work/early.json" > "$work/dumps.txt"
expect 0 "" -- --headless --frames 5 --data-dir "$work/d3" --script "$work/dumps.txt"
grep -q '"frame": 3' "$work/early.json" 2>/dev/null || fail "the script's dump after frame 2 is missing or wrong"

# --size: the screen's size, headless too; anything but two whole numbers of pixels in range is refused.
for bad in 640 x480 640x 640x480x2 640X480 -640x480 +640x480 " 640x480" 640.5x480 15x480 640x15 8193x480 \
           640x8193 99999999999x480 axb; do
  expect 2 "--size needs WIDTHxHEIGHT in pixels, each 16 to 8192, not \"$bad\"" -- --headless --size "$bad"
done
expect 2 "--size needs a value" -- --headless --size
for size in 720x1280 2560x1080 16x8192; do
  expect 0 "" -- --headless --size "$size" --data-dir "$work/size" --screenshot "$work/size-$size.png"
  python3 - "$work/size-$size.png" "$size" <<'PY' || fail "the --size $size screenshot has another size"
import struct, sys
with open(sys.argv[1], "rb") as f:
    header = f.read(24)
width, height = struct.unpack(">II", header[16:24])
assert f"{width}x{height}" == sys.argv[2], (width, height)
PY
done

# An empty value would quietly mean the default: the real save, no script, no dump, the first scene.
for flag in --data-dir --script --dump --scene --screenshot --settings --set --size; do
  expect 2 "$flag needs a value, not an empty one" -- --headless "$flag" ""
done

# --set: a field, the object's position and active flag, after the scene is built and before frame 0.
# The game starts in the menu; --scene MainLevel starts straight in the level.
expect 0 "" -- --headless --scene MainLevel --frames 2 --data-dir "$work/d5" --dump "$work/set.json" \
  --set 'Player:PlayerScript.playerCurrentEnergy=7' --set 'Player:position=[3.5, -2, 0]' \
  --set 'Player:active=false'
python3 - "$work/set.json" <<'PY' || fail "the --set values are not in the dump"
import json, sys
player = next(o for o in json.load(open(sys.argv[1]))["objects"] if o["path"] == "Player")
assert player["components"]["PlayerScript"]["playerCurrentEnergy"] == 7, player
assert player["position"] == [3.5, -2, 0] and player["active"] is False, player
PY
expect 2 "--set 'Nobody:PlayerScript.playerCurrentEnergy=7': no object at \"Nobody\"" -- \
  --headless --data-dir "$work/d5" --set 'Nobody:PlayerScript.playerCurrentEnergy=7'
expect 2 "\"Player\" has no component Plough" -- --headless --scene MainLevel --data-dir "$work/d5" \
  --set 'Player:Plough.depth=1'
expect 2 "PlayerScript: unknown field \"energy\"" -- --headless --scene MainLevel --data-dir "$work/d5" \
  --set 'Player:PlayerScript.energy=1'
expect 2 "field \"playerCurrentEnergy\": expected a number" -- \
  --headless --scene MainLevel --data-dir "$work/d5" --set 'Player:PlayerScript.playerCurrentEnergy="full"'
expect 2 "the value full is not JSON" -- --headless --scene MainLevel --set 'Player:PlayerScript.playerCurrentEnergy=full'
expect 2 "there is no scene named \"Barn\"" -- --headless --scene Barn --data-dir "$work/d5"

# --settings: keys stored before the first scene loads, as a saved day leaves them.
printf '{"day": 12, "farmName": "Hillside"}\n' > "$work/settings.json"
expect 0 "" -- --headless --data-dir "$work/d6" --settings "$work/settings.json" --dump "$work/settings-dump.json"
grep -q '"day": 12' "$work/settings-dump.json" 2>/dev/null || fail "--settings did not store \"day\""
grep -q '"farmName": "Hillside"' "$work/settings-dump.json" 2>/dev/null || fail "--settings did not store \"farmName\""
printf '{"day": 12, "rain": true}\n' > "$work/bad-settings.json"
expect 2 "bad-settings.json: \"rain\" must be a string or a whole number" -- \
  --headless --data-dir "$work/d7" --settings "$work/bad-settings.json" --dump "$work/none.json"
[ ! -e "$work/none.json" ] || fail "a bad settings file still started the game"
printf '[1, 2]\n' > "$work/list-settings.json"
expect 2 "list-settings.json: expected an object" -- --headless --data-dir "$work/d7" --settings "$work/list-settings.json"
expect 2 "missing.json: cannot read the settings" -- --headless --data-dir "$work/d7" --settings "$work/missing.json"
# A run that does not start leaves the save as it was, --settings or not.
printf '{"day": 3}\n' > "$work/day3.json"
expect 0 "" -- --headless --data-dir "$work/d8" --settings "$work/day3.json"
expect 2 "no object at" -- --headless --data-dir "$work/d8" --settings "$work/settings.json" --set 'Nowhere:Label.text="x"'
expect 0 "" -- --headless --data-dir "$work/d8" --dump "$work/kept.json"
grep -q '"day": 3' "$work/kept.json" 2>/dev/null || fail "a run that did not start changed a stored key"
! grep -q '"farmName"' "$work/kept.json" 2>/dev/null || fail "a run that did not start added a stored key"

# The game starts in the menu: new game goes through the loading screen into the level.
printf '0 press Canvas/Main/Buttons/NewGame\n0 dump %s\n' "$work/loading.json" > "$work/new-game.txt"
expect 0 "" -- --headless --frames 4 --data-dir "$work/d9" --script "$work/new-game.txt" --dump "$work/new-game.json"
python3 - "$work/loading.json" "$work/new-game.json" <<'PY' || fail "new game did not go from the menu into the level"
import json, sys
loading, level = (json.load(open(p)) for p in sys.argv[1:])
shown = {o["path"]: o["active"] for o in loading["objects"]}
assert shown["Canvas/Loading"] and not shown["Canvas/Main"], "the loading screen hides the menu"
paths = {o["path"] for o in level["objects"]}
assert "Player" in paths and "Canvas/Main" not in paths, "the level replaced the menu"
assert level["settings"] == {"MuteVolume": 0}, level["settings"]
PY
# With a saved day, continue loads it; the back key in the menu quits after its frame.
printf '{"CurrentDay": 5, "PlayerTotalGold": 321}\n' > "$work/saved.json"
printf '0 press Canvas/Main/Buttons/Continue\n' > "$work/continue.txt"
expect 0 "" -- --headless --frames 4 --data-dir "$work/d10" --settings "$work/saved.json" --script "$work/continue.txt" \
  --dump "$work/continued.json"
python3 - "$work/continued.json" <<'PY' || fail "continue did not load the saved day"
import json, sys
objects = {o["path"]: o for o in json.load(open(sys.argv[1]))["objects"]}
assert objects["Player"]["components"]["PlayerScript"]["playerTotalGold"] == 321
PY
printf '0 key back\n' > "$work/back.txt"
expect 0 "" -- --headless --frames 50 --data-dir "$work/d10" --script "$work/back.txt" --dump "$work/quit.json"
grep -q '"frame": 1,' "$work/quit.json" 2>/dev/null || fail "the back key did not quit the menu after its frame"

# Script commands that cannot be carried out stop the run after their frame with status 2.
printf '1 set Player:PlayerScript.playerCurrentEnergy=3\n2 dump %s\n' "$work/script-set.json" > "$work/set.txt"
expect 0 "" -- --headless --scene MainLevel --frames 3 --data-dir "$work/d8" --script "$work/set.txt"
grep -q '"playerCurrentEnergy": 3' "$work/script-set.json" 2>/dev/null || fail "the script's set is not in its dump"
printf '1 press Canvas/Nothing\n' > "$work/press.txt"
expect 2 "script line 1: no button at Canvas/Nothing" -- --headless --frames 50 --data-dir "$work/d8" \
  --script "$work/press.txt" --dump "$work/stopped.json"
grep -q '"frame": 2' "$work/stopped.json" 2>/dev/null || fail "the run did not stop after the failed press"
printf '0 dump %s/no/such/dir/out.json\n' "$work" > "$work/baddump.txt"
expect 2 "cannot write the dump" -- --headless --frames 3 --data-dir "$work/d8" --script "$work/baddump.txt"
printf '0 set Nobody:PlayerScript.playerCurrentEnergy=3\n' > "$work/badset.txt"
expect 2 "script line 1: set Nobody:PlayerScript.playerCurrentEnergy=3: no object at" -- \
  --headless --data-dir "$work/d8" --script "$work/badset.txt"

# A level file that does not parse: the runner names it, its line and the problem, and starts nothing.
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
mkdir -p "$work/game"
cp -r "$assets" "$work/game/assets"
sed -i '5s/.*/   "tag": ,/' "$work/game/assets/scenes/mainlevel.json"
out=$(cd "$work/game" && "$furrow" --headless --scene MainLevel --frames 3 --data-dir "$work/d4" 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "a broken level file exited $rc, expected 2: $out"
grep -q 'mainlevel.json:5: ' <<<"$out" || fail "a broken level file was not named with its line: $out"
# The same for the menu, the scene the game starts in.
cp "$assets/scenes/mainlevel.json" "$work/game/assets/scenes/mainlevel.json"
sed -i '4s/.*/   "name": ,/' "$work/game/assets/scenes/menu.json"
out=$(cd "$work/game" && "$furrow" --headless --frames 3 --data-dir "$work/d4" 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "a broken menu file exited $rc, expected 2: $out"
grep -q 'menu.json:4: ' <<<"$out" || fail "a broken menu file was not named with its line: $out"

mkdir -p "$work/broken"
head -c 4096 /dev/urandom > "$work/broken/settings.db"
cp "$work/broken/settings.db" "$work/copy.db"
expect 1 "settings" -- --headless --frames 3 --data-dir "$work/broken"
cmp -s "$work/broken/settings.db" "$work/copy.db" || fail "a damaged save was changed"

[ "$failures" -eq 0 ] && echo "all runner checks passed"
exit "$failures"
