#pragma once

#include <string>

#include "shell/feedback/UITips.h"

namespace gr {

class RawImage;
struct BulletSkinValue;
class SkinFingerTouch;

/// Shows one skin, to be tried out for a video. It can also offer it for sale, or announce it as new.
class NewSkinPanel : public BasePanel {
public:
    /// Starts of big levels that go by before the next offer.
    static inline int SkinTryout = 0;
    static inline Event<> eventNewSkinPanelClose;

    Ref<RawImage> skinImg;
    Ref<Text> text_des;
    Ref<Text> text_price;
    Ref<SceneObject> obj_buy;
    Ref<SceneObject> obj_tryout;
    Ref<SceneObject> obj_close;
    Ref<SceneObject> obj_ok;
    Ref<SkinFingerTouch> finger;
    int skinid = 0;
    /// Null for an id that the table lacks.
    const BulletSkinValue* skinvalue = nullptr;
    /// Whether it announces a new skin.
    bool skinState = false;

    /// Takes the skin's id and, optionally, whether to offer it for sale.
    void OnOpenPanel(const PanelArgs& obj) override;
    void ClosePanel() override;

    void OnClickedTryout();
    void OnClickedClose();
    /// Equips the skin, owned or not.
    void OnClickedUse();
    void OnClickedBuy();
    void BuyGold(UITips::TipsBtnType obj);

private:
    DESCRIBED

    void OnEnable() override;
    void ShowOffer(bool forSale);
    void GameADManager_eventAwardVideoCallBack(const std::string& obj);
};

}  // namespace gr
