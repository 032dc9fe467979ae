/*
 * Builds the grid of offers on the first opening and keeps the video cell in step with its wait. A
 * tap comes in through the cells' shared event and, for the video offer, goes out to GameADManager
 * as a request. The gold is given only when that manager reports the placement's video as watched,
 * after which the cell is refreshed.
 */
#include "menus/store/StorePanel.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "framework/text/LanguageManager.h"
#include "menus/GoldGift.h"
#include "menus/store/StoreItem.h"
#include "monetization/ads/GameADManager.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/Toast.h"

namespace gr {

namespace {

constexpr size_t kCellsToARow = 4;
constexpr int kTextFree = 109;
constexpr int kTextNotForSale = 2042;

}  // namespace

DESCRIBE(StorePanel, BasePanel, obj_item, obj_group, trans_groupparent, item_ad, item_share, allstoreitem, UpdateGold,
         IniValue, UpdateAdBtnState, UpdatePlayAdState, GameADManager_eventAwardVideoCallBack);

void StorePanel::OnEnable() {
    ListenWhileEnabled(GameADManager::eventAwardVideoCallBack, &StorePanel::GameADManager_eventAwardVideoCallBack);
    ListenWhileEnabled(PlayerData::eventUpdateAdCount, &StorePanel::UpdateAdBtnState);
    ListenWhileEnabled(StoreItem::eventBuyGold, &StorePanel::StoreItem_eventBuyGold);
}

void StorePanel::OnOpenPanel(const PanelArgs&) {
    eventGamePause(true);
    eventUpdateAddBtnState(false);
    // The cells must be filled before the next call, which hides the video cell while it has no
    // row.
    IniValue();
    UpdateAdBtnState();
}

void StorePanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    eventGamePause(false);
    eventUpdateAddBtnState(true);
}

void StorePanel::IniValue() {
    // Cells are built once and kept for later openings; a second pass would clone them again.
    if (!allstoreitem.empty()) return;
    std::vector<const GoldStoreValue*> packs, others;
    // Each list keeps the table's order. Six packs and two others make rows of four, two and two,
    // since the others start a row of their own.
    for (const GoldStoreValue& offer : ConfigControl::instance().GoldStoreConf().GetAllValue())
        if (offer.BuyType() != GoldBuyType::CDKey)
            (offer.BuyType() == GoldBuyType::Money ? packs : others).push_back(&offer);
    AddRows(packs);
    AddRows(others);
}

void StorePanel::AddRows(const std::vector<const GoldStoreValue*>& offers) {
    SceneObject* row = nullptr;
    for (const GoldStoreValue* offer : offers) {
        // The hidden share cell counts towards the four as well. An empty list makes no row.
        if (!row || row->children().size() >= kCellsToARow) {
            row = &CommonFunc::CreateObject(trans_groupparent.get(), *obj_group);
            row->SetActive(true);
        }
        const GoldBuyType type = offer->BuyType();
        // The video and share cells are single objects moved into the row, while other offers get
        // a clone. The table is therefore expected to hold at most one offer of each of these two
        // kinds.
        StoreItem& cell = type == GoldBuyType::Ad      ? *item_ad
                          : type == GoldBuyType::Share ? *item_share
                                                       : *CommonFunc::CreateObject(row, *obj_item).Get<StoreItem>();
        CommonFunc::ResetParent(cell.object(), row);
        cell.SetValue(*offer, type == GoldBuyType::Money && PlayerData::instance().BuyDoubleState(offer->productID));
        cell.object().SetActive(type != GoldBuyType::Share);
        allstoreitem.push_back(cell);
    }
}

void StorePanel::StoreItem_eventBuyGold(const GoldStoreValue& data) {
    GameADManager& ads = GameADManager::instance();
    if (data.BuyType() != GoldBuyType::Ad)
        ShowToast(kTextNotForSale);
    else if (ads.AwardADWaitTime() <= 0)
        ads.PlayAwardVideo(EnumName(AwardAdType::free));
}

void StorePanel::UpdateGold(const GoldStoreValue& data, int doubleNum, int) {
    PlayerData& player = PlayerData::instance();
    const int amount = data.BuyType() == GoldBuyType::Share ? ConstData::Share_coin_num() : data.num;
    // The product is taken in 64 bits because 2 times 1,500,000,000 is already beyond an int, and
    // is then brought back into range.
    const int count = Saturated(int64_t{doubleNum} * amount);
    // This comes before the loop so that the cell reads the new state of its double mark.
    if (doubleNum > 1 && player.BuyDoubleState(data.productID)) player.SetDoubleState(data.productID);
    for (const Ref<StoreItem>& cell : allstoreitem) {
        if (SceneObject* icon = cell->GoldStoreIdEqual(data.ID)) {
            cell->UpdateDoubleState(player.BuyDoubleState(data.productID));
            return GiveGold(*this, count, icon);
        }
    }
    // Reached only when no cell shows the offer, for example before the grid is built, so there is
    // no icon to pass on.
    player.SetPlayerGold(count, true);
}

void StorePanel::UpdateAdBtnState() {
    const bool stepLeft = PlayerData::instance().CanGetAdGift();
    item_ad->object().SetActive(stepLeft && GameADManager::VideosOffered() && item_ad->data);
    // This method runs on opening, on a changed count and after a video; stopping the old
    // countdown keeps two from running at once.
    StopRoutine("AwardADCountDown");
    if (stepLeft) StartRoutine("AwardADCountDown", AwardADCountDown());
}

void StorePanel::UpdatePlayAdState() {
    const int wait = GameADManager::instance().AwardADWaitTime();
    item_ad->UpdateDes(wait > 0 ? WaitText(wait) : LanguageManager::GetText(kTextFree));
    item_ad->UpdateTipState(wait <= 0 && PlayerData::instance().CanGetAdGift());
}

Routine StorePanel::AwardADCountDown() {
    // The first refresh comes at once and the last after the wait has run out. A wait of 2 shows
    // 2, then 1, then the free label. The wait itself is lowered by GameADManager; this loop only
    // displays it.
    for (UpdatePlayAdState(); GameADManager::instance().AwardADWaitTime() > 0; UpdatePlayAdState())
        co_await RealSeconds(1);
}

void StorePanel::GameADManager_eventAwardVideoCallBack(const std::string& msg) {
    // The event serves every placement, so answers to other screens' videos are dropped here. The
    // name is the same one the tap sent.
    if (msg != EnumName(AwardAdType::free)) return;
    GiveVideoGift(*this, PlayerData::instance().GetAdGift(), item_ad->img_icon->object());
    UpdateAdBtnState();
}

}  // namespace gr
