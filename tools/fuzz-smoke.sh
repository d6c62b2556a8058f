#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a short, bounded time. Exits non-zero when a
# target crashes, leaks or trips a sanitizer; the input that did it is kept under build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-20}"
build=build/fuzz
targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz-smoke: no fuzz targets under fuzz/"
  exit 0
fi

echo "fuzz-smoke: configuring and building ${targets[*]} (preset fuzz, clang)"
cmake --preset fuzz >/dev/null
if ! cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]}" busyard-levels >"$build/build.log" 2>&1; then
  echo "fuzz-smoke: build FAILED; last lines of $build/build.log:"
  tail -n 40 "$build/build.log"
  exit 1
fi

corpus="$build/corpus"
artifacts="$build/artifacts"
rm -rf "$corpus"
mkdir -p "$corpus" "$artifacts"

# Level texts: the shipped levels as plain JSON, baked from the layouts they are packed from.
mkdir -p "$corpus/fuzz_level"
for layout in assets/Layouts/*.json; do
  "$build/bin/busyard-levels" bake "$layout" >"$corpus/fuzz_level/$(basename "$layout")"
done

# Interface templates: the shipped popups' templates, when there are any.
mkdir -p "$corpus/fuzz_ui_template"
for template in assets/Popups/*.json; do
  if [ -e "$template" ]; then cp "$template" "$corpus/fuzz_ui_template/"; fi
done

# Table assets: the shipped tables, every row shape.
mkdir -p "$corpus/fuzz_table_asset"
cp assets/DB/*.json "$corpus/fuzz_table_asset/"

# Table workbooks: the shipped workbook and its worksheets as CSV.
mkdir -p "$corpus/fuzz_table_workbook"
cp assets/DB/tables.xlsx assets/DB/csv/*.csv "$corpus/fuzz_table_workbook/"

# Remote configuration values: the example values file.
mkdir -p "$corpus/fuzz_remote_config"
cp assets/remote_config.example.json "$corpus/fuzz_remote_config/"

# Targets whose share of the smoke run is capped, in seconds.
declare -A cap=([fuzz_ui_template]=15)

status=0
for target in "${targets[@]}"; do
  run="$seconds"
  if [ -n "${cap[$target]:-}" ] && [ "$run" -gt "${cap[$target]}" ]; then run="${cap[$target]}"; fi
  mkdir -p "$corpus/$target"
  [ -d "fuzz/seeds/$target" ] && cp -r "fuzz/seeds/$target/." "$corpus/$target/"
  # Nesting one level past the JSON readers' limit.
  { printf '%.0s[' $(seq 129); printf '%.0s]' $(seq 129); } >"$corpus/$target/deep.json"
  echo "fuzz-smoke: $target for ${run}s, seeds: $(ls "$corpus/$target" | wc -l) files"
  # Inputs up to 1 MB: deep nesting and huge counts need large inputs (without the flag libFuzzer
  # stops at 4 KB or the largest seed).
  if ! "$build/bin/$target" -max_total_time="$run" -max_len=1048576 -print_final_stats=0 \
      -artifact_prefix="$artifacts/$target-" "$corpus/$target" >"$build/$target.log" 2>&1; then
    echo "fuzz-smoke: $target FAILED; last lines of $build/$target.log:"
    tail -n 30 "$build/$target.log"
    status=1
  else
    echo "fuzz-smoke: $target ok ($(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/$target.log" | tail -n 1 || echo done))"
  fi
done
exit "$status"
