#!/usr/bin/env bash
# Fuzzes the whole plug-in in the simulated game (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time, starting from the scenarios converted to
# inputs. Fails on any broken rule of the checker, crash or sanitizer report; the input that
# caused it is left in build/fuzz/game-artifacts/.
# Then a build with a fault planted in its harness (twice the money in each history row) must
# be stopped by the checker within 20 s, or the script fails: the fuzzer still finds what the
# rules are there for.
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

# The fuzzer must find a fault put in on purpose: a build whose harness doubles the money in
# each history row, as a plug-in that wrote twice what it moved would, must stop on the
# checker's tally rule from the seeds within the time given. Its inputs go to a scratch corpus.
planted_seconds=20
planted_artifacts=$root/build/fuzz/planted-artifacts
planted_log=$root/build/fuzz/planted-fuzz.log
rule='rule "the tally and the history tell the game" broken'
rm -rf "${planted_artifacts:?}" && mkdir -p "$planted_artifacts" "$TMPDIR/planted-corpus"
started=$SECONDS
if "$root/build/fuzz/fuzz/quillmore_fuzz_game_planted" -max_total_time="$planted_seconds" \
  -max_len=4096 -timeout=10 -detect_leaks=0 -artifact_prefix="$planted_artifacts/" \
  "$TMPDIR/planted-corpus" "$seeds" >"$planted_log" 2>&1; then
  echo "the fuzzer did not find twice the money in the history row in ${planted_seconds} s" >&2
  exit 1
fi
if ! found=$(grep -m1 -F "$rule" "$planted_log"); then
  tail -n 50 "$planted_log" >&2
  echo "the planted fuzzer stopped, but not on the tally rule; whole output: $planted_log" >&2
  exit 1
fi
echo "found the planted fault in $((SECONDS - started)) s: $found"
