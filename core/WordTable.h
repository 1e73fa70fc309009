// The fixed vocabulary: three levels of 36 nouns each.
#pragma once

#include "Letters.h"

#include <array>

namespace Core {

class TWordTable {
  public:
    static constexpr int LevelCount = 3;
    static constexpr int WordsPerLevel = 36;

    // Loads the built-in entries; until then every entry is empty.
    void Fill();
    // level 1..LevelCount, position 1..WordsPerLevel.
    const TWord& Entry(int level, int position) const;

  private:
    std::array<std::array<TWord, WordsPerLevel>, LevelCount> FEntries;
};

} // namespace Core
