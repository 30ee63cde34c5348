#!/usr/bin/env bash
# Configures and builds into out/<name> (default out/release). Extra arguments go to CMake; the
# environment variable TARGETS, when set, limits the build to those targets.
#   scripts/build.sh                 the normal build
#   scripts/build.sh asan -DBRIVANE_SANITIZE=address,undefined
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-release}
shift || true
jobs=$(nproc)
cmake -S . -B "out/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if [[ -n "${TARGETS:-}" ]]; then
  # shellcheck disable=SC2086
  cmake --build "out/$name" -j "$jobs" --target $TARGETS
else
  cmake --build "out/$name" -j "$jobs"
fi
