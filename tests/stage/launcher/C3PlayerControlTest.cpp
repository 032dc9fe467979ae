/*
 * Fires balls at rings that stand still, and checks what a shot meets, how runs of obstacles are
 * counted, how balls are stored and what the front ball wears. PlayFixture supplies the stage in
 * play: StillRing builds a ring from a string of arcs, and Shoot follows one ball until it is
 * back. The launcher is a singleton, so its counts run on from shot to shot within a test.
 */
#include "stage/launcher/C3PlayerControl.h"

#include "data/player/PlayerData.h"
#include "monetization/sdk/SdkParams.h"
#include "play/effects/BulletEffect.h"
#include "play/hud/NewGamePanel.h"
#include "support/PlayFixture.h"

namespace gr {
namespace {

using C3PlayerControlTest = PlayFixture;

TEST_F(C3PlayerControlTest, ABallIsTooWideForASeamAndFitsAGap) {
    for (const int number : {1, 5}) {
        CircleItem& ring = StillRing(number, "0,0");
        // The 48 turns, half a degree apart, sweep a seam across the ball's line, so a slip at any
        // one of these offsets shows.
        for (float degrees = -12; degrees < 12; degrees += 0.5f) {
            ring.object().SetLocalEulerAngles({0, 0, degrees});
            EXPECT_TRUE(Shoot()) << "ring " << number << " at " << degrees;
        }
        // A -1 leaves an arc out. Of twelve arcs the first and the seventh are gone, and the turn
        // lines a gap up with the shot.
        StillRing(number, "-1,0,0,0,0,0,-1,0,0,0,0,0").object().SetLocalEulerAngles({0, 0, number == 1 ? 6 : 12});
        EXPECT_FALSE(Shoot()) << "ring " << number;
        // StillRing resets only the ring it is asked for, so without this ring 1 would still stand
        // in the level while ring 5 is tried.
        ring.ResetData();
    }
}

TEST_F(C3PlayerControlTest, ARunOfObstaclesIsAnnouncedAtItsThirdAndAtItsEnd) {
    std::vector<bool> heard;
    C3PlayerControl::eventContinueObstacle.Add(&Launcher(), [&](bool stuck) { heard.push_back(stuck); });
    const auto hit = [&](std::string_view arc, int times) {
        StillRing(1, arc);
        for (int i = 0; i < times; ++i) Shoot();
    };
    hit("0", 2);
    hit("1", 1);
    EXPECT_EQ(Launcher().GetBreakGlass(), 1);
    // The glass broken before ended the first run at two, so these two hits start a new run and
    // nothing is announced yet.
    hit("0", 2);
    EXPECT_EQ(Launcher().GetBreakGlass(), 0);
    EXPECT_THAT(heard, testing::IsEmpty());
    // Rebuilding the ring does not end the run. These hits are the third and fourth in a row: the
    // third is announced, the fourth stays silent, and the glass broken next announces the end.
    hit("0", 2);
    hit("1", 1);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(C3PlayerControlTest, MakesAnotherBallWhenAllAreInFlight) {
    // No frame runs between the shots, so no ball can come back in time to be fired again.
    for (int i = 0; i < 11; ++i) Launcher().FireBall();
    EXPECT_EQ(Launcher().usedballs.size(), 11u);
    Run(5);
    EXPECT_EQ(Launcher().FireBalls.size(), 11u);
}

TEST_F(C3PlayerControlTest, TheSpareBallMovesOnlyInPlayAndUntilItIsReset) {
    const SceneObject& spare = *Launcher().obj_palyerRound;
    const Vec3 home = spare.position();
    Launcher().trans_other = Launcher().trans_center;
    Launcher().playerMove = {&Launcher(), &C3PlayerControl::MoveRoundBallToOther};
    Launcher().isRound = true;

    Level().eventGamePause(true);
    Run(1);
    EXPECT_EQ(spare.position(), home);
    Level().eventGamePause(false);
    Run(0.1f);
    // 2 units in 0.1 s make 20 a second. One frame at that speed covers 0.33, so the tolerance
    // allows for a frame more or less.
    EXPECT_NEAR(glm::distance(spare.position(), home), 2, 0.41f);
    Run(1);
    EXPECT_LT(glm::distance(spare.position(), Launcher().trans_center->position()), 1e-3f);

    Launcher().ResetBallRound();
    // The extra second shows that the move itself has ended, since a spare that was merely put
    // back would set off again.
    Run(1);
    EXPECT_EQ(spare.position(), home);
}

TEST_F(C3PlayerControlTest, AReplacedPreviewSinksAndGoes) {
    AddFile("effect/pearl_time.template.json", "{}");
    const SceneObject& holder = *(Launcher().parent_preview = Scene::Create("Preview"));
    BulletSkinValue skin;
    skin.res = "pearl";
    Launcher().UpdatePreview(skin);
    const Ref<SceneObject> first = holder.children().front();
    Launcher().UpdatePreview(skin);
    Run(0.9f);
    EXPECT_LT(first->position().y, -9);
    Run(0.2f);
    EXPECT_FALSE(first);
    EXPECT_EQ(holder.children().size(), 1u);
}

TEST_F(C3PlayerControlTest, OnlyTheRedBallWearsTheRedPacketAndOnlyWhileItsOfferWaits) {
    const auto isRed = [](const Ref<C3Ball>& ball) {
        const auto holds = [](const auto& self, const SceneObject& object) -> bool {
            return object.name == "hongbao" ||
                   std::ranges::any_of(object.children(), [&](const SceneObject* child) { return self(self, *child); });
        };
        return holds(holds, ball->object());
    };
    SdkParams::instance().RedPacketBall = RedPacketReward{.configId = "a", .sourceId = 6};
    Launcher().SetRedBall();
    const Ref<C3Ball> red = Launcher().FireBalls.front();
    EXPECT_TRUE(isRed(red));
    for (size_t i = 1; i < Launcher().FireBalls.size(); ++i) EXPECT_FALSE(isRed(Launcher().FireBalls[i]));

    // Still due, it stays red; gone, as when the next small level finds no offer, it wears the skin.
    Launcher().DropSpentRedBall();
    EXPECT_TRUE(isRed(red));
    SdkParams::instance().RedPacketBall.reset();
    Launcher().DropSpentRedBall();
    EXPECT_FALSE(isRed(red));
}

TEST_F(C3PlayerControlTest, TheBallOnTheLauncherShowsTheEffectThatWasBoughtWhateverDressedIt) {
    // "red" for the red-packet model, else how many levels of its effect show.
    const auto front = [] {
        const SceneObject& ball = Launcher().FireBalls.front()->object();
        const BulletEffect* skin = ball.GetInChildren<BulletEffect>(Search::All);
        // A ball without any BulletEffect counts as red too.
        if (!skin || skin->object().name == "hongbao") return std::string("red");
        return std::to_string(std::ranges::count_if(skin->comboList, [](const ComboEffect& level) {
            return level.objects[0]->activeSelf() && level.objects[1]->activeSelf();
        }));
    };
    PlayerData& player = PlayerData::instance();
    player.UnlockSkin_Bullet(2);
    player.SetSkinBullet(2);
    EXPECT_EQ(front(), "1") << "the skin chosen, its effect not bought";

    // A red ball is left unfired, and the next small level finds no offer.
    NewGamePanel::curBigLevel = 2;
    SdkParams::instance().RedPacketBall = RedPacketReward{.configId = "a", .sourceId = 6};
    Launcher().SetRedBall();
    EXPECT_EQ(front(), "red");
    SdkParams::instance().RedPacketBall.reset();
    Level().CloseCreateEffect();
    EXPECT_EQ(front(), "1") << "the next small level";

    Launcher().InitData(C3PlayerControl::SelectedSkin(), 10);
    EXPECT_EQ(front(), "1") << "a restart";
    // The purchase must reach the ball already on the launcher, as no InitData follows it.
    player.UnlockSkin_BulletEffect(2);
    EXPECT_EQ(front(), "6") << "the effect bought";
}

}  // namespace
}  // namespace gr
