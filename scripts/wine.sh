# Sourced: a Wine prefix of the project's own in the build tree, ready for headless runs.
# wine_prefix DIR: creates the prefix once (Wine's own fonts, no crash dialog, frames drawn by
# Wine). No font stand-ins: the program finds its faces itself, as on a user's Windows.
WINE_PREFIX_VERSION=3 # raise when the settings below change
wine_prefix() {
    export WINEPREFIX="$1" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [ "$(cat "$WINEPREFIX/.ready" 2>/dev/null)" = "$WINE_PREFIX_VERSION" ] && return 0
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # Wine looks for its own fonts where Debian does not put them.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    cat >"$WINEPREFIX/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
    wine regedit /S "$WINEPREFIX/settings.reg" >/dev/null 2>&1
    wineserver -w
    echo "$WINE_PREFIX_VERSION" >"$WINEPREFIX/.ready"
}

# wine_warm: starts the wineserver outside of ctest, whose pipes Wine's helpers would keep.
wine_warm() {
    wineserver -p 2>/dev/null || true # one may be running for the prefix already
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
