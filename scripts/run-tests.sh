#!/usr/bin/env bash
# Every test: the native build under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# real Quillmore.asi under Wine.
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
bash scripts/fuzz-settings.sh "${QUILLMORE_FUZZ_SECONDS:-60}"
