# shellcheck shell=bash
# What the two fuzzing scripts share; sourced by scripts/fuzz-settings.sh and fuzz-game.sh.

# Builds the fuzz preset quietly; on failure the build's output is shown, so CI says why.
build_fuzzers() {
  local log
  log=$(mktemp)
  cmake --preset fuzz >"$log" 2>&1 && cmake --build --preset fuzz -j2 >>"$log" 2>&1 || {
    cat "$log" >&2
    rm -f "$log"
    return 1
  }
  rm -f "$log"
}

# The fuzzer's working folder is a new one in memory where possible (every input goes through
# files), else where TMPDIR points, and is removed when the script exits.
use_scratch_folder() {
  local scratch=${TMPDIR:-/tmp}
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
  TMPDIR=$(mktemp -d "$scratch/quillmore-$1-XXXXXX")
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
}

# run_fuzzer <what> <artifacts folder> <fuzzer command...>: fails when the fuzzer does or leaves
# an input behind. The fuzzer's progress (thousands of lines) goes to <what>-fuzz.log beside the
# artifacts folder; a passing run prints its final figures (the last status line with coverage
# and inputs a second, the runs and seconds, the final statistics), a failing one the log's end,
# where libFuzzer names the input and the sanitizer its report.
run_fuzzer() {
  local what=$1 artifacts=$2 status=0
  shift 2
  local log
  log="$(dirname "$artifacts")/$what-fuzz.log"
  "$@" -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    tail -n 200 "$log" >&2
    echo "$what fuzzer failed (exit $status); inputs: $(ls "$artifacts"); whole output: $log" >&2
    return 1
  fi
  grep -E '^(#[0-9]+[[:space:]]+DONE|Done|stat::)' "$log"
}
