#!/usr/bin/env bash
# Installs the Debian packages Thimble builds and runs with, when any is missing (needs root).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsqlite3-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libcurl4-openssl-dev libssl-dev libstb-dev
  libgles-dev libegl-dev libgl1-mesa-dri
  libstb-dev fonts-quicksand clang-format
)

bash "$(dirname "$0")/install_packages.sh" "deps" "${PACKAGES[@]}"
