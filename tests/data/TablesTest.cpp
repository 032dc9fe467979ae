/*
 * Checks how the design tables are read and what is worked out from them: arc strings, ring
 * speeds, level scores, star thresholds, veer and expand marks, tuning values and packed lists.
 * Bad cells are replaced or skipped and mostly logged, so the tests compare both the result and
 * the messages. TakeLog hands over what has gathered and starts afresh, so tables are loaded first
 * where the loader's own messages would get in the way.
 */
#include "data/ConstData.h"
#include "data/DataFixture.h"
#include "play/ScoreRules.h"
#include "shell/CommonFunc.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TablesTest : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        Table("ScoreConfig", R"({"id": 0, "score": 7}, {"id": 1, "score": 10}, {"id": 2, "score": 100})");
        Tuning({{"SCORE_GOOD", "1"},
                {"SCORE_COOL", "2"},
                {"SCORE_PREFECT", "3"},
                {"STARSCORE_1", "33.3"},
                {"STARSCORE_2", "50"},
                {"STARSCORE_3", "100"},
                {"LEVEL_MAX", "120.7"},
                {"SUCCESS_DOUBLE", "-1.5"},
                {"GOLD_ARC", "2.5"}});
    }

    static const CircleData& Small(int id) { return *Tables().SmallLevelConf().GetValueById(id); }
    static const NewLevelValue& Big(int id) { return *Tables().NewLevelConf().GetValueById(id); }
};

TEST_F(TablesTest, ArcStringsAreReadTokenByToken) {
    // The text of a ring, its normal form, its breakable arcs and the messages logged. A token
    // without a value gets 0, and an empty one becomes 0:0 with a message. 0:2 counts as breakable
    // but 0:0 does not, so "1,,1" has two.
    const struct {
        const char* text;
        const char* written;
        int breakable;
        size_t complaints;
    } cases[] = {
        {"1,1:1,0,2,-1,3:12345", "1:0,1:1,0:0,2:0,-1:0,3:12345", 3, 0},
        {"0:2,-1:2, +1 :1:9,3", "0:2,-1:2,1:1,3:0", 3, 0},
        {"2:abc", "2:0", 1, 0},
        {"abc:2", "0:2", 1, 1},
        {"1,,1", "1:0,0:0,1:0", 2, 1},
        {"1:3,1:-1", "1:0,1:0", 2, 2},
    };
    for (const auto& each : cases) {
        const OneCircleData ring(0, 1, each.text, 0, 0, 5, 1);
        EXPECT_EQ(ring.GetHitData(), each.written);
        EXPECT_EQ(ring.GetCanHitNum(), each.breakable) << each.text;
        EXPECT_EQ(TakeLog().size(), each.complaints) << each.text;
    }
    OneCircleData(0, 1, "", 0, 0, 5, 1);
    EXPECT_THAT(TakeLog(), ElementsAre("level5 - 1 - hitNum无法转换int  =="));
}

TEST_F(TablesTest, RingsAlternateAcrossEmptyOnes) {
    Table("SmallLevelConfig",
          R"({"id": 1, "num": 4, "c_1_hit": "1", "c_2_hit": "-1", "c_3_hit": "-1,-1", "c_4_hit": "1",
        "c_1_speed": -30, "c_2_speed": -40, "c_3_speed": -50, "c_4_speed": 60})");
    // Sizes stay and only signs change: -30 is kept, while -40, -50 and 60 come out as 40, 50 and
    // -60.
    std::vector<float> speeds;
    for (const OneCircleData& ring : Small(1).AllCircle()) speeds.push_back(ring.Speed);
    EXPECT_THAT(speeds, ElementsAre(-30, 40, 50, -60));
}

TEST_F(TablesTest, BadSmallLevelsAreNamedAndMadeHarmless) {
    // Each scored row ends up worth one arc of the first ring, 10. Rows 3 and 4 nest each other,
    // so following the nesting without a stop would never end. In row 5 the third ring has no row
    // in ScoreConfig and adds nothing.
    Table("SmallLevelConfig", R"({"id": 1, "num": 0, "c_1_hit": "1"}, {"id": 2, "num": 2, "c_1_hit": "1"},
        {"id": 3, "c_1_hit": "1,3:4"}, {"id": 4, "c_1_hit": "3:3"}, {"id": 5, "num": 3, "c_1_hit": "1", "c_2_hit": "-1", "c_3_hit": "1"})");
    const char* complaints[] = {"row 1, num", "row 2, c_2_hit", "row 3, c_1_hit", nullptr, "ScoreConfig, row 3"};
    // The loader tells of the cells that the rows leave out as it reads them: no speeds, and no number of rings.
    Tables().SmallLevelConf();
    Tables().ScoreConf();
    EXPECT_THAT(TakeLog(),
                testing::AllOf(testing::Contains("SmallLevelConfig, row 3 (id 3), num: missing, so 1 is used"),
                               testing::Contains("SmallLevelConfig, row 2 (id 2), c_2_speed: missing, so 0.0 is used"),
                               testing::Not(testing::Contains(HasSubstr("(id 2), c_3")))));
    // Row 4 is met only through row 3, hence its empty place among the complaints.
    for (const int id : {1, 2, 3, 5}) {
        EXPECT_EQ(Small(id).GetAllScore(), 10) << id;
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(complaints[id - 1])));
    }
}

