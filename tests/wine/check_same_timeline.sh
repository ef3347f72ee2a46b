#!/usr/bin/env bash
# The real Quillmore.asi under Wine prints the timeline of the plug-in linked into the tool,
# byte for byte, for every scenario given; and under Wine too each edit of Quillmore.ini moves
# its last-write time on by a second at least, so that the plug-in sees every edit (checked
# where the plug-in does not save the file itself).
set -euo pipefail
sim=$1 runner=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_same_timeline: $*" >&2; exit 1; }

for scenario in "$@"; do
  rm -rf "$scratch/play"
  "$sim" "$scenario" >"$scratch/native.txt" || true
  start=$(date +%s)
  "$sim" --wine --runner "$runner" --folder "$scratch/play" "$scenario" >"$scratch/wine.txt" || true
  diff -u "$scratch/native.txt" "$scratch/wine.txt" >&2 || fail "$scenario: the timelines differ"

  edits=$(grep -c 'Quillmore.ini written' "$scratch/native.txt" || true)
  # A save of the plug-in's own takes the clock's time, which the scenario's edits ran ahead of.
  saves=$(grep -c 'Quillmore.ini saved' "$scratch/native.txt" || true)
  if [ "$edits" -gt 0 ] && [ "$saves" -eq 0 ] && [ -f "$scratch/play/Quillmore.ini" ]; then
    written=$(stat -c %Y "$scratch/play/Quillmore.ini")
    [ "$written" -ge $((start + edits)) ] ||
      fail "$scenario: Quillmore.ini was last written at $written, not $edits s or more after $start"
  fi
done
echo "check_same_timeline: the same timelines natively and under Wine for $# scenarios"
