/*
 * Follows one guide step that depends on glass in the rings. The step comes with a condition that
 * is asked again while it shows, and when that fails the step goes away unfinished and the waiting
 * one takes its place.
 */
#include "shell/guide/GuideManager.h"

#include "data/player/PlayerData.h"
#include "play/rings/ArcItem.h"
#include "shell/guide/GuidePanel.h"
#include "shell/panels/UIPanelManager.h"
#include "support/PlayFixture.h"

namespace gr {
namespace {

using GuideManagerTest = PlayFixture;

// Gives 0 when there is no guide panel, so 0 stands for no step showing.
int Showing() {
    const auto* panel = dynamic_cast<GuidePanel*>(UIPanelManager::instance().GetPanel(PanelName::GuidePanel));
    return panel ? panel->GetCurGuideIdx() : 0;
}

TEST_F(GuideManagerTest, AStepAboutGlassGoesNotDoneOnceNoneOfThatGlassStandsAndTheNextShows) {
    PlayerData& player = PlayerData::instance();
    player.SetGuideState(GuideId::kSpeedUp);
    GuideManager& guides = GuideManager::instance();
    const auto stands = [] { return NewCircleControl::instance().GuideGlassStands(GuideId::kBulletArc); };
    // The two arcs marked 2 are the glass this step needs; the step may leave only after both are
    // removed.
    const CircleItem& ring = StillRing(2, "1,2,2");

    guides.ShowGuide(GuideId::kBulletArc, stands);
    ASSERT_EQ(Showing(), GuideId::kBulletArc);
    guides.ShowGuide(GuideId::kCenter);
    ring.allarc[1]->Remove();
    Frames();
    EXPECT_EQ(Showing(), GuideId::kBulletArc) << "one ball arc still stands";
    ring.allarc[2]->Remove();
    Frames();
    ASSERT_EQ(Showing(), GuideId::kCenter) << "the step waiting behind it shows in its place";
    // Not being marked done is what lets the step come back below.
    EXPECT_FALSE(player.GetGuideState(GuideId::kBulletArc));
    guides.CloseGuide(GuideId::kCenter);
    ASSERT_EQ(Showing(), 0);

    // Asked while none stands, it does not show; glass of that kind brings it back.
    guides.ShowGuide(GuideId::kBulletArc, stands);
    EXPECT_EQ(Showing(), 0);
    StillRing(3, "2");
    guides.ShowGuide(GuideId::kBulletArc, stands);
    EXPECT_EQ(Showing(), GuideId::kBulletArc);
}

}  // namespace
}  // namespace gr
