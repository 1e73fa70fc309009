# Sourced by game.sh: the words each level draws from, as the game must hold them.

mapfile -t WORDS < <(data words)
LEVEL_1=("${WORDS[@]:0:36}")
LEVEL_2=("${WORDS[@]:36:36}")
LEVEL_3=("${WORDS[@]:72:36}")
