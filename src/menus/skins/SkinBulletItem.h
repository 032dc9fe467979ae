#pragma once

#include "data/player/PlayerData.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class Image;
struct BulletSkinValue;

/// One skin's cell in the shop.
class SkinBulletItem : public Component {
public:
    /// The cell's index on its page, and its skin.
    static inline Event<int, const BulletSkinValue*> eventChooseSkin;

    Ref<Image> img_icon;
    Ref<SceneObject> obj_unlock;
    Ref<SceneObject> obj_lock;
    /// The mark of an owned effect.
    Ref<SceneObject> obj_effect;
    /// The cover over a locked skin that is not chosen, and the frame around an owned one that is.
    Ref<SceneObject> obj_choose_lock;
    Ref<SceneObject> obj_choose_unlock;

    const BulletSkinValue* SkinData() const { return data; }
    const BulletState& curBulletState() const { return bulletState; }

    /// `curchoose` is the id of the equipped skin.
    void SetValue(int idx, const BulletSkinValue& skinvalue, int curchoose);
    void UpdateUnlock();
    /// `light` gives a locked skin the highlight of an owned one.
    void UpdateChoose(bool state, bool light);
    /// The look during the buying roll.
    void UpdateRandom(bool state);
    void OnClicked();

private:
    DESCRIBED

    const BulletSkinValue* data = nullptr;
    int curidx = 0;
    BulletState bulletState;
};

}  // namespace gr
