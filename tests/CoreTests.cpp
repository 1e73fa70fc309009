/*
 * Checks the letter helpers, the word table and the game rules without opening a window. The game
 * tests share one filled table, Words, and where a known word is needed GameOn starts a game on
 * it. A guess takes two calls in a fixed order: GuessLetter uncovers the letter and says whether
 * it hit, then FinishGuess closes the guess and returns its stage, won and lost. The tests then
 * compare the mask, mistakes, seconds and phase left behind. The last two tests leave the draw
 * random and judge counts of the words drawn.
 */
#include "core/Game.h"
#include "core/WordTable.h"
#include "tests/TestData.h"

#include <gtest/gtest.h>

#include <map>

using namespace Core;

namespace {

// Fill changes the table, so it is called on a local one here; the result can then initialise a
// constant.
TWordTable FilledTable() {
    TWordTable table;
    table.Fill();
    return table;
}

// Built before any test body runs, and const, so that no test can alter the entries that others
// read. The prefix Words in the INSTANTIATE lines below just names test instances and has nothing
// to do with this object.
const TWordTable Words = FilledTable();

// A game started on a chosen word, without the random draw.
struct GameOn {
    TGame game{Words};
    // The level and the prepared word take effect at StartGame, so both are set before it. The
    // word has to have the level's length: 7, 8 or 9 letters for levels 1, 2 and 3.
    GameOn(int level, const TWord& word) {
        game.SetLevel(level);
        TestData::DrawNext(game, word);
        game.StartGame();
    }
};

// Plays one complete guess. The hit flag from GuessLetter is dropped, as the outcome tells the
// same: stage 0 for a hit, the number of mistakes so far for a miss.
TGuessOutcome Press(TGame& game, TLetter letter) {
    game.GuessLetter(letter);
    return game.FinishGuess();
}

} // namespace

TEST(Letters, AlphabetHasThirtyThreeDistinctLettersWithYoAfterYe) {
    ASSERT_EQ(RussianAlphabet.size(), 33u);
    // In Unicode ё (U+0451) lies outside the run а..я (U+0430 to U+044F), so its place after е has
    // to come from the string itself, not from code order.
    EXPECT_EQ(RussianAlphabet.find(U'ё'), RussianAlphabet.find(U'е') + 1);
    // find returns the first occurrence, so a repeated letter would give a smaller index than i at
    // its second place.
    for (std::size_t i = 0; i < RussianAlphabet.size(); ++i)
        EXPECT_EQ(RussianAlphabet.find(RussianAlphabet[i]), i);
    EXPECT_FALSE(IsRussianLetter(U'*'));
    // This is the Cyrillic capital: the test for a Russian letter accepts lowercase alone, the
    // form in which words and guesses are held.
    EXPECT_FALSE(IsRussianLetter(U'Е'));
}

