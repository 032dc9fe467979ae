/*
 * Checks the stage as it runs in play: how the camera frames the rings, what each quality level
 * picks, how glass values blend, how the home panel cycles its colours, and where level paths
 * lead. StageTest loads the packaged scene pieces and reaches the controls through their
 * singletons, while StageDecorationTest starts from an empty scene and spawns small objects from
 * JSON. Engine time passes only in Frames and Run.
 */
#include <set>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/colors/C3ColorControl.h"
#include "stage/grid/C3GameGrid.h"
#include "stage/grid/GridDissolve.h"
#include "stage/path/C3LevelPath.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

/// The packaged stage, without the game's start-up.
class StageTest : public EngineFixture {
protected:
    void SetUp() override {
        Restart();
        for (const char* piece : {"Scene/Interface", "Scene/Pools", "Scene/Stage"}) Scene::Spawn(piece);
        director().SetQuality(QualityEnum::HIGHT);
        Frames();
    }

    static C3CameraControl& director() { return C3CameraControl::instance(); }
    static C3ColorControl& colors() { return C3ColorControl::instance(); }
    static Color SchemeColor() { return director().mat_gridbg->GetColor("_TintColor"); }
};

TEST_F(StageTest, TheRingsFillTheWidthAndAreNeverCutOff) {
    director().object().SetPosition(director().newpoint_gameangle->position());
    director().object().SetRotation(director().newpoint_gameangle->rotation());
    const Vec3 centre = Scene::Find("CentreSeat")->position();
    // Width to height is about 0.56, 0.46 and 0.75 here. The last is the widest and is allowed a
    // larger margin below.
    for (const IVec2& size : {IVec2(576, 1024), IVec2(1080, 2340), IVec2(768, 1024)}) {
        Screen::Get().Resize(size);
        float left = 1;
        for (float turn = 0; turn < 2 * kPi; turn += 0.05f) {
            const Vec3 rim = centre + Vec3(std::cos(turn), std::sin(turn), 0) * 2.475f;
            // Keeps the leftmost of some 126 rim points as a fraction of the width, with 0 at the
            // left edge, so the same bounds serve different resolutions.
            left = std::min(left, director().camera3d().WorldToScreen(rim).x / static_cast<float>(size.x));
        }
        EXPECT_GT(left, 0.02f) << size.x;
        EXPECT_LT(left, size.x == 768 ? 0.2f : 0.06f) << size.x;
    }
}

TEST_F(StageTest, QualityPicksShaderTablesAndBloom) {
    const std::tuple<QualityEnum, const char*, bool> cases[] = {{QualityEnum::LOW, "Custom/MyGlassLow", false},
                                                                {QualityEnum::MIDDLE, "Custom/MyGlass", false},
                                                                {QualityEnum::HIGHT, "Custom/MyGlass", true}};
    for (const auto& [quality, shader, bloom] : cases) {
        director().SetQuality(quality);
        Material glass;
        colors().SetMaterialColor(glass, 1);
        EXPECT_EQ(glass.shader->name(), shader);
        EXPECT_EQ(director().mat_homecenter->shader->name(), shader);
        EXPECT_EQ(director().object().Get<Bloom>()->enabled(), bloom);
        EXPECT_EQ(glass.GetFloat("_Refraction") > 0, quality != QualityEnum::LOW);
        // For MIDDLE and HIGHT the two tables must be equal, for LOW they must differ.
        EXPECT_EQ(colors().AllGlassShaderAttribute == colors().AllGlassShaderAttribute_HomeCenter,
                  quality != QualityEnum::LOW);
    }
}

TEST_F(StageTest, GlassBlendsAllItsValuesAndClampsIndexAndProgress) {
    colors().AllGlassShaderAttribute = {{._ColorGlass = Color(0), ._Transparency = 0, ._RefractionOffsetY = 4},
                                        {._ColorGlass = Color(1), ._Transparency = 1, ._RefractionOffsetY = 8}};
    Material glass;
    // The indices clamp to 0 and 1, the ends of the table, so a quarter of the way gives an offset
    // of 4 + 0.25 * (8 - 4) = 5.
    colors().ChangeGlassMaterialColor(glass, -3, 100, 0.25f);
    EXPECT_EQ(glass.GetColor("_ColorGlass"), Color(0.25f));
    EXPECT_EQ(glass.GetFloat("_RefractionOffsetY"), 5);
    colors().ChangeGlassMaterialColor(glass, 0, 1, 1.5f);
    EXPECT_EQ(glass.GetFloat("_Transparency"), 1);

    // The field names double as shader property names, so a field added or renamed here must also
    // be declared in both shaders' sources.
    for (const FieldInfo& field : TypeOf<GlassShaderAttribute>().fields)
        for (const char* shader : {"Custom/MyGlass", "Custom/MyGlassLow"})
            EXPECT_TRUE(Shader::Find(shader)->source().FindProperty(field.name)) << field.name;
}

