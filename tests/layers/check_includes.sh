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
allowed_for() {
  case "$1" in
    host) echo 'host' ;;
    config | ui | base) echo 'host' ;;
    stakes | devtools) echo 'host|config|ui|base' ;;
    shell) echo 'host|config|ui|base|stakes|devtools' ;;
    *) echo '' ;;
  esac
}

status=0
while IFS= read -r file; do
  folder=${file%%/*}
  allowed=$(allowed_for "$folder")
  while IFS=: read -r line target; do
    target_folder=${target%%/*}
    if [ "$target_folder" = "$target" ] || ! [[ $target_folder =~ ^($folder${allowed:+|$allowed})$ ]]; then
      echo "$file:$line includes $target, which is not below it" >&2
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.in' | sed 's|^\./||' | sort)
[ "$status" -eq 0 ] && echo "every include points down"
exit "$status"
