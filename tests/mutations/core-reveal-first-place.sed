# file: core/Game.cpp
# fault: a guessed letter shown only at its first place
/            FHit = true;/a\            break;
