/*
 * Spawns the skin preview scene over a table of two skins and checks how models are kept, turned
 * by a finger and scrolled in a strip. The tests share the one SkinCameraController that the scene
 * brings, reached through its instance().
 */
#include "data/tables/ConfigControl.h"
#include "engine/ui/UiFixture.h"
#include "menus/skins/SkinCameraController.h"
#include "menus/skins/SkinFingerTouch.h"
#include "play/effects/BulletEffect.h"

namespace gr {
namespace {

class SkinPreviewTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, then the table, then the scene, so the two skins are in
        // place before a scene object can ask for them.
        UiFixture::SetUp();
        AddFile("Config/Json/BulletSkinConfig.json",
                R"({"dataMaps": [{"id": 1, "res": "ball_1"}, {"id": 2, "res": "ball_1"}]})");
        Scene::Spawn("Scene/SkinPreview");
    }
};

TEST_F(SkinPreviewTest, AModelIsMadeOnceAndShownAlone) {
    SkinCameraController& preview = SkinCameraController::instance();
    // Both skins name the same resource, yet each id gets its own entry. The third call finds skin
    // 1 again, so the list stays at two.
    for (const int skin : {1, 2, 1}) preview.ShowOneSkinShop(skin, true);
    ASSERT_EQ(preview.shopBulletList.size(), 2u);
    EXPECT_TRUE(preview.curSkin->object().IsUnder(*preview.shopBulletList[0]));
    EXPECT_FALSE(preview.shopBulletList[1]->active());

    preview.ShowOneSkinShop(-5, true);
    EXPECT_FALSE(preview.curSkin) << "a skin that does not exist shows nothing";
}

TEST_F(SkinPreviewTest, AFingerTurnsTheModelByADegreeToAPixelAndStopsItsSpin) {
    SkinCameraController::instance().ShowOneSkin(1);
    Add(R"({"SkinFingerTouch": {}})").Get<SkinFingerTouch>()->SetValue();
    const SceneObject& model = *SkinCameraController::instance().curSkin->trans_model;
    Down({0, 0});
    const Quat before = model.rotation();
    Move({30, 0});
    // Half a second passes after the move; a model still spinning would have turned further than
    // the 30 degrees.
    Run(0.5f);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal.
    EXPECT_NEAR(std::abs(glm::dot(model.rotation(), FromEuler({0, -30, 0}) * before)), 1, 1e-5f);
}

TEST_F(SkinPreviewTest, TheStripScrollsItsLastSkinIntoTheMiddle) {
    SkinCameraController& preview = SkinCameraController::instance();
    preview.IniBulletSkin(ConfigControl::instance().BulletSkinConf().GetAllValue());
    preview.UpdateValue({1, 0});
    EXPECT_LT(preview.parent_bulleskin->children().front()->position().x, -2);
    EXPECT_FLOAT_EQ(preview.parent_bulleskin->children().back()->position().x, 0);
}

}  // namespace
}  // namespace gr
