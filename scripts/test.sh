#!/usr/bin/env bash
# Sets up, builds and runs every test of Thimble: the native suite, then the browser build played in
# headless Chromium (scripts/web_test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)" --timeout 300
bash "$root/scripts/web_test.sh"
