# Shared by the play and test scripts: installs missing Debian packages and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# font_packages desktop|page: the packages of the fonts' table (dist/fonts.txt) that hold the
# desktop's stand-ins, or the fonts the page is cut from.
font_packages() {
    awk -F' *[|] *' -v kind="$1" '
        kind == "desktop" && $1 == "desktop" { print $2 }
        kind == "page" && $1 == "page" && !seen[$5]++ { print $5 }' "$ROOT/dist/fonts.txt"
}

# Packages for the Linux build, its tests and the end-to-end runs under Xvfb, the tools that
# make and check the Debian package, and the benchmark.
LINUX_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libfontconfig-dev googletest libgtest-dev
    $(font_packages desktop)
    xvfb xdotool imagemagick x11-utils openbox
    x11-xkb-utils strace dbus dbus-x11 at-spi2-core python3-pyatspi
    dpkg-dev lintian desktop-file-utils appstream man-db libx11-dev libxdamage-dev libxtst-dev)

# Packages for the Windows build (cross compiler), its installer (NSIS) and signing, and its
# tests under Wine.
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix wine wine32:i386 fonts-wine unzip
    nsis osslsigncode openssl python3-yaml)

# Packages for the browser build (Emscripten, Node.js for its tests), the fonts the page
# ships, and headless Chromium driven by Selenium, which takes the page's picture of the main
# window from the program as the site is built and runs the tests of the page.
WEB_PACKAGES=(cmake ninja-build emscripten nodejs googletest
    $(font_packages page)
    python3 python3-fonttools
    python3-brotli chromium chromium-driver python3-selenium)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the given packages are missing; does nothing when all are there.
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# build_linux DIR [cmake options...]
build_linux() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

# build_null DIR: the toolkit's null backend (windows in memory, no display) and the window
# tests that need none, with the host's compiler alone.
build_null() {
    local dir="$1"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DBUKVAREYA_BACKEND=null >/dev/null
    cmake --build "$dir"
}

# build_windows DIR: the static 32-bit Windows program and its tests.
build_windows() {
    local dir="$1"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$dir"
}

# build_web DIR: the game for the browser (the page, its .js, .wasm and fonts in DIR) and its
# tests, with Emscripten.
build_web() {
    local dir="$1"
    # emcc's JavaScript tools need Debian's Node.js modules (acorn), which node may not search.
    export NODE_PATH=/usr/share/nodejs
    # Debian's Emscripten links against its own prebuilt system libraries (a frozen cache), so
    # nothing is built into a cache on the first run.
    # The tests run under Node.js as it is: Emscripten's default emulator passes a flag that
    # Node.js 20 no longer knows.
    emcmake cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
    cmake --build "$dir"
}
