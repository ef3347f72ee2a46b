#!/usr/bin/env bash
# Builds the shipped Quillmore.asi and its release zip, then plays the default scenario with
# the real DLL under Wine in the simulated game and prints the timeline. Runs with TMPDIR at a
# new empty folder that holds the Wine prefix too (scripts/fresh-state.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/fresh-state.sh
use_fresh_temp_folder
drop_foreign_build_folders
cmake --preset windows >/dev/null
cmake --build --preset windows --target all release
cmake --preset native >/dev/null
cmake --build --preset native --target quillmore-sim
# The prefix is made before the timeline, so Wine's first-run messages do not end up in it.
bash scripts/wine-prefix.sh
echo
build/native/sim/quillmore-sim --wine --runner build/windows/quillmore-runner.exe \
  "${1:-scenarios/default.toml}"
