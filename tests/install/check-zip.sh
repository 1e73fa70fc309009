#!/usr/bin/env bash
# The Windows download: the zip CPack makes holds the program, its README, the program's licence
# and the licences of the runtime linked into it, and the program reports the project's version.
#   check-zip.sh CPACK BUILD_DIR VERSION EXE
set -euo pipefail
CPACK="$1" BUILD="$2" VERSION="$3" EXE="$4"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
source "$(dirname "$0")/../e2e/lib.sh"

"$CPACK" -G ZIP --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$OUT/cpack.log")"
zip="$OUT/bukvareya-$VERSION-win32.zip"
[ -f "$zip" ] || fail "no $(basename "$zip")"
top="bukvareya-$VERSION-win32"
diff <(printf '%s\n' bukvareya.exe README.txt LICENSE.txt licences/GPL-3.txt \
    licences/gcc-runtime.txt licences/mingw-w64.txt | sed "s|^|$top/|" | sort) \
    <(unzip -Z1 "$zip" | grep -v '/$' | sort) || fail "the zip's files differ (< expected, > in it)"
unzip -q "$zip" -d "$OUT/x"
cmp -s "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE" "$OUT/x/$top/LICENSE.txt" || fail "LICENSE.txt is not LICENSE"
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$OUT/x/$top/licences/gcc-runtime.txt" || fail "no runtime exception"
grep -qi "winpthreads" "$OUT/x/$top/licences/mingw-w64.txt" || fail "no winpthreads licence"
grep -q "$VERSION" "$OUT/x/$top/README.txt" || fail "README.txt does not name $VERSION"
cmp -s "$EXE" "$OUT/x/$top/bukvareya.exe" || fail "the zip's program is not the one built"
version=$(wine "$EXE" --version 2>/dev/null | tr -d '\r')
[ "$version" = "bukvareya $VERSION" ] || fail "--version prints '$version'"
echo "zip: $(unzip -Z1 "$zip" | wc -l) entries"
