#!/usr/bin/env bash
# Sets up, builds and plays Thimble: in a window when there is a display, else one level headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
# A player's build: a warning from a newer compiler than ours must not stop it.
bash "$root/scripts/build.sh" -DTHIMBLE_WERROR=OFF
exe="${BUILD_DIR:-$root/build}/app/thimble"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
echo "play: no display here, so the autoplay plays one level headless"
exec "$exe" --headless "$@"
