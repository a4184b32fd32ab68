#!/usr/bin/env bash
# Pictures of every phase of every garment on the phone and tablet shapes the game lays out for,
# for looking over by eye (not run in CI: each is a windowed level of about a minute).
#   tools/review_shots.sh [OUT_DIR]    (default /tmp/thimble-review)
# Writes OUT_DIR/<garment>/<width>x<height>/NN_<Phase>_begin.png, _end.png and NN_EndScreen.png.
# THIMBLE (default build/app/thimble), SEED (default 3) and JOBS (runs at a time, default 3) can be set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-/tmp/thimble-review}"
exe="${THIMBLE:-$root/build/app/thimble}"
seed="${SEED:-3}"
jobs="${JOBS:-3}"
# Every garment the content holds, in its folder's order.
garments=()
for file in "$root"/content/resources/Clothes/*.json; do
    garments+=("Clothes/$(basename "$file" .json)")
done
sizes=(1080x2520 1080x2340 720x1280 1536x2048)

if [[ ! -x "$exe" ]]; then
    echo "review_shots: no game at $exe (build it first, or set THIMBLE)" >&2
    exit 1
fi
case "$jobs" in '' | *[!0-9]* | 0) echo "review_shots: JOBS must be a positive number, not '$jobs'" >&2; exit 1 ;; esac

one() {  # garment size
    local name dir data
    name="$(basename "$1")"
    dir="$out/$name/$2"
    data="$(mktemp -d)"
    rm -rf "$dir"
    mkdir -p "$dir"
    if SDL_VIDEODRIVER=offscreen "$exe" --shots "$dir" --size "$2" --garment "$1" --seed "$seed" --quiet \
        --data-dir "$data" >"$dir/run.log" 2>&1; then
        echo "  $name $2: $(find "$dir" -name '*.png' | wc -l) pictures"
    else
        echo "  $name $2: FAILED, see $dir/run.log" >&2
    fi
    rm -rf "$data"
}

echo "review_shots: ${#garments[@]} garments x ${#sizes[@]} sizes, $jobs at a time, into $out"
running=0
for g in "${garments[@]}"; do
    for s in "${sizes[@]}"; do
        one "$g" "$s" &
        running=$((running + 1))
        if ((running >= jobs)); then
            wait -n || true
            running=$((running - 1))
        fi
    done
done
wait
echo "review_shots: pictures are in $out/<garment>/<size>/"
