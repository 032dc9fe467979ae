/*
 * Keeps a holder for each skin shown, in one list for the shop and another for the popup, and
 * switches a single camera between them. Showing a skin activates its holder, hides the others in
 * that list and leaves the model's effect in curSkin for others to use. Closing only disables the
 * camera and both parents, so the holders are there for the next visit.
 */
#include "menus/skins/SkinCameraController.h"

#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "play/effects/BulletEffect.h"
#include "shell/CommonFunc.h"

namespace gr {

namespace {

void ShowFullEffect(BulletEffect* effect) {
    if (effect) effect->SetEffectState(true, true, 6);
}

}  // namespace

DESCRIBE(SkinCameraController, Component, RT_skinshop, RT_oneskin, parent_shop, parent_one, obj_bulletitem,
         shopBulletList, bulletList, curSkin, parent_bulleskin, onesize, allsize, ShowSkin, ShowOneSkinShop,
         ShowOneSkin, CloseSkin, CloseOneSkin, CloseOneSkinShop, UpdateValue, SkinCamera, IniBulletSkin);

Camera& SkinCameraController::SkinCamera() const {
    // Adds the camera on first use, so callers need no null check.
    return object().GetOrAdd<Camera>();
}

std::shared_ptr<Texture> SkinCameraController::SkinTexture() const {
    return SkinCamera().target;
}

void SkinCameraController::Aim(bool atShop) {
    SkinCamera().SetEnabled(true);
    parent_one->SetActive(!atShop);
    parent_shop->SetActive(atShop);
}

void SkinCameraController::ShowSkin() {
    SkinCamera().target = RT_skinshop;
    Aim(true);
}

// Leaves the render target alone, so ShowSkin has to run first; otherwise the picture would go
// wherever the camera last drew.
void SkinCameraController::ShowOneSkinShop(int skinid, bool isUnlock) {
    Aim(true);
    ShowHolder(shopBulletList, *parent_shop, skinid);
    if (curSkin) curSkin->SetShopShow(isUnlock);
}

void SkinCameraController::ShowOneSkin(int skinid) {
    SkinCamera().target = RT_oneskin;
    Aim(false);
    // Only a newly made holder needs its effect switched on; one from the list was set up when it
    // was made.
    if (ShowHolder(bulletList, *parent_one, skinid)) ShowFullEffect(curSkin.get());
}

void SkinCameraController::CloseSkin() {
    SkinCamera().SetEnabled(false);
    // Nobody sees them, so their particles need not run.
    parent_one->SetActive(false);
    parent_shop->SetActive(false);
}

bool SkinCameraController::ShowHolder(std::vector<Ref<SceneObject>>& holders, SceneObject& parent, int skinid) {
    const std::string name = std::to_string(skinid);
    const bool isNew = std::ranges::none_of(holders, [&](const auto& holder) { return holder->name == name; });
    if (isNew) holders.push_back(MakeHolder(parent, skinid));
    for (const Ref<SceneObject>& holder : holders) {
        holder->SetActive(holder->name == name);
        // Overwritten even when nothing is found, so curSkin does not keep pointing at the
        // previous skin.
        if (holder->name == name) curSkin = holder->GetInChildren<BulletEffect>(Search::All);
    }
    return isNew;
}

SceneObject& SkinCameraController::MakeHolder(SceneObject& parent, int skinid) {
    SceneObject& holder = CommonFunc::CreateObject(&parent, *obj_bulletitem);
    // ShowHolder finds holders by this name, so it has to remain the plain id.
    holder.name = std::to_string(skinid);
    holder.SetLocalEulerAngles({0, 0, 45});
    const BulletSkinValue* skin = ConfigControl::instance().BulletSkinConf().GetValueById(skinid);
    // An unknown id or a missing template leaves the holder empty. ShowHolder still lists it, so
    // the load is not tried again.
    if (const auto model = skin ? Resources::Load<Template>(fmt::format("effect/{}_distance", skin->res)) : nullptr)
        CommonFunc::SetLayer(CommonFunc::CreateObject(holder.FindChild("effrotate"), model->root()),
                             LayerByName("BulletEffect"));
    holder.SetActive(true);
    return holder;
}

void SkinCameraController::IniBulletSkin(const std::vector<BulletSkinValue>& allval) {
    for (size_t i = 0; i < allval.size(); ++i) {
        SceneObject& holder = MakeHolder(*parent_bulleskin, allval[i].id);
        // Ends as the offset of the last skin, the full scroll length: five skins at 2.2 apart
        // give 8.8.
        allsize = onesize * i;
        holder.SetLocalPosition({allsize, 0, 0});
        ShowFullEffect(holder.GetInChildren<BulletEffect>(Search::All));
    }
}

void SkinCameraController::UpdateValue(Vec2 val) {
    Vec3 position = parent_bulleskin->localPosition();
    // Moves the strip left as x grows: with a length of 8.8, x = 0.5 puts it at -4.4.
    position.x = -allsize * val.x;
    parent_bulleskin->SetLocalPosition(position);
}

}  // namespace gr
