#!/usr/bin/env bash
# The include check around src/ must catch an upward or sideways include in every file of a
# layer, subfolders too: each case copies the tree, adds one bad include to every file of one
# folder at once and expects the check to name each of those files. A new subfolder of sim/app
# stays one layer with the rest of it.
#   tests/layers/upward_include_test.sh <repository root>
set -euo pipefail
root=${1:?usage: upward_include_test.sh <repository root>}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for folder in src sim fuzz tests bench; do cp -r "$root/$folder" "$scratch/$folder"; done
pristine=$scratch/pristine
mkdir "$pristine"
cp -r "$scratch/sim" "$scratch/fuzz" "$scratch/tests" "$scratch/bench" "$pristine/"

restore() {
  local folder
  for folder in sim fuzz tests bench; do
    rm -rf "${scratch:?}/$folder"
    cp -r "$pristine/$folder" "$scratch/$folder"
  done
}

# A header of sim/app, wherever its subfolders put it, as sim/'s files name it.
app_header=$(cd "$root/sim" && find app -name '*.h' | sort | head -n 1)

# folder : an include it must not have
cases=(
  "sim/core:check/checker.h"
  "sim/core:$app_header"
  "sim/check:$app_header"
  "sim/app:support/plugin_fixture.h"
  "sim/standin:game/run.h"
  "fuzz:support/counted_new.h"
  "tests/unit:fast_host.h"
  "sim/app:no_such_header.h"
)
failures=0
for case in "${cases[@]}"; do
  folder=${case%%:*}
  bad=${case#*:}
  restore
  files=$(cd "$scratch" && find "$folder" \( -name '*.h' -o -name '*.cpp' \) | sort)
  for file in $files; do printf '#include "%s"\n' "$bad" >>"$scratch/$file"; done
  if out=$(bash "$here/check_outer_includes.sh" "$scratch" 2>&1); then
    echo "missed: $folder including $bad"
    failures=$((failures + 1))
    continue
  fi
  for file in $files; do
    if ! grep -q "^$file:[0-9]* includes $bad" <<<"$out"; then
      echo "missed: $file including $bad"
      failures=$((failures + 1))
    fi
  done
done

# Subfolders of sim/app are one layer with it: they include each other and what is below.
restore
mkdir -p "$scratch/sim/app/new_part"
printf '#include "%s"\n#include "check/checker.h"\n#include "core/game.h"\n' "$app_header" \
  >"$scratch/sim/app/new_part/new_part.h"
printf '#include "app/new_part/new_part.h"\n' >>"$scratch/sim/$app_header"
if ! out=$(bash "$here/check_outer_includes.sh" "$scratch" 2>&1); then
  echo "a subfolder of sim/app was taken for another layer: $out"
  failures=$((failures + 1))
fi
printf '#include "app/new_part/new_part.h"\n' >>"$scratch/sim/check/checker.cpp"
if bash "$here/check_outer_includes.sh" "$scratch" >/dev/null 2>&1; then
  echo "missed: sim/check including a subfolder of sim/app"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "every upward include was caught"
[ "$failures" -eq 0 ]
