#!/usr/bin/env bash
# Configures and builds into the given folder (default build/); extra arguments go to cmake.
# JOBS limits parallel compiles (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
cmake -S . -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
