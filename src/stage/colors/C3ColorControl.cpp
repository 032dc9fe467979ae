/*
 * Paints materials, particles and the camera background with a mix of two colour schemes, and
 * holds the glass shader and glass tables for the chosen quality. Callers pass an old index, a new
 * index and a progress; Blend carries the three, and Blend::Of picks both colours through Nearest
 * and mixes them. Because Nearest limits the index and Paint skips absent materials, short lists
 * and sparse scenes are tolerated. UpdateColorQuality swaps the glass tables and shader, and later
 * glass changes read from them. C3CameraControl drives the fades, and in turn this code reads its
 * camera and home clips.
 */
#include "stage/colors/C3ColorControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Skybox.h"
#include "framework/helpers/UVAnimation.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(SmokeColor, void, allcolor);
DESCRIBE(C3ColorControl, Component, AllGlassShaderAttribute_Low, AllGlassShaderAttribute_Hight,
         AllGlassShaderAttribute_HomeCenter_Low, AllGlassShaderAttribute, AllGlassShaderAttribute_HomeCenter,
         color_uvAnimation, all_uvAnimation, material_effectLineGrid, material_CreateGrid, material_border,
         material_GridBG, material_effectTitle, color_smoke, mat_Smoke, effect_Smoke, color_Camera3D, color_Cube_Color,
         color_Cube_SpecColor, color_Cube_ReflectColor, material_Cube, bullet_FlyColor, color_Grid,
         color_Gride_G_Albedo, color_Gride_G_Emission, color_Glow, color_Border, color_ParticalSuipian_ColorGlass,
         color_ParticalSuipian_SpecularColor, color_createclip, color_sky_normal, material_Grid, material_Grid_G,
         material_Glow, material_Border, material_ParticalSuipian, mat_createclip, parsys_suipian, skybox,
         animation_Grid_G, shader_glass, CopyColor, GetGlassShaderAttribute, GetGlassShaderAttribute_HomeCenter,
         UpdateColor, UpdateGridBG, UpdateCreateGrid, UpdateParticleSuipian, UpdateCreateClip, UpdateSkyBox,
         GetColorBulletEffectFly, SetGridState, SetGridGState);

