#!/usr/bin/env bash
# Fuzzes the whole plug-in in the simulated game (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time, starting from the scenarios converted to
# inputs. Fails on any broken rule of the checker, crash or sanitizer report; the input that
# caused it is left in build/fuzz/game-artifacts/.
#   scripts/fuzz-game.sh [seconds]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
seconds=${1:-60}
build_fuzzers

# Absolute paths: the fuzzer works in a temporary folder of its own. New inputs go to a corpus
# of the build's; the seeds are made afresh from scenarios/ on every run.
root=$PWD
artifacts=$root/build/fuzz/game-artifacts
seeds=$root/build/fuzz/game-seeds
mkdir -p "$root/build/fuzz/game-corpus" "$artifacts"
rm -rf "${seeds:?}" "${artifacts:?}"/*
"$root/build/fuzz/fuzz/quillmore_fuzz_seeds" "$seeds" "$root"/scenarios/*.toml
use_scratch_folder game-fuzz
# No leak check after each input (-detect_leaks=0): the plug-in and the game keep what they keep
# across inputs, so LeakSanitizer ran after nearly every input and scanned the heap, four fifths
# of the fuzzer's time. The checker's heap bound catches what the plug-in keeps or leaks per pass.
run_fuzzer game "$artifacts" "$root/build/fuzz/fuzz/quillmore_fuzz_game" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -detect_leaks=0 \
  -dict="$root/fuzz/game.dict" \
  "$root/build/fuzz/game-corpus" "$seeds"
