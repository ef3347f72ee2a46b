#!/usr/bin/env bash
# Players drop Quillmore.asi next to the game with nothing else: it may import only Windows
# system DLLs and exactly the script host's eight operations under their decorated names.
set -euo pipefail
asi=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
dump=$("$objdump" -p "$asi")

fail() { echo "check_imports: $*" >&2; exit 1; }

grep -q "file format pei-x86-64" <<<"$("$objdump" -f "$asi")" || fail "not a PE32+ x86-64 file"

# XInput is loaded at start-up by name: an import of it, regular or delay-loaded, would keep
# the plug-in from loading on a machine without it.
if grep -i "DLL Name:.*xinput" <<<"$dump" >/dev/null; then fail "imports an XInput library"; fi

dlls=$(awk '/DLL Name:/ {print $3}' <<<"$dump" | sort -u)
for dll in $dlls; do
  case "${dll,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll | scripthookrdr2.dll) ;;
    *) fail "unexpected import of $dll" ;;
  esac
done

host_imports=$(awk '/DLL Name: ScriptHookRDR2.dll/ {on=1; next} /DLL Name:/ {on=0} on && $3 ~ /^\?/ {print $3}' <<<"$dump" | sort)
expected=$(sort <<'NAMES'
?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z
?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z
?scriptWait@@YAXK@Z
?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z
?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z
?nativeInit@@YAX_K@Z
?nativePush64@@YAX_K@Z
?nativeCall@@YAPEA_KXZ
NAMES
)
[ "$host_imports" = "$expected" ] || fail "host imports differ:"$'\n'"$host_imports"
echo "check_imports: $asi imports $(wc -w <<<"$dlls") DLLs, the host's eight operations and nothing else"
