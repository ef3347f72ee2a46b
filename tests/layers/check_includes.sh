#!/usr/bin/env bash
# The plug-in's folders are layers and its includes point one way:
#   host <- config, ui, base <- stakes, devtools <- shell
# A file may include its own folder and the folders below it, judged by the folder alone.
# Fails, naming the line, on any include that points up or sideways.
#   tests/layers/check_includes.sh <src folder>
set -euo pipefail
src=${1:?usage: check_includes.sh <src folder>}
cd "$src"

# What each folder may include besides itself.
# Sets allowed rather than printing it: a subshell per include made the check slow.
allowed_for() {
  case "$1" in
    host) allowed='host' ;;
    config | ui | base) allowed='host' ;;
    stakes | devtools) allowed='host|config|ui|base' ;;
    shell) allowed='host|config|ui|base|stakes|devtools' ;;
    *) allowed='' ;;
  esac
}

status=0
# One grep over the tree and no process per file: the sideways test runs this check once for
# every file of src/.
while IFS=: read -r file line text; do
  [[ $text =~ ^#include\ \"([^\"]+)\" ]] || continue
  target=${BASH_REMATCH[1]}
  folder=${file%%/*}
  allowed_for "$folder"
  target_folder=${target%%/*}
  if [ "$target_folder" = "$target" ] || ! [[ $target_folder =~ ^($folder${allowed:+|$allowed})$ ]]; then
    echo "$file:$line includes $target, which is not below it" >&2
    status=1
  fi
done < <(find . \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) -print0 | sed -z 's|^\./||' |
  xargs -0 -r grep -Hn '^#include "' | sort -t: -k1,1 -k2,2n)
[ "$status" -eq 0 ] && echo "every include points down"
exit "$status"
