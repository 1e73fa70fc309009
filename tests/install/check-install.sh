#!/usr/bin/env bash
# The install tree: `cmake --install` into a fresh prefix has every file, the icons are
# pictures of their sizes, the launcher and metainfo pass their validators (where installed),
# the copyright file carries the licence, man shows the English and the Russian page, and the
# installed program reports the project's version and hands Qt's options to Qt.
#   check-install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
CMAKE="$1" BUILD="$2" VERSION="$3"
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/licence.sh"

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null

SIZES=(16 22 24 32 48 64 128 256)
expected=(games/bukvareya share/applications/bukvareya.desktop
    share/metainfo/io.github.bukvareya.metainfo.xml share/man/man6/bukvareya.6.gz
    share/man/ru/man6/bukvareya.6.gz
    share/doc/bukvareya/copyright share/doc/bukvareya/changelog.gz
    share/icons/hicolor/scalable/apps/bukvareya.svg)
for s in "${SIZES[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/bukvareya.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$PREFIX" && find . -type f | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the list above (< expected, > installed)"

for s in "${SIZES[@]}"; do
    got=$(identify -format '%wx%h %[channels]' "$PREFIX/share/icons/hicolor/${s}x${s}/apps/bukvareya.png")
    [[ "$got" == "${s}x${s} srgba"* ]] || fail "${s} px icon reads as '$got'"
done
got=$(identify -format '%wx%h' "$PREFIX/share/icons/hicolor/scalable/apps/bukvareya.svg")
[ "$got" = 256x256 ] || fail "the SVG icon reads as '$got'"

desktop="$PREFIX/share/applications/bukvareya.desktop"
grep -qx "Exec=$PREFIX/games/bukvareya" "$desktop" || fail "Exec does not name the installed program"
grep -qx "StartupWMClass=Bukvareya" "$desktop" || fail "no StartupWMClass=Bukvareya"
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
metainfo="$PREFIX/share/metainfo/io.github.bukvareya.metainfo.xml"
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the metainfo's release is not $VERSION"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic --no-color "$metainfo" >"$PREFIX/as.log" 2>&1 ||
        fail "appstreamcli: $(cat "$PREFIX/as.log")"
    # Its pedantic and informational notes leave the exit status at 0: none is wanted either.
    ! grep -E '^[EWIP]: ' "$PREFIX/as.log" || fail "appstreamcli notes the above"
fi
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
check_copyright "$PREFIX/share/doc/bukvareya/copyright"
check_man_pages "$PREFIX/share/man" "$VERSION"

program="$PREFIX/games/bukvareya"
[ "$("$program" --version)" = "bukvareya $VERSION" ] || fail "--version prints '$("$program" --version)'"
set +e
"$program" --no-such-option 2>/dev/null
code=$?
# With no display, the game runs only if Qt took -platform offscreen; stopped by timeout.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 2 "$program" -platform offscreen >/dev/null 2>&1
run=$?
set -e
[ "$code" = 2 ] || fail "an unknown option exits with $code, not 2"
[ "$run" = 124 ] || fail "with -platform offscreen the game ended with $run instead of running"
echo "install tree: ${#expected[@]} files, valid"
