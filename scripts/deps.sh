#!/usr/bin/env bash
# Makes sure the Debian packages that a build of calendario needs are installed. It installs
# what is missing as root, or through sudo where there is sudo; otherwise it prints the exact
# command to run and fails.
#   scripts/deps.sh program   building calendario alone (the README's run command)
#   scripts/deps.sh [test]    building and running every test, benchmark and fuzzer (the
#                             README's test command)
#   scripts/deps.sh package   building the Debian packages (cpack's, and dpkg-buildpackage's
#                             from debian/ with the tests it runs) and checking them with
#                             lintian and mandoc
set -euo pipefail

program_packages=(
  build-essential cmake pkg-config
  libncurses-dev          # the terminfo library (tinfo) the terminal device reads descriptions
                          # with, and its archive (libtinfo.a) that the static program links in
  libasound2-dev          # the sound library that the tone helper (calendario-tono) links
)
test_packages=(
  "${program_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev              # independent calendar used by the exhaustive check
  libnova-dev             # comparison point for the arithmetic benchmark
  libvterm-dev            # terminal emulator behind the pseudo-terminal tests
  ncal                    # comparison point for the printed month's benchmark
  ncurses-bin             # tic, which compiles the tests' own terminal descriptions
  clang libclang-rt-14-dev  # libFuzzer for the key-stream fuzzers
)
package_packages=(
  "${program_packages[@]}"
  dpkg-dev                # dpkg-buildpackage, and dpkg-shlibdeps for the run-time dependencies
  debhelper               # dh, which debian/rules runs
  libgtest-dev libicu-dev # the tests the package build runs (debian/control's <!nocheck> ones)
  lintian                 # Debian's checks of the package
  mandoc                  # the manual page's checks
)

case "${1:-test}" in
  program) packages=("${program_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
  *)
    echo "usage: $0 [program|test|package]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
fi
if [ "$(id -u)" -eq 0 ] || [ ${#as_root[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing Debian packages. Install them as root, or with sudo:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
