#!/usr/bin/env bash
# Configures and builds Thimble into BUILD_DIR (default: build), warnings as errors (the test command
# and CI build this way). Extra arguments go to CMake and win over these.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTHIMBLE_WERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
