#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix on a display of its own: its first page in
# Russian; an older version, signed with a throwaway certificate, installed silently and the
# build's installer over it (the older version's files gone); everything in its place, the
# Apps and Features entry with every field, the game started from the Start menu shortcut;
# installed again (one entry, one shortcut, a desktop shortcut kept) and into another folder;
# the quiet uninstall leaving the prefix as it was. An unsigned build has no signature.
#   check-setup.sh BUILD_DIR VERSION PUBLISHER SETUP MAKE_SETUP OUT_DIR
set -euo pipefail
BUILD="$1" VERSION="$2" PUBLISHER="$3" SETUP="$4" MAKE_SETUP="$5" OUT="$6"
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/../e2e/lib.sh"
source "$HERE/../../scripts/wine.sh"
export LC_ALL=C.UTF-8
[ -f "$SETUP" ] || fail "no installer $SETUP (is makensis installed?)"
mkdir -p "$OUT"
FAIL_SHOT="$OUT/failure.png"
T=$(mktemp -d)
# Only the server of the test's own prefix is ended: the one inherited serves the other tests.
trap '[ -z "${OWN_PREFIX:-}" ] || WINEPREFIX="$OWN_PREFIX" wineserver -k 2>/dev/null || true
    stop_x; rm -rf "$T"' EXIT

# Signatures: none on the build's files; the older version signed with a password-protected key.
for file in "$SETUP" "$BUILD/app/bukvareya.exe"; do
    ! osslsigncode verify -in "$file" >/dev/null 2>&1 || fail "$(basename "$file") is signed"
done
openssl req -x509 -newkey rsa:2048 -days 1 -subj "/CN=Bukvareya test" -passout pass:secret \
    -keyout "$T/key.pem" -out "$T/cert.pem" 2>/dev/null
export BUKVAREYA_SIGN_CERT="$T/cert.pem" BUKVAREYA_SIGN_KEY="$T/key.pem" BUKVAREYA_SIGN_PASS=secret
signed() { osslsigncode verify -CAfile "$T/cert.pem" -in "$1" >"$T/verify.log" 2>&1 ||
    fail "$(basename "$1") not signed: $(tail -3 "$T/verify.log")"; }