TEST_F(StageTest, HomeHoldsTheLevelsColourAndThenFadesToTheNext) {
    const auto& schemes = colors().color_uvAnimation;
    director().coloridx = 3;
    UIPanelManager::instance().OpenPanel(PanelName::HomePanel);
    Run(director().time_wait_change - 0.1f);
    EXPECT_EQ(SchemeColor(), schemes[3]);
    EXPECT_TRUE(director().eff_homeclip[3]->playing());

    // Counted from the opening, this stops 0.1 s past the middle of the fade, which the tolerance
    // takes in. After scheme 3 the cycle goes back to 0.
    Run(0.2f + director().time_home_allchange / 2);
    EXPECT_LT(glm::distance(SchemeColor(), Lerp(schemes[3], schemes[0], 0.5f)), 0.03f);
    EXPECT_TRUE(director().eff_homeclip[0]->playing());
    EXPECT_FALSE(director().eff_homeclip[3]->running());

    UIPanelManager::instance().ClosePanel(PanelName::HomePanel);
    // Closing in mid-fade must leave the colour where it stands, neither finishing nor undoing the
    // fade.
    const Color frozen = SchemeColor();
    Run(1);
    EXPECT_EQ(SchemeColor(), frozen);
}

TEST_F(StageTest, EveryPathLeadsStraightFromEachCentreToTheNext) {
    EXPECT_TRUE(C3LevelPath::instance().GetLevelPath(0).empty());
    std::set<std::pair<const void*, const void*>> ways;
    for (int play = 0; play < 40; ++play) {
        const C3LevelPath::Points path = C3LevelPath::instance().GetLevelPath(4);
        ASSERT_EQ(path.size(), 4u);
        // Four different pairs of second and fourth point must turn up. At even odds, a given pair
        // would be absent from 40 draws about once in 100,000 runs.
        ways.emplace(path[1].get(), path[3].get());
        // Seen from a point's battery, the centre before it must lie at x = 0, not off to one
        // side.
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_NEAR(path[i]->point_battery->ToLocal(path[i - 1]->point_center->position()).x, 0, 0.02f);
    }
    EXPECT_EQ(ways.size(), 4u);
}

TEST_F(StageTest, AGridDissolvesOnlyOnceItHasOpened) {
    const C3LevelPathItem& point = *C3LevelPath::instance().point1[0];
    SceneObject& grid = point.centergrid->object();
    grid.SetActive(true);
    // This comes before the grid has opened, so it must be dropped and not kept for later, or the
    // grid would be gone after the 2 s.
    point.Dissolve()->PlayClose();
    Run(2);
    EXPECT_TRUE(grid.active());
    point.Dissolve()->PlayClose();
    Run(1);
    EXPECT_FALSE(grid.active());
}

using StageDecorationTest = EngineFixture;

TEST_F(StageDecorationTest, StarsTakeEveryRowAndColumnOnce) {
    auto& grid =
        *Spawn(R"({"C3GameGrid": {"parent_horizontal": "Rows", "parent_vertical": "Columns", "parent_star": ".",
        "obj_item": "Line", "obj_star": "Line"}, "children": [{"name": "Rows"}, {"name": "Columns"}, {"name": "Line"}]})")
             .Get<C3GameGrid>();
    int ends = 0;
    C3GameGrid::eventGameGridEnd.Add(&grid, [&] { ++ends; });
    Frames();
    grid.PlayStarGrid();
    // A second call before any frame has run must not bring a second end event.
    grid.PlayStarGrid();
    Frames(3);

    std::set<float> columns, rows;
    for (const Ref<SceneObject>& star : grid.list_star) {
        // Turns half units counted from -10 into whole numbers: a star at x = -7.5 is in column 5,
        // and the span from -10 to 10 makes 41 columns.
        const Vec3 place = (star->localPosition() + 10.0f) * 2.0f;
        columns.insert(place.x);
        rows.insert(place.y);
        EXPECT_EQ(star->name, fmt::format("{}_{}", place.x, place.y));
    }
    EXPECT_EQ(columns.size(), 41u);
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_EQ(ends, 1);
}

TEST_F(StageDecorationTest, ABackgroundStretchesWithTheScreen) {
    Screen::Get().Resize({768, 1024});
    Scene::Spawn("Scene/Interface");
    const std::pair<const char*, Vec3> cases[] = {{"{}", {4 / 3.0f, 1, 1}},
                                                  {R"({"expand": false, "to_y": true})", {0.75f, 0.75f, 1}},
                                                  {R"({"Max_One": true})", {1, 1, 1}}};
    for (const auto& [fields, scale] : cases) {
        // Doubled braces come out of the format as single ones, so the first case yields
        // {"C3ChooseBG": {}}, a component with its default fields.
        const SceneObject& background = Spawn(fmt::format(R"({{"C3ChooseBG": {}}})", fields));
        Frames();
        EXPECT_LT(glm::distance(background.localScale(), scale), 1e-4f) << fields;
    }
}

}  // namespace
}  // namespace gr
