#!/usr/bin/env bash
# The browser build's test: builds it (scripts/web.sh --build-only), installs Chromium and the test's
# npm packages when missing, and plays the page in headless Chromium as a phone. The test serves the
# build on 127.0.0.1 on a free port for as long as it runs, and prints the figures it measured.
#   bash scripts/web_test.sh [--skip-build]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

build=1
for a in "$@"; do
  case "$a" in
    --skip-build) build=0 ;;
    *)
      echo "web_test: unknown option '$a'" >&2
      echo "usage: bash scripts/web_test.sh [--skip-build]" >&2
      exit 2
      ;;
  esac
done

if [ "$build" -eq 1 ]; then
  bash "$root/scripts/web.sh" --build-only
fi
bash "$root/scripts/install_packages.sh" "web test deps" chromium
if ! command -v npm >/dev/null 2>&1; then
  bash "$root/scripts/install_packages.sh" "web test deps" npm
fi

tests="$root/tests/web"
# The locked versions, installed again only when the lock file changed since the last install.
if [ ! -f "$tests/node_modules/.package-lock.json" ] ||
  [ "$tests/package-lock.json" -nt "$tests/node_modules/.package-lock.json" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
fi

build_dir="${WEB_BUILD_DIR:-$root/build-web}"
exec node "$tests/web_test.js" --dir "$build_dir/web" --shots "$build_dir/shots"
