#!/usr/bin/env bash
# Every test: the native build under AddressSanitizer and UndefinedBehaviorSanitizer, the real
# Quillmore.asi under Wine, the key-table race test, the million-frame soak, the instruction
# budget of an idle pass and bounded fuzzing runs of the settings file and of whole games.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export WINEDEBUG=-all
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native -j2
bash scripts/tsan-keys.sh
cmake --preset soak >/dev/null
cmake --build --preset soak -j2
ctest --preset soak
bash scripts/callgrind-idle-pass.sh
# The settings fuzzer and the game fuzzer share one fuzzing budget.
fuzz_seconds=${QUILLMORE_FUZZ_SECONDS:-60}
bash scripts/fuzz-settings.sh $((fuzz_seconds / 2))
bash scripts/fuzz-game.sh $((fuzz_seconds - fuzz_seconds / 2))
# Reached only when every stage above passed (set -e stops at the first failure).
echo "stages: 6 passed, 0 failed"
