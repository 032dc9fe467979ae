/*
 * Exercises the managers, the language labels and the small helper components on a running engine.
 * Objects are spawned from JSON, Run and Frames let time pass, and the checks then read what the
 * components left behind. TakeLog hands over the lines logged since it was last asked, so its
 * place among the calls matters. Restart() ends the managers of the run before it, and settings in
 * config are therefore made ahead of it.
 */
#include "data/AppConst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/ResourceManager.h"
#include "framework/helpers/FPS.h"
#include "framework/helpers/MoveToTranform.h"
#include "framework/helpers/TweenNumber.h"
#include "framework/text/LanguageManager.h"
#include "framework/time/Scheduler.h"
#include "framework/time/UTimer.h"
#include "shell/views/UIManager.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;

using FrameworkTest = EngineFixture;

TEST_F(FrameworkTest, AManagerIsMadeOnDemandAndTheFirstStaysRegistered) {
    // A component on an inactive object does not register itself, so instance() has to make a
    // UTimer, on "Main". When the hidden one wakes later it finds the place taken and leaves it
    // alone.
    SceneObject& hidden = Spawn(R"({"active": false, "UTimer": {}})");
    UTimer& first = UTimer::instance();
    EXPECT_EQ(first.object().name, "Main");
    hidden.SetActive(true);
    EXPECT_EQ(&UTimer::instance(), &first);

    // UIManager is not made out of nothing as UTimer is: Instance() gives null until there is a
    // "Bootrap" object for it to sit under.
    EXPECT_EQ(UIManager::Instance(), nullptr);
    SceneObject& boot = Scene::Create("Bootrap");
    EXPECT_EQ(UIManager::Instance()->object().parent(), &boot);

    // After Release() the next Instance() is another Scheduler, so a reference kept across it no
    // longer names the one in use.
    const Ref<Scheduler> released = Scheduler::Instance();
    Scheduler::Release();
    EXPECT_NE(&Scheduler::Instance(), &*released);

    const Ref<Scheduler> last = Scheduler::Instance();
    Restart();
    // instanceIsNull() looks without making a manager, where instance() would make one and hide
    // the answer.
    EXPECT_FALSE(last);
    EXPECT_TRUE(UTimer::instanceIsNull());
}

TEST_F(FrameworkTest, ResourcesAreKeptByPathAndAMissIsReportedEveryTime) {
    ResourceManager& resources = ResourceManager::instance();
    EXPECT_TRUE(resources.LoadSprite("Kit/coin"));
    // A path is remembered with the type it was first loaded as. Asking for it as another type
    // gives null and logs nothing.
    EXPECT_FALSE(resources.Load<Texture>("Image/Kit/coin")) << "kept as another type";
    EXPECT_THAT(TakeLog(), ElementsAre());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(resources.LoadSprite("none"));
    // One failed LoadSprite logs its line twice, so two calls leave four. The failure is not
    // remembered: the second call looks and reports again.
    EXPECT_EQ(TakeLog(), std::vector<std::string>(4, "Image/none asset == null pls check the path"));

    std::string answered;
    const auto ask = [&](char who) {
        resources.LoadAsync<Sprite>("Image/Kit/star",
                                    {&resources, [&, who](auto sprite) { answered += sprite ? who : '!'; }});
    };
    ask('a');
    // The path is still being loaded for 'a', and this second request gets no answer at all, not
    // even the '!' of a failure. Once the sprite is there, 'c' is answered within the call, with
    // no frame in between.
    ask('b');
    EXPECT_EQ(answered, "");
    Frames(2);
    ask('c');
    EXPECT_EQ(answered, "ac");
}

