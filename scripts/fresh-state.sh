# shellcheck shell=bash
# Sourced by scripts/run-tests.sh and scripts/demo.sh: what they build and test comes from the
# clone and from a temporary folder of the run's own, never from what an earlier run, another
# clone or the home folder left on the machine.

# TMPDIR becomes a new empty folder (inside the old TMPDIR), and the Wine prefix lies inside it,
# so every test that plays under Wine shares the prefix made for this run. At exit the folder is
# removed; when the script fails it is kept and its path printed.
use_fresh_temp_folder() {
  QUILLMORE_RUN_TEMP=$(mktemp -d "${TMPDIR:-/tmp}/quillmore-run-XXXXXX")
  export TMPDIR=$QUILLMORE_RUN_TEMP
  export WINEPREFIX=$TMPDIR/wine-prefix
  # Without Wine's .NET and HTML engines the prefix does not depend on installers cached in the
  # home folder, and it is made quickly; the plug-in and its runner need neither. Without its
  # menu builder Wine writes no menu entries into the home folder.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEDEBUG=-all
  trap 'end_fresh_temp_folder $?' EXIT
}

end_fresh_temp_folder() {
  local status=$1
  # A Wine server lingers for a few seconds after the last program; it keeps the prefix open.
  wineserver -k >/dev/null 2>&1 || true
  if [ "$status" -eq 0 ]; then
    rm -rf "$QUILLMORE_RUN_TEMP"
  else
    echo "kept this run's temporary folder: $QUILLMORE_RUN_TEMP" >&2
  fi
  exit "$status"
}

# A build folder configured for another clone's path or with another generator makes CMake refuse
# to configure (a clone copied with its build/, an old build/ made with make): each is removed,
# and the preset configures it afresh. A build folder of this clone is kept, so builds stay
# incremental.
drop_foreign_build_folders() {
  local cache folder home generator expected
  for cache in build/*/CMakeCache.txt; do
    [ -f "$cache" ] || continue
    folder=${cache%/CMakeCache.txt}
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
    expected=$(jq -r --arg folder "\${sourceDir}/$folder" \
      '.configurePresets[] | select(.binaryDir == $folder) | .generator' CMakePresets.json)
    if [ -z "$home" ] || [ "$(cd "$home" 2>/dev/null && pwd -P)" != "$(pwd -P)" ] ||
      { [ -n "$expected" ] && [ "$generator" != "$expected" ]; }; then
      echo "$folder was configured for $home with $generator; configuring it afresh"
      rm -rf "$folder"
    fi
  done
}
