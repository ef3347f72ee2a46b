#!/usr/bin/env bash
# Fuzzes the settings file (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) for
# a bounded time, starting from fuzz/corpus. Fails on any crash, leak, sanitizer report or
# broken expectation; the input that caused it is left in build/fuzz/artifacts/.
#   scripts/fuzz-settings.sh [seconds]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null

# New inputs go to a corpus of the build's; the repository's seeds are only read. Absolute
# paths: the fuzzer works in a temporary folder of its own.
root=$PWD
artifacts=$root/build/fuzz/artifacts
mkdir -p "$root/build/fuzz/corpus" "$artifacts"
rm -f "$artifacts"/*
# Every input is written to disk and read back; in memory that goes ten times faster. The
# fuzzer's working folder goes where TMPDIR points, so it is removed with it.
scratch=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
TMPDIR=$(mktemp -d "$scratch/quillmore-fuzz-run-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
status=0
"$root/build/fuzz/fuzz/quillmore_fuzz_settings" -max_total_time="$seconds" \
  -dict="$root/fuzz/settings.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$root/build/fuzz/corpus" "$root/fuzz/corpus" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
  echo "settings fuzzer failed (exit $status); inputs: $(ls "$artifacts")" >&2
  exit 1
fi
