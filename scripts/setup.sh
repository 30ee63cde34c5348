#!/usr/bin/env bash
# Installs what the build needs from Debian's packages. Idempotent: apt-get runs only when
# something is missing, and `apt-get update` only then.
set -euo pipefail

# clang: CI also builds the project with Clang, so that neither compiler's warnings creep in.
packages=(g++ clang cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libpng-dev zlib1g-dev)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
