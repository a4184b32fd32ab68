#!/usr/bin/env bash
# Remakes the pictures the README shows (docs/pictures/): the main menu, the stain table before and
# after scrubbing, and the end-of-level screen, from a dress level with a fixed seed at 540 x 960;
# then every garment before and after its repair (tools/garment_strip.py, which needs Pillow:
# bash scripts/tool_deps.sh).
#   tools/readme_pictures.sh           (needs a built game: bash scripts/build.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${THIMBLE:-$root/build/app/thimble}"
out="$root/docs/pictures"
if [[ ! -x "$exe" ]]; then
    echo "readme_pictures: no game at $exe (build it first, or set THIMBLE)" >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# The audio device's complaints on a machine without sound go to a log, shown only on failure.
play() { "$exe" "$@" >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; exit 1; }; }
play --screenshot "$out/menu.png" --frames 30 --size 540x960 --quiet --data-dir "$work/menu"
play --shots "$work/shots" --size 540x960 --garment Clothes/02_Dress --seed 3 --quiet --data-dir "$work/level"
cp "$work"/shots/*_StainRemoval_begin.png "$out/stains_before.png"
cp "$work"/shots/*_StainRemoval_end.png "$out/stains_after.png"
cp "$work"/shots/*_EndScreen.png "$out/end_screen.png"
THIMBLE="$exe" python3 "$root/tools/garment_strip.py" "$out/wardrobe.png"
echo "readme_pictures: wrote $(ls "$out" | wc -l) pictures to $out"
