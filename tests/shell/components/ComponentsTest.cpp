/*
 * Checks the interface components that react to the screen's shape, to drags, to touches and to
 * masks. Objects are added from JSON under a test canvas, and input is played at canvas positions
 * with the centre at zero. The scrolling tests run the clock after a drag, because the page needs
 * time to settle before its position is read.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "shell/components/DragOnePage.h"
#include "shell/components/PageViewHorizontal.h"

namespace gr {
namespace {

using ComponentsTest = UiFixture;

TEST_F(ComponentsTest, EachAdaptationActsOnItsOwnShapeOfScreen) {
    // Each component has a case that acts and one just outside its range. For UISelfAdaption 1280
    // / 1024 gives 1.25, while 100 x 2000 is too narrow to be adapted. ChangeScaleByScreen acts at
    // 1536 / 2048 = 0.75 but not at 769 / 1024, and the last two act at 2340 / 1080 but not at 2
    // to 1. A case without a position expects zero.
    const struct {
        const char* component;
        IVec2 screen;
        float scale;
        Vec2 position;
    } cases[] = {
        {"UISelfAdaption", {576, 1024}, 1},      {"UISelfAdaption", {576, 1280}, 1.25f},
        {"UISelfAdaption", {100, 2000}, 1},      {"ChangeScaleByScreen", {1536, 2048}, 0.8f},
        {"ChangeScaleByScreen", {769, 1024}, 1}, {"FixedHighScreen", {1080, 2340}, 1, {0, -40}},
        {"FixedHighScreen", {1080, 2160}, 1},    {"UIPortRange", {2340, 1080}, 1, {10, 22}},
        {"UIPortRange", {2160, 1080}, 1},
    };
    for (const auto& each : cases) {
        // The screen changes before the object is added, so the component meets the new shape when
        // it starts.
        Screen::Get().Resize(each.screen);
        const SceneObject& object = Add(fmt::format(R"({{"rect": {{}}, "{}": {{}}}})", each.component));
        EXPECT_FLOAT_EQ(object.localScale().x, each.scale) << each.component << each.screen.y;
        EXPECT_EQ(object.rect()->anchoredPosition(), each.position) << each.component << each.screen.y;
    }
}

TEST_F(ComponentsTest, AnyDragTurnsOnePageButNeverPastTheEnds) {
    SceneObject& view = Add(R"({"rect": {"size": [480, 300]},
        "ScrollView": {"content": "Pages", "horizontal": true, "inertia": false}, "DragOnePage": {"content": "Pages", "allcount": 2},
        "children": [{"name": "Pages", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [960, 300]}}]})");
    const UiRect& pages = *view.FindChild("Pages")->rect();
    // Pages are 480 wide and each drag goes on from where the last one rested. Even 20 units turn
    // a page, but the first drag pulls before page one and the third past page two, so neither
    // moves anything.
    for (const auto& [drag, rest] : {std::pair(100, 0), {-20, -480}, {-100, -480}, {100, 0}}) {
        Drag({0, 0}, {drag, 0});
        Run(0.3f);
        EXPECT_EQ(pages.anchoredPosition().x, rest) << drag;
    }

    Down({0, 0});
    Move({-100, 0});
    // Switching the view off in mid-drag means the release never completes it. The pages must
    // return to rest and not stay 100 units aside.
    view.SetActive(false);
    Up({-100, 0});
    view.SetActive(true);
    Frames();
    EXPECT_EQ(pages.anchoredPosition().x, 0) << "a drag that was cut short";
}

TEST_F(ComponentsTest, ThePageViewTurnsOnlyForAFifthOfAPage) {
    auto& pager = *Add(R"({"rect": {"size": [400, 300]},
        "ScrollView": {"content": "Pages", "horizontal": true, "inertia": false}, "PageViewHorizontal": {"content": "Pages"},
        "children": [{"name": "Pages", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5]}, "children": [{"name": "{n}", "repeat": 3}]}]})")
                       .Get<PageViewHorizontal>();
    pager.InitStart(3, nullptr);
    std::vector<int> changes;
    pager.OnPageChanged.Add(this, [&](int page) { changes.push_back(page); });
    // A fifth of a 400-wide page is 80, so 60 does nothing. The next two drags reach pages 1 and
    // 2, the fourth is stopped at the end without an event, and the last goes back to 1.
    for (const float drag : {-60, -100, -100, -100, 100}) {
        Drag({0, 0}, {drag, 0});
        Run(0.3f);
    }
    EXPECT_THAT(changes, testing::ElementsAre(1, 2, 1));
    // Page 1 of 0 to 2 is halfway along.
    EXPECT_FLOAT_EQ(pager.object().Get<ScrollView>()->NormalizedPosition().x, 0.5f);
}

TEST_F(ComponentsTest, TouchesInsideTheTargetGoThrough) {
    const SceneObject& cover =
        Add(R"({"rect": "fill", "Image": {"touchable": true}, "EventPenetrate": {"target": "Hole"},
        "children": [{"name": "Hole", "rect": {"position": [0, 200], "size": [50, 50]}, "Image": {}}]})");
    // The hole covers y from 175 to 225. Neither the cover nor the hole's own image takes a touch
    // there, so the result is null.
    EXPECT_EQ(UiSystem::Get().HitTest(UiWorldToScreen({0, 200, 0})), nullptr);
    EXPECT_EQ(UiSystem::Get().HitTest(UiWorldToScreen({0, -200, 0})), &cover);
}

TEST_F(ComponentsTest, RenderersAreToldTheirMasksCorners) {
    SceneObject& mask = Add(R"({"rect": {"position": [10, 0], "size": [100, 60]}, "ParticleUIMask": {}, "children": [
        {"name": "Model", "UIClipable3DObject": {}, "MeshRenderer": {"material": {"shader": "Effect/ClippedSprite"}}}]})");
    Renderer& renderer = *mask.GetInChildren<Renderer>();
    // Resizing after the renderer is in place shows that the corners are kept up to date. Around
    // the centre (10, 0) they become x from -40 to 60 and y from -40 to 40.
    mask.rect()->SetSize({100, 80});
    Frames();
    EXPECT_EQ(renderer.material->GetFloat("_MinY"), -40);
    EXPECT_EQ(renderer.material->GetVector("_ClipRect"), Vec4(-40, -40, 60, 40));
    EXPECT_TRUE(renderer.material->HasKeyword("ENABLE_CLIP_RECT"));

    renderer.object().SetParent(canvas.get());
    // No frame runs in between: leaving the mask turns the clipping off at once.
    EXPECT_FALSE(renderer.material->HasKeyword("ENABLE_CLIP_RECT"));
}

TEST_F(ComponentsTest, ABlurWithoutAStageLeavesItsImageAlone) {
    // The blur looks for a camera under its object's name, which is why Haze appears in the
    // message.
    const SceneObject& backdrop = Add(R"({"name": "Haze", "rect": {}, "RawImage": {}, "UIScreenBlur": {}})");
    Frames(3);
    EXPECT_EQ(backdrop.Get<RawImage>()->color, kWhite);
    EXPECT_THAT(TakeLog(), testing::ElementsAre("UIScreenBlur ExcuteTask : don`t find camera Haze"));
}

}  // namespace
}  // namespace gr
