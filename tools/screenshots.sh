#!/usr/bin/env bash
# Writes the board screenshots of docs/screens/: levels 1, 5 and 7 at the start, mid-play and the win,
# and one level of each scenery theme, at a small and a tall phone size. Each shot is a fixed-step run
# of the built-in player with a fixed seed, so the same build makes the same pictures.
# Usage: tools/screenshots.sh [BINARY] [OUT_DIR]
set -euo pipefail
bin=${1:-build/release/bin/busyard}
out=${2:-docs/screens}
seed=7
sizes=(540x960 1080x2400)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

win_frame() {  # frame at which the built-in player wins level $1
  "$bin" --headless --data-dir "$data/h" --level "$1" --seed "$seed" --autoplay --until-end --mute 2>&1 |
    sed -n 's/.*Headless run done at frame \([0-9]*\).*/\1/p'
}

shot() {  # level, frames, size, file
  xvfb-run -a -s "-screen 0 1280x2600x24" "$bin" --data-dir "$data/w" --level "$1" --seed "$seed" --autoplay \
    --frames "$2" --size "$3" --mute --screenshot "$4" >/dev/null 2>&1
  echo "  $4 (level $1, frame $2)"
}

for level in 1 5 7; do
  end=$(win_frame "$level")
  [[ -n "$end" ]] || { echo "level $level: the built-in player did not win" >&2; exit 1; }
  echo "level $level: won at frame $end"
  for size in "${sizes[@]}"; do
    shot "$level" 40 "$size" "$out/level$level-start-$size.png"
    shot "$level" $((end / 2)) "$size" "$out/level$level-mid-$size.png"
    shot "$level" $((end + 45)) "$size" "$out/level$level-win-$size.png"
  done
done

# The theme table runs Paris, Boat and Market in turn from level 1.
for theme in paris:1 boat:2 market:3; do
  for size in "${sizes[@]}"; do shot "${theme#*:}" 120 "$size" "$out/theme-${theme%%:*}-$size.png"; done
done
