/*
 * Fills a popup for one skin in one of three looks: for sale, announced as new, or to be tried out
 * for a video. Opening it settles the look from the arguments and the player's data, then has the
 * shared preview camera draw the model, which the popup shows as a texture. A tryout video reports
 * back through an event and equips the skin just as OnClickedUse does. The ways out pass through
 * ClosePanel, which releases the camera unless the shop needs it.
 */
#include "menus/skins/NewSkinPanel.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "menus/skins/SkinCameraController.h"
#include "menus/skins/SkinFingerTouch.h"
#include "monetization/ads/GameADManager.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

namespace {

constexpr int kTextNewSkin = 82;
constexpr int kTextTryOut = 83;
constexpr int kTextForSale = 149;
constexpr int kLevelsAfterRefusal = 3;

}  // namespace

DESCRIBE(NewSkinPanel, BasePanel, SkinTryout, skinImg, text_des, text_price, obj_buy, obj_tryout, obj_close, obj_ok,
         finger, skinid, skinState, OnClickedTryout, OnClickedClose, OnClickedUse, OnClickedBuy, BuyGold, skinvalue,
         GameADManager_eventAwardVideoCallBack);

void NewSkinPanel::OnEnable() {
    ListenWhileEnabled(GameADManager::eventAwardVideoCallBack, &NewSkinPanel::GameADManager_eventAwardVideoCallBack);
}

void NewSkinPanel::OnOpenPanel(const PanelArgs& obj) {
    if (!obj.empty()) {
        PlayerData& player = PlayerData::instance();
        skinid = ParseInt(obj.Text(0)).value_or(0);
        // Read before the reset below, which would otherwise wipe the flag that this depends on.
        skinState = player.IsTipNewSkinId(skinid) && player.NeedOpenNewSkin();
        player.ResetNeedOpenNewSkin();
        ShowOffer(obj.Get<bool>(1).value_or(false));
    }
    // Comes before the next two lines: it selects the render target that SkinTexture returns and
    // sets the curSkin that the finger picks up.
    SkinCameraController::instance().ShowOneSkin(skinid);
    skinImg->texture = SkinCameraController::instance().SkinTexture();
    finger->SetValue();
}

void NewSkinPanel::ShowOffer(bool forSale) {
    ConfigControl& tables = ConfigControl::instance();
    skinvalue = tables.BulletSkinConf().GetValueById(skinid);
    // The price belongs to the skin's group, not to the skin. Without a row for either, the old
    // text stays.
    if (const BulletShopValue* group = skinvalue ? tables.BulletShopConf().GetValueById(skinvalue->type) : nullptr)
        text_price->SetNumber(group->price);

    // A sale outranks an announcement: with both flags set, the sale text appears with the buy and
    // close buttons, and obj_ok stays hidden.
    text_des->text = LanguageManager::GetText(forSale ? kTextForSale : skinState ? kTextNewSkin : kTextTryOut);
    obj_buy->SetActive(forSale);
    obj_ok->SetActive(!forSale && skinState);
    obj_tryout->SetActive(!forSale && !skinState);
    obj_close->SetActive(forSale || !skinState);
}

void NewSkinPanel::ClosePanel() {
    BasePanel::ClosePanel();
    // The shop draws through the same camera, so it must stay on while the shop is open.
    if (!UIPanelManager::instance().PanelIsOpen(PanelName::SkinPanel)) SkinCameraController::instance().CloseOneSkin();
    eventNewSkinPanelClose();
}

void NewSkinPanel::OnClickedTryout() {
    GameADManager::instance().PlayAwardVideo(EnumName(AwardAdType::tryout));
}

void NewSkinPanel::GameADManager_eventAwardVideoCallBack(const std::string& obj) {
    // The shop's videos arrive through this event too, hence the check of the kind.
    if (obj == EnumName(AwardAdType::tryout)) OnClickedUse();
}

void NewSkinPanel::OnClickedClose() {
    ClosePanel();
    if (!skinState) SkinTryout = kLevelsAfterRefusal;
}

void NewSkinPanel::OnClickedUse() {
    PlayerData::instance().SetSkinBullet(skinid);
    ClosePanel();
}

void NewSkinPanel::OnClickedBuy() {
    UIPanelManager& panels = UIPanelManager::instance();
    // The shop gets the panel to return to. If both are open, the level panel wins.
    const PanelName origin = panels.PanelIsOpen(PanelName::NewGamePanel) ? PanelName::NewGamePanel
                             : panels.PanelIsOpen(PanelName::HomePanel)  ? PanelName::HomePanel
                                                                         : PanelName::None;
    panels.OpenPanel(PanelName::SkinPanel, {origin, skinid});
    // Closed only after the shop has been opened, so that ClosePanel finds it open and leaves the
    // camera running.
    ClosePanel();
}

void NewSkinPanel::BuyGold(UITips::TipsBtnType obj) {
    if (obj == UITips::TipsBtnType::Sure) UIPanelManager::instance().OpenPanel(PanelName::StorePanel);
}

}  // namespace gr
