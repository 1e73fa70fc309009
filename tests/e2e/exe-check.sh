#!/usr/bin/env bash
# The Windows program: one small file that needs only the system's own DLLs, built with ASLR,
# DEP and the stack protector, its runtime linked in. Usage: exe-check.sh PROGRAM
set -u
source "$(dirname "$0")/lib.sh"
headers=$(i686-w64-mingw32-objdump -p "$1") || fail "cannot read $1"
grep -q DYNAMIC_BASE <<<"$headers" || fail "no ASLR (dynamic base)"
grep -q NX_COMPAT <<<"$headers" || fail "no DEP (NX compatible)"
# The protector's failure handler is linked in only where some function checks its canary.
grep -qa 'stack smashing detected' "$1" || fail "no stack protector (libssp not linked in)"
# The program's own start-up, before any library's: the canary from the system's random
# generator (RtlGenRandom, imported as SystemFunction036) and the libraries' search path kept
# off the current folder. A linker that leaves that file out drops both imports.
for import in SystemFunction036 SetDllDirectoryW; do
    grep -qw "$import" <<<"$headers" || fail "does not import $import: its start-up is left out"
done
size=$(stat -c %s "$1")
[ "$size" -le $((450 * 1024)) ] || fail "$size bytes, more than 450 KB"
dlls=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers" | sort -u | tr '\n' ' ')
for dll in $dlls; do
    case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll) ;;
    advapi32.dll) ;; # the stack protector's random canary
    *) fail "needs $dll" ;;
    esac
done
echo "PASS: $size bytes, DLLs: $dlls"
