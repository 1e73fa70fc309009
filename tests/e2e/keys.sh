# Sourced by game.sh: letters typed on the keyboard, on a Russian or a US layout.

declare -A CYRILLIC_KEYSYM=(
    [а]=Cyrillic_a [б]=Cyrillic_be [в]=Cyrillic_ve [г]=Cyrillic_ghe [д]=Cyrillic_de
    [е]=Cyrillic_ie [ё]=Cyrillic_io [ж]=Cyrillic_zhe [з]=Cyrillic_ze [и]=Cyrillic_i
    [й]=Cyrillic_shorti [к]=Cyrillic_ka [л]=Cyrillic_el [м]=Cyrillic_em [н]=Cyrillic_en
    [о]=Cyrillic_o [п]=Cyrillic_pe [р]=Cyrillic_er [с]=Cyrillic_es [т]=Cyrillic_te
    [у]=Cyrillic_u [ф]=Cyrillic_ef [х]=Cyrillic_ha [ц]=Cyrillic_tse [ч]=Cyrillic_che
    [ш]=Cyrillic_sha [щ]=Cyrillic_shcha [ъ]=Cyrillic_hardsign [ы]=Cyrillic_yeru
    [ь]=Cyrillic_softsign [э]=Cyrillic_e [ю]=Cyrillic_yu [я]=Cyrillic_ya)
# The US key at each letter's place on the Russian layout.
declare -A LATIN_KEYSYM=(
    [й]=q [ц]=w [у]=e [к]=r [е]=t [н]=y [г]=u [ш]=i [щ]=o [з]=p [х]=bracketleft
    [ъ]=bracketright [ф]=a [ы]=s [в]=d [а]=f [п]=g [р]=h [о]=j [л]=k [д]=l [ж]=semicolon
    [э]=apostrophe [я]=z [ч]=x [с]=c [м]=v [и]=b [т]=n [ь]=m [б]=comma [ю]=period [ё]=grave)

# type_letter LETTER: its key on the layout set with setxkbmap (E2E_KEYS).
type_letter() {
    if [ "$E2E_KEYS" = ru ]; then
        xdotool key "${CYRILLIC_KEYSYM[$1]}"
    else
        xdotool key "${LATIN_KEYSYM[$1]}"
    fi
    sleep 0.2
}
