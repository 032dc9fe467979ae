/*
 * Pins where bonus levels begin: one above kBonusLevelBase, so the base itself, zero and negative
 * ids are not bonus levels.
 */
#include "data/levels/BonusLevel.h"

namespace gr {
namespace {

TEST(BonusLevel, OnlyIdsAboveTheBaseAreBonusLevels) {
    for (const int id : {-1, 0, 1, 5, 120, 9999, kBonusLevelBase}) EXPECT_FALSE(IsBonusLevel(id)) << id;
    for (const int id : {kBonusLevelBase + 1, kBonusLevelBase + 9}) EXPECT_TRUE(IsBonusLevel(id)) << id;
}

}  // namespace
}  // namespace gr
