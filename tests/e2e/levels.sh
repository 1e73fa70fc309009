# Sourced by game.sh: one game won at each level, chosen from the settings menu. The letters
# are chosen by the words of the level that still fit what the figure has shown so far.

MENU_SETTINGS=$((CX + 120))

# choose_letter: the unused letter that splits the fitting words most evenly; on a tie the
# one in more of them, then the first in the alphabet.
choose_letter() {
    local best="" best_split=-1 best_in=-1 c w n split
    for c in "${ALPHABET[@]}"; do
        [[ "$USED" == *" $c "* ]] && continue
        n=0
        for w in "${FITTING[@]}"; do [[ "$w" == *"$c"* ]] && n=$((n + 1)); done
        split=$((n < ${#FITTING[@]} - n ? n : ${#FITTING[@]} - n))
        if [ "$split" -gt "$best_split" ] || { [ "$split" -eq "$best_split" ] && [ "$n" -gt "$best_in" ]; }; then
            best=$c best_split=$split best_in=$n
        fi
    done
    echo "$best"
}

# keep_fitting LETTER: drops the words that disagree with the last press's hit or miss.
keep_fitting() {
    local w kept=()
    for w in "${FITTING[@]}"; do
        if [[ "$w" == *"$1"* ]]; then [ "$HIT" = 1 ] && kept+=("$w"); else [ "$HIT" = 0 ] && kept+=("$w"); fi
    done
    FITTING=("${kept[@]}")
}

# win_level LEVEL [ROW]: chooses the level by its item (or keeps the one chosen), starts a
# game and wins it.
win_level() {
    local level=$1 letter i
    [ -z "${2:-}" ] || menu "$MENU_SETTINGS" "$2"
    new_game
    local -n words="LEVEL_$level"
    mapfile -t FITTING < <(printf '%s\n' "${words[@]}" | sort -u)
    SPAN[$level]=$(word_span "$OUT/new-game.png")
    while [ "${#FITTING[@]}" -gt 1 ]; do
        letter=$(choose_letter)
        press "$letter"
        keep_fitting "$letter"
        [ "${#FITTING[@]}" -gt 0 ] || fail "no word of level $level fits the presses $USED"
        # The press that leaves one word may also complete it: only while more than one fits
        # is an ended game wrong.
        [ "${#FITTING[@]}" -eq 1 ] || ! game_over ||
            fail "level $level: the game ended while guessing, after $USED"
    done
    local word=${FITTING[0]}
    for ((i = 0; i < ${#word}; i++)); do
        letter=${word:i:1}
        [[ "$USED" == *" $letter "* ]] && continue
        press "$letter"
        [ "$HIT" = 1 ] || fail "level $level: $letter of $word missed"
    done
    game_over || fail "level $level: no result after every letter of $word"
    [ "$(differing "$OUT/result-first.png" "$OUT/result.png")" -gt 20 ] || fail "level $level: $word shows the loss"
    all_disabled
    cp "$OUT/after.png" "$OUT/won-$level.png"
    echo "level $level: $word won after $PRESSED letters, $MISSES missed"
}

# play_levels: the first game after the loss, then one game won at each level.
play_levels() {
    declare -a SPAN
    SPAN[0]=$SPAN_1
    # The first game after the loss: its counter runs again.
    menu "$MENU_SETTINGS" 2 # Профессионал
    new_game
    counter_check running "in the game after a loss"
    win_level 3 2
    counter_check stopped "after a win"
    win_level 2 1 # Любитель
    win_level 1 0 # Новичок

    # The word line's width tells the word's length: 7, 8 and 9 letters by level, a letter's
    # width (about 12 pixels) apart, give or take the few pixels the end letters' shapes add.
    within() { [ $(($1 - $2)) -ge "$3" ] && [ $(($1 - $2)) -le "$4" ]; }
    within "${SPAN[1]}" "${SPAN[0]}" -4 4 || fail "level 1 words of two widths: ${SPAN[0]} and ${SPAN[1]}"
    within "${SPAN[2]}" "${SPAN[1]}" 7 20 || fail "level 2 word not a letter longer than level 1: ${SPAN[2]}, ${SPAN[1]}"
    within "${SPAN[3]}" "${SPAN[2]}" 7 20 || fail "level 3 word not a letter longer than level 2: ${SPAN[3]}, ${SPAN[2]}"
    echo "levels 1 to 3 won; word line widths ${SPAN[1]}, ${SPAN[2]}, ${SPAN[3]}"
}
