#!/usr/bin/env bash
# Around src/ the folders are layers too, and their includes point one way:
#   src <- sim/core <- sim/check <- sim/app <- sim/standin, fuzz <- tests <- bench
# The simulated game knows nothing of the checker that judges it, the checker nothing of the
# tool that runs it; tests may replay the fuzzers' inputs and benchmarks borrow the tests'
# support, never the other way. sim/app is one layer with all its subfolders. Each quoted
# include is found as the compiler finds it (beside the file, then in the folders the builds
# put on the include path), so a path that reads the same from two folders is judged by the
# file it names. src/'s own layers are tests/layers/check_includes.sh's.
# Fails, naming the line, on any include that points up or sideways, or names no file.
#   tests/layers/check_outer_includes.sh <repository root>
set -euo pipefail
root=${1:?usage: check_outer_includes.sh <repository root>}
cd "$root"

# The layer of a path of the repository, as a rank and a name (empty for paths that are no
# layer's). Sets rank and name: the check forks nothing per include.
layer_of() {
  case "$1" in
    src/*) rank=0 name=src ;;
    sim/core/*) rank=1 name=sim/core ;;
    sim/check/*) rank=2 name=sim/check ;;
    sim/app/*) rank=3 name=sim/app ;;
    sim/standin/*) rank=4 name=sim/standin ;;
    fuzz/*) rank=4 name=fuzz ;;
    tests/*) rank=5 name=tests ;;
    bench/*) rank=6 name=bench ;;
    *) rank='' name='' ;;
  esac
}

# A path with its "." and ".." steps taken; sets path.
normalize() {
  local -a parts=() out=()
  local part
  IFS=/ read -r -a parts <<<"$1"
  for part in "${parts[@]}"; do
    case "$part" in
      '' | .) ;;
      ..) [ "${#out[@]}" -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  local IFS=/
  path="${out[*]}"
}

# The file an include names, as a path of the repository, sought as the compiler seeks it; the
# build's generated version.h is src/'s. Sets found, empty when no file is named.
resolve() {
  local from=$1 target=$2 dir
  found=''
  for dir in "${from%/*}" src sim . tests fuzz bench; do
    normalize "$dir/$target"
    if [ -f "$path" ]; then
      found=$path
      return
    fi
  done
  if [ -f "src/$target.in" ]; then found="src/$target.in"; fi
}

status=0
while IFS=: read -r file line target; do
  layer_of "$file"
  own_rank=$rank own=$name
  resolve "$file" "$target"
  if [ -z "$found" ]; then
    echo "$file:$line includes $target, which names no file of the repository" >&2
    status=1
    continue
  fi
  layer_of "$found"
  if [ -z "$name" ] || { [ "$name" != "$own" ] && [ "$rank" -ge "$own_rank" ]; }; then
    echo "$file:$line includes $target ($found), which is not below $own" >&2
    status=1
  fi
done < <(grep -rn '^#include "' --include='*.h' --include='*.cpp' sim fuzz tests bench |
  sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/')
[ "$status" -eq 0 ] && echo "every include around src/ points down"
exit "$status"
