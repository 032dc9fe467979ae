/*
 * Runs the skin shop, with a page for each group, a preview of the chosen skin, and buttons to buy
 * a random skin of the group, buy the chosen skin's effect or watch a video for gold. Clicks on
 * cells, finished videos and changes in gold or achievements arrive as events and end in the same
 * few refresh methods. The choice is kept in lastChooseSkin, lastChooseGroup and lastChooseIdx,
 * apart from the page in view. During a buying roll, _buying_lock and roll_ hold back refreshes
 * that would reveal or disturb the result.
 */
#include "menus/skins/SkinPanel.h"

#include "data/AppConst.h"
#include "data/achievements/AchieveManager.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Recycler.h"
#include "framework/text/LanguageManager.h"
#include "menus/GoldGift.h"
#include "menus/skins/SkinBulletItem.h"
#include "menus/skins/SkinCameraController.h"
#include "menus/skins/SkinGroupItem.h"
#include "monetization/ads/GameADManager.h"
#include "shell/CommonFunc.h"
#include "shell/components/DragOnePage.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/settings/GameVibrate.h"

namespace gr {

namespace {

// Nine flashes of 0.1 seconds make a roll of about 0.9 seconds.
constexpr int kFlashes = 9;
constexpr float kFlashSeconds = 0.1f;
constexpr int64_t kPulseMilliseconds = 67;
constexpr int kPulseAmplitude = 137;

const BulletShopConfig& Groups() {
    return ConfigControl::instance().BulletShopConf();
}

}  // namespace

DESCRIBE(SkinPanel, PagedPanel, lastChooseGroup, lastChooseIdx, text_title, text_describe, skinImg, btn_buy, ani_buy,
         text_SkinPrice, btn_buyeffect, ani_buyeffect, text_EffectPrice, btn_ad, ani_ad, text_AdPrice, obj_EffectChoose,
         obj_lock, drageOnePage, lastPanelName, buy_ing, ChooseGroup, UnlockSkin, OnClickedLeft, OnClickedRight,
         OnClickedBuy, OnClickedBuyEffect, OnClickedAds, BuyGold, lastChooseSkin, time_animator, _buying_lock,
         InitGroupItem, UpdateOnePageEnd, UpdateSkinGroupValue, UpdateAchievenProgress, UpdateBtnBuyState,
         UpdateBtnBuyEffectState, UpdateAdBtnState, UpdatePlayAdState, StartVibrator,
         GameADManager_eventAwardVideoCallBack);

void SkinPanel::OnEnable() {
    ListenWhileEnabled(SkinBulletItem::eventChooseSkin, &SkinPanel::SkinBulletItem_eventChooseSkin);
    ListenWhileEnabled(GameADManager::eventAwardVideoCallBack, &SkinPanel::GameADManager_eventAwardVideoCallBack);
    ListenWhileEnabled(AchieveManager::eventUpdateAchievenProgress, &SkinPanel::UpdateAchievenProgress);
    ListenWhileEnabled(PlayerData::eventUpdateShopAdCount, &SkinPanel::UpdateAdBtnState);
    ListenWhileEnabled(PlayerData::eventUpdateGold, &SkinPanel::PlayerData_eventUpdateGold);
}

void SkinPanel::OnOpenPanel(const PanelArgs& obj) {
    // Two of these routines at once would advance time_animator twice a frame and double the pace
    // of the pulse.
    StopRoutine("AnimatorProgress");
    StartRoutine("AnimatorProgress", AnimatorProgress());
    // Clears a roll left from an earlier visit; UpdateOnePageEnd below would return early if one
    // were still on.
    SetBuying(false);
    UpdateAdBtnState();

    UIPanelManager& panels = UIPanelManager::instance();
    lastPanelName = obj.Get<PanelName>(0).value_or(PanelName::None);
    if (lastPanelName == PanelName::NewGamePanel) {
        // The level panel stays open and is scaled to nothing, so that the level survives the
        // visit. Other panels are closed here and opened again in OnClosePanel.
        if (BasePanel* level = panels.GetPanel(lastPanelName)) level->object().SetLocalScale(Vec3(0));
    } else if (lastPanelName != PanelName::None) {
        panels.ClosePanel(lastPanelName);
    }

    // Sets the shop's render target, which SkinTexture reads next and ShowOneSkinShop relies on.
    SkinCameraController::instance().ShowSkin();
    skinImg->texture = SkinCameraController::instance().SkinTexture();
    InitGroupItem();
    // A skin passed by the caller comes first. Otherwise the equipped one is chosen while
    // lastChooseIdx is negative, and after that the last choice stands.
    if (const auto skinid = obj.Get<int>(1)) {
        ChooseGroup(*skinid);
    } else if (lastChooseIdx < 0) {
        ChooseGroup(PlayerData::instance().GetSkinBullet());
    } else if (lastChooseSkin) {
        // Gold and skins may have changed since the last visit.
        ShowChosenSkin();
    }
    UpdateOnePageEnd();
}

void SkinPanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    UIPanelManager& panels = UIPanelManager::instance();
    // Undoes what OnOpenPanel did to the caller, so both must test lastPanelName in the same way.
    if (lastPanelName == PanelName::NewGamePanel) {
        if (BasePanel* level = panels.GetPanel(lastPanelName)) level->object().SetLocalScale(Vec3(1));
    } else if (lastPanelName != PanelName::None) {
        panels.OpenPanel(lastPanelName);
    }
    SkinCameraController::instance().CloseSkin();
}

