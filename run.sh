#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Arguments go to the app (e.g. --headless --script -).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
exec build/app/app "$@"
