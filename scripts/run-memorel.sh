#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds the drill in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DVORLANE_BENCH=OFF
cmake --build build-run -j "$(nproc)" --target memorel

exec build-run/memorel
