#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test; then builds the core
# and the windows of both programs again under AddressSanitizer (with its leak check) and
# UndefinedBehaviorSanitizer and runs every core and window test there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORLANE_WERROR=ON -DVORLANE_BOUNDS_CHECKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build: every core test and every window test of both programs, so that a memory
# fault or undefined behaviour in a window, a close or a shut-down fails the run.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON -DVORLANE_CORE_ONLY=OFF -DVORLANE_WERROR=ON
cmake --build build-sanitize -j "$jobs" --target core_tests gui_tests
# Only leaks inside system libraries are suppressed, from the list kept beside this script.
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt" \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
