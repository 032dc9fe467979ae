/*
 * Renders small scenes and checks single pixels, which makes most expectations a matter of
 * geometry. The camera looks along +z and shows 8 units on 80 pixels, so world (x, y) lands on
 * pixel (40 + 10x, 40 - 10y). Each capture draws the scene as it stands, so a change shows without
 * running a frame first. Where the drawing itself is asked for earlier, as with grabs and shader
 * errors, the tests call Draw.
 */
#include "engine/core/reflect/Describe.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace gr {

/// Draws a red, a green and a clipped blue quad side by side, as a canvas would.
class QuadHost : public Renderer {
    // Renderers below this object are left to it, and since Draw ignores them they do not appear.
    bool drawsDescendants() const override { return true; }
    void Draw(Painter& painter) override {
        const auto quad = [&](float x, Color color) {
            const Vertex corners[] = {{{x, -1, 0}, {}, color},
                                      {{x, 1, 0}, {}, color},
                                      {{x + 2, 1, 0}, {}, color},
                                      {{x + 2, -1, 0}, {}, color}};
            painter.DrawQuads(corners, painter.plainMaterial());
        };
        quad(-3, {1, 0, 0, 1});
        quad(-1, {0, 1, 0, 1});
        // The clip covers x 1 to 3 and y 0 to 1, which leaves the upper half of the blue quad. It
        // applies to quads drawn from here on.
        painter.SetClip(Rect{{1, 0}, {3, 1}});
        quad(1, {0, 0, 1, 1});
    }
};
// The description is what lets a JSON scene name QuadHost as a component.
DESCRIBE(QuadHost, Renderer);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    // Turning the colour into a Vec3 drops alpha, so it is not compared. The tolerance leaves room
    // for rounding to 8 bits.
    return glm::distance(Vec3(arg), Vec3(r, g, b)) < 0.02f;
}

/// A picture 80 pixels square that shows 8 units.
class DrawingTest : public EngineFixture {
protected:
    void SetUp() override {
        // The screen size is read from the config when the engine starts, hence the restart. The
        // camera is spawned after it, as the old scene is gone by then.
        config.screenSize = {80, 80};
        Restart();
        camera = Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4,
                           "layers": ["Default"]}})")
                     .Get<Camera>();
    }

    MeshRenderer& Square(std::string_view color, Vec3 position = {}, std::string_view shader = "Effect/Sprite") {
        SceneObject& object = Spawn(R"({"MeshRenderer": {"mesh": {"shape": "Quad", "size": 2}}})");
        object.SetPosition(position);
        MeshRenderer& renderer = *object.Get<MeshRenderer>();
        // Each square gets a material of its own, so tests can change one without touching
        // another. The colour must be valid, because the parsed result is used unchecked.
        renderer.material = std::make_shared<Material>(Shader::Find(shader));
        renderer.material->SetColor("_TintColor", *ParseColor(color));
        renderer.material->SetFloat("_Opacity", 1);
        return renderer;
    }

    // Rows count from the top. Each call renders again, so use one Capture when several pixels
    // must come from the same picture.
    static Color Pixel(int x = 40, int y = 40) { return Graphics::Get().Capture().At(x, y); }

    Camera* camera = nullptr;
};

TEST_F(DrawingTest, EveryShaderCompiles) {
    EXPECT_TRUE(Graphics::Get().Prepare());
}

TEST_F(DrawingTest, ATrailCoversTheRecentWayAndFadesWithTime) {
    SceneObject& head = Spawn(R"({"TrailRenderer": {"time": 0.5, "startWidth": 1, "endWidth": 1, "endColor": 1,
                                  "material": {"shader": "Effect/Sprite"}}})");
    for (int frame = 0; frame <= 60; ++frame) {
        // The head covers 6 units in a second, so half a second of trail is 3 units long, from x 0
        // to 3 or pixels 40 to 70. Pixel 55 lies on it and pixel 25 has already faded.
        head.SetPosition({-3 + 0.1f * static_cast<float>(frame), 0, 0});
        Frames();
    }
    EXPECT_THAT(Pixel(55, 40), IsRgb(1, 1, 1));
    EXPECT_THAT(Pixel(25, 40), IsRgb(0, 0, 0));
    Run(0.6f);
    EXPECT_THAT(Pixel(65, 40), IsRgb(0, 0, 0));
}