TEST(Letters, Utf8AndUppercase) {
    EXPECT_EQ(ToUtf8(RussianAlphabet), "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(ToUtf8(U"к*а**"), "к*а**");
    EXPECT_EQ(ToUtf8(U""), "");
    std::u32string upper;
    for (TLetter c : RussianAlphabet)
        upper += UpperLetter(c);
    EXPECT_EQ(ToUtf8(upper), "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    std::u32string lower;
    for (TLetter c : upper)
        lower += LowerLetter(c);
    EXPECT_EQ(lower, RussianAlphabet);
    // Only Russian letters change case.
    for (TLetter c : {U'*', U'A', U'z', U'Ѐ', U'ѐ', U'Ґ', U'0'}) {
        // Ѐ and ѐ (U+0400, U+0450) stand right before Ё and ё in Unicode, so a case shift over too
        // wide a range would catch them.
        EXPECT_EQ(UpperLetter(c), c);
        EXPECT_EQ(LowerLetter(c), c);
    }
}

TEST(WordTable, EveryEntryHasItsLevelsLengthAndOnlyRussianLetters) {
    for (int level = 1; level <= TWordTable::LevelCount; ++level)
        for (int i = 1; i <= TWordTable::WordsPerLevel; ++i) {
            const TWord& word = Words.Entry(level, i);
            EXPECT_EQ(word.size(), std::size_t(6 + level)) << level << "/" << i;
            for (TLetter c : word)
                EXPECT_TRUE(IsRussianLetter(c)) << ToUtf8(word);
            EXPECT_EQ(word.find(U'ъ'), TWord::npos) << ToUtf8(word);
            const bool isKombainer = level == 3 && i == 31;
            // Comparing two flags checks both directions: the entry at level 3, position 31 must
            // have ё, and any other entry must not. A stray ё elsewhere would make the player's е
            // a miss.
            EXPECT_EQ(word.find(U'ё') != TWord::npos, isKombainer) << ToUtf8(word);
        }
}

// The whole table as the game must hold it (its golden copy), level by level, positions 1 to
// 36 in order: е for ё as in print, комбайнёр with ё and the word twice at level 3 included.
TEST(WordTable, FillLoadsExactlyTheListedWords) {
    TWordTable table;
    table.Fill();
    for (int level = 1; level <= TWordTable::LevelCount; ++level)
        for (int i = 1; i <= TWordTable::WordsPerLevel; ++i)
            EXPECT_EQ(ToUtf8(table.Entry(level, i)),
                      ToUtf8(TestData::Words()[std::size_t(level - 1)][std::size_t(i - 1)]))
                << "level " << level << ", position " << i;
    // One step past each end of both ranges. Levels and positions count from 1, so 0 must throw
    // rather than wrap round to a huge index.
    EXPECT_THROW(table.Entry(0, 1), std::out_of_range);
    EXPECT_THROW(table.Entry(4, 1), std::out_of_range);
    EXPECT_THROW(table.Entry(1, 0), std::out_of_range);
    EXPECT_THROW(table.Entry(1, 37), std::out_of_range);
}

struct StartMask {
    int level;
    const char32_t* word;
    const char32_t* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartMask. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartMask& m, std::ostream* os) {
    *os << ToUtf8(m.word);
}

class StartMasks : public testing::TestWithParam<StartMask> {};

// The first and last letters are uncovered wherever they occur, not just at the ends. In рубашка
// the last letter а also stands fourth, which gives р**а**а.
TEST_P(StartMasks, FirstAndLastLettersAreVisibleEverywhere) {
    GameOn g(GetParam().level, GetParam().word);
    EXPECT_EQ(ToUtf8(g.game.Shown()), ToUtf8(GetParam().shown));
    EXPECT_EQ(g.game.Answer(), GetParam().word);
    EXPECT_EQ(g.game.Phase(), TGamePhase::Playing);
    EXPECT_EQ(g.game.Mistakes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, StartMasks,
    testing::Values(StartMask{1, U"дымоход", U"д*****д"}, StartMask{1, U"рубашка", U"р**а**а"},
                    StartMask{1, U"колонки", U"к****ки"}, StartMask{2, U"квартира", U"к*а****а"},
                    StartMask{1, U"система", U"с*с***а"}, StartMask{2, U"заглушка", U"за*****а"},
                    StartMask{3, U"пьедестал", U"п*******л"}));

TEST(Game, IdleBeforeFirstGameAndTickStaysAtZero) {
    TGame game(Words);
    EXPECT_EQ(game.Phase(), TGamePhase::Idle);
    EXPECT_TRUE(game.Answer().empty());
    EXPECT_TRUE(game.Shown().empty());
    // Ticks before the first game must not add up, or that time would be counted as play.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game.Tick(), 0);
    EXPECT_EQ(game.Seconds(), 0);
}

TEST(Game, HitRevealsEveryPlaceAndVisibleLetterStillHits) {
    GameOn g(1, U"система");
    EXPECT_TRUE(g.game.GuessLetter(U'т'));
    EXPECT_EQ(g.game.FinishGuess().stage, 0);
    EXPECT_EQ(ToUtf8(g.game.Shown()), "с*ст**а");

    // с has been visible since the start. It still counts as a hit because it is in the word,
    // though it uncovers nothing new, so pressing it costs no mistake.
    EXPECT_TRUE(g.game.GuessLetter(U'с'));
    const TGuessOutcome outcome = g.game.FinishGuess();
    EXPECT_EQ(outcome.stage, 0);
    EXPECT_FALSE(outcome.lost);
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(ToUtf8(g.game.Shown()), "с*ст**а");
    EXPECT_EQ(g.game.Mistakes(), 0);
}

struct Reveal {
    int level;
    const char32_t* word;
    TLetter letter;
    const char32_t* shown;
};

void PrintTo(const Reveal& r, std::ostream* os) {
    *os << ToUtf8(r.word) << " + " << ToUtf8(r.letter);
}

class Reveals : public testing::TestWithParam<Reveal> {};

// A letter hidden at several places shows at all of them with one press.
TEST_P(Reveals, GuessShowsTheLetterAtEveryHiddenPlace) {
    GameOn g(GetParam().level, GetParam().word);
    EXPECT_TRUE(g.game.GuessLetter(GetParam().letter));
    EXPECT_EQ(g.game.FinishGuess().stage, 0);
    EXPECT_EQ(ToUtf8(g.game.Shown()), ToUtf8(GetParam().shown));
}

// Each mask holds the starting letters plus the guessed one. For террорист the start is т*******т,
// and р fills places 3, 4 and 6 to give т*рр*р**т.
INSTANTIATE_TEST_SUITE_P(Words, Reveals,
                         testing::Values(Reveal{1, U"переход", U'е', U"пе*е**д"},
                                         Reveal{2, U"режиссер", U'с', U"р***сс*р"},
                                         Reveal{3, U"программа", U'р', U"пр**ра**а"},
                                         Reveal{3, U"террорист", U'р', U"т*рр*р**т"}));

TEST(Game, LastLetterFillingTwoPlacesWins) {
    GameOn g(1, U"дымоход");
    for (TLetter c : std::u32string(U"ымх"))
        EXPECT_FALSE(Press(g.game, c).won);
    EXPECT_EQ(ToUtf8(g.game.Shown()), "дым*х*д");
    // о is hidden at places 4 and 6. The win depends on no hidden place being left, so one press
    // that fills both must end the game.
    const TGuessOutcome outcome = Press(g.game, U'о');
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.stage, 0);
    EXPECT_EQ(g.game.Phase(), TGamePhase::Won);
    EXPECT_EQ(g.game.Tick(), 0);
    EXPECT_EQ(g.game.Seconds(), 0);
}

TEST(Game, HitDoesNotLeakIntoTheNextPress) {
    GameOn g(1, U"система");
    Press(g.game, U'т');
    // If the hit on т outlived its FinishGuess, this miss would be reported as stage 0 and go
    // unpunished.
    EXPECT_FALSE(g.game.GuessLetter(U'ю'));
    EXPECT_EQ(g.game.FinishGuess().stage, 1);
}

TEST(Game, EightMissesGiveStagesOneToEightAndOnlyTheLastLoses) {
    GameOn g(1, U"система");
    // None of these eight letters occurs in система, so each press is a miss and the stage equals
    // the number of presses.
    const std::u32string misses = U"бвгджзйл";
    for (std::size_t i = 0; i < misses.size(); ++i) {
        g.game.Tick();
        const TGuessOutcome outcome = Press(g.game, misses[i]);
        EXPECT_EQ(outcome.stage, int(i + 1));
        EXPECT_EQ(outcome.lost, i == 7);
        EXPECT_FALSE(outcome.won);
    }
    EXPECT_EQ(g.game.Phase(), TGamePhase::Lost);
    EXPECT_EQ(g.game.Mistakes(), TGame::MistakeLimit);
    const std::int32_t final = g.game.Seconds();
    // Eight ticks were played. Tick returns the value from before its own step, so the eighth
    // returned 7 while Seconds already reads 8; once the game is lost, neither moves again.
    EXPECT_EQ(final, 8);
    EXPECT_EQ(g.game.Tick(), final);
    EXPECT_EQ(g.game.Tick(), final);
    EXPECT_EQ(g.game.Seconds(), final);
}

TEST(Game, RevealingTheLastLetterWinsAndKeepsMistakes) {
    GameOn g(1, U"рубашка");
    Press(g.game, U'ш');
    EXPECT_EQ(ToUtf8(g.game.Shown()), "р**аш*а");
    EXPECT_EQ(Press(g.game, U'о').stage, 1);
    Press(g.game, U'у');
    Press(g.game, U'б');
    EXPECT_EQ(g.game.Phase(), TGamePhase::Playing);
    const TGuessOutcome outcome = Press(g.game, U'к');
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.lost);
    // The stage describes this press alone, so the winning hit gives 0 although one earlier
    // mistake is still counted in Mistakes.
    EXPECT_EQ(outcome.stage, 0);
    EXPECT_EQ(g.game.Phase(), TGamePhase::Won);
    EXPECT_EQ(g.game.Mistakes(), 1);
    EXPECT_EQ(g.game.Tick(), 0);
    EXPECT_EQ(g.game.Tick(), 0);
}

TEST(Game, KombainerNeedsYoAndNeverYe) {
    GameOn g(3, U"комбайнёр");
    for (TLetter c : std::u32string(U"омбайн"))
        Press(g.game, c);
    EXPECT_EQ(ToUtf8(g.game.Shown()), "комбайн*р");
    // е and ё are different letters to the game. With one place left open, е costs a mistake and
    // leaves the mask as it was.
    const TGuessOutcome ye = Press(g.game, U'е');
    EXPECT_EQ(ye.stage, 1);
    EXPECT_FALSE(ye.won);
    const TGuessOutcome yo = Press(g.game, U'ё');
    EXPECT_TRUE(yo.won);
    EXPECT_EQ(ToUtf8(g.game.Shown()), "комбайнёр");
}

TEST(Game, CounterLagsOneTickAndRestartsWithEveryGame) {
    GameOn g(1, U"дымоход");
    EXPECT_EQ(g.game.Tick(), 0);
    EXPECT_EQ(g.game.Tick(), 1);
    EXPECT_EQ(g.game.Tick(), 2);
    Press(g.game, U'я');
    g.game.StartGame();
    EXPECT_EQ(g.game.Mistakes(), 0);
    EXPECT_EQ(g.game.Seconds(), 0);
    EXPECT_EQ(g.game.Tick(), 0);
    EXPECT_EQ(g.game.Tick(), 1);
}

TEST(Game, SetLevelOnlyAffectsTheNextGame) {
    GameOn g(1, U"дымоход");
    Press(g.game, U'ы');
    Press(g.game, U'я');
    g.game.SetLevel(3);
    EXPECT_EQ(g.game.Answer(), U"дымоход");
    EXPECT_EQ(ToUtf8(g.game.Shown()), "ды****д");
    EXPECT_EQ(g.game.Mistakes(), 1);
    // Takes away the fixed choice made by GameOn, so that the next StartGame draws by itself from
    // level 3, where a word has 9 letters.
    g.game.SetPicker(nullptr);
    g.game.StartGame();
    EXPECT_EQ(g.game.Answer().size(), 9u);
}

TEST(Game, DrawIsUniformOverTheLevelsPositions) {
    // Each game reseeds from the clock; count the words drawn over many games.
    constexpr int Games = 36 * 400;
    for (int level = 1; level <= TWordTable::LevelCount; ++level) {
        TGame game(Words);
        game.SetLevel(level);
        std::map<TWord, int> counts;
        for (int i = 0; i < Games; ++i) {
            game.StartGame();
            ++counts[game.Answer()];
        }
        double chi2 = 0;
        for (const auto& [word, count] : counts) {
            // A word may fill several positions of its level and is then drawn more often. With
            // 14400 games a single entry is expected 400 times, and пьедестал, which stands twice
            // at level 3, 800 times.
            int copies = 0;
            for (int i = 1; i <= TWordTable::WordsPerLevel; ++i)
                copies += Words.Entry(level, i) == word;
            ASSERT_GT(copies, 0);
            const double expected = double(Games) * copies / TWordTable::WordsPerLevel;
            chi2 += (count - expected) * (count - expected) / expected;
        }
        const std::size_t distinct = level == 3 ? 35 : 36;
        EXPECT_EQ(counts.size(), distinct);
        // 35 degrees of freedom at most; 80 is far beyond the 0.01 % tail.
        EXPECT_LT(chi2, 80.0) << "level " << level;
        if (level == 3) {
            // The lookup inserts a missing key into the map, so it has to come after the count of
            // distinct words has been checked.
            const double share = double(counts[U"пьедестал"]) / Games;
            // The share expected is about 0.056 with a standard deviation near 0.002, so 0.012
            // leaves room for chance, yet a word drawn as if listed once (0.028) would fail.
            EXPECT_NEAR(share, 2.0 / 36, 0.012);
        }
    }
}

TEST(Game, GamesStartedBackToBackAreNotBoundToOneWord) {
    TGame game(Words);
    game.SetLevel(2);
    std::map<TWord, int> counts;
    for (int i = 0; i < 50; ++i) {
        game.StartGame();
        ++counts[game.Answer()];
    }
    // Fifty even draws from 36 words give about 27 different ones. Games started within one tick
    // of a coarse clock and seeded from it alone would repeat a word and stay far below that.
    EXPECT_GT(counts.size(), 10u);
}
