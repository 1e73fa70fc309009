// The state and rules of one game.
#pragma once

#include "Letters.h"
#include "WordTable.h"

#include <cstdint>
#include <functional>

namespace Core {

enum class TGamePhase { Idle, Playing, Lost, Won };

// What the window must do after a pressed letter.
struct TGuessOutcome {
    int stage = 0; // 0: nothing to draw, else 1..MistakeLimit
    bool lost = false;
    bool won = false;
};

class TGame {
  public:
    static constexpr std::size_t MaxWordLength = 13;
    static constexpr std::uint8_t MistakeLimit = 8;

    // Chooses a position 1..WordsPerLevel for the next game.
    using TPicker = std::function<int()>;

    explicit TGame(const TWordTable& words) : FWords(words) {}

    void SetLevel(std::uint8_t level);
    void StartGame();
    bool GuessLetter(TLetter letter);
    TGuessOutcome FinishGuess();
    std::int32_t Tick();

    std::uint8_t Level() const { return FLevel; }
    const TWord& Answer() const { return FAnswer; }
    const TWord& Shown() const { return FShown; }
    std::uint8_t Mistakes() const { return FMistakes; }
    std::int32_t Seconds() const { return FSeconds; }
    TGamePhase Phase() const;

    // Replaces the clock-seeded draw, so that a game can start on a known word.
    void SetPicker(TPicker picker) { FPicker = std::move(picker); }

  private:
    bool Live() const { return FMistakes < MistakeLimit && FShown != FAnswer; }
    int DrawPosition() const;

    const TWordTable& FWords;
    TPicker FPicker;
    std::uint8_t FLevel = 0;
    TWord FAnswer;
    TWord FShown;
    std::uint8_t FMistakes = 0;
    std::int32_t FSeconds = 0;
    bool FHit = false;
};

} // namespace Core
