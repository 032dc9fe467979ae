#include "engine/ui/UiFixture.h"
#include "menus/skins/SkinCameraController.h"
#include "menus/skins/SkinFingerTouch.h"
#include "play/effects/BulletEffect.h"

namespace gr {
namespace {

class SkinPreviewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Scene::Spawn("Scene/SkinPreview");
    }
};

TEST_F(SkinPreviewTest, AModelIsMadeOnceAndShownAlone) {
    SkinCameraController& preview = SkinCameraController::instance();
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
    Run(0.5f);
    EXPECT_NEAR(std::abs(glm::dot(model.rotation(), FromEuler({0, -30, 0}) * before)), 1, 1e-5f);
}

}  // namespace
}  // namespace gr
