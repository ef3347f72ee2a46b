#!/usr/bin/env bash
# Every test: the native build under AddressSanitizer and UndefinedBehaviorSanitizer, the real
# Quillmore.asi under Wine, the key-table race test, the million-frame soak, the instruction
# budget of an idle pass and bounded fuzzing runs of the settings file and of whole games.
# Every stage runs, even after one fails; the last line counts the stages that passed and
# failed. A test that reports itself skipped fails the native tests here: the builds above must
# give every test what it needs. Everything runs with TMPDIR at a new empty folder that holds
# the Wine prefix too (scripts/fresh-state.sh): removed at the end, kept when a stage failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
bash scripts/install-deps.sh || exit 1
source scripts/fresh-state.sh
use_fresh_temp_folder
drop_foreign_build_folders
# ctest leaves the list of an earlier run's failures in place when every test passes.
rm -f build/*/Testing/Temporary/LastTestsFailed.log

passed=()
failed=()
# stage <name> <command...>
stage() {
  local name=$1
  shift
  echo "== $name"
  if "$@"; then
    passed+=("$name")
  else
    echo "== $name FAILED"
    failed+=("$name")
  fi
}

build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j2
}

native_tests() {
  local log=build/native/run-tests-ctest.log
  ctest --preset native -j2 | tee "$log"
  local status=${PIPESTATUS[0]}
  local skipped
  skipped=$(grep -c '\*\*\*Skipped' "$log")
  if [ "$skipped" -gt 0 ]; then
    echo "$skipped tests skipped; here every test must run:"
    grep '\*\*\*Skipped' "$log"
    return 1
  fi
  return "$status"
}

stage "Windows build" build windows
stage "native build" build native
stage "native and Wine tests" native_tests
stage "race test" bash scripts/tsan-keys.sh
stage "soak build" build soak
stage "soak test" ctest --preset soak
stage "idle-pass instructions" bash scripts/callgrind-idle-pass.sh
# The settings fuzzer and the game fuzzer share one fuzzing budget.
fuzz_seconds=${QUILLMORE_FUZZ_SECONDS:-60}
stage "settings fuzzing" bash scripts/fuzz-settings.sh $((fuzz_seconds / 2))
stage "game fuzzing" bash scripts/fuzz-game.sh $((fuzz_seconds - fuzz_seconds / 2))

# CI keeps only the end of what a run printed; the failing tests are named again here so the
# reason survives, with their output found above and in the ctest log.
for failed_log in build/*/Testing/Temporary/LastTestsFailed.log; do
  if [ -s "$failed_log" ]; then
    echo
    echo "failed tests (from $failed_log):"
    sed 's/^[0-9]*:/  /' "$failed_log"
  fi
done

echo
echo "passed: ${passed[*]:-none}"
[ ${#failed[@]} -eq 0 ] || echo "failed: ${failed[*]}"
echo "${#passed[@]} passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
