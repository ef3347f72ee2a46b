#!/usr/bin/env bash
# Fuzzes the whole plug-in in the simulated game (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time, starting from the scenarios converted to
# inputs. Fails on any broken invariant, crash, leak or sanitizer report; the input that caused
# it is left in build/fuzz/game-artifacts/.
#   scripts/fuzz-game.sh [seconds]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null

# Absolute paths: the fuzzer works in a temporary folder of its own. New inputs go to a corpus
# of the build's; the seeds are made afresh from scenarios/ on every run.
root=$PWD
artifacts=$root/build/fuzz/game-artifacts
seeds=$root/build/fuzz/game-seeds
mkdir -p "$root/build/fuzz/game-corpus" "$artifacts"
rm -rf "$seeds" "$artifacts"/*
"$root/build/fuzz/fuzz/quillmore_fuzz_seeds" "$seeds" "$root"/scenarios/*.toml
# The plug-in opens its log for every line; in memory that goes much faster. The fuzzer's
# working folder goes where TMPDIR points, so it is removed with it.
scratch=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
TMPDIR=$(mktemp -d "$scratch/quillmore-game-fuzz-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
status=0
"$root/build/fuzz/fuzz/quillmore_fuzz_game" -max_total_time="$seconds" -max_len=4096 \
  -timeout=10 -dict="$root/fuzz/game.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$root/build/fuzz/game-corpus" "$seeds" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
  echo "game fuzzer failed (exit $status); inputs: $(ls "$artifacts")" >&2
  exit 1
fi