namespace {

/// The entry nearest to `index`; a blank one of an empty list.
template <class List>
const typename List::value_type& Nearest(const List& list, int index) {
    // Static, so the reference returned for an empty list stays valid after the call.
    static const typename List::value_type blank{};
    // In a list of five, index 7 gives entry 4 and index -1 gives entry 0. The reference points
    // into the list, so it must not be kept across a change of that list.
    return list.empty() ? blank : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// A scene need not have every material.
void Paint(const std::shared_ptr<Material>& material, std::string_view property, Color color) {
    if (material) material->SetColor(property, color);
}

}  // namespace

// --- Glass

std::shared_ptr<Shader> C3ColorControl::GlassShaderFor(QualityEnum quality) {
    const bool full = quality == QualityEnum::MIDDLE || quality == QualityEnum::HIGHT;
    // When the full shader is not wanted or not found, the pointer is null and the low one is
    // looked up instead.
    const std::shared_ptr<Shader> shader = full ? Shader::Find("Custom/MyGlass") : nullptr;
    return shader ? shader : Shader::Find("Custom/MyGlassLow");
}

const std::shared_ptr<Shader>& C3ColorControl::shader_glass() {
    // Takes the stored quality on first use, so glass can be coloured before UpdateColorQuality
    // has run.
    if (!_shaderglass) _shaderglass = GlassShaderFor(GameQuality::GetQualityData());
    return _shaderglass;
}

void C3ColorControl::UpdateColorQuality(QualityEnum state, std::shared_ptr<Shader> shader) {
    if (state == QualityEnum::LOW) {
        // The tables are copied, so the source lists stay intact for the next change of quality.
        // LOW has a home centre table of its own; MIDDLE and HIGHT use one table for both
        // purposes.
        AllGlassShaderAttribute = AllGlassShaderAttribute_Low;
        AllGlassShaderAttribute_HomeCenter = AllGlassShaderAttribute_HomeCenter_Low;
    } else if (state == QualityEnum::MIDDLE || state == QualityEnum::HIGHT) {
        AllGlassShaderAttribute = AllGlassShaderAttribute_HomeCenter = AllGlassShaderAttribute_Hight;
    }
    SetShaderGlass(std::move(shader));
}

const GlassShaderAttribute& C3ColorControl::GetGlassShaderAttribute(int idx) const {
    return Nearest(AllGlassShaderAttribute, idx);
}

const GlassShaderAttribute& C3ColorControl::GetGlassShaderAttribute_HomeCenter(int idx) const {
    return Nearest(AllGlassShaderAttribute_HomeCenter, idx);
}

void C3ColorControl::ChangeGlassMaterialColor(Material& mat, int oldidx, int newidx, float progress) {
    // Set on each change, so a material that SetQuality does not reach still picks up the current
    // shader.
    mat.shader = shader_glass();
    BlendGlass(mat, GetGlassShaderAttribute(oldidx), GetGlassShaderAttribute(newidx), progress);
}

void C3ColorControl::ChangeGlassMaterialColor_HomeCenter(Material& mat, int oldidx, int newidx, float progress) {
    mat.shader = shader_glass();
    BlendGlass(mat, GetGlassShaderAttribute_HomeCenter(oldidx), GetGlassShaderAttribute_HomeCenter(newidx), progress);
}

void C3ColorControl::ChangeGlassMaterialAlpha(Material& mat, float oldalpha, float endalpha, float progress) {
    mat.shader = shader_glass();
    mat.SetFloat("_Transparency", Lerp(oldalpha, endalpha, progress));
}

// --- Schemes

Color C3ColorControl::Blend::Of(const SchemeColors& colors) const {
    // Each end is limited separately, so a list shorter than the number of schemes repeats its
    // last colour.
    return Lerp(Nearest(colors, from), Nearest(colors, to), progress);
}

void C3ColorControl::UpdateColor(int oldgtype, int newgtype, float progress) {
    // An old index of -1 becomes 0, and a new one past the end becomes the last scheme.
    // UpdateParticalLine needs this, since it compares the index directly and does not go through
    // Nearest.
    const Blend blend{std::max(oldgtype, 0), std::min(newgtype, kSchemeCount - 1), progress};
    UpdateGrid(blend);
    UpdateSmoke(blend);
    UpdateCamera(blend);
    UpdateCube(blend);
    UpdateParticalLine(blend);
    Paint(material_effectTitle, "_TintColor", blend.Of(color_uvAnimation));
}

void C3ColorControl::UpdateGrid(Blend blend) {
    const Color color = blend.Of(color_uvAnimation);
    // The animations get the colour as their default as well, next to the materials painted below.
    for (const Ref<UVAnimation>& animation : all_uvAnimation) animation->matDefaultColor = color;
    for (const auto& material : material_effectLineGrid) Paint(material, "_TintColor", color);
    Paint(material_border, "_TintColor", color);
}

void C3ColorControl::UpdateSmoke(Blend blend) {
    const std::vector<Color>& from = Nearest(color_smoke, blend.from).allcolor;
    const std::vector<Color>& to = Nearest(color_smoke, blend.to).allcolor;
    // Smoke parts are matched by position, and just the parts that both schemes have can be mixed.
    // With 4 and 3 colours, the first three materials change and the others keep what they had.
    const size_t known = std::min(from.size(), to.size());
    for (size_t i = 0; i < std::min(mat_Smoke.size(), known); ++i)
        Paint(mat_Smoke[i], "_TintColor", Lerp(from[i], to[i], blend.progress));

    // The effects are stricter than the materials: both schemes must really be in the list. With
    // five entries and a target index of 5, the materials fade towards entry 4 while the effects
    // are left alone.
    const bool recorded = std::max(blend.from, blend.to) < std::ssize(color_smoke);
    for (size_t i = 0; i < effect_Smoke.size(); ++i) {
        // Ends the whole loop at the first effect without a colour, so the error is logged once
        // per call; effects before it are already recoloured.
        if (!recorded || i >= known) return Log::Error("配置错误");
        effect_Smoke[i]->startColor = Lerp(from[i], to[i], blend.progress);
    }
}

void C3ColorControl::UpdateCamera(Blend blend) {
    camera3D().backgroundColor = blend.Of(color_Camera3D);
}

void C3ColorControl::UpdateCube(Blend blend) {
    Paint(material_Cube, "_Color", blend.Of(color_Cube_Color));
    Paint(material_Cube, "_SpecColor", blend.Of(color_Cube_SpecColor));
    Paint(material_Cube, "_ReflectColor", blend.Of(color_Cube_ReflectColor));
}

void C3ColorControl::UpdateParticalLine(Blend blend) {
    // Objects cannot be mixed, so they change over at the middle: 0.49 still shows the old clip,
    // 0.5 the new one.
    const int shown = blend.progress < 0.5f ? blend.from : blend.to;
    const auto& effects = C3CameraControl::instance().eff_homeclip;
    for (int i = 0; i < std::ssize(effects); ++i) effects[i]->object().SetActive(i == shown);
}

void C3ColorControl::UpdateGridBG(int old, int gtype, float progress) {
    // Takes the colours of the grid lines, so the background follows them.
    Paint(material_GridBG, "_TintColor", Blend{old, gtype, progress}.Of(color_uvAnimation));
}

void C3ColorControl::UpdateCreateGrid(int old, int gtype, float progress) {
    // Both properties get the same colour, so the highlight matches the surface.
    for (const auto& material : material_CreateGrid)
        for (const char* property : {"_Color", "_SpecColor"})
            Paint(material, property, Blend{old, gtype, progress}.Of(color_uvAnimation));
}

void C3ColorControl::UpdateGrid(int gtype) {
    // Unlike the overload for a Blend, this one sets the colour of a single scheme with no fade.
    Paint(material_Grid, "_TintColor", Nearest(color_Grid, gtype));
}

void C3ColorControl::UpdateGridG(int old, int gtype, float progress) {
    const Blend blend{old, gtype, progress};
    Paint(material_Grid_G, "_Color", blend.Of(color_Gride_G_Albedo));
    Paint(material_Grid_G, "_ShadeColor", blend.Of(color_Gride_G_Emission));
}

void C3ColorControl::UpdateGlow(int old, int gtype, float progress) {
    Paint(material_Glow, "_TintColor", Blend{old, gtype, progress}.Of(color_Glow));
}

void C3ColorControl::UpdateBorder(int old, int gtype, float progress) {
    // material_Border is a different field from material_border, which UpdateGrid paints with the
    // grid line colour.
    Paint(material_Border, "_TintColor", Blend{old, gtype, progress}.Of(color_Border));
}

void C3ColorControl::UpdateParticleSuipian(int old, int gtype, float progress) {
    const Blend blend{old, gtype, progress};
    Paint(material_ParticalSuipian, "_ColorGlass", blend.Of(color_ParticalSuipian_ColorGlass));
    Paint(material_ParticalSuipian, "_SpecColor", blend.Of(color_ParticalSuipian_SpecularColor));
    // The shards take the glass colour as well, so the particles match their material.
    for (const Ref<ParticleSystem>& shards : parsys_suipian)
        shards->startColor = blend.Of(color_ParticalSuipian_ColorGlass);
}

void C3ColorControl::UpdateCreateClip(int old, int gtype, float progress) {
    Paint(mat_createclip, "_TintColor", Blend{old, gtype, progress}.Of(color_createclip));
}

void C3ColorControl::UpdateSkyBox(int old, int gtype, float progress) {
    if (!skybox) return;
    // The sky material cannot be mixed, so it is swapped at the middle of the fade, where the tint
    // below is black and hides the change.
    const int scheme = progress <= 0.5f ? old : gtype;
    // The index goes into the name unlimited, unlike the tint's, so each scheme passed in needs a
    // sky resource of its own.
    skybox->material = Resources::Load<Material>(fmt::format("skybox/sky_{}", scheme));
    // The tint dips to black and returns: the factor is 1 at progress 0, 0.5 at 0.25, 0 at 0.5 and
    // 1 again at 1.
    Paint(skybox->material, "_Tint",
          Lerp(Color(0, 0, 0, 1), Nearest(color_sky_normal, scheme), std::abs(2 * progress - 1)));
}

Color C3ColorControl::GetColorBulletEffectFly(int idx) const {
    return Nearest(bullet_FlyColor, idx);
}

void C3ColorControl::SetGridState(bool state) {
    // Switches the whole objects, not just the animation, so anything else on them goes too.
    for (const Ref<UVAnimation>& animation : all_uvAnimation) animation->object().SetActive(state);
}

void C3ColorControl::SetGridGState(bool state) {
    for (const Ref<Animator>& animation : animation_Grid_G) animation->object().SetActive(state);
}

Camera& C3ColorControl::camera3D() const {
    // The camera belongs to C3CameraControl, which finds or adds it on first use; no second
    // reference is kept here.
    return C3CameraControl::instance().camera3d();
}

}  // namespace gr
