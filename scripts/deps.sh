#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing calendario need are installed.
# As root it installs what is missing; otherwise it prints the exact command to run and fails.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libncurses-dev          # the terminal device
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev              # independent calendar used by the exhaustive check
  libnova-dev             # comparison point for the arithmetic benchmark
  libvterm-dev            # terminal emulator behind the pseudo-terminal tests
  libasound2-dev          # the low tone on the local sound device
  clang libclang-rt-14-dev  # libFuzzer for the key-stream fuzzers
  dpkg-dev                # dpkg-shlibdeps: the Debian package's run-time dependencies
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing Debian packages. Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
