#!/usr/bin/env bash
# Builds the browser version of Thimble (WebAssembly + WebGL 2) into build-web/web/ and serves it on
# 127.0.0.1, printing the address to open. Installs the Debian packages it needs when any is missing.
#   bash scripts/web.sh [--build-only] [--port N] [--host ADDR]
#   --build-only   build, and serve nothing
#   --port N       serve on port N (8765 by default; 0 picks a free one)
#   --host ADDR    serve on this machine's address ADDR instead, e.g. its address on the home
#                  network, so that a phone on the same network can open it
# WEB_BUILD_DIR chooses another build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: bash scripts/web.sh [--build-only] [--port N] [--host ADDR]" >&2
  exit 2
}

build_only=0
port=8765
host=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port)
      if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]{1,5}$ ]] || [ "$2" -gt 65535 ]; then
        echo "web: --port needs a number from 0 to 65535, got '${2:-}'" >&2
        usage
      fi
      port="$2"
      shift
      ;;
    --host)
      if [ $# -lt 2 ] || [ -z "$2" ]; then
        echo "web: --host needs an IP address of this machine" >&2
        usage
      fi
      host="$2"
      shift
      ;;
    -h | --help)
      sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web: unknown option '$1'" >&2
      usage
      ;;
  esac
  shift
done

# The compiler and its optimiser, the build tools, the header-only libraries the game uses, stb for
# the fonts and pictures, and the font the game ships.
bash "$root/scripts/install_packages.sh" "web deps" \
  emscripten binaryen cmake ninja-build nlohmann-json3-dev libglm-dev libstb-dev fonts-quicksand
# Node runs emscripten's tools and the server: Debian's when this machine has no node of its own.
if ! command -v node >/dev/null 2>&1; then
  bash "$root/scripts/install_packages.sh" "web deps" nodejs
fi

# Emscripten's JavaScript optimiser looks for its parser among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
build="${WEB_BUILD_DIR:-$root/build-web}"
if [ ! -f "$build/build.ninja" ]; then
  # Warnings are errors here, as in the desktop scripts; a plain emcmake build leaves them warnings.
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHIMBLE_WERROR=ON
fi
# Each emscripten compile takes much memory: four at a time keep a shared machine usable.
cmake --build "$build" --target thimble_web --parallel 4

if [ "$build_only" -eq 1 ]; then
  echo "web: built $build/web"
  exit 0
fi
exec node "$root/tools/serve_web.js" "$build/web" --port "$port" --host "$host"
