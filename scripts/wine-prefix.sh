#!/usr/bin/env bash
# Makes the Wine prefix ($WINEPREFIX, or ~/.wine) ready before anything plays in it, with its
# server kept up. Wine's server ends three seconds after its last program, and a program that
# starts in that moment is refused ("wine client error:0: recvmsg: Connection reset by peer"):
# a run of many short Wine programs, as the tests are, failed now and then for no fault of the
# plug-in's. The server started here stays up for five minutes after its last program; one that
# is already up is left as it is. wineboot's first-run messages are shown only when it fails.
set -uo pipefail
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$prefix"
# Its own output closed, so the server holds no pipe of the caller's (ctest waits for those).
wineserver -p300 </dev/null >/dev/null 2>&1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! wineboot -i >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
