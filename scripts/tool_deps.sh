#!/usr/bin/env bash
# Installs the Debian packages the tools in tools/ need beyond the build's own (scripts/deps.sh),
# when any is missing (needs root): matplotlib for tools/plot_balance.py, Pillow for
# tools/garment_strip.py. Neither the build nor the tests need them.
set -euo pipefail

PACKAGES=(python3 python3-matplotlib python3-pil)

bash "$(dirname "$0")/install_packages.sh" "tool deps" "${PACKAGES[@]}"