TEST_F(TablesTest, ThresholdsComeFromEveryArcNestedOnesIncluded) {
    Table("SmallLevelConfig",
          R"({"id": 1, "num": 2, "c_1_hit": "1,0,2", "c_2_hit": "4,3:2,3:404"}, {"id": 2, "c_1_hit": "1,1,1"})");
    // Small level 1 stands in level 3 twice, but the one after the 404 and the 0 adds nothing to
    // the total. The two_star_score of 1 gives way to the computed one.
    Table("NewLevelConfig", R"({"id": 1, "small_level_1": 1},
        {"id": 3, "small_level_1": 1, "small_level_2": 404, "small_level_3": 0, "small_level_4": 1, "two_star_score": 1})");

    // 2 x 10 + 100 + 3 x 10 nested + 7 for the centre; with the bonus of 1 + 2 + 3 x (6 - 4), 166.
    EXPECT_EQ(Big(3).GetAllScore(), 157);
    // The shares are taken of 166, bonus included, and cut to whole points: 33.3 percent is
    // 55.278, so 55.
    EXPECT_THAT((std::array{Big(3).one_star_score, Big(3).two_star_score, Big(3).three_star_score}),
                ElementsAre(55, 83, 166));
    // Level 1 has not been asked for its score, so the stars go by 150 and 190. A win earns one
    // star even with no points.
    for (const auto& [score, stars] : {std::pair(0, 1), {149, 1}, {150, 2}, {189, 2}, {190, 3}})
        EXPECT_EQ(CommonFunc::GetStarNum(true, score, Big(1)), stars) << score;
}

TEST_F(TablesTest, TheStarBarIsSplitAtTheThresholdsWhateverTheyAre) {
    // The first threshold sits at 0.4 of the bar, the second 0.3 further on and the third at the
    // end. A score of 125 is halfway from 100 to 150, so 0.4 + 0.15.
    for (const auto& [score, fill] :
         {std::pair(0, 0.0f), {50, 0.2f}, {100, 0.4f}, {125, 0.55f}, {190, 1.0f}, {999, 1.0f}})
        EXPECT_FLOAT_EQ(StarBarFill(score, {100, 150, 190}, 0.4f, 0.3f), fill) << score;
    // Equal thresholds leave stretches of no length, which must not be divided by.
    EXPECT_EQ(StarBarFill(0, {0, 0, 0}, 0.4f, 0.3f), 0);
    EXPECT_FLOAT_EQ(StarBarFill(5, {-3, 0, 10}, 0.4f, 0.3f), 0.85f);
}

TEST_F(TablesTest, VeerAndExpandMarkTheirPlaces) {
    // Places count from 1. In veer, x and -2 are passed over; in expand, 3:1&2 gives the third
    // place its two indices, while 2:4 lacks one and marks the second place with zeros.
    Table("NewLevelConfig", R"({"id": 9, "small_level_1": 5, "small_level_2": 6, "small_level_3": 7,
        "veer": "1,x,-2,3", "expand": "0,,1,2:4,3:1&2"})");
    Tables().NewLevelConf();
    EXPECT_THAT(TakeLog(), testing::Contains("NewLevelConfig, row 1 (id 9), bullet: missing, so 0 is used"));
    std::vector<std::array<int, 5>> places;
    for (const LevelData& small : Big(9).AllLevel())
        places.push_back({small.LevelID, small.IsVeer, small.IsExpand, small.SmallIdx, small.BigIdx});
    EXPECT_EQ(places, (decltype(places){{5, 1, 0, 0, 0}, {6, 0, 1, 0, 0}, {7, 1, 1, 1, 2}}));
    EXPECT_THAT(TakeLog(), ElementsAre("大关卡9的扩张信息错误", "扩张数据错误"));
}

TEST_F(TablesTest, TuningAndPackedTextsSkipWhatTheyCannotRead) {
    // These two drop their fraction towards zero, but GOLD_ARC takes no fraction at all: its 2.5
    // reads as 0 with a message, like the absent LEVEL_LOOP.
    EXPECT_EQ(ConstData::LEVEL_MAX(), 120);
    EXPECT_EQ(ConstData::SUCCESS_DOUBLE(), -1);
    EXPECT_EQ(ConstData::GOLD_ARC(), 0);
    EXPECT_EQ(ConstData::LEVEL_LOOP(), 0);
    EXPECT_THAT(TakeLog(), ElementsAre("GOLD_ARC使用的数据类型错误", "LEVEL_LOOP使用的数据类型错误"));

    Table("DailyRewardConfig", R"({"ID": 4, "Items": "0:100,x,1:7", "Icon": "", "DailyName": "", "Des": ""})");
    EXPECT_THAT(Tables().DailyRewardConf().GetValueById(4)->allItem(), ElementsAre(ItemValue{0, 100}, ItemValue{1, 7}));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("DailyRewardConfig, row 4, Items")));

    // Only 2:100 is a whole and readable pair; the empty, the lettered and the lone entry are
    // dropped.
    const BatterySkinValue turret{.unlock = "2:100,,x:5,3"};
    EXPECT_EQ(turret.GetUnlockWay().size(), 1u);
    EXPECT_EQ(turret.GetUnlockWayByType(UnlockType::Gold).value().spend, 100);
}

}  // namespace
}  // namespace gr
