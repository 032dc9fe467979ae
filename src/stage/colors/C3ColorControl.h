#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "framework/singleton/SingletonMono.h"
#include "shell/settings/GameQuality.h"
#include "stage/colors/GlassShaderAttribute.h"

namespace gr {

class Animator;
class Camera;
class ParticleSystem;
class Skybox;
class UVAnimation;

/// One scheme's colours for the smoke materials and the smoke particle systems, in their order.
struct SmokeColor {
    std::vector<Color> allcolor;
};

/// Holds the four colour schemes and the looks of glass, and writes them into shared materials.
///
/// A glass table has 0 unbreakable, 1 normal, 2 to 5 the schemes, 6 gold. Blends go from one entry or scheme to another
/// by a progress that is held to 0..1.
class C3ColorControl : public SingletonMono<C3ColorControl> {
public:
    static constexpr int kSchemeCount = 4;
    static constexpr int kFirstSchemeGlass = 2;

    using SchemeColors = std::array<Color, kSchemeCount>;
    using Materials = std::vector<std::shared_ptr<Material>>;
    using GlassTable = std::vector<GlassShaderAttribute>;

    GlassTable AllGlassShaderAttribute_Low, AllGlassShaderAttribute_Hight, AllGlassShaderAttribute_HomeCenter_Low;
    /// The tables in use; empty until a quality is applied.
    GlassTable AllGlassShaderAttribute, AllGlassShaderAttribute_HomeCenter;

    /// The scheme's own colour, which the six fields after it follow.
    SchemeColors color_uvAnimation;
    std::vector<Ref<UVAnimation>> all_uvAnimation;
    Materials material_effectLineGrid, material_CreateGrid;
    std::shared_ptr<Material> material_border, material_GridBG, material_effectTitle;

    std::vector<SmokeColor> color_smoke;
    Materials mat_Smoke;
    std::vector<Ref<ParticleSystem>> effect_Smoke;
    SchemeColors color_Camera3D;
    SchemeColors color_Cube_Color, color_Cube_SpecColor, color_Cube_ReflectColor;
    std::shared_ptr<Material> material_Cube;
    std::vector<Color> bullet_FlyColor;

    // For the updates that UpdateColor does not run.
    SchemeColors color_Grid, color_Gride_G_Albedo, color_Gride_G_Emission, color_Glow, color_Border;
    SchemeColors color_ParticalSuipian_ColorGlass, color_ParticalSuipian_SpecularColor, color_createclip,
        color_sky_normal;
    std::shared_ptr<Material> material_Grid, material_Grid_G, material_Glow, material_Border, material_ParticalSuipian,
        mat_createclip;
    std::vector<Ref<ParticleSystem>> parsys_suipian;
    Ref<Skybox> skybox;
    std::vector<Ref<Animator>> animation_Grid_G;

    /// The plain shader where the quality's own is missing.
    static std::shared_ptr<Shader> GlassShaderFor(QualityEnum quality);
    /// That of the stored quality until another is set.
    const std::shared_ptr<Shader>& shader_glass();
    void SetShaderGlass(std::shared_ptr<Shader> shader) { _shaderglass = std::move(shader); }
    void UpdateColorQuality(QualityEnum state, std::shared_ptr<Shader> shader);
    void CopyColor() { AllGlassShaderAttribute_HomeCenter_Low = AllGlassShaderAttribute_Low; }

    // An index outside the table is taken as the nearest inside.
    const GlassShaderAttribute& GetGlassShaderAttribute(int idx) const;
    const GlassShaderAttribute& GetGlassShaderAttribute_HomeCenter(int idx) const;
    // These four also give the material the glass shader.
    void SetMaterialColor(Material& mat, int idx) { ChangeGlassMaterialColor(mat, idx, idx, 1); }
    void ChangeGlassMaterialColor(Material& mat, int oldidx, int newidx, float progress);
    void ChangeGlassMaterialColor_HomeCenter(Material& mat, int oldidx, int newidx, float progress);
    void ChangeGlassMaterialAlpha(Material& mat, float oldalpha, float endalpha, float progress);

    /// Grid, smoke, camera, cube, home particles and title.
    void UpdateColor(int oldgtype, int newgtype, float progress);
    void UpdateGridBG(int old, int gtype, float progress);
    void UpdateCreateGrid(int old, int gtype, float progress);
    void UpdateGridG(int old, int gtype, float progress);
    void UpdateGlow(int old, int gtype, float progress);
    void UpdateBorder(int old, int gtype, float progress);
    void UpdateParticleSuipian(int old, int gtype, float progress);
    void UpdateCreateClip(int old, int gtype, float progress);
    /// Fades one sky to black and the other in from black.
    void UpdateSkyBox(int old, int gtype, float progress);

    void UpdateGrid(int gtype);
    void UpdateGridG(int gtype) { UpdateGridG(gtype, gtype, 1); }
    void UpdateGlow(int gtype) { UpdateGlow(gtype, gtype, 1); }
    void UpdateCamera(int gtype) { UpdateCamera({gtype, gtype, 1}); }
    void UpdateCube(int gtype) { UpdateCube({gtype, gtype, 1}); }
    void UpdateBorder(int gtype) { UpdateBorder(gtype, gtype, 1); }

    Color GetColorBulletEffectFly(int idx) const;
    void SetGridState(bool state);
    void SetGridGState(bool state);
    Camera& camera3D() const;

private:
    struct Blend {
        int from;
        int to;
        float progress;

        Color Of(const SchemeColors& colors) const;
    };

    void UpdateGrid(Blend blend);
    void UpdateSmoke(Blend blend);
    void UpdateCamera(Blend blend);
    void UpdateCube(Blend blend);
    void UpdateParticalLine(Blend blend);

    std::shared_ptr<Shader> _shaderglass;
};

}  // namespace gr
