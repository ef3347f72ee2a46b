#!/usr/bin/env bash
# Instructions per idle script pass that the plug-in itself executes, counted by callgrind:
# the inclusive cost of RunScriptPass minus what the fast host's functions cost inside it,
# divided by the number of passes. Fails when that is not below the limit.
#   scripts/callgrind-idle-pass.sh [passes] [limit]     (defaults 100000 and 150)
set -euo pipefail
cd "$(dirname "$0")/.."
passes=${1:-100000}
limit=${2:-150}

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target quillmore_idle_passes >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Only what runs inside RunScriptPass is collected: start-up does not count.
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='quillmore::RunScriptPass(*' \
  build/bench/bench/quillmore_idle_passes "$passes" >"$out/run.log" 2>&1 || {
  cat "$out/run.log"
  exit 1
}
callgrind_annotate --inclusive=yes --threshold=100 "$out/callgrind.out" >"$out/inclusive.txt" 2>/dev/null
callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$out/callgrind.out" \
  >"$out/callers.txt" 2>/dev/null

awk -v limit="$limit" '
  function count(text) { gsub(/,/, "", text); return text + 0 }
  FNR == NR {
    if ($0 ~ /:quillmore::RunScriptPass\(.*\) \[/) total = count($1)
    else if ($0 ~ /:(nativeInit|nativePush64|nativeCall|GetTickCount|scriptWait) \[/) host += count($1)
    next
  }
  /^$/ { callers = 0; calls = 0; next }
  /^ *[0-9,]+ .*< / {
    if (match($0, /\(([0-9,]+)x\)/)) calls += count(substr($0, RSTART + 1, RLENGTH - 3))
    next
  }
  /\* .*:quillmore::RunScriptPass\(.*\) \[/ { passes = calls }
  /\* .*:nativeCall \[/ { nativeCalls = calls }
  END {
    if (passes == 0 || total == 0) { print "no RunScriptPass cost found"; exit 1 }
    own = (total - host) / passes
    printf "idle passes:                 %d\n", passes
    printf "native calls per pass:       %.2f\n", nativeCalls / passes
    printf "instructions per pass:       %.1f\n", total / passes
    printf "  in the fast host:          %.1f\n", host / passes
    printf "  in the plug-in:            %.1f (limit %d)\n", own, limit
    exit own < limit ? 0 : 1
  }' "$out/inclusive.txt" "$out/callers.txt"
