#pragma once

namespace gr {

/// Bonus level n has the id kBonusLevelBase + n, above every other level's.
inline constexpr int kBonusLevelBase = 10000;

/// Whether the big level of that id is a bonus level: one that follows every fifth level and is never saved.
constexpr bool IsBonusLevel(int levelId) {
    return levelId > kBonusLevelBase;
}

}  // namespace gr