// --- Pages

void SkinPanel::InitGroupItem() {
    // The pages are built once; later visits reuse them.
    if (groupCount > 0) return;
    groupCount = Groups().GetCount();
    // Assigned ahead of SetCount, so that pages shown by that call can already be filled.
    grid->onShowPage = {this, &SkinPanel::UpdateChildrenCallback};
    grid->SetCount(groupCount);
    drageOnePage->allcount = groupCount;
    drageOnePage->onDrageEndCallbackDelegata =
        drageOnePage->onMoveEndCallbackDelegata = {this, &SkinPanel::UpdateOnePageEnd};
    IniPointItem(groupCount);
}

void SkinPanel::UpdateChildrenCallback(int index, SceneObject& trans) {
    trans.Get<SkinGroupItem>()->SetValue(index);
    UpdateSkinGroupValue(index);
}

// Null when the grid has no object for that page, so callers have to check.
SkinGroupItem* SkinPanel::Page(int index) const {
    const SceneObject* page = grid->Find(index);
    return page ? page->Get<SkinGroupItem>() : nullptr;
}

void SkinPanel::ChooseGroup(int skinid) {
    const BulletSkinValue* skin = ConfigControl::instance().BulletSkinConf().GetValueById(skinid);
    // A negative index, for a group that is not found, becomes 0 and opens the first page.
    if (skin) drageOnePage->SetPageImmediate(std::max(Groups().GetIdxById(skin->type), 0));
    UpdateShowChooseSkin(skin);
}

void SkinPanel::Turn(int pages) {
    const int page = drageOnePage->GetCurPage() + pages;
    // Steps past either end are dropped: with 4 groups, Turn(1) on page 3 asks for page 4 and
    // nothing slides.
    if (page >= 0 && page < groupCount) drageOnePage->SetPage(page);
    UpdateOnePageEnd();
}

void SkinPanel::UpdateOnePageEnd() {
    // A roll that began while the pages slid keeps its lock and its flashes.
    if (roll_) return;
    SetBuying(false);
    UpdateBtnState(drageOnePage->GetCurPage());
    UpdateSkinGroupValue(drageOnePage->GetCurPage());
}

