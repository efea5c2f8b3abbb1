#!/usr/bin/env bash
# Makes the README's pictures (docs/pictures/) with the headless runner: the farm by day, at night,
# in winter and in a monsoon shower, its field sown with the season's crops; the house and the market.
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
# A save on day 8 of a season with four beds of that season's crops in the field, sown on different
# days (rows of the field from its north edge, columns from its west edge; a path between the beds).
season() {
  python3 - "$1" "$work/$1.json" <<'PY'
import json, sys
season, out = sys.argv[1], sys.argv[2]
catalogue = {c["cropName"]: c for c in json.load(open("assets/data/crops.json"))["crops"]}
kinds = [name for name, c in catalogue.items() if c["growWeather"] == season][:4]
day, crops, ground = 8, [], []
for row, y in enumerate([48.5, 47.5, 45.5, 44.5, 42.5, 41.5, 39.5, 38.5]):
    for column in range(15):
        if column == 7:
            continue
        kind = kinds[(row // 2 + (2 if column > 7 else 0)) % len(kinds)]
        grown = min(catalogue[kind]["cropMaxDay"], column % 7 + 1 + row // 2)
        x = 8.5 + column
        ground.append(f"{x},{y},False")
        crops.append(f"{x},{y},{kind},{day - grown},{grown},{day},False,0")
json.dump({"WeatherIndex": season, "CurrentDay": day, "CropObjectsInScene": ";".join(crops),
           "TilledGroundInScene": ";".join(ground)}, open(out, "w"))
PY
  echo "$work/$1.json"
}

farm=(--set 'LevelManager:LevelManagerScript.weatherParticleRandomRollMax=1' --set 'Player:position=[19.5, 51.5, 0]')
shot summer --frames 240 --settings "$(season Summer)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot monsoon --frames 240 --settings "$(season Monsoon)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot winter --frames 240 --settings "$(season Winter)" "${farm[@]}" --set 'LevelManager:LevelManagerScript.currentMinute=11'
shot night --frames 240 --settings "$(season Summer)" "${farm[@]}" \
  --set 'LevelManager:LevelManagerScript.currentHour=15' --set 'LevelManager:LevelManagerScript.currentLightIndex=5'
shot house --frames 120
shot market --frames 200 --set 'LevelManager:LevelManagerScript.currentHour=3' --set 'Player:position=[42.5, 22.5, 0]'
echo "pictures written to $out"