# An older version, with a file this one no longer has.
cmake --install "$BUILD" --prefix "$T/stage" >/dev/null
echo old >"$T/stage/old-notes.txt"
bash "$MAKE_SETUP" "$BUILD" 0.9.0 "$PUBLISHER" "$T/old" "$T/stage"
OLD="$T/old/bukvareya-0.9.0-win32-setup.exe"
signed "$OLD"
# The zip's program, signed as CPack stages it.
cpack -G ZIP --config "$BUILD/CPackConfig.cmake" -B "$T/zip" >/dev/null
unzip -q -d "$T/zip/x" "$T"/zip/*.zip '*/bukvareya.exe'
signed "$T"/zip/x/*/bukvareya.exe
unset BUKVAREYA_SIGN_CERT BUKVAREYA_SIGN_KEY BUKVAREYA_SIGN_PASS

E2E_WM=0 start_x "$T"
# Nothing written outside the test's folder: a home of its own, which the prefix's user folders
# would link to, and no menu entries made for the desktop the tests run on.
mkdir "$T/home"
export HOME="$T/home" XDG_DATA_HOME="$T/home/data" XDG_CONFIG_HOME="$T/home/config"
OWN_PREFIX="$T/prefix"
wine_prefix "$OWN_PREFIX"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wineserver -p </dev/null >/dev/null 2>&1
run() { wine "$@" </dev/null >>"$T/wine.log" 2>&1; }
USER_DIR="$WINEPREFIX/drive_c/users/$(id -un)"
DIR="$USER_DIR/AppData/Local/Programs/Bukvareya"
WIN_DIR="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Bukvareya"
MENU="$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
DESKTOP="$USER_DIR/Desktop"

# The first page, in Russian; cancelled, which leaves nothing behind.
wine "$SETUP" </dev/null >>"$T/wine.log" 2>&1 &
SETUP_PID=$!
page=$(wait_window '^Установка «Букварея»$') || fail "no installer window titled in Russian"
sleep 1
shot "$OUT/setup-first-page.png"
xdotool windowfocus "$page"
xdotool key Escape
sleep 0.5
xdotool key Return # "yes, leave the installation"
wait "$SETUP_PID" || true # cancelled: exit code 1

# hkcu [KEY]: HKEY_CURRENT_USER (or its KEY) as Wine's server has it now, each key as a [KEY]
# line and its values as NAME=VALUE lines.
hkcu() {
    rm -f "$T/hkcu.reg"
    run regedit /E "Z:$T/hkcu.reg" "HKEY_CURRENT_USER${1:+\\$1}"
    [ -f "$T/hkcu.reg" ] || return 0 # no such key
    /usr/bin/python3 - "$T/hkcu.reg" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-16").read().replace("\\\n  ", "").splitlines():
    if line.startswith("["):
        print(line.replace("HKEY_CURRENT_USER\\", "", 1))
    elif m := re.match(r'"((?:[^"\\]|\\.)*)"=(.*)$', line):
        value = m.group(2)
        if value.startswith('"'):
            value = re.sub(r'\\(.)', r'\1', value[1:-1])
        print(f"{m.group(1)}={value}")
PY
}
UNINSTALL='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# entry: the Apps and Features entries: a [KEY] line each, and its values.
entry() { hkcu "$UNINSTALL"; }
# state: the prefix's files and HKCU's keys. The temporary folder aside: the uninstaller goes
# on from a copy of itself there, which Windows deletes when it next starts.
state() {
    (cd "$WINEPREFIX/drive_c" && find . ! -path './users/*/Temp/*' | sort)
    hkcu | grep '^\[' | sort
}
field() { entry | sed -n "s/^$1=//p"; }
BEFORE=$(state)

run "$OLD" /S
[ -f "$DIR/old-notes.txt" ] && [ "$(field DisplayVersion)" = 0.9.0 ] || fail "the older version did not install"
signed "$DIR/bukvareya.exe"
signed "$DIR/uninstall.exe"

# FILES: what the build's installer leaves in the folder.
FILES=$(printf '%s\n' LICENSE.txt README.txt bukvareya.exe licences licences/GPL-3.txt \
    licences/gcc-runtime.txt licences/mingw-w64.txt uninstall.exe)
installed() {
    [ "$(cd "$DIR" && find . -mindepth 1 | sed 's|^\./||' | sort)" = "$FILES" ] ||
        fail "$1: the folder holds $(cd "$DIR" && find . -mindepth 1 | tr '\n' ' ')"
    cmp -s "$DIR/bukvareya.exe" "$BUILD/app/bukvareya.exe" || fail "$1: not the program built"
    local entries expected size kb
    entries=$(entry)
    [ "$(grep '^\[' <<<"$entries" | tail -n +2)" = "[$UNINSTALL\Bukvareya]" ] ||
        fail "$1: entries $(grep '^\[' <<<"$entries")"
    expected=$(printf '%s\n' "DisplayIcon=$WIN_DIR\\bukvareya.exe,0" "DisplayName=Букварея" \
        "DisplayVersion=$VERSION" "EstimatedSize=SIZE" "InstallLocation=$WIN_DIR" \
        "NoModify=dword:00000001" "NoRepair=dword:00000001" "Publisher=$PUBLISHER" \
        "QuietUninstallString=\"$WIN_DIR\\uninstall.exe\" /S" \
        "UninstallString=\"$WIN_DIR\\uninstall.exe\"")
    diff <(echo "$expected") <(grep -v '^\[' <<<"$entries" | sort |
        sed 's/^EstimatedSize=dword:.*/EstimatedSize=SIZE/') || fail "$1: the entry's fields differ (< expected)"
    # In KB, as Windows counts it: the files' sizes.
    size=$(find "$DIR" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    kb=$((16#$(sed -n 's/^EstimatedSize=dword://p' <<<"$entries")))
    [ "$kb" -ge $((size - 2)) ] && [ "$kb" -le $((size + 2)) ] || fail "$1: EstimatedSize $kb KB, the files $size KB"
    [ "$(cd "$MENU" && find . -name '*.lnk')" = "./Букварея.lnk" ] ||
        fail "$1: Start menu: $(cd "$MENU" && find . -name '*.lnk')"
    grep -aq "Bukvareya\\\\bukvareya.exe" "$MENU/Букварея.lnk" || fail "$1: the shortcut names another program"
}

run "$SETUP" /S
installed "over the older version"
[ ! -e "$DESKTOP/Букварея.lnk" ] || fail "a desktop shortcut nobody asked for"

# The game from its Start menu shortcut.
run start /unix "$MENU/Букварея.lnk"
wait_window "Игра БУКВАРЕЯ" >/dev/null || fail "the installed game's window did not appear"
run taskkill /im bukvareya.exe
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "Игра БУКВАРЕЯ" >/dev/null 2>&1 || break
    sleep 0.1
done

# Again, with a desktop shortcut as a player who ticked it has.
cp "$MENU/Букварея.lnk" "$DESKTOP/"
run "$SETUP" /S
installed "installed again"
[ -f "$DESKTOP/Букварея.lnk" ] || fail "installing again took the desktop shortcut away"

# Into another folder, given on the command line: moved there, the old one gone.
OLD_DIR=$DIR DIR="$WINEPREFIX/drive_c/Bukvareya" WIN_DIR='C:\Bukvareya'
run "$SETUP" /S "/D=$WIN_DIR"
installed "moved"
[ ! -e "$OLD_DIR" ] || fail "moved: the old folder is left"

# The quiet uninstall as the entry gives it; the uninstaller goes on from a copy of itself.
quiet=$(field QuietUninstallString)
program=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$quiet")
run "$program" "${quiet##*\" }"
for _ in $(seq 20); do [ "$(state)" = "$BEFORE" ] && break; sleep 0.5; done
diff <(echo "$BEFORE") <(state) || fail "the uninstall left the prefix changed (> after)"
echo "PASS: installed, upgraded, started, installed again and removed in $WINEPREFIX"
