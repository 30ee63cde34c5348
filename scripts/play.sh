#!/usr/bin/env bash
# Sets up, builds and plays one match on the default map; arguments go to `brivane-host play`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null
exec out/release/host/brivane-host play "$@"
