#!/usr/bin/env bash
# scripts/fresh-state.sh, which run-tests.sh and demo.sh build on: a build folder configured for
# another clone's path or with another generator is removed and one of this clone is kept; the
# run's temporary folder is new, inside the old TMPDIR, holds the Wine prefix, and is removed
# after a passing run and kept, with its path printed, after a failing one.
#   tests/scripts/fresh_state_test.sh <source folder>
set -euo pipefail
source_dir=${1:?usage: fresh_state_test.sh <source folder>}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "fresh_state_test: $*" >&2
  failures=$((failures + 1))
}

clone=$scratch/clone
mkdir -p "$clone/scripts"
cp "$source_dir/CMakePresets.json" "$clone/"
cp "$source_dir/scripts/fresh-state.sh" "$clone/scripts/"
# preset folder : source folder of its cache : generator : kept or removed
cases=(
  "native:$clone:Ninja:kept"
  "windows:$scratch/another-clone:Ninja:removed"
  "fuzz:$clone:Unix Makefiles:removed"
  "soak::Ninja:removed"
)
for case in "${cases[@]}"; do
  IFS=: read -r preset home generator _ <<<"$case"
  mkdir -p "$clone/build/$preset/CMakeFiles"
  printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_GENERATOR:INTERNAL=%s\n' "$home" "$generator" \
    >"$clone/build/$preset/CMakeCache.txt"
done
mkdir -p "$scratch/another-clone"
(cd "$clone" && source scripts/fresh-state.sh && drop_foreign_build_folders) >/dev/null
for case in "${cases[@]}"; do
  IFS=: read -r preset home generator expected <<<"$case"
  got=removed
  [ -d "$clone/build/$preset" ] && got=kept
  [ "$got" = "$expected" ] || fail "build/$preset (for '$home', $generator) $got, not $expected"
done

# run <exit status>: a script's run; prints its TMPDIR and WINEPREFIX, then what it printed.
run() {
  TMPDIR=$scratch/outer bash -c 'source "$1/scripts/fresh-state.sh"; use_fresh_temp_folder
    echo "$TMPDIR"; echo "$WINEPREFIX"; touch "$TMPDIR/made"; exit "$2"' run "$clone" "$1" 2>&1
}
mkdir "$scratch/outer"
for status in 0 3; do
  out=$(run "$status") && got=0 || got=$?
  temp=$(sed -n 1p <<<"$out")
  [ "$got" = "$status" ] || fail "exit $status became $got"
  [ "$(dirname "$temp")" = "$scratch/outer" ] || fail "TMPDIR $temp is not inside the old one"
  [ "$(sed -n 2p <<<"$out")" = "$temp/wine-prefix" ] || fail "the Wine prefix is not in $temp"
  if [ "$status" = 0 ]; then
    [ ! -e "$temp" ] || fail "a passing run left $temp"
  else
    [ -f "$temp/made" ] || fail "a failing run did not keep $temp"
    grep -qx "kept this run's temporary folder: $temp" <<<"$out" || fail "no path printed: $out"
  fi
done
[ "$(find "$scratch/outer" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ] ||
  fail "not one folder per run: $(ls "$scratch/outer")"

[ "$failures" = 0 ] && echo "fresh_state_test: foreign build folders go, the run's folder is its own"
[ "$failures" = 0 ]
