#!/usr/bin/env bash
# Every way the Windows runner can fail to start or to load the plug-in ends quillmore-sim --wine
# with a documented status (2: the command line names a runner that cannot work, 3: the plug-in
# failed) and one line on standard error that says what happened; nothing is printed on
# standard output (but the timeline's start, for a plug-in that loads and then stalls) and no
# working folder is left behind.
set -euo pipefail
sim=$1 build=$2 scenario=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch/temp
mkdir "$TMPDIR"
failures=0

# A runner folder with the named files: each one copied from the Windows build, or "text" in
# place of it.
runner_folder() {
  local folder=$scratch/$1
  shift
  mkdir -p "$folder"
  for item in "$@"; do
    case $item in
      text:*) echo "not a program" >"$folder/${item#text:}" ;;
      *) cp "$build/$item" "$folder/$item" ;;
    esac
  done
  echo "$folder/quillmore-runner.exe"
}

# expect <case> <status> <regex of the one line> <command...>
expect() {
  local name=$1 status=$2 pattern=$3
  shift 3
  local got=0
  "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || got=$?
  local why=""
  [ "$got" = "$status" ] || why="exit status $got, not $status"
  [ "$(grep -c '' "$scratch/err")" = 1 ] && grep -Eq "^$pattern\$" "$scratch/err" ||
    why="$why; standard error is not the one line /$pattern/"
  [ -s "$scratch/out" ] && [ -z "${TIMELINE_STARTS:-}" ] && why="$why; standard output is not empty"
  # (Wine keeps files of its own there.)
  local left
  left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'quillmore-sim-*')
  [ -z "$left" ] || why="$why; left in the temporary folder: $left"
  if [ -n "$why" ]; then
    echo "check_runner_failures: $name: ${why#; }" >&2
    sed 's/^/  | /' "$scratch/err" >&2
    failures=$((failures + 1))
  fi
  rm -rf "${TMPDIR:?}"/quillmore-sim-*
}

build_hint='; build it with: cmake --preset windows && cmake --build --preset windows'

runner=$scratch/none/quillmore-runner.exe
expect "no runner" 2 "quillmore-sim: the Windows runner $runner is missing$build_hint" \
  "$sim" --wine --runner "$runner" "$scenario"

runner=$(runner_folder text text:quillmore-runner.exe ScriptHookRDR2.dll Quillmore.asi)
expect "no program" 2 "quillmore-sim: the Windows runner $runner is not a Windows program" \
  "$sim" --wine --runner "$runner" "$scenario"

runner=$(runner_folder nohost quillmore-runner.exe Quillmore.asi)
expect "no host DLL" 2 \
  "quillmore-sim: the Windows runner $runner has no ScriptHookRDR2.dll beside it$build_hint" \
  "$sim" --wine --runner "$runner" "$scenario"

runner=$(runner_folder noasi quillmore-runner.exe ScriptHookRDR2.dll)
expect "no plug-in" 2 \
  "quillmore-sim: the Windows runner $runner has no Quillmore.asi beside it$build_hint" \
  "$sim" --wine --runner "$runner" "$scenario"

runner=$(runner_folder badhost quillmore-runner.exe text:ScriptHookRDR2.dll Quillmore.asi)
expect "host DLL no DLL" 2 \
  "quillmore-sim: the Windows runner $runner could not start under Wine: a DLL it needs .* \\(Wine's exit status [0-9]+\\)" \
  "$sim" --wine --runner "$runner" "$scenario"

runner=$(runner_folder badasi quillmore-runner.exe ScriptHookRDR2.dll text:Quillmore.asi)
expect "plug-in no DLL" 3 \
  "quillmore-sim: cannot load the plug-in: cannot load .*Quillmore.asi: it is not a 64-bit Windows DLL \\(error 193\\)" \
  "$sim" --wine --runner "$runner" "$scenario"

# A plug-in that never waits: the runner's own line and status, as natively.
runner=$(runner_folder stalls quillmore-runner.exe ScriptHookRDR2.dll)
cp "$build/Stalling.asi" "${runner%/*}/Quillmore.asi"
TIMELINE_STARTS=1 expect "stalls" 3 \
  "quillmore-sim: the plug-in stopped yielding at frame 1 \\(no scriptWait within 200 ms\\)" \
  "$sim" --wine --runner "$runner" --stall-limit 200 "$scenario"

expect "no wine" 2 \
  "quillmore-sim: cannot start wine: No such file or directory; install it with: bash scripts/install-deps.sh" \
  env PATH="$scratch/none" "$sim" --wine --runner "$build/quillmore-runner.exe" "$scenario"

[ "$failures" = 0 ] || exit 1
echo "check_runner_failures: 8 ways to fail, each with its status and one line"