TEST_F(FrameworkTest, LabelsFollowTheGamesLanguage) {
    config.device.language = SystemLanguage::Chinese;
    Restart();
    // Both rows have id 13 and the first one wins, so the label reads 甲 and the log names row 2.
    // ConfigManager's tables do the opposite and keep the later row.
    AddFile("Config/Json/LanguageConfig_Chinese.json",
            R"({"dataMaps": [{"id": "13", "value": "甲"}, {"id": "13", "value": "乙"}]})");
    SceneObject& label = Spawn(R"({"rect": {}, "Text": {}, "children": [{"name": "Latin"}],
        "TextTool": {"id": 13, "fontsize_chinese": 40, "fontsize_english": 30, "obj_english": "Latin"}})");
    EXPECT_EQ(label.Get<Text>()->text, "甲");
    EXPECT_EQ(label.Get<Text>()->fontSize, 40);
    // The object named by obj_english is switched off while the language is Chinese.
    EXPECT_FALSE(label.FindChild("Latin")->active());

    // The id is compared as it is written: the leading space is not trimmed, so the look-up fails
    // and yields the text "null".
    EXPECT_EQ(LanguageManager::GetText(" 13"), "null");
    EXPECT_THAT(TakeLog(),
                ElementsAre(R"(LanguageConfig_Chinese, row 2 (id "13"), id: row 1 has it already, so a look-up by it )"
                            "finds row 1",
                            "没有找到id = 13 的语言配置 "));
}

TEST_F(FrameworkTest, HelpersCountFlyAndCleanUpAfterThemselves) {
    SceneObject& label = Spawn(R"({"rect": {}, "Text": {}, "TweenNumber": {}})");
    // 1.2 and 0.5 make 1.7 s together. At 0.45 s the count has not left 100, and at 1.75 s it has
    // reached 250.
    label.Get<TweenNumber>()->TweenTo(100, 250, 1.2f, 0.5f);

    const Ref<SceneObject> timed = Spawn(R"({"ParticleDestroySelf": {"time": 1}})");
    const Ref<SceneObject> hidden = Spawn(R"({"ParticleDestroySelf": {"time": 1}})");
    // Switching the object off ends it ahead of its time: it is gone at 0.45 s, while the one left
    // on lasts until its second is up.
    hidden->SetActive(false);

    const Ref<SceneObject> flier = Scene::Create("Flier");
    Vec3 arrival;
    // The position is copied inside the callback because the flier destroys itself on arrival and
    // could not be asked afterwards.
    flier->Add<MoveToTranform>().SetValue(Spawn(R"({"position": [3, 4, 0]})"), 1,
                                          {&label, [&] { arrival = flier->position(); }});

    Run(0.45f);
    EXPECT_EQ(label.Get<Text>()->text, "100");
    EXPECT_TRUE(timed && flier && !hidden);
    Run(1.3f);
    EXPECT_EQ(label.Get<Text>()->text, "250");
    EXPECT_LT(glm::distance(arrival, Vec3(3, 4, 0)), 1e-4f);
    EXPECT_FALSE(timed || flier);
}

TEST_F(FrameworkTest, TexturesSlideOnTheirOwnMaterialAndOnlyOneKindWraps) {
    SceneObject& endless = Spawn(R"({"MeshRenderer": {"material": {"shader": "Effect/Sprite"}}, "ScrollingUVs": {}})");
    SceneObject& wrapping = Spawn(R"({"MeshRenderer": {"material": {"shader": "Effect/Sprite"}},
        "UVAnimation": {"uvOffsetSpeed": [-1, 0]}})");
    const auto offset = [](SceneObject& each) { return each.Get<Renderer>()->material->GetFloat("_MainTexOffset"); };
    Run(1.5f);
    EXPECT_NEAR(offset(endless), 1.5f, 0.02f);
    // At -1 a second the offset would be -1.5. Whole turns are dropped and the sign is kept, which
    // leaves -0.5, while the other component runs on to 1.5.
    EXPECT_NEAR(offset(wrapping), -0.5f, 0.02f);
    // Switching the object off puts the offset back to 0, so the next use starts from the
    // unshifted texture.
    wrapping.SetActive(false);
    EXPECT_EQ(offset(wrapping), 0);
}

TEST_F(FrameworkTest, TheFrameRateOverlayReportsOnceItIsSwitchedOn) {
    FPS& overlay = *Scene::Spawn("Prefab/FPS")->GetInChildren<FPS>();
    overlay.OnClicked();
    Run(1);
    EXPECT_TRUE(overlay.label->object().active());
    EXPECT_THAT(overlay.label->text, testing::HasSubstr(" 60.00 FPS\nAllocatedMem = "));
}

}  // namespace
}  // namespace gr
