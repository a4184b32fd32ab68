#!/usr/bin/env bash
# Sets up, builds and plays Thimble: in a window when a display is there, else one level headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
exe="${BUILD_DIR:-$root/build}/app/thimble"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$exe" --has-window >/dev/null 2>&1; then
  exec "$exe" "$@"
fi
exec "$exe" --headless "$@"
