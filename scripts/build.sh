#!/usr/bin/env bash
# Configures and builds into out/<name> (default out/release), with warnings as errors. Extra
# arguments go to CMake; the environment variable TARGETS, when set, limits the build to those
# targets, and CMAKE_BUILD_PARALLEL_LEVEL, when set, the number of jobs (default: every core).
#   scripts/build.sh                 the normal build
#   scripts/build.sh asan -DBRIVANE_SANITIZE=address,undefined
#   scripts/build.sh clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-release}
shift || true
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B "out/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANE_WERROR=ON "$@" >/dev/null
if [[ -n "${TARGETS:-}" ]]; then
  # shellcheck disable=SC2086
  cmake --build "out/$name" -j "$jobs" --target $TARGETS
else
  cmake --build "out/$name" -j "$jobs"
fi
