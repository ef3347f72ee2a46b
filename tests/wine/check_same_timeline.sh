#!/usr/bin/env bash
# The real Quillmore.asi under Wine prints the timeline of the plug-in linked into the tool,
# byte for byte; and under Wine too each edit of Quillmore.ini moves its last-write time on by
# a second at least, so that the plug-in sees every edit.
set -euo pipefail
sim=$1 runner=$2 scenario=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_same_timeline: $*" >&2; exit 1; }

"$sim" "$scenario" >"$scratch/native.txt"
start=$(date +%s)
"$sim" --wine --runner "$runner" --folder "$scratch/play" "$scenario" >"$scratch/wine.txt"
diff -u "$scratch/native.txt" "$scratch/wine.txt" >&2 || fail "the timelines differ"

edits=$(grep -c 'Quillmore.ini written' "$scratch/native.txt" || true)
if [ -f "$scratch/play/Quillmore.ini" ]; then
  written=$(stat -c %Y "$scratch/play/Quillmore.ini")
  [ "$written" -ge $((start + edits)) ] ||
    fail "Quillmore.ini was last written at $written, not $edits s or more after $start"
fi
echo "check_same_timeline: the same $(wc -l <"$scratch/native.txt") lines natively and under Wine, $edits edits"
