# Sourced by game.sh: letters typed on the keyboard, on a Russian or a US layout.

# Each letter's own keysym, and the US key at its place on the Russian layout.
declare -A CYRILLIC_KEYSYM=() LATIN_KEYSYM=()
while read -r letter _ latin cyrillic; do
    CYRILLIC_KEYSYM[$letter]=$cyrillic LATIN_KEYSYM[$letter]=$latin
done < <(data layout)

# set_layout: the layout E2E_KEYS names. The Russian one as Russian users have it, beside the
# US one and active: xdotool then finds every key it sends on the map, where on a Russian
# map alone it would map Ctrl+Q's q to a spare key for a moment, a key Wine may read only
# after the map is back, as no key at all.
set_layout() {
    if [ "$E2E_KEYS" = ru ]; then
        setxkbmap -layout us,ru -option grp:caps_toggle
        xdotool key Caps_Lock # the second group: Russian
    else
        setxkbmap -layout "$E2E_KEYS" -option
    fi
}

# type_ctrl_q: Ctrl with the key of Q, whatever it types (й on the Russian layout).
type_ctrl_q() {
    if [ "$E2E_KEYS" = ru ]; then xdotool key ctrl+Cyrillic_shorti; else xdotool key ctrl+q; fi
}

# type_alt_n_q: Alt with the keys of N and Q, whatever they type (т and й on the Russian layout).
type_alt_n_q() {
    if [ "$E2E_KEYS" = ru ]; then
        xdotool key alt+Cyrillic_te
        sleep 0.3
        xdotool key alt+Cyrillic_shorti
    else
        xdotool key alt+n
        sleep 0.3
        xdotool key alt+q
    fi
    sleep 0.5
}

# type_letter LETTER: its key on the layout set with setxkbmap (E2E_KEYS).
type_letter() {
    if [ "$E2E_KEYS" = ru ]; then
        xdotool key "${CYRILLIC_KEYSYM[$1]}"
    else
        xdotool key "${LATIN_KEYSYM[$1]}"
    fi
    sleep 0.2
}
