/*
 * Checks the order in which the view manager calls a view's hooks, using a view that records them
 * as letters.
 */
#include "shell/views/UIManager.h"

#include "engine/core/reflect/Describe.h"
#include "support/EngineFixture.h"

namespace gr {

/// Writes down its hooks.
struct NotingView : UIBase {
    void Init() override { heard += 'i'; }
    // A question mark would show a hook called at the wrong time: Open expects the object already
    // on, Close already off.
    void Open() override { heard += object().active() ? 'o' : '?'; }
    void Close() override { heard += object().active() ? '?' : 'c'; }

    std::string heard;
};

DESCRIBE(NotingView, UIBase);

namespace {

using UIManagerTest = EngineFixture;

TEST_F(UIManagerTest, AViewIsSetUpOnceAndToldOfEveryShowingAndHiding) {
    const SceneObject& root = Spawn(R"({"UIManager": {"UIList": ["Offer"]},
        "children": [{"name": "Offer", "active": false, "NotingView": {}}]})");
    UIManager& views = *UIManager::Instance();
    views.Open("Offer");
    views.Open("Offer");
    views.Close("Offer");
    EXPECT_FALSE(views.IsOpening("Offer"));
    views.Open("Offer");
    // One setup, two openings in a row, a closing and another opening; opening a view that is
    // already open still tells it.
    EXPECT_EQ(root.GetInChildren<NotingView>()->heard, "iooco");

    views.Open("Other");
    EXPECT_FALSE(views.IsOpening("Other"));
    EXPECT_THAT(TakeLog(), testing::ElementsAre("Can't find ui with name:Other"));
}

}  // namespace
}  // namespace gr
