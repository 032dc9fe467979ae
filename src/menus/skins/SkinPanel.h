#pragma once

#include <string>

#include "framework/VibrationPlugin.h"
#include "menus/PagedPanel.h"
#include "shell/feedback/UITips.h"

namespace gr {

class Animator;
class DragOnePage;
class RawImage;
class SkinGroupItem;
struct BulletSkinValue;

/// The shop of ball skins, one group to a page. Buying unlocks a random locked skin of the page; a skin's effect is
/// bought on its own; videos give gold on a daily ladder.
class SkinPanel : public PagedPanel {
public:
    // The selection outlives a closing: its page, its cell (-1 until one is tapped) and its skin.
    static inline int lastChooseGroup = -1;
    static inline int lastChooseIdx = -1;
    static inline const BulletSkinValue* lastChooseSkin = nullptr;

    Ref<Text> text_title;
    Ref<Text> text_describe;
    Ref<RawImage> skinImg;
    Ref<Button> btn_buy;
    Ref<Animator> ani_buy;
    Ref<Text> text_SkinPrice;
    Ref<Button> btn_buyeffect;
    Ref<Animator> ani_buyeffect;
    Ref<Text> text_EffectPrice;
    Ref<Button> btn_ad;
    Ref<Animator> ani_ad;
    Ref<Text> text_AdPrice;
    /// Cloned onto the cell that was won.
    Ref<SceneObject> obj_EffectChoose;
    /// Stops all touches during the roll.
    Ref<SceneObject> obj_lock;
    Ref<DragOnePage> drageOnePage;
    PanelName lastPanelName = PanelName::None;

    /// Takes the panel that it is opened from and, optionally, the id of a skin to show.
    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;

    bool buy_ing() const { return _buying_lock; }
    /// Turns to a skin's page and previews it.
    void ChooseGroup(int skinid);
    /// Buys and equips it.
    bool UnlockSkin(int skinid);

    void OnClickedLeft() { Turn(-1); }
    void OnClickedRight() { Turn(1); }
    void OnClickedBuy();
    void OnClickedBuyEffect();
    void OnClickedAds();
    void BuyGold(UITips::TipsBtnType obj);

private:
    DESCRIBED

    void OnWake() override { vibrator_.IniAnroid(); }
    void OnEnable() override;

    void InitGroupItem();
    void UpdateChildrenCallback(int index, SceneObject& trans);
    /// Null while that page is out of view.
    SkinGroupItem* Page(int index) const;
    void Turn(int pages);
    void UpdateOnePageEnd();
    void UpdateSkinGroupValue(int curidx);
    void UpdateAchievenProgress();

    void SkinBulletItem_eventChooseSkin(int idx, const BulletSkinValue* data);
    /// Selects it, and equips it if it is owned.
    void UpdateShowChooseSkin(const BulletSkinValue* skinVal);
    void ShowChosenSkin();

    void UpdateBtnBuyState();
    void UpdateBtnBuyEffectState();
    void PlayerData_eventUpdateGold(int num, bool isdelay);
    void OfferForGold(Button& button, Animator& animator, int price);
    void Pulse(Animator& animator, bool on);
    Routine AnimatorProgress();

    void SetBuying(bool buying);
    Routine BuyAnimator();
    void OfferStore();
    /// Only if the player allows vibration.
    void StartVibrator(int64_t time, int amplitude);

    void UpdateAdBtnState();
    void UpdatePlayAdState();
    Routine AwardADCountDown();
    void GameADManager_eventAwardVideoCallBack(const std::string& obj);

    /// The phase, 0 to 1, that all pulsing buttons share.
    float time_animator = 0;
    bool _buying_lock = false;
    RoutineHandle roll_;
    VibrationPlugin vibrator_;
};

}  // namespace gr
