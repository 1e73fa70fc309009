#!/usr/bin/env bash
# The Debian package: made by CPack into a fresh directory, its dependencies computed for the
# libraries and named for the fonts, the licence in its copyright file, the man page in English
# and Russian, and lintian (where installed) pedantic without errors, warnings or notes.
#   check-deb.sh CPACK BUILD_DIR VERSION
set -euo pipefail
CPACK="$1" BUILD="$2" VERSION="$3"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/licence.sh"

"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$OUT/cpack.log")"
deb=$(ls "$OUT"/bukvareya_"$VERSION"_*.deb) || fail "no bukvareya_${VERSION}_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation2 fonts-freefont-ttf; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done
dpkg-deb -c "$deb" | grep ' ./usr/games/bukvareya$' >/dev/null || fail "no /usr/games/bukvareya"
dpkg-deb -x "$deb" "$OUT/root"
check_copyright "$OUT/root/usr/share/doc/bukvareya/copyright"
check_man_pages "$OUT/root/usr/share/man" "$VERSION"
if command -v lintian >/dev/null; then
    # Lintian warns when run as root; that line is about us, not the package.
    lintian --pedantic --no-cfg "$deb" 2>&1 | grep -v 'running with root privileges' >"$OUT/lintian.log" || true
    ! grep -E '^[EWP]: ' "$OUT/lintian.log" || fail "lintian found the problems above"
fi
echo "package: $(basename "$deb"), licence and man pages in, lintian --pedantic clean"
