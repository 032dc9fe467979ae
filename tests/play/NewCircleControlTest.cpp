#include "play/NewCircleControl.h"

#include "data/tables/ConfigControl.h"
#include "engine/scene/Layers.h"
#include "play/rings/OneLevel.h"
#include "support/PlayFixture.h"

namespace gr {
namespace {

using NewCircleControlTest = PlayFixture;

TEST_F(NewCircleControlTest, ABreakIsHeardFromTheSideOfItsArc) {
    const auto sides = [](const CircleItem& ring) {
        std::vector<SoundPos> heard;
        for (const Ref<ArcItem>& arc : ring.allarc) heard.push_back(arc->GetSoundPos());
        return heard;
    };
    EXPECT_THAT(sides(StillRing(5, "1,1")), testing::ElementsAre(SoundPos::Right, SoundPos::Left));
    CircleItem& whole = StillRing(5, "1");
    whole.object().SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(sides(whole), testing::ElementsAre(SoundPos::Nomal));
}

TEST_F(NewCircleControlTest, AGuideLiftsOnlyWhatItTalksAbout) {
    const CircleItem& ring = StillRing(2, "1,2,4,1:1,1:2");
    const auto lifted = [&] {
        std::string marks;
        for (const Ref<ArcItem>& arc : ring.allarc) marks += arc->object().layer == LayerByName("guide") ? 'x' : '.';
        return marks;
    };
    const std::pair<int, const char*> cases[] = {{1, "....."}, {7, ".x..."},  {8, "....x"},
                                                 {9, "...x."}, {12, "xxxxx"}, {13, "..x.."}};
    for (const auto& [id, marks] : cases) {
        Level().Guide(id, true);
        EXPECT_EQ(lifted(), marks) << id;
        Level().Guide(id, false);
        EXPECT_EQ(lifted(), ".....") << id;
    }
}

TEST_F(NewCircleControlTest, AVeerAlsoReversesNestedRings) {
    const CircleData& nested = *ConfigControl::instance().SmallLevelConf().GetValueByIdx(0);
    LevelData veering;
    veering.IsVeer = true;
    Level().IniLevel(&nested, veering, 0);

    const CircleItem& inner = *StillRing(1, fmt::format("3:{}", nested.id)).object().GetInChildren<OneLevel>()->Ring(1);
    const float speed = inner.speed;
    ASSERT_NE(speed, 0);
    StillRing(5, "1");
    Shoot();
    EXPECT_EQ(inner.speed, -speed);
}

}  // namespace
}  // namespace gr
