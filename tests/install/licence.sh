# shellcheck shell=bash
# The licence and the manual as a user receives them, checked on an install tree and on the
# unpacked Debian package alike. Sourced by check-install.sh and check-deb.sh, which define fail.

LICENSE_FILE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/LICENSE"

# check_copyright FILE: Debian's machine-readable copyright file, every file under Expat, with
# LICENSE's notice and its text word for word (blank lines as lone dots).
check_copyright() {
    local file="$1" notice
    [ -f "$file" ] || fail "no copyright file $file"
    head -1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$file is not in Debian's machine-readable format"
    notice=$(sed -n 's/^Copyright (c) //p' "$LICENSE_FILE")
    awk -v notice="$notice" '
        /^Files: \*$/ { files = 1 }
        files && $0 == "Copyright: " notice { copyright = 1 }
        files && /^License: Expat$/ { expat = 1 }
        /^$/ { files = 0 }
        END { exit !(copyright && expat) }' "$file" ||
        fail "$file has no 'Files: *' paragraph with 'Copyright: $notice' and 'License: Expat'"
    diff <(sed -n '/^Permission/,$p' "$LICENSE_FILE" | sed 's/^$/./; s/^/ /') \
        <(awk 'text { print } /^License: Expat$/ && ++seen == 2 { text = 1 }' "$file") ||
        fail "the Expat text in $file differs from LICENSE (< LICENSE, > copyright)"
}

# check_man_pages MANDIR VERSION: man finds the English page by default and the Russian one
# for Russian, both of this version and free of formatter warnings.
check_man_pages() {
    local mandir="$1" version="$2" page lang heading second out
    for page in man6/bukvareya.6.gz ru/man6/bukvareya.6.gz; do
        [ -f "$mandir/$page" ] || fail "no man page $page"
        zcat "$mandir/$page" | grep -q "^\.TH BUKVAREYA 6 .*\"bukvareya $version\"" ||
            fail "the man page $page does not carry version $version"
    done
    command -v man >/dev/null || return 0
    for page in man6/bukvareya.6.gz ru/man6/bukvareya.6.gz; do
        out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$mandir/$page" 2>&1 >/dev/null) ||
            fail "man cannot format $page: $out"
        [ -z "$out" ] || fail "man warns on $page: $out"
    done
    for lang in en:NAME:DESCRIPTION ru:ИМЯ:ОПИСАНИЕ; do
        IFS=: read -r lang heading second <<<"$lang"
        out=$(MANPATH="$mandir" LC_ALL=C.UTF-8 MANPAGER=cat MANWIDTH=80 man -L "$lang" bukvareya 2>&1) ||
            fail "man -L $lang bukvareya: $out"
        { grep -qx "$heading" <<<"$out" && grep -qx "$second" <<<"$out"; } ||
            fail "man -L $lang bukvareya does not show the page in its language: $(head -5 <<<"$out")"
    done
}
