#!/usr/bin/env bash
# Fuzzes the settings file (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) for
# a bounded time, starting from fuzz/corpus. Fails on any crash, leak, sanitizer report or
# broken expectation; the input that caused it is left in build/fuzz/artifacts/.
#   scripts/fuzz-settings.sh [seconds]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
seconds=${1:-60}
build_fuzzers

# New inputs go to a corpus of the build's; the repository's seeds are only read. Absolute
# paths: the fuzzer works in a temporary folder of its own.
root=$PWD
artifacts=$root/build/fuzz/artifacts
mkdir -p "$root/build/fuzz/corpus" "$artifacts"
rm -f "$artifacts"/*
use_scratch_folder fuzz-run
run_fuzzer settings "$artifacts" "$root/build/fuzz/fuzz/quillmore_fuzz_settings" \
  -max_total_time="$seconds" -dict="$root/fuzz/settings.dict" \
  "$root/build/fuzz/corpus" "$root/fuzz/corpus"
