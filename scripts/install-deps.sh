#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the scripts need (beyond Debian's
# essential ones); does nothing when all are there. python3 writes tests/wine/long-session.toml.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
  valgrind clang-format zip
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  libcli11-dev libtomlplusplus-dev jq python3
)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "installing needs root: run this as root, or install sudo first" >&2
    exit 1
  }
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
# (sudo would drop DEBIAN_FRONTEND from the environment.)
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
