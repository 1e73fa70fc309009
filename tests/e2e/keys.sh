# Sourced by game.sh: letters typed on the keyboard, on a Russian or a US layout.

# Each letter's own keysym, and the US key at its place on the Russian layout.
declare -A CYRILLIC_KEYSYM=() LATIN_KEYSYM=()
while read -r letter _ latin cyrillic; do
    CYRILLIC_KEYSYM[$letter]=$cyrillic LATIN_KEYSYM[$letter]=$latin
done < <(data layout)

# type_letter LETTER: its key on the layout set with setxkbmap (E2E_KEYS).
type_letter() {
    if [ "$E2E_KEYS" = ru ]; then
        xdotool key "${CYRILLIC_KEYSYM[$1]}"
    else
        xdotool key "${LATIN_KEYSYM[$1]}"
    fi
    sleep 0.2
}
