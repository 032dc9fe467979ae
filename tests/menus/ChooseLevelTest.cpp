/*
 * Builds a level chooser whose pager, title, dots and tabs come from one JSON tree, then calls the
 * pager's events by hand and checks that the other parts follow.
 */
#include "menus/levels/ChooseLevel.h"

#include "data/AppConst.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "shell/components/PageViewHorizontal.h"

namespace gr {
namespace {

using ChooseLevelTest = UiFixture;

TEST_F(ChooseLevelTest, FollowsItsPagesAndToggles) {
    auto& chooser = *Add(R"({"rect": {}, "PageViewHorizontal": {}, "Text": {},
        "ChooseLevel": {"pageView": ".", "text_title": ".", "groupCount": 2, "pageItems": "Dots/*", "toggles": "Tabs/*"},
        "children": [
          {"name": "Dots", "children": [{"name": "{n}", "repeat": 3, "ChooseLevelPageItem": {"obj_choose": "On"}, "children": [{"name": "On"}]}]},
          {"name": "Tabs", "children": [{"name": "{n}", "repeat": 2, "Toggle": {}, "Text": {}, "ChooseLevelToggle": {"label": "."}}]}]})")
                         .Get<ChooseLevel>();
    // There are two groups, so page 7 is held to the last one, index 1, and the title counts from
    // 1.
    chooser.pageView->OnPageChanged(7);
    EXPECT_EQ(chooser.text_title->text, "Chapter 2");
    AppConst::SetLanguage(SystemLanguage::Chinese);
    chooser.pageView->OnPageChanged(0);
    EXPECT_THAT(chooser.text_title->text, testing::HasSubstr("一"));

    // Three dots stand against two groups: the second is marked as chosen, and the third has no
    // page and is hidden altogether.
    chooser.pageView->OnMoveEnd(1);
    EXPECT_FALSE(chooser.pageItems[0]->obj_choose->active());
    EXPECT_TRUE(chooser.pageItems[1]->obj_choose->active());
    EXPECT_FALSE(chooser.pageItems[2]->object().active());

    // The type is set first and UpdateLevel follows; after both, the tab named 2, which stands for
    // Hard, has a white label.
    chooser.ResetLevelConfigType(LevelConfigType::Hard);
    chooser.UpdateLevel();
    EXPECT_EQ(chooser.GetLevelConfigType(), LevelConfigType::Hard);
    EXPECT_EQ(chooser.object().FindChild("Tabs/2")->Get<Text>()->color, kWhite);
}

}  // namespace
}  // namespace gr
