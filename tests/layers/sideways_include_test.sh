#!/usr/bin/env bash
# The include check must catch a sideways or upward include in any file of any folder, not only
# in the files it happens to know: each case copies src/, adds one bad include to one file and
# expects the check to fail on exactly that file.
#   tests/layers/sideways_include_test.sh <src folder>
set -euo pipefail
src=${1:?usage: sideways_include_test.sh <src folder>}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# folder : a header it must not include
cases=(
  "host:config/log.h"
  "config:ui/feed.h"
  "ui:config/log.h"
  "base:config/log.h"
  "base:stakes/tracker.h"
  "stakes:devtools/devtools.h"
  "devtools:stakes/tracker.h"
  "stakes:shell/startup.h"
  "config:version.h"
)
failures=0
for case in "${cases[@]}"; do
  folder=${case%%:*}
  bad=${case#*:}
  rm -rf "$scratch/src"
  cp -r "$src" "$scratch/src"
  # Every file of the folder in turn, so no file name can be exempt.
  for file in "$scratch/src/$folder"/*; do
    cp "$file" "$file.orig"
    printf '#include "%s"\n' "$bad" >>"$file"
    if out=$(bash "$here/check_includes.sh" "$scratch/src" 2>&1); then
      echo "missed: $folder/$(basename "$file") including $bad"
      failures=$((failures + 1))
    elif ! grep -q "^$folder/$(basename "$file"):.* includes $bad" <<<"$out"; then
      echo "wrong report for $folder/$(basename "$file") including $bad: $out"
      failures=$((failures + 1))
    fi
    mv "$file.orig" "$file"
  done
done
[ "$failures" -eq 0 ] && echo "every bad include was caught"
[ "$failures" -eq 0 ]
