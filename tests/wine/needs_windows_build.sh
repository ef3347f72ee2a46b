#!/usr/bin/env bash
# Runs a test that needs the Windows build (Quillmore.asi, the runner) and Wine; when either is
# missing, says which and how to get it in one line, and ends with 77, which ctest counts as
# skipped. scripts/run-tests.sh builds both and fails on any skipped test.
#   needs_windows_build.sh <Windows build folder> [--wine] <command...>
build=$1
shift
wine=no
if [ "${1:-}" = --wine ]; then
  wine=yes
  shift
fi
for file in Quillmore.asi quillmore-runner.exe ScriptHookRDR2.dll; do
  if [ ! -f "$build/$file" ]; then
    echo "skipped: $build/$file is missing; build it with: cmake --preset windows && cmake --build --preset windows"
    exit 77
  fi
done
if [ $wine = yes ] && ! { command -v wine && command -v wineboot; } >/dev/null; then
  echo "skipped: Wine is not installed; install it with: bash scripts/install-deps.sh"
  exit 77
fi
exec "$@"
