#pragma once

#include <memory>
#include <vector>

#include "framework/singleton/SingletonMono.h"

namespace gr {

class BulletEffect;
class Camera;
class RenderTexture;
class Texture;
struct BulletSkinValue;

/// The camera that draws a skin's model into a texture, for the shop or for the try-out popup. Each of the two keeps
/// the models that it has shown.
class SkinCameraController : public SingletonMono<SkinCameraController> {
public:
    std::shared_ptr<RenderTexture> RT_skinshop;
    std::shared_ptr<RenderTexture> RT_oneskin;
    Ref<SceneObject> parent_shop;
    Ref<SceneObject> parent_one;
    /// The holder that is cloned for each model, which goes under its child "effrotate".
    Ref<SceneObject> obj_bulletitem;
    /// The holders, each named by its skin's id.
    std::vector<Ref<SceneObject>> shopBulletList;
    std::vector<Ref<SceneObject>> bulletList;
    /// Of the model shown last; null if that skin has none.
    Ref<BulletEffect> curSkin;

    /// A strip of all skins side by side, `onesize` apart. No screen shows it at present.
    Ref<SceneObject> parent_bulleskin;
    float onesize = 2.2f;
    float allsize = 0;

    Camera& SkinCamera() const;
    std::shared_ptr<Texture> SkinTexture() const;

    void ShowSkin();
    /// Without `isUnlock` the model alternates between its plain look and its full effect.
    void ShowOneSkinShop(int skinid, bool isUnlock);
    void ShowOneSkin(int skinid);
    void CloseSkin();
    void CloseOneSkin() { CloseSkin(); }
    void CloseOneSkinShop() { CloseSkin(); }

    void IniBulletSkin(const std::vector<BulletSkinValue>& allval);
    /// Scrolls the strip; x runs from 0 to 1.
    void UpdateValue(Vec2 val);

private:
    void Aim(bool atShop);
    /// Shows that skin's holder alone, and returns whether it had to be made.
    bool ShowHolder(std::vector<Ref<SceneObject>>& holders, SceneObject& parent, int skinid);
    SceneObject& MakeHolder(SceneObject& parent, int skinid);
};

}  // namespace gr