TEST_F(DrawingTest, TransparentThingsLieInOrderOfDistanceUnlessToldOtherwise) {
    // The nearer square is made first but must be drawn last, so half red mixes with the green
    // behind it. The sorting order then outranks distance, and green covers it.
    Square("#FF000080", {0, 0, -1});
    MeshRenderer& far = Square("#00FF00", {0, 0, 1});
    EXPECT_THAT(Pixel(), IsRgb(0.5, 0.5, 0));
    far.sortingOrder = 1;
    EXPECT_THAT(Pixel(), IsRgb(0, 1, 0));
    // The camera draws the Default layer alone, so the far square vanishes and red mixes with
    // black.
    far.object().layer = LayerByName("Unseen");
    EXPECT_THAT(Pixel(), IsRgb(0.5, 0, 0));
}

TEST_F(DrawingTest, AMeshIsDrawnAsLastEdited) {
    MeshRenderer& square = Square("#FFFFFF");
    EXPECT_THAT(Pixel(60, 20), IsRgb(0, 0, 0));
    // The pixel looks at world (2, 2), outside the square until its corners move. The first
    // capture has already used the old mesh, so the edit must replace what was drawn with.
    for (Vec3& position : square.mesh->Edit().positions) position += Vec3(2, 2, 0);
    EXPECT_THAT(Pixel(60, 20), IsRgb(1, 1, 1));
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    MeshRenderer& square = Square("#FF0000");
    const std::shared_ptr<Material> shared = square.material;
    square.OwnMaterial().SetColor("_TintColor", {0, 0, 1, 1});
    EXPECT_THAT(Pixel(), IsRgb(0, 0, 1));
    square.material = shared;
    // Assigning the shared material again drops the blue copy, and the next own copy starts from
    // the untouched red.
    EXPECT_EQ(square.OwnMaterial().GetColor("_TintColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(square.OwnMaterial().GetFloat("_Intensity"), 1) << "the shader's default";
}

TEST_F(DrawingTest, GlassSeesTheBackdropButNoOtherTransparentThing) {
    camera->backgroundColor = {0, 0, 1, 1};
    Square("#FF0000", {0, 0, 1});
    Square("#FFFFFF", {}, "Gallery/Lens").material->SetColor("_Color", {1, 1, 0.5f, 1});
    // The lens multiplies the backdrop by its colour: blue times 0.5. Had the red square been part
    // of the backdrop, red would show instead.
    EXPECT_THAT(Pixel(), IsRgb(0, 0, 0.5));
}

TEST_F(DrawingTest, AHostBatchesAndClipsItsQuadsAndOwnsTheRenderersBelowIt) {
    SceneObject& host = Spawn(R"({"QuadHost": {}})");
    // At y 3 the square would cover pixel (40, 10), which stays black because the host owns it.
    Square("#FFFFFF", {0, 3, 0}).object().SetParent(&host);
    const Bitmap picture = Graphics::Get().Capture();
    EXPECT_THAT(picture.At(20, 40), IsRgb(1, 0, 0));
    EXPECT_THAT(picture.At(60, 35), IsRgb(0, 0, 1));
    EXPECT_THAT(picture.At(60, 45), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(40, 10), IsRgb(0, 0, 0));
    // Red and green share material and clip and go out together; the changed clip forces a second
    // call.
    EXPECT_EQ(Graphics::Get().drawCalls(), 2);
}

TEST_F(DrawingTest, BloomAndSmoothingReachPastAnEdge) {
    Screen::Get().Resize({320, 320});
    MeshRenderer& square = Square("#FFFFFF");
    // At 40 pixels per unit the square ends at pixel 200, so 202 is black until bloom spreads
    // light onto it.
    EXPECT_EQ(Pixel(202, 160).r, 0);
    Bloom& bloom = camera->object().Add<Bloom>();
    EXPECT_GT(Pixel(202, 160).r, 0.05f);
    bloom.SetEnabled(false);

    // Unrotated edges fall exactly on pixel borders and would give no greys even with smoothing.
    // The count below is of channel bytes, not of pixels.
    square.object().Rotate({0, 0, 20});
    const auto greys = [] {
        return std::ranges::count_if(Graphics::Get().Capture().bytes, [](uint8_t b) { return b > 20 && b < 235; });
    };
    EXPECT_EQ(greys(), 0);
    camera->antialias = true;
    EXPECT_GT(greys(), 300);
}

TEST_F(DrawingTest, AGrabbedPictureGoesThroughBlitsWhoseSourcesWereReleased) {
    Square("#FF0000", {-1, 0, 0});
    const auto result = std::make_shared<RenderTexture>(IVec2(40));
    {
        const auto grabbed = std::make_shared<RenderTexture>(IVec2(80));
        const auto half = std::make_shared<RenderTexture>(IVec2(40));
        Material blur(Shader::Find("Hidden/Blur"));
        blur.SetFloat("_BlurIntensity", 4);
        Graphics::Grab(*camera, grabbed);
        Graphics::Blit(grabbed, half, blur, 1);
        Graphics::Blit(half, result, blur, 0);
    }
    // Drawn before the covering square exists, so the grab holds just the red one. That ends at
    // pixel 40, where the blur leaves about half its brightness.
    engine->Draw();
    MeshRenderer& shown = Square("#FFFFFF", {0, 0, -1});
    // Scaled to 8 units, the square fills the view, so result maps onto the whole screen.
    shown.object().SetLocalScale(Vec3(4));
    shown.material->SetTexture("_MainTex", result);
    EXPECT_THAT(Pixel(30, 40), IsRgb(1, 0, 0));
    EXPECT_NEAR(Pixel(40, 40).r, 0.45f, 0.1f);
    EXPECT_THAT(Pixel(60, 40), IsRgb(0, 0, 0));
}

TEST_F(DrawingTest, ScreenPointsAgreeWithThePictureAndLeadBack) {
    Screen::Get().Resize({60, 160});
    // The screen's aspect is 60 / 160 = 0.375, narrower than this limit, so the conversions must
    // follow the adjusted view too.
    camera->narrowestAspect = 0.5625f;
    camera->object().SetEulerAngles({10, 3, 20});
    const Vec3 point(1, -3, 2);
    Square("#FFFFFF", point).object().SetLocalScale(Vec3(0.2f));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        // Screen points count y from the bottom and pictures from the top, hence 159 minus y.
        EXPECT_THAT(Pixel(static_cast<int>(onScreen.x), 159 - static_cast<int>(onScreen.y)), IsRgb(1, 1, 1));
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
        // The plane at z 2 contains the point, so the ray through its pixel has to meet it there.
        EXPECT_LT(glm::distance(*camera->ScreenToPlane(onScreen, {0, 0, 2}, {0, 0, 1}), point), 1e-3f);
    }
}

TEST_F(DrawingTest, BadAssetsGetOneLogLineEach) {
    AddFile("Shader/Typo.shader", "#pragma blend Maybe\n");
    EXPECT_FALSE(Shader::Find("Typo"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Shader/Typo.shader:1")));

    AddFile("Shader/Broken.shader", "void main() { nonsense; }");
    // Finding the shader succeeds, because compiling waits for the first draw. The second draw,
    // inside Pixel, must not log the failure again.
    Square("#FFFFFF", {}, "Broken");
    engine->Draw();
    EXPECT_THAT(Pixel(), IsRgb(0, 0, 0));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Broken does not compile")));

    AddFile("Odd.material.json", R"({"shader": "Effect/Glow", "_Tint": 1})");
    // An unknown property is reported under its name while the material loads.
    Resources::Load<Material>("Odd");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("_Tint")));

    AddFile("Torn.png", "not a picture");
    EXPECT_FALSE(Resources::Load<Texture>("Torn"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Torn.png")));
}

}  // namespace
}  // namespace gr