// Refreshes the highlights of the given page, and the title and buttons only if that page is
// current.
void SkinPanel::UpdateSkinGroupValue(int curidx) {
    const BulletShopValue* group = Groups().GetValueByIdx(curidx);
    if (!group) return;
    SkinGroupItem* page = Page(curidx);
    if (page) page->UpdateChoose(true, curidx == lastChooseGroup ? lastChooseIdx : -1);
    // The grid fills other pages through UpdateChildrenCallback too, and they must not overwrite
    // the title and price of the one in view.
    if (curidx != drageOnePage->GetCurPage()) return;

    const bool forSale = group->price > 0;
    text_title->text = AppConst::IsChinese() ? group->name_cn : group->name_en;
    text_describe->SetEnabled(!forSale);
    text_SkinPrice->SetNumber(group->price);
    // A page for sale that the grid does not hold leaves the button as it was. For an unpriced
    // group forSale is false, so the null page is never dereferenced. This precedes
    // UpdateBtnBuyState, which skips inactive buttons.
    if (page || !forSale) btn_buy->object().SetActive(forSale && !page->GetUnlockSkin().empty());
    UpdateBtnBuyState();
    UpdateAdBtnState();
    UpdatePointState_CurChoose(curidx);
}

void SkinPanel::UpdateAchievenProgress() {
    // It would give the prize away. The roll ends by refreshing all of this.
    if (_buying_lock) return;
    const int current = drageOnePage->GetCurPage();
    // SetValue builds the cells' state anew and drops the highlight of a merely chosen skin, which
    // the last line of this method restores.
    if (SkinGroupItem* page = Page(current)) page->SetValue(current);
    if (!lastChooseSkin) return;
    UpdateShowChooseSkin(lastChooseSkin);
    if (SkinGroupItem* page = Page(lastChooseGroup)) page->UpdateChoose(true, lastChooseIdx);
}

// --- The selection

void SkinPanel::SkinBulletItem_eventChooseSkin(int idx, const BulletSkinValue* data) {
    // Remembered along with the index, because an index alone would highlight the same position on
    // every page.
    lastChooseGroup = Groups().GetIdxById(data->type);
    lastChooseIdx = idx;
    UpdateShowChooseSkin(data);
    if (SkinGroupItem* page = Page(lastChooseGroup)) page->UpdateChoose(true, idx);
}

void SkinPanel::UpdateShowChooseSkin(const BulletSkinValue* skinVal) {
    if (!skinVal) return Log::Info("皮肤信息为空");
    lastChooseSkin = skinVal;
    ShowChosenSkin();
    PlayerData& player = PlayerData::instance();
    // Choosing an owned skin equips it at once. A locked one is only previewed.
    if (player.SkinIsUnlock_Bullet(skinVal->id).isUnlock_Skin) player.SetSkinBullet(skinVal->id);
}

void SkinPanel::ShowChosenSkin() {
    const BulletSkinValue* skinVal = lastChooseSkin;
    const BulletState state = PlayerData::instance().SkinIsUnlock_Bullet(skinVal->id);
    const bool owned = state.isUnlock_Skin;
    // The flag is false only for an owned skin without its effect, whose preview then alternates
    // to show what could be bought.
    SkinCameraController::instance().ShowOneSkinShop(skinVal->id, !owned || state.isUnlock_Effect);

    // Has to precede UpdateBtnBuyEffectState, which ignores a button that is not active.
    btn_buyeffect->object().SetActive(owned && !state.isUnlock_Effect && skinVal->effect_price > 0);
    UpdateBtnBuyEffectState();
    text_EffectPrice->text = skinVal->effect_price > 0 ? std::to_string(skinVal->effect_price) : "";
    const std::string& description = AppConst::IsChinese() ? skinVal->Desc_CN : skinVal->Desc_EN;
    text_describe->text = CommonFunc::StringIsNull(description) ? "" : description;
    skinImg->color = owned ? kWhite : Color(0, 0, 0, 1);
}

// --- Buying

