/*
 * Checks that a ring whose object name holds no number logs one message and gets no children, even
 * though its editor data has an entry to build.
 */
#include "play/rings/CircleItem.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using RingEditingTest = EngineFixture;

TEST_F(RingEditingTest, ARingWithNoNumberInItsNameIsNotBuilt) {
    SceneObject& ring =
        Spawn(R"({"name": "circle_x", "CircleItem": {"editorCircleData": {"HitState": [{"hitNum": 1}]}}})");
    ring.Get<CircleItem>()->UpdateEditorCircleData();
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("circle_x has no ring number")));
    EXPECT_TRUE(ring.children().empty());
}

}  // namespace
}  // namespace gr
