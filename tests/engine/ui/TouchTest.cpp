/*
 * Presses, moves and lifts fingers on a canvas and checks which control answers, then checks that
 * the survey functions agree with what the fingers found. Buttons from AddButton write their
 * events into one shared string, with v for press, ^ for release and ! for click, so a whole
 * sequence is compared at once. The string gathers until it is cleared, so tests that loop clear
 * it before each round. Controls added later lie above earlier ones unless a canvas sorts them
 * otherwise, so the order of the Add calls is part of each set-up.
 */
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace gr {
namespace {

class TouchTest : public UiFixture {
protected:
    /// A button of 100 by 100 that notes what happens to it in `story`.
    Button& AddButton(std::string name, Vec2 at) {
        Button& button = *Add(R"({"rect": {"size": [100, 100]}, "Button": {}})").Get<Button>();
        button.object().SetLocalPosition(Vec3(at, 0));
        // The name is captured by copy, as the listener outlives this call; the story is reached
        // through the fixture.
        button.onPress.Add(this, [=, this] { story += name + "v "; });
        button.onRelease.Add(this, [=, this] { story += name + "^ "; });
        button.onClick.Add(this, [=, this] { story += name + "! "; });
        return button;
    }

    /// An element of the canvas, within `parent`.
    SceneObject& AddWithin(SceneObject& parent, std::string json) {
        // The element is first placed under the canvas and keeps its place when it changes parent.
        // Its JSON position is therefore in canvas units, not relative to the parent: the disc at
        // -100 below lands on the button that stands at -100.
        SceneObject& element = Add(std::move(json));
        element.SetParent(&parent);
        return element;
    }

    std::string story;
};

TEST_F(TouchTest, CanvasGrowsAlongOneAxisAndTouchesFollowAResize) {
    Add(R"({"name": "Corner", "rect": {"anchor": [1, 1], "position": [-50, -50], "size": [40, 40]}, "Button": {}})");
    // The canvas is never smaller than 576 by 1024 here. A screen of 1080 by 2340 has 1.875 pixels
    // to a unit, which keeps the width at 576 and lets the height grow to 2340 / 1.875 = 1248. The
    // 768 by 1024 screen keeps the height and grows in width instead.
    const std::pair<IVec2, Vec2> cases[] = {
        {{1080, 2340}, {576, 1248}}, {{768, 1024}, {768, 1024}}, {{288, 512}, {576, 1024}}};
    for (const auto& [screen, size] : cases) {
        Screen::Get().Resize(screen);
        EXPECT_EQ(canvas->rect()->size(), size);
        const ShownControl corner = ShownControls().at(0);
        // The button's centre is 50 units from both edges, which is 93.75 pixels on the first
        // screen. The touch point counts y from the top, so the same inset serves for both
        // coordinates.
        const float inset = 50 * screen.x / size.x;
        EXPECT_TRUE(corner.reachable);
        EXPECT_LT(glm::distance(corner.touchPoint, Vec2(screen.x - inset, inset)), 0.01f);
        const Vec3 world = corner.object->position();
        EXPECT_LT(glm::distance(Vec2(Scene::Find<Camera>()->WorldToScreen(world)), UiWorldToScreen(world)), 0.01f);
    }
}

TEST_F(TouchTest, OneFingerHoldsWhileAnotherTaps) {
    AddButton("hold", {-100, 0});
    AddButton("fire", {100, 0});
    Down({-100, 0}, 7);
    Tap({100, 0});
    // The tapping finger is still counted in the frame that saw it lift. The primary touch stays
    // with finger 7, which came down first.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::primary().held);
    // Lifted away from the button, so the press ends with a release and no click.
    Up({0, 300}, 7);
    EXPECT_TRUE(Input::primary().released);
    EXPECT_EQ(story, "holdv firev fire^ fire! hold^ ");
}

TEST_F(TouchTest, APressThatIsCutShortIsReleasedAndDoesNotClick) {
    Button& button = AddButton("a", {0, 0});
    // Each entry ends a press in another way. The third covers the button, so the lift lands on
    // the cover and not on what was pressed. The one that destroys the button has to stay last,
    // because every round begins by using that button again.
    const std::function<void()> interruptions[] = {
        [&] { engine->SetBackground(true); },
        [&] { button.object().SetActive(false); },
        [&] {
            SceneObject& cover = Add(R"({"rect": "fill", "Image": {"touchable": true}})");
            Up({0, 0});
            cover.DestroyNow();
        },
        [&] { button.object().Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        story.clear();
        button.object().SetActive(true);
        Down({0, 0});
        interrupt();
        engine->SetBackground(false);
        Frames();
        // The press is already over, so this late lift must add neither a second release nor a
        // click.
        Up({0, 0});
        EXPECT_EQ(story, "av a^ ");
    }
}

TEST_F(TouchTest, TheTopmostThatAcceptsATouchTakesIt) {
    SceneObject& button = AddButton("a", {0, 0}).object();
    // The flag says whether the cover keeps the tap from the button beneath. A clear colour and a
    // disabled button still take touches, while a picture that is not touchable, a scale of 0 or a
    // group that refuses touches lets them through. A sorting order of -1 puts the cover
    // underneath only together with overrideSorting. In the last entry the large child is cut to a
    // 9 by 9 mask at x = 90, so it misses the tap at 0.
    const std::pair<std::string, bool> covers[] = {
        {R"("Image": {})", false},
        {R"("Image": {"touchable": true, "color": "#00000000"})", true},
        {R"("Button": {"interactable": false})", true},
        {R"("Button": {}, "scale": 0)", false},
        {R"("Button": {}, "CanvasGroup": {"takesTouches": false})", false},
        {R"("Button": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", false},
        {R"("Button": {}, "Canvas": {"sortingOrder": -1})", true},
        {R"("children": [{"rect": {"size": [9, 9], "position": [90, 0]}, "Mask": {},
                          "children": [{"rect": {"size": [500, 500]}, "Button": {}}]}])",
         false},
    };
    for (const auto& [json, covered] : covers) {
        SceneObject& cover = Add(R"({"rect": "fill", )" + json + "}");
        story.clear();
        Tap({0, 0});
        EXPECT_EQ(story.empty(), covered) << json;
        // The survey has to agree with the tap: the button counts as reachable just when it is not
        // covered.
        for (const ShownControl& control : ShownControls())
            EXPECT_TRUE(control.object.get() != &button || control.reachable != covered) << json;
        cover.DestroyNow();
    }

    canvas->Add<CanvasGroup>().interactable = false;
    story.clear();
    Tap({0, 0});
    EXPECT_EQ(story, "");
}

TEST_F(TouchTest, AGapBetweenTwoPicturesOfOneButtonTakesItsPressOnlyWhenAMarginClosesIt) {
    // A caption 6 units below its button, over a button that takes every other touch.
    Add(R"({"name": "Beneath", "rect": "fill", "Button": {}})");
    Button& button = AddButton("a", {0, 0});
    button.object().Add<Image>();
    SceneObject& caption = AddWithin(button.object(), R"({"rect": {"position": [0, -68], "size": [200, 24]},
                                   "Text": {"text": "Go on", "fontSize": 20, "touchable": true}})");
    auto& text = *caption.Get<Text>();
    // From the button's lower edge at -50 to the top of the drawn letters, brought from the
    // caption's own space into canvas units. The caption's rectangle is taller than its letters,
    // so it is the letters that are measured.
    const float gap = -50 - (text.Extent().max.y - 68);
    ASSERT_GT(gap, 2);

    // The tap is half a unit below the button. A margin 1 short of the gap reaches up to -51 and
    // misses it; one 0.1 beyond the gap reaches -49.9 and takes it. In the open cases the press
    // goes to the button beneath, which writes nothing.
    for (const auto& [margin, closed] : {std::pair(0.0f, false), {gap - 1, false}, {gap + 0.1f, true}}) {
        SCOPED_TRACE(margin);
        text.touchMargin = Vec2(margin);
        story.clear();
        Tap({0, -50.5f});
        EXPECT_EQ(story == "av a^ a! ", closed);
        const std::vector<DeadSpot> spots = DeadSpots();
        EXPECT_EQ(spots.empty(), closed);
        for (const DeadSpot& spot : spots) {
            // Both pictures beside the gap belong to the same button, so it is named as control
            // and as partner.
            EXPECT_EQ(spot.control.get(), &button.object());
            EXPECT_EQ(spot.partner.get(), &button.object());
        }
    }

    // Nothing it shows, nothing it takes.
    text.text.clear();
    story.clear();
    Tap({0, -68});
    EXPECT_EQ(story, "");
}

