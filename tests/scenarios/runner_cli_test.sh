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

# A level file that does not parse: the runner names it, its line and the problem, and starts nothing.
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
mkdir -p "$work/game"
cp -r "$assets" "$work/game/assets"
sed -i '5s/.*/   "tag": ,/' "$work/game/assets/scenes/mainlevel.json"
out=$(cd "$work/game" && "$furrow" --headless --frames 3 --data-dir "$work/d4" 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "a broken level file exited $rc, expected 2: $out"
grep -q 'mainlevel.json.*line 5' <<<"$out" || fail "a broken level file was not named with its line: $out"

mkdir -p "$work/broken"
head -c 4096 /dev/urandom > "$work/broken/settings.db"
cp "$work/broken/settings.db" "$work/copy.db"
expect 1 "settings" -- --headless --frames 3 --data-dir "$work/broken"
cmp -s "$work/broken/settings.db" "$work/copy.db" || fail "a damaged save was changed"

[ "$failures" -eq 0 ] && echo "all runner checks passed"
exit "$failures"
