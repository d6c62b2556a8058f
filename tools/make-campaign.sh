#!/usr/bin/env bash
# Regenerates the campaign from tools/campaign-plan.txt: each planned level as a layout, kept when the
# built-in player wins it too (else the next seed is taken and written back to the plan, so the plan
# stays the record); then packs assets/Layouts into the shipped list and rewrites the hard-level table,
# the theme table (and the authoring workbook with its CSV worksheets after them), docs/difficulty.svg
# and the level table of docs/levels.md.
#
#   tools/make-campaign.sh [LEVEL...]     (all planned levels when none is named)
#
# BUSYARD_BIN: the folder of busyard, busyard-levels and busyard-tables (default build/release/bin); JOBS: levels made
# at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BUSYARD_BIN:-build/release/bin}
jobs=${JOBS:-3}
plan=tools/campaign-plan.txt
for tool in busyard busyard-levels busyard-tables; do
    [ -x "$bin/$tool" ] || { echo "make-campaign: $bin/$tool is not built (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_level LEVEL SEED BUSES COLOURS GARAGES DIFFICULTY SIZES
make_level() {
    local level=$1 seed=$2 layout aim=()
    [ "$6" = - ] || aim=(--difficulty "$6")
    layout=$(printf "assets/Layouts/Level_%02d.json" "$level")
    mkdir -p "$work/$level/layout"
    for try in $(seq 0 29); do
        "$bin/busyard-levels" generate --seed $((seed + try)) --buses "$3" --colours "$4" --garages "$5" \
            "${aim[@]}" --sizes "$7" --name "Level $level" --out "$work/$level/layout/level.json" 2>"$work/$level/log" ||
            { echo "level $level: $(tail -1 "$work/$level/log")" >&2; return 1; }
        "$bin/busyard-levels" pack "$work/$level/layout" --layouts --plain --out "$work/$level/list.json" 2>/dev/null
        rm -rf "$work/$level/data"
        "$bin/busyard" --headless --autoplay --until-end --level 1 --level-list "$work/$level/list.json" \
            --data-dir "$work/$level/data" --dump-state "$work/$level/state.json" >/dev/null 2>&1 || true
        if grep -q '"result": "won"' "$work/$level/state.json" 2>/dev/null; then
            cp "$work/$level/layout/level.json" "$layout"
            echo "level $level: $(tail -1 "$work/$level/log" | sed 's/^busyard-levels: generate: //')"
            [ "$try" -eq 0 ] || echo "$level $((seed + try))" >"$work/$level/seed"
            return 0
        fi
    done
    echo "level $level: the built-in player won none of 30 seeds from $seed" >&2
    return 1
}
export -f make_level
export bin work

if [ $# -gt 0 ]; then
    pattern="^($(IFS='|'; echo "$*")) "
else
    pattern='^[0-9]'
fi
made=0
grep -E "$pattern" "$plan" | xargs -r -P "$jobs" -L 1 bash -c 'make_level "$@"' make_level || made=$?

# Seeds that had to move are written back to the plan.
if compgen -G "$work/*/seed" >/dev/null; then
    cat "$work"/*/seed >"$work/seeds"
    awk 'NR == FNR { seed[$1] = $2; next } /^[0-9]/ && ($1 in seed) { $2 = seed[$1] } { print }' "$work/seeds" "$plan" >"$work/plan"
    cp "$work/plan" "$plan"
fi
[ "$made" -eq 0 ] || { echo "make-campaign: some levels were not made (see above); nothing packed" >&2; exit 1; }

"$bin/busyard-levels" pack assets/Layouts --layouts --out assets/GameLevels/LevelList.json
"$bin/busyard-levels" validate
count=$(ls assets/Layouts/*.json | wc -l)

# Scenery: Paris, Boat and Market in turn.
{
    printf '{\n  "sheetName": "DB_Theme",\n  "keyDefault": 1,\n  "dbs": [\n'
    for level in $(seq 1 "$count"); do
        printf '    {"level": %d, "theme": %d}%s\n' "$level" $(((level - 1) % 3 + 1)) "$([ "$level" -lt "$count" ] && echo ,)"
    done
    printf '  ]\n}\n'
} >assets/DB/DB_Theme.json

"$bin/busyard-levels" curve --svg docs/difficulty.svg --hard-table assets/DB/DB_HardLevel.json --table >"$work/table.md"
# The workbook follows the two tables, so that importing it still gives the shipped assets.
"$bin/busyard-tables" export --xlsx assets/DB/tables.xlsx --csv assets/DB/csv
awk -v table="$work/table.md" '
    /<!-- level table -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- end of the level table -->/ { skip = 0 }
    !skip { print }' docs/levels.md >"$work/levels.md"
cp "$work/levels.md" docs/levels.md
