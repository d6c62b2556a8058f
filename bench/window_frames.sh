#!/bin/sh
# Frame figures of the game's window under a virtual X display on Mesa's software GL, outside the test
# suite: update plus render submit time (mean, p99), frame count, draw calls and mesh triangles per frame and start to
# first drawn frame, on the shipped level with the most buses and on a lot of 60 buses, at 540x960 and
# 1080x1920, the built-in player tapping.
# usage: bench/window_frames.sh [BIN_DIR] [FRAMES]   (default build/release/bin, 600 frames)
set -eu
bin=${1:-build/release/bin}
frames=${2:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shipped level with the most buses, a garage's queue counted in.
largest=$(python3 - "$root/assets/GameLevels/LevelList.json" "$bin/busyard-levels" <<'PY'
import json, subprocess, sys
levels = json.load(open(sys.argv[1]))
best, number = -1, 1
for n, entry in enumerate(levels["WapperList"], 1):
    text = entry["level"]
    if levels.get("useQT"):
        text = subprocess.run([sys.argv[2], "decrypt"], input=text, capture_output=True, text=True, check=True).stdout
    buses = sum(len(car["t"]) for car in json.loads(text)["VD"])
    if buses > best:
        best, number = buses, n
print(number)
PY
)
mkdir "$work/sixty"
cp "$root/bench/levels/sixty_buses.json" "$work/sixty/"
"$bin/busyard-levels" pack "$work/sixty" --out "$work/sixty.json" --plain >/dev/null 2>&1

# run NAME SIZE ARGS...: one window run, its figures on one line.
run() {
    name=$1 size=$2
    shift 2
    data="$work/data-$name-$size"
    mkdir -p "$data"
    figures=$(LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x2048x24" \
        "$bin/busyard" --data-dir "$data" --autoplay --frames "$frames" --size "$size" --frame-times "$@" 2>/dev/null |
        grep 'frame times over' || echo "no figures: the run failed")
    first=$(grep -o 'First frame after [0-9]* ms' "$data/busyard.log" || echo "First frame not logged")
    echo "$name $size: $figures; $first"
}

for size in 540x960 1080x1920; do
    run "shipped-level-$largest" "$size" --level "$largest"
    run sixty-buses "$size" --level-list "$work/sixty.json" --level 1
done
