/*
 * Runs one game: StartGame draws a word and masks it, GuessLetter uncovers matches, and
 * FinishGuess settles the guess. FHit carries the result between the last two, so FinishGuess must
 * follow each guess to clear it. Phase is derived from the words and the mistake count, not
 * stored.
 */
#include "Game.h"

#include <chrono>
#include <random>

namespace Core {

void TGame::SetLevel(std::uint8_t level) {
    FLevel = level;
}

int TGame::DrawPosition() const {
    if (FPicker)
        return FPicker();
    // A fresh seed from the high-resolution clock at every game, so that two games
    // started within the same second still draw independently.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    std::mt19937 generator(seed);
    return std::uniform_int_distribution<int>(1, TWordTable::WordsPerLevel)(generator);
}

void TGame::StartGame() {
    FAnswer = FWords.Entry(FLevel, DrawPosition()).substr(0, MaxWordLength);
    FShown.assign(FAnswer.size(), U'*');
    const std::size_t n = FAnswer.size();
    if (n > 0) {
        const TLetter first = FAnswer.front();
        const TLetter last = FAnswer.back();
        // The first and last letters are given away wherever they occur: "молоко" starts as
        // "мо*о*о".
        for (std::size_t j = 0; j < n; ++j)
            if (j == 0 || j == n - 1 || FAnswer[j] == first || FAnswer[j] == last)
                FShown[j] = FAnswer[j];
    }
    FMistakes = 0;
    FSeconds = 0;
    FHit = false;
}

bool TGame::GuessLetter(TLetter letter) {
    for (std::size_t j = 0; j < FAnswer.size(); ++j)
        if (FAnswer[j] == letter) {
            FShown[j] = letter;
            FHit = true;
        }
    return FHit;
}

TGuessOutcome TGame::FinishGuess() {
    TGuessOutcome outcome;
    if (!FHit && FMistakes < MistakeLimit) {
        ++FMistakes;
        outcome.stage = FMistakes;
        outcome.lost = FMistakes == MistakeLimit;
    }
    FHit = false;
    // An empty answer equals its empty mask, so it is excluded from winning.
    outcome.won = !FAnswer.empty() && FShown == FAnswer;
    return outcome;
}

std::int32_t TGame::Tick() {
    // Returns the count before advancing it, so the first tick of a game gives 0.
    const std::int32_t shown = FSeconds;
    if (Live())
        ++FSeconds;
    return shown;
}

TGamePhase TGame::Phase() const {
    if (FAnswer.empty())
        return TGamePhase::Idle;
    if (FMistakes >= MistakeLimit)
        return TGamePhase::Lost;
    if (FShown == FAnswer)
        return TGamePhase::Won;
    return TGamePhase::Playing;
}

} // namespace Core
