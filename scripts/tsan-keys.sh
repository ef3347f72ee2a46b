#!/usr/bin/env bash
# Builds the key-table race test with ThreadSanitizer (build/tsan) and runs it; fails on any
# race report or on a press counted more than once.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j2
ctest --preset tsan
