/*
 * Drives a recycled list of 100 rows with fingers and frames, then checks nested layouts. SetUp
 * builds a scroll view, its bar and an inactive template row; the tests drag, tap or run time on
 * and read how far the content moved, which rows exist and which were clicked. Positions are in
 * canvas units from the centre with y upwards, so the view reaches from 150 down to -150.
 */
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Recycler.h"

namespace gr {
namespace {

/// A view 300 high on 100 rows, each 100 high.
class ScrollingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject& root = Add(R"({"rect": {"size": [200, 300]}, "children": [
            {"include": "Kit/ScrollArea", "rect": "fill", "ScrollView": {"verticalBar": "Bar"}, "override": {"Content": {
               "RecyclingList": {"item": "Row"},
               "children": [{"name": "Row", "active": false, "rect": {"size": [200, 100]}, "Button": {}}]}}},
            {"name": "Bar", "include": "Kit/ScrollBar"}]})");
        view = root.GetInChildren<ScrollView>();
        list = root.GetInChildren<RecyclingList>();
        // Set before Reset, so that the first rows shown are already filled through it. A row
        // object is used again for other indices, so its old listener is cleared first; otherwise
        // one click would also report the index it showed before.
        list->onShowRow = {this, [this](SceneObject& row, int index) {
                               row.name = std::to_string(index);
                               row.Get<Button>()->onClick.Clear();
                               row.Get<Button>()->onClick.Add(this, [=, this] { clicked.push_back(index); });
                           }};
        list->Reset(100);
        Frames();
    }

    float Scrolled() const { return list->object().rect()->anchoredPosition().y; }

    Ref<ScrollView> view;
    Ref<RecyclingList> list;
    std::vector<int> clicked;
};

TEST_F(ScrollingTest, ADragScrollsInsteadOfClickingAndCoastsToRest) {
    Drag({0, 0}, {3, 3});
    EXPECT_THAT(clicked, testing::ElementsAre(1));

    Drag({0, -100}, {0, 100});
    EXPECT_EQ(clicked.size(), 1u);
    Run(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, 600);
    Frames();
    EXPECT_EQ(Scrolled(), rest);

    // The tap is 1 unit below the top edge, so it meets the content at rest + 1. With rows 100
    // high, an offset of 730 would give row 7.
    Tap({0, 149});
    EXPECT_EQ(clicked.back(), static_cast<int>(rest + 1) / 100);
    EXPECT_LE(list->object().children().size(), 5u) << "the row to clone, and four in view";
}

TEST_F(ScrollingTest, PulledPastTheTopItResistsAndSpringsBackExactly) {
    Down({0, 140});
    // The finger travels 300 units down, but the content may follow by less than half of that.
    Move({0, -160});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Up({0, -160});
    Run(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view->verticalBar->Value(), 1);
}

TEST_F(ScrollingTest, TheBarMovesTheListAndAShorterListComesBackIntoView) {
    // A tap near the foot of the bar, beside the list. The last row then stands on the view's
    // lower edge, so its centre is at -150 + 50 = -100.
    Tap({112, -141});
    ASSERT_TRUE(list->Find(99));
    EXPECT_EQ(list->Find(99)->position().y, -100);

    list->SetCount(2);
    Run(2);
    EXPECT_EQ(list->object().GetAllInChildren<Button>().size(), 2u);
    EXPECT_EQ(list->Find(0)->position().y, 100);
    EXPECT_FALSE(view->verticalBar->handle->active());
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndPassOverHiddenChildren) {
    SceneObject& column = Add(R"({"rect": {"size": [300, 0], "pivot": [0.5, 1]},
      "RowLayout": {"vertical": true, "spacing": 10, "padding": 5, "fit": true}, "children": [
        {"name": "Grid", "rect": {"size": [300, 0]}, "GridLayout": {"columns": 2, "cellSize": 50, "spacing": 4, "fit": true},
         "children": [{"name": "Cell{n}", "repeat": 3, "rect": {}}]},
        {"name": "Hidden", "active": false, "rect": {"size": [9, 99]}},
        {"name": "Text", "rect": {"size": [100, 0]}, "Text": {"text": "a\nb", "fontSize": 20}, "FitToText": {}}]})");
    // Padding, two grid rows of 50 with 4 between, spacing, two lines of text, padding: 174. The
    // hidden child adds neither its 99 nor a second spacing. The column hangs from y = 0, so
    // Cell3, first in the second row, has its centre at -(5 + 50 + 4 + 25) = -84.
    EXPECT_EQ(column.rect()->size().y, 5 + 104 + 10 + 50 + 5);
    EXPECT_EQ(column.FindChild("Grid/Cell3")->position(), Vec3(-27, -84, 0));
    EXPECT_EQ(column.FindChild("Text")->position().y, -144);
}

}  // namespace
}  // namespace gr
