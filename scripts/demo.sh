#!/usr/bin/env bash
# Builds the shipped Quillmore.asi and its release zip, then plays the default scenario with
# the real DLL under Wine in the simulated game and prints the timeline.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export WINEDEBUG=-all
cmake --preset windows >/dev/null
cmake --build --preset windows --target all release
cmake --preset native >/dev/null
cmake --build --preset native --target quillmore-sim
echo
build/native/sim/quillmore-sim --wine --runner build/windows/quillmore-runner.exe \
  "${1:-scenarios/default.toml}"