TEST_F(TouchTest, APictureTakesNoOtherControlsTouchAndAControlNoneFarFromWhatItDraws) {
    // A round button and a square one 100 apart; the square one has a caption between them, and a clear strip below
    // itself that takes its press.
    Button& left = AddButton("a", {-100, 0});
    AddWithin(left.object(),
              R"({"rect": {"position": [-100, 0], "size": [100, 100]}, "Image": {"sprite": "Image/Kit/disc"}})");
    Button& right = AddButton("b", {100, 0});
    right.object().Add<Image>();
    SceneObject& caption = AddWithin(right.object(), R"({"rect": {"position": [-10, 35], "size": [200, 24]},
                                   "Text": {"text": "Go on", "fontSize": 20, "touchable": true}})");
    auto& text = *caption.Get<Text>();
    SceneObject& strip = AddWithin(right.object(), R"({"rect": {"position": [100, -62], "size": [100, 20]},
                                 "Image": {"color": "#00000000", "touchable": true}})");
    // From the left button's right edge at -50 to the first letter of the caption.
    const float gap = caption.ToWorld(Vec3(text.Extent().min, 0)).x - (-50);
    ASSERT_GT(gap, 8);

    struct Case {
        Vec2 margin;
        float stripWidth;
        /// Whose picture a touch of the other's reaches; whose touch lies far from all it draws.
        Button* robbed;
        Button* far;
    };
    const Case cases[] = {
        {{4, 10}, 100, nullptr, nullptr},
        // The caption's margin reaches 4 units into the left button's disc, where it rounds off above its middle: the
        // caption itself is no nearer than it was.
        {{gap + 4, 10}, 100, &left, nullptr},
        // The strip stands 70 units out beyond the picture at each end.
        {{4, 10}, 240, nullptr, &right},
    };
    for (const auto& [margin, stripWidth, robbed, far] : cases) {
        SCOPED_TRACE(testing::Message() << margin.x << " " << stripWidth);
        text.touchMargin = margin;
        strip.EnsureRect().SetSize({stripWidth, 20});
        Frames();
        const std::vector<DeadSpot> spots = DeadSpots();
        // An empty pointer stands for no spot of that kind, so the first case expects an empty
        // list.
        ASSERT_EQ(spots.size(), (robbed ? 1 : 0) + (far ? 1 : 0));
        for (const DeadSpot& spot : spots) {
            // A spot counts y from the top of the screen, while the conversion to canvas units
            // counts from the bottom. This undoes the flip that the fixture makes when it feeds a
            // touch.
            const Vec2 at(ScreenToUiWorld({spot.point.x, Screen::Size().y - spot.point.y}));
            story.clear();
            Tap(at);
            // A distance above 0 marks a touch far from the picture; the other kind of spot lies
            // on a neighbour's picture. The right button takes the press in both.
            if (spot.distance > 0) {
                EXPECT_EQ(spot.control.get(), &far->object());
                EXPECT_EQ(spot.part.get(), &strip);
                // The strip's outer corner is at (220, -72) and the picture's nearest corner at
                // (150, -50), hence 70 and 22.
                EXPECT_NEAR(spot.distance, std::hypot(70.0f, 22.0f), 1);
                EXPECT_EQ(story, "bv b^ b! ");
            } else {
                EXPECT_EQ(spot.control.get(), &robbed->object());
                EXPECT_EQ(spot.taker.get(), &right.object());
                EXPECT_LT(at.x, -50);
                EXPECT_EQ(story, "bv b^ b! ");
            }
        }
    }
}

TEST_F(TouchTest, TabsExcludeEachOtherAndASliderFollowsTheFinger) {
    const auto tabs = Add(R"({"rect": {}, "RowLayout": {}, "children": [
        {"rect": {"size": [100, 100]}, "Toggle": {"group": "..", "isOn": true}},
        {"rect": {"size": [100, 100]}, "Toggle": {"group": ".."}}]})")
                          .GetAllInChildren<Toggle>();
    Tap({50, 0});
    // A second tap on the tab that is on must not turn it off, or the group would be left with
    // none.
    Tap({50, 0});
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());

    const Slider& slider =
        *Add(R"({"rect": {"size": [200, 50]}, "Slider": {"minValue": 10, "maxValue": 20}})").Get<Slider>();
    Down({-50, 0});
    // The slider reaches from -100 to 100, so -50 is a quarter of the way: 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    // The finger has left the slider on both axes, yet still moves it, and the value stops at its
    // maximum.
    Move({280, 200});
    EXPECT_EQ(slider.Value(), 20);
}

}  // namespace
}  // namespace gr
