/*
 * Draws interfaces and checks the pixels, the number of draw calls and the texts that come out.
 * Colours are looked up at canvas positions, which Is turns into pixels of the captured picture,
 * so one list of expectations serves several screen sizes. The draw call count belongs to the
 * latest Draw, so it is read straight after one.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSurvey.h"

namespace gr {
namespace {

class UiDrawingTest : public UiFixture {
protected:
    static bool Is(const Bitmap& picture, Vec2 at, Vec3 color) {
        const Vec2 point = UiWorldToScreen(Vec3(at, 0));
        // The conversion counts y from the bottom of the screen and the bitmap from its top row.
        // The small tolerance leaves room for rounding of colours.
        return glm::distance(Vec3(picture.At(point.x, picture.size.y - point.y)), color) < 0.03f;
    }
};

TEST_F(UiDrawingTest, FillsMasksGroupsAndOrderShowAtAnyResolution) {
    Add(R"({"rect": "fill", "Image": {"color": "#000"}, "children": [
        {"rect": {"position": [0, 300], "size": [100, 100]}, "Image": {"fill": "Radial", "fillAmount": 0.3}},
        {"rect": {"position": [0, 100], "size": [300, 64]},
         "Image": {"sprite": "Image/Kit/bar", "border": [32, 31, 32, 31], "fillAmount": 0.5}},
        {"rect": {"position": [0, -100], "size": [100, 100]}, "Mask": {}, "CanvasGroup": {"alpha": 0.5},
         "children": [{"rect": {"size": [400, 50]}, "Image": {}}]},
        {"rect": {"position": [0, -300], "size": [50, 50]}, "Image": {"color": "#F00"},
         "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
        {"rect": {"position": [0, -300], "size": [100, 100]}, "Image": {"color": "#00F"}}]})");
    const Vec3 white(1), black(0);
    // The radial fill runs clockwise from the top: 0.3 is 108 degrees, so the point at about 96 is
    // white and the one at 153 black. The bar is filled up to x = 0; 35 units in from its left end
    // lies past the 32 unit border and is filled, while 3 units in the corner is cut away. White
    // at half alpha over black gives 0.5. Red comes earlier in the list than blue, but its sorting
    // order puts it on top.
    const std::pair<Vec2, Vec3> expected[] = {{{45, 345}, white},     {{45, 295}, white},       {{20, 260}, black},
                                              {{-20, 320}, black},    {{-115, 129}, white},     {{-147, 129}, black},
                                              {{10, 100}, black},     {{40, -100}, Vec3(0.5f)}, {{60, -100}, black},
                                              {{0, -300}, {1, 0, 0}}, {{40, -300}, {0, 0, 1}}};
    for (const IVec2& screen : {IVec2(576, 1024), IVec2(1080, 2340)}) {
        Screen::Get().Resize(screen);
        const Bitmap picture = Graphics::Get().Capture();
        for (const auto& [at, color] : expected) EXPECT_TRUE(Is(picture, at, color)) << at.x << "," << at.y;
    }
}

TEST_F(UiDrawingTest, TextAndSpritesShareADrawCall) {
    Add(R"({"rect": "fill", "GridLayout": {}, "children": [{"repeat": 12, "name": "{n}", "include": "Kit/Counter",
                                                            "override": {"Label": {"Text": {"text": "金{n}"}}}}]})");
    Graphics::Get().Draw();
    EXPECT_EQ(Graphics::Get().drawCalls(), 1);
}

TEST_F(UiDrawingTest, WhatAnOpaqueFullScreenPictureHidesIsNotDrawn) {
    Spawn(
        R"({"Camera": {}, "children": [{"position": [0, 0, 5], "MeshRenderer": {"mesh": {}, "material": {"shader": "Effect/Lit"}}}]})");
    Add(R"({"rect": "fill", "Image": {"color": "#FFFFFF80"}})");
    SceneObject& cover =
        Add(R"({"rect": "fill", "RawImage": {"texture": "Image/Kit/coin", "opaque": true}, "EaseIn": {}})");
    const auto drawCalls = [] {
        Graphics::Get().Draw();
        return Graphics::Get().drawCalls();
    };
    // The cover is still easing in and hides nothing yet, so the mesh, the translucent picture and
    // the cover itself are all drawn.
    const int whileFading = drawCalls();
    Run(0.3f);
    EXPECT_EQ(drawCalls(), 1);
    // One unit is now open at the top and at the bottom, which is enough to bring back everything
    // behind.
    cover.rect()->SetSizeDelta({0, -2});
    EXPECT_EQ(drawCalls(), whileFading);
    EXPECT_GE(whileFading, 3);
    Add(R"({"rect": "fill", "Image": {}})");
    EXPECT_EQ(drawCalls(), 1) << "a plain colour covers too";
}

TEST_F(UiDrawingTest, TheGalleryShowsEveryTextWhole) {
    // The fixture's own canvas goes first, so that the gallery is the only interface in the scene.
    canvas->DestroyNow();
    ASSERT_TRUE(Scene::Spawn("Gallery/Interface"));
    Frames(2);
    ASSERT_FALSE(ShownTexts().empty());
    for (const ShownText& text : ShownTexts()) EXPECT_TRUE(!text.overflows && text.missingGlyphs.empty()) << text.text;
    const Bitmap picture = Graphics::Get().Capture();
    // An offset of 124 to the right and 140 down from the centre of a 576 by 1024 picture.
    const Color gem = picture.At(288 + 124, 512 + 140);
    EXPECT_GT(gem.r + gem.b, 1.2f) << "a mesh lies over the card before it";
}

}  // namespace
}  // namespace gr
