#!/usr/bin/env bash
# The Windows build writes its log in text mode: every line of Quillmore.log ends in CR LF, so
# players can open it in Notepad.
set -euo pipefail
sim=$1 runner=$2 scenario=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$sim" --wine --runner "$runner" --folder "$scratch/play" "$scenario" >/dev/null
log=$scratch/play/Quillmore.log
lines=$(grep -c '' "$log")
crlf=$(grep -c $'\r$' "$log")
if [ "$lines" -lt 3 ] || [ "$lines" != "$crlf" ]; then
  echo "check_log_line_ends: $crlf of $lines log lines end in CR LF" >&2
  exit 1
fi
echo "check_log_line_ends: all $lines log lines end in CR LF"