void SkinPanel::UpdateBtnBuyState() {
    if (const BulletShopValue* group = Groups().GetValueByIdx(drageOnePage->GetCurPage()))
        OfferForGold(*btn_buy, *ani_buy, group->price);
}

void SkinPanel::UpdateBtnBuyEffectState() {
    if (lastChooseSkin) OfferForGold(*btn_buyeffect, *ani_buyeffect, lastChooseSkin->effect_price);
}

void SkinPanel::PlayerData_eventUpdateGold(int, bool) {
    UpdateBtnBuyState();
    UpdateBtnBuyEffectState();
}

void SkinPanel::OfferForGold(Button& button, Animator& animator, int price) {
    if (!button.object().activeSelf()) return;
    // Gold equal to the price is enough: 500 buys a skin for 500.
    button.interactable = PlayerData::instance().GetPlayerGold() >= price;
    Pulse(animator, button.interactable);
}

void SkinPanel::Pulse(Animator& animator, bool on) {
    // Starting from the shared phase keeps buttons that are switched on at different moments
    // pulsing in step.
    animator.Play(on ? "size" : "idle", on ? time_animator : 0);
}

Routine SkinPanel::AnimatorProgress() {
    // Wraps within 0 to 1, so a phase of 0.95 plus 0.1 goes on at 0.05.
    for (time_animator = 0;; time_animator = glm::fract(time_animator + Clock::Delta())) co_await NextFrame();
}

// Passing false also stops a running roll, so the lock and the routine end together.
void SkinPanel::SetBuying(bool buying) {
    if (!buying) StopRoutine(roll_);
    _buying_lock = buying;
    obj_lock->SetActive(buying);
}

void SkinPanel::OnClickedBuy() {
    if (_buying_lock) return;
    SetBuying(true);
    roll_ = StartRoutine(BuyAnimator());
}

// Equips the skin only once the purchase has gone through; on false the equipped skin is
// unchanged.
bool SkinPanel::UnlockSkin(int skinid) {
    if (!PlayerData::instance().BuySkin_Bullet(skinid)) return false;
    PlayerData::instance().SetSkinBullet(skinid);
    return true;
}

// Draws the prize, pays for it, plays the flashes and then reveals it. The page and the candidates
// are fixed at the start, so the reveal reaches the same cells even if the current page changes
// meanwhile.
Routine SkinPanel::BuyAnimator() {
    const int group = drageOnePage->GetCurPage();
    const Ref<SkinGroupItem> page = Page(group);
    const auto candidates = page ? page->GetUnlockSkin() : std::vector<Ref<SkinBulletItem>>();
    const int count = static_cast<int>(candidates.size());
    if (count == 0) co_return SetBuying(false);

    // The skin is paid for and owned before the first flash, so nothing that interrupts the show can lose it.
    const Ref<SkinBulletItem> prize = candidates[Random::Rules().Range(0, count)];
    if (!UnlockSkin(prize->SkinData()->id)) {
        SetBuying(false);
        co_return OfferStore();
    }

    page->ResetChoose();
    // A single candidate skips the flashes, since the search for a different cell would never end.
    // The initial -1 lets the first flash land on any cell.
    for (int flash = 0, lit = -1; count > 1 && flash < kFlashes; ++flash) {
        // Redraws until the light moves to another cell. These draws are for show and have no say
        // in the prize.
        for (const int last = lit; lit == last;) lit = Random::Looks().Range(0, count);
        for (int i = 0; i < count; ++i) candidates[i]->UpdateRandom(i == lit);
        StartVibrator(kPulseMilliseconds, kPulseAmplitude);
        co_await Seconds(kFlashSeconds);
    }

    StartVibrator(kPulseMilliseconds, kPulseAmplitude);
    // The cells still hold their locked state here, so light is what frames the prize and clears
    // the cover from the others.
    for (const Ref<SkinBulletItem>& cell : candidates) cell->UpdateChoose(cell == prize, true);
    // Must precede the click, which frames the prize only if its cached state says that it is
    // owned.
    page->UpdateAllBulletState();
    // Sends the prize through the same event as a real click, so it becomes the choice, is
    // previewed and is equipped.
    prize->OnClicked();
    CommonFunc::CreateObject(&prize->object(), *obj_EffectChoose).SetActive(true);
    UpdateBtnState(group);
    UpdateSkinGroupValue(group);
    // Released last, so that achievement events do not rebuild the page before the reveal is
    // complete.
    SetBuying(false);
}

