#!/usr/bin/env bash
# The plug-in's dependencies point one way: host <- config, ui and the shell's base pieces <-
# stakes, devtools <- the shell's loop and start-up. Fails, naming the line, on any include
# that points up or sideways.
#   tests/layers/check_includes.sh <src folder>
set -euo pipefail
src=${1:?usage: check_includes.sh <src folder>}
cd "$src"

# The shell's loop and start-up: everything else is below them.
top='shell/(entry|script_main|startup|settings_reload)\.'

# What each part may include besides itself; the loop and start-up may include anything.
allowed_for() {
  case "$1" in
    host/*) echo 'host/' ;;
    config/*) echo 'host/|config/' ;;
    ui/*) echo 'host/|ui/' ;;
    shell/*) echo 'host/|shell/(keys|game_timer|executable|player|debug_flag)\.' ;;
    stakes/*) echo 'host/|config/|ui/|shell/(keys|game_timer|executable|player|debug_flag)\.|stakes/' ;;
    devtools/*) echo 'host/|config/|ui/|shell/(keys|game_timer|executable|player|debug_flag)\.|devtools/' ;;
    *) echo 'NOTHING' ;;
  esac
}

status=0
while IFS= read -r file; do
  [[ $file =~ ^$top ]] && continue
  allowed=$(allowed_for "$file")
  while IFS=: read -r line target; do
    if ! [[ $target =~ ^($allowed) ]]; then
      echo "$file:$line includes $target, which is not below it" >&2
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.in' | sed 's|^\./||' | sort)
[ "$status" -eq 0 ] && echo "every include points down"
exit "$status"
