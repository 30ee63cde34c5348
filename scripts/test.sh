#!/usr/bin/env bash
# Sets up, builds and runs every test. This is the project's test command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
ctest --test-dir out/release --output-on-failure -j "$(nproc)"
