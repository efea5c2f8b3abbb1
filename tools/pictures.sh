#!/usr/bin/env bash
# Makes the README's pictures (docs/pictures/) with the headless runner: the farm by day, at night,
# in winter and in a monsoon shower, the house and the market.
#   tools/pictures.sh [FURROW] [OUTDIR]    (defaults: build/release/app/furrow, docs/pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
furrow=${1:-build/release/app/furrow}
out=${2:-docs/pictures}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {
  local name=$1
  shift
  "$furrow" --headless --scene MainLevel --data-dir "$work/$name" \
    --set 'LevelManager:NarrationScript.daysForNarration=[]' "$@" --screenshot "$out/$name.png"
}
season() { echo "{\"WeatherIndex\": \"$1\", \"CurrentDay\": 3}" > "$work/$1.json"; echo "$work/$1.json"; }

farm=(--set 'LevelManager:LevelManagerScript.weatherParticleRandomRollMax=1' --set 'Player:position=[19.5, 51.5, 0]')
shot summer --frames 240 --settings "$(season Summer)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot monsoon --frames 240 --settings "$(season Monsoon)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot winter --frames 240 --settings "$(season Winter)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot night --frames 240 --settings "$(season Summer)" "${farm[@]}" \
  --set 'LevelManager:LevelManagerScript.currentHour=15' --set 'LevelManager:LevelManagerScript.currentLightIndex=5'
shot house --frames 120
shot market --frames 200 --set 'LevelManager:LevelManagerScript.currentHour=3' --set 'Player:position=[42.5, 22.5, 0]'
echo "pictures written to $out"
