#!/usr/bin/env bash
# make-setup.sh BUILD_DIR VERSION PUBLISHER OUT_DIR [STAGE]: the installer OUT_DIR/bukvareya-
# VERSION-win32-setup.exe of the files the Windows build installs (or of those in STAGE),
# signed where sign.sh signs, and the winget manifest for it in OUT_DIR/winget/.
# BUKVAREYA_DOWNLOAD_URL: the address of the folder the installer is published in.
set -euo pipefail
BUILD="$1" VERSION="$2" PUBLISHER="$3" OUT="$4" STAGE="${5:-}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if [ -z "$STAGE" ]; then
    STAGE="$WORK/stage"
    cmake --install "$BUILD" --prefix "$STAGE" >/dev/null
fi
bash "$HERE/sign.sh" "$STAGE/bukvareya.exe"

# Installed file by file, and removed so: folders first in, last out.
(
    cd "$STAGE"
    find . -type d | sort | sed 's|^\.||' | while read -r dir; do
        echo "SetOutPath \"\$INSTDIR${dir//\//\\}\""
        find ".$dir" -maxdepth 1 -type f | sort | sed "s|^\./|$STAGE/|; s|.*|File \"&\"|"
    done >"$WORK/install.nsh"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' >"$WORK/uninstall.nsh"
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|' \
        >>"$WORK/uninstall.nsh"
)
# Leaves the output folder where the installer goes.
echo 'SetOutPath "$INSTDIR"' >>"$WORK/install.nsh"

SETUP="bukvareya-$VERSION-win32-setup.exe"
mkdir -p "$OUT"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DPUBLISHER="$PUBLISHER" \
    -DICON="$BUILD/dist/icons/bukvareya.ico" -DLICENSE="$STAGE/LICENSE.txt" \
    -DOUTFILE="$OUT/$SETUP" -DLISTS="$WORK" -DSIGN="bash $HERE/sign.sh" \
    "$HERE/setup.nsi" >"$WORK/makensis.log" || { cat "$WORK/makensis.log" >&2; exit 1; }
bash "$HERE/winget.sh" "$OUT/$SETUP" "$VERSION" "$PUBLISHER" "$OUT/winget"