void SkinPanel::StartVibrator(int64_t time, int amplitude) {
    if (GameVibrate::GetVibrateData() != 0) vibrator_.StartShock(time, amplitude);
}

void SkinPanel::OnClickedBuyEffect() {
    PlayerData& player = PlayerData::instance();
    if (!lastChooseSkin || player.SkinIsUnlock_Bullet(lastChooseSkin->id).isUnlock_Effect) return;
    // A refused purchase leads to the store prompt and leaves the display as it was.
    if (!player.BuySkinEffect_Bullet(lastChooseSkin->id)) return OfferStore();
    UpdateShowChooseSkin(lastChooseSkin);
    // Lets the cells show the mark of the new effect.
    if (SkinGroupItem* page = Page(drageOnePage->GetCurPage())) page->UpdateAllBulletState();
}

void SkinPanel::OfferStore() {
    constexpr int kTextVisitStore = 148;
    UIPanelManager::instance().OpenTipPanel(UITips::TipsType::CancelSure, {this, &SkinPanel::BuyGold},
                                            LanguageManager::GetText(kTextVisitStore));
}

void SkinPanel::BuyGold(UITips::TipsBtnType obj) {
    if (obj == UITips::TipsBtnType::Sure) UIPanelManager::instance().OpenPanel(PanelName::StorePanel);
}

// --- The video gift

void SkinPanel::UpdateAdBtnState() {
    const BulletShopValue* group = Groups().GetValueByIdx(drageOnePage->GetCurPage());
    const bool stepLeft = PlayerData::instance().CanGetShopAdGift();
    btn_ad->object().SetActive(stepLeft && GameADManager::VideosOffered() && group && group->price > 0);
    StopRoutine("AwardADCountDown");
    // Restarted at each refresh, so that one countdown runs at a time and the text is rewritten at
    // once.
    if (stepLeft) StartRoutine("AwardADCountDown", AwardADCountDown());
    Pulse(*ani_ad, btn_ad->object().activeSelf());
}

void SkinPanel::UpdatePlayAdState() {
    const int wait = GameADManager::instance().AwardShopADWaitTime();
    text_AdPrice->SetNumber(PlayerData::instance().GetCurCoinShopAdNum());
    // Goes on a second line under the amount, and only while there is time left to wait.
    if (wait > 0) text_AdPrice->text += fmt::format("\n<size=14>{}</size>", WaitText(wait));
}

Routine SkinPanel::AwardADCountDown() {
    // The update after the last wait sees 0 and so removes the waiting time from the text. The
    // steps use real seconds rather than game time.
    for (UpdatePlayAdState(); GameADManager::instance().AwardShopADWaitTime() > 0; UpdatePlayAdState())
        co_await RealSeconds(1);
}

void SkinPanel::OnClickedAds() {
    GameADManager& ads = GameADManager::instance();
    if (ads.AwardShopADWaitTime() <= 0) ads.PlayAwardVideo(EnumName(AwardAdType::shop));
}

void SkinPanel::GameADManager_eventAwardVideoCallBack(const std::string& obj) {
    // Videos for trying out a skin raise the same event and must not pay out here.
    if (obj != EnumName(AwardAdType::shop)) return;
    GiveVideoGift(*this, PlayerData::instance().GetShopAdGift(), btn_ad->object());
    // Follows the gift, because claiming it can change the next amount, the wait and whether any
    // gift is left.
    UpdateAdBtnState();
}

}  // namespace gr
