/*
 * Runs the withdrawal view: two tabs of payout gears and one that exchanges beans for diamonds.
 * Open loads the gears from the SDK and shows a tab; a chosen gear is kept in
 * _currentWithdrawData, a chosen diamond tier in _selectedDiamond, and the two action buttons send
 * the id of what is kept. The answers return as events. Handlers added in Init end a button's hold
 * and stay on, while those added in Open redraw the view and are removed in Close.
 */
#include "monetization/views/withdrawal/RedpacketWithdrawalUI.h"

#include "data/player/PlayerData.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/helpers/CommonFunction.h"
#include "monetization/sdk/GameAnalyticMgr.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/withdrawal/GearItem.h"
#include "monetization/views/withdrawal/RedpacketWithdrawalRecordUI.h"
#include "monetization/views/withdrawal/WithdrawDiamondItem.h"
#include "monetization/views/withdrawal/WithdrawalSprites.h"
#include "shell/views/UIManager.h"

namespace gr {
namespace {

/// Ten thousand beans are a yuan; what is short of a hundredth does not count.
std::string CashText(int beans) {
    // Whole-number division drops the rest before the text is made, so the sum is never rounded
    // up: 12345 beans are 123 hundredths and read 1.23, and 99 beans read 0.00.
    const int hundredths = beans / 100;
    return Format("{0:N2}元", hundredths / 100.0);
}

bool HasPayoutsLeft(const WithdrawData& gear) {
    return gear.residue > 0;
}

}  // namespace

DESCRIBE(RedpacketWithdrawalUI, UIBase, DefaultOpenType, CloseBtn, WithdrawalRecordBtn, WxBindBtn, WxBindedBtn, CoinNum,
         RmbNum, Spend, Balance, NoviceBtn, NoLimitBtn, ExchangeBtn, ImgNovice, ImgNoLimit, ImgExchange, TextNovice,
         TextNoLimit, TextExchange, Sprite_Choose, Sprite_NoChoose, Color_Choose, Color_NoChoose, NovicePanel,
         NoLimitPanel, ExchangePanel, NoviceGearItem, NolimitGearItem, DiamondItem, NoviceContent, NolimitContent,
         DiamondContent, WithdrawalBtn, WithdrawImg, FjbeansObj, WithdrawObj, DoExchangeBtn, TextExchangeTip,
         LockExchangeTip, _chooseBtn, _currentWithdrawData, _selectedDiamond, Btn_CloseUI, Btn_WithdrawalRecord,
         Btn_WxBind, Btn_Novice, Btn_NoLimit, Btn_Exchange, Btn_Withdrawal, Btn_DoExchange, ClearData,
         _exchallengeDatas, IsCanOnckick, UpdateBalance, UpdateWxBindState, ShowNovice, ShowNolimit, ShowExchange);

void RedpacketWithdrawalUI::Init() {
    CloseBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_CloseUI);
    WxBindBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_WxBind);
    WithdrawalBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_Withdrawal);
    NoLimitBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_NoLimit);
    NoviceBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_Novice);
    ExchangeBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_Exchange);
    DoExchangeBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_DoExchange);
    WithdrawalRecordBtn->onClick.Add(this, &RedpacketWithdrawalUI::Btn_WithdrawalRecord);

    // An answer, or a refusal, ends its button's wait also while the view is closed: the next opening must not find
    // the button still waiting for it.
    ZqSdkCallback::OnWithdrawCallBack.Add(this, &RedpacketWithdrawalUI::EndWithdrawalHold);
    ZqSdkCallback::OnWxbindCallBack.Add(this, &RedpacketWithdrawalUI::EndWxBindHold);
    ZqSdkCallback::OnWxbindRefused.Add(this, &RedpacketWithdrawalUI::EndWxBindHold);
    PlayerData::instance().OnBeansChange.Add(this, &RedpacketWithdrawalUI::EndExchangeHold);
}

void RedpacketWithdrawalUI::Open() {
    // Wiped first, so that without a config the view shows zeros and not the figures of the last
    // opening.
    ClearUI();
    ClearData();
    if (GetWithdrawConfig()) {
        UpdateBalance();
        UpdateWxBindState();
        // The tab changes again below, but a gear chosen here stays chosen if that tab is empty.
        UpdateGearState();
    }

    ZqSdkCallback::OnWithdrawCallBack.Add(this, &RedpacketWithdrawalUI::OnWithdrawCallBack);
    ZqSdkCallback::OnWxbindCallBack.Add(this, &RedpacketWithdrawalUI::OnWxbindCallBack);
    PlayerData::instance().OnBeansChange.Add(this, &RedpacketWithdrawalUI::UpdateBeans);
    // A gear used up for the day pays again on the next one.
    PlayerData::eventDayChange.Add(this, &RedpacketWithdrawalUI::Refresh);
    PlayerData::instance().UpdateRedpackedPointState(false);
    GameAnalyticMgr::cashPopOpen();

    // This has the last word on the tab, whatever UpdateGearState has shown above.
    switch (DefaultOpenType) {
        case EChooseBtn::Novice:
            return Btn_Novice();
        case EChooseBtn::NoLimit:
            return Btn_NoLimit();
        case EChooseBtn::Exchange:
            return Btn_Exchange();
    }
}

void RedpacketWithdrawalUI::Close() {
    // A tab asked for by a caller holds for one opening; the next one starts at Novice unless it
    // is set again.
    DefaultOpenType = EChooseBtn::Novice;
    ZqSdkCallback::OnWithdrawCallBack.Remove(this, &RedpacketWithdrawalUI::OnWithdrawCallBack);
    ZqSdkCallback::OnWxbindCallBack.Remove(this, &RedpacketWithdrawalUI::OnWxbindCallBack);
    PlayerData::instance().OnBeansChange.Remove(this, &RedpacketWithdrawalUI::UpdateBeans);
    PlayerData::eventDayChange.Remove(this, &RedpacketWithdrawalUI::Refresh);
    GameAnalyticMgr::cashPopClose();
    RedpacketSDKManager::Instance().onGameWindowClose(GameWindowID::Withdrawal);
}

void RedpacketWithdrawalUI::Btn_CloseUI() {
    UIManager::Instance()->Close(NAME);
}

void RedpacketWithdrawalUI::Btn_WithdrawalRecord() {
    UIManager::Instance()->Open(RedpacketWithdrawalRecordUI::NAME);
}

void RedpacketWithdrawalUI::Btn_WxBind() {
    // Further taps send nothing until the bind is answered or refused, or the hold has run out by
    // itself.
    if (WxBindBtn->OnHold()) return;
    WxBindBtn->HoldFor(kSdkAnswerSeconds);
    RedpacketSDKManager::Instance().wxBind();
}

void RedpacketWithdrawalUI::Btn_Novice() {
    ShowNovice();
    // Needed although OnSelect does the same: a tab without gears, or with all of them spent,
    // never gets there, and the button would keep its old look.
    UpdateCoupon();
}

void RedpacketWithdrawalUI::Btn_NoLimit() {
    ShowNolimit();
    UpdateCoupon();
}

void RedpacketWithdrawalUI::Btn_Withdrawal() {
    // Nothing is chosen when no config came or when every novice gear is spent.
    if (!_currentWithdrawData || WithdrawalBtn->OnHold()) return;
    // Until the answer, which tells how many payouts are left.
    WithdrawalBtn->HoldFor(kSdkAnswerSeconds);
    RedpacketSDKManager::Instance().withdraw(_currentWithdrawData->id);
}

void RedpacketWithdrawalUI::Btn_DoExchange() {
    // The button's sprite only shows whether the balance is enough; this check is what stops the
    // tap.
    if (!_selectedDiamond || DoExchangeBtn->OnHold() || PlayerData::instance().Beans < _selectedDiamond->costRedBeans)
        return;
    // Until the new balance, by which the next exchange is judged.
    DoExchangeBtn->HoldFor(kSdkAnswerSeconds);
    RedpacketSDKManager::Instance().diamondExchange(_selectedDiamond->id);
}

// The diamond tiers and each tab's defaultIndex are kept, so that the next opening can choose the
// same gear again.
void RedpacketWithdrawalUI::ClearData() {
    _novice.gears.clear();
    _nolimit.gears.clear();
    _currentWithdrawData.reset();
}

void RedpacketWithdrawalUI::ClearUI() {
    CoinNum->SetNumber(0);
    RmbNum->text = CashText(0);
    WxBindBtn->object().SetActive(true);
    WxBindedBtn->object().SetActive(false);
    NoLimitPanel->SetActive(false);
    // These two may be left unset, unlike the other fields here.
    if (Spend) Spend->SetNumber(0);
    if (Balance) Balance->SetNumber(0);
}

bool RedpacketWithdrawalUI::GetWithdrawConfig() {
    const std::optional<WithdrawConfigResponse> config = RedpacketSDKManager::Instance().getNewWithdrawConfig();
    _novice.gears.clear();
    _nolimit.gears.clear();
    if (!config) return false;
    for (const WithdrawData& gear : config->withdrawConfigs) {
        // Gears of any other type are left out of both tabs.
        if (gear.type == WithdrawData::kNovice) _novice.gears.push_back(gear);
        if (gear.type == WithdrawData::kNoLimit) _nolimit.gears.push_back(gear);
    }
    // Tiers are taken from the first config that has some, and kept. ShowExchange fills a button
    // only when it makes it, so later tiers would not reach the buttons already there.
    if (_exchallengeDatas.empty()) _exchallengeDatas = config->diamondConfigs;
    return true;
}

void RedpacketWithdrawalUI::UpdateBalance() {
    // The balance shown is the SDK's, while exchanges are judged by the Beans of PlayerData.
    const int beans = RedpacketSDKManager::Instance().getBeansAmount();
    CoinNum->SetNumber(beans);
    RmbNum->text = CashText(beans);
}

void RedpacketWithdrawalUI::UpdateWxBindState() {
    const bool bound = RedpacketSDKManager::Instance().isWXBind();
    WxBindBtn->object().SetActive(!bound);
    WxBindedBtn->object().SetActive(bound);
}

void RedpacketWithdrawalUI::UpdateGearState() {
    // One novice gear that still pays is enough to prefer that tab.
    if (std::ranges::any_of(_novice.gears, HasPayoutsLeft))
        Btn_Novice();
    else
        Btn_NoLimit();
}

void RedpacketWithdrawalUI::UpdateCoupon() {
    // Having no choice counts as not novice. Call this after each change of _currentWithdrawData,
    // which also decides the look of the action button.
    const bool novice = _currentWithdrawData && _currentWithdrawData->type == WithdrawData::kNovice;
    WithdrawImg->sprite = WithdrawalSprites::Action(_currentWithdrawData.has_value());
    FjbeansObj->SetActive(novice);
    WithdrawObj->SetActive(!novice);
}

void RedpacketWithdrawalUI::SetBtnImg(EChooseBtn tab) {
    _chooseBtn = tab;
    // Run for all three tabs, so that the one chosen is lit and shows its page while the other two
    // go dark.
    const auto dress = [&](EChooseBtn own, Image& image, Text& caption, SceneObject& page) {
        image.sprite = own == tab ? Sprite_Choose : Sprite_NoChoose;
        caption.color = own == tab ? Color_Choose : Color_NoChoose;
        page.SetActive(own == tab);
    };
    dress(EChooseBtn::Novice, *ImgNovice, *TextNovice, *NovicePanel);
    dress(EChooseBtn::NoLimit, *ImgNoLimit, *TextNoLimit, *NoLimitPanel);
    dress(EChooseBtn::Exchange, *ImgExchange, *TextExchange, *ExchangePanel);
    // The two action buttons share the view by turns; ShowExchange hides the second again if there
    // are no tiers.
    WithdrawalBtn->object().SetActive(tab != EChooseBtn::Exchange);
    DoExchangeBtn->object().SetActive(tab == EChooseBtn::Exchange);
}

void RedpacketWithdrawalUI::ShowNovice() {
    SetBtnImg(EChooseBtn::Novice);
    const std::vector<WithdrawData>& gears = _novice.gears;
    if (gears.empty()) return;
    ShowGears(_novice, *NoviceGearItem, *NoviceContent);

    // The remembered place may lie past the end of a reloaded list, or its gear may be spent; then
    // the first gear that still pays is taken. With payouts of 0, 2 and 1 left, a remembered index
    // 2 stays, while index 0 gives way to index 1.
    const bool remembered = _novice.defaultIndex < gears.size() && HasPayoutsLeft(gears[_novice.defaultIndex]);
    const auto gear = remembered ? gears.begin() + _novice.defaultIndex : std::ranges::find_if(gears, HasPayoutsLeft);
    if (gear != gears.end())
        OnSelect(*gear);
    else
        _currentWithdrawData.reset();
}

void RedpacketWithdrawalUI::ShowNolimit() {
    SetBtnImg(EChooseBtn::NoLimit);
    const std::vector<WithdrawData>& gears = _nolimit.gears;
    if (gears.empty()) return;
    ShowGears(_nolimit, *NolimitGearItem, *NolimitContent);
    // Payouts left do not matter here, only that the index fits. Index 0 exists because an empty
    // tab has returned above.
    OnSelect(gears[_nolimit.defaultIndex < gears.size() ? _nolimit.defaultIndex : 0]);
}

void RedpacketWithdrawalUI::ShowGears(GearTab& tab, const SceneObject& itemTemplate, SceneObject& parent) {
    // Buttons are made when short and then reused. With three made, five gears add two more, and
    // two gears hide the third.
    while (tab.items.size() < tab.gears.size()) {
        GearItem* item = CommonFunction::InstantiateGameObject(&itemTemplate, &parent)->Get<GearItem>();
        item->Event_Select = {this, &RedpacketWithdrawalUI::OnSelect};
        tab.items.emplace_back(item);
    }
    for (size_t i = 0; i < tab.items.size(); ++i) {
        tab.items[i]->object().SetActive(i < tab.gears.size());
        if (i < tab.gears.size()) tab.items[i]->InitItem(tab.gears[i]);
    }
}

void RedpacketWithdrawalUI::OnSelect(const WithdrawData& data) {
    // Relies on SetBtnImg having set _chooseBtn, as both gear tabs do before they choose;
    // otherwise the place would be remembered in the wrong tab.
    GearTab& tab = _chooseBtn == EChooseBtn::Novice ? _novice : _nolimit;
    for (size_t i = 0; i < tab.gears.size(); ++i)
        if (tab.gears[i].id == data.id) tab.defaultIndex = i;
    _currentWithdrawData = data;
    // Every button of the tab is redrawn, so that the one chosen before loses its mark.
    for (const Ref<GearItem>& item : tab.items) item->UpdateBG(data.id);
    UpdateCoupon();
}

void RedpacketWithdrawalUI::ShowExchange() {
    SetBtnImg(EChooseBtn::Exchange);
    // Starts after the buttons already made, so showing the tab again adds none.
    for (size_t i = _diamondItems.size(); i < _exchallengeDatas.size(); ++i) {
        SceneObject* button = CommonFunction::InstantiateGameObject(DiamondItem.get(), DiamondContent.get());
        button->SetActive(true);
        _diamondItems.emplace_back(button->Get<WithdrawDiamondItem>())
            ->InitItem(_exchallengeDatas[i], {this, &RedpacketWithdrawalUI::SelectDiamond});
    }

    const bool hasTiers = !_exchallengeDatas.empty();
    TextExchangeTip->text.clear();
    LockExchangeTip->object().SetActive(!hasTiers);
    // SetBtnImg has just shown this button, so it must be hidden again here when there is nothing
    // to exchange.
    DoExchangeBtn->object().SetActive(hasTiers);
    if (!hasTiers) return;

    const DiamondConfigData& first = _exchallengeDatas.front();
    // Each showing of the tab starts at the first tier, whichever was chosen before.
    SelectDiamond(first);
    // A first tier of no diamonds leaves the tip empty, as it would divide by zero. A tier of 50
    // diamonds for 5000 beans makes 100 beans each, so the tip says 10000 for a hundred.
    if (first.diamonds != 0)
        TextExchangeTip->text =
            Format("说明：{0}红包币可兑换100钻石", int64_t{first.costRedBeans} / first.diamonds * 100);
}

void RedpacketWithdrawalUI::SelectDiamond(const DiamondConfigData& tier) {
    _selectedDiamond = tier;
    for (const Ref<WithdrawDiamondItem>& item : _diamondItems) item->UpdateBG(tier);
    // Judged at this moment only, so UpdateBeans must come back here when the balance changes.
    DoExchangeBtn->object().Get<Image>()->sprite =
        WithdrawalSprites::Action(PlayerData::instance().Beans >= tier.costRedBeans);
}

void RedpacketWithdrawalUI::OnWithdrawCallBack(const WithdrawCallBackData& data) {
    // Other answers change nothing on view; the button's hold ends either way, through
    // EndWithdrawalHold.
    if (data.refresh) Refresh();
}

void RedpacketWithdrawalUI::Refresh() {
    if (!GetWithdrawConfig()) return;
    // Dropped before the tabs are drawn: a tab that has come back empty returns early, and would
    // otherwise leave a gear chosen that is no longer offered.
    _currentWithdrawData.reset();
    UpdateBalance();
    UpdateWxBindState();
    // The player stays on the same tab, with the same gear if it still pays. On the exchange tab
    // neither line runs, and the new gears are drawn when their tab is next opened.
    if (_chooseBtn == EChooseBtn::Novice) ShowNovice();
    if (_chooseBtn == EChooseBtn::NoLimit) ShowNolimit();
    UpdateCoupon();
}

void RedpacketWithdrawalUI::OnWxbindCallBack(const WxbindData& /*data*/) {
    // The event is only a signal; whether the account is bound is asked of the SDK, as on opening.
    UpdateWxBindState();
}

void RedpacketWithdrawalUI::EndWithdrawalHold(const WithdrawCallBackData& /*data*/) {
    WithdrawalBtn->EndHold();
}

void RedpacketWithdrawalUI::EndWxBindHold(const WxbindData& /*data*/) {
    WxBindBtn->EndHold();
}

// The new balance is the exchange's answer.
void RedpacketWithdrawalUI::EndExchangeHold(int /*beans*/) {
    DoExchangeBtn->EndHold();
}

void RedpacketWithdrawalUI::UpdateBeans(int /*beans*/) {
    UpdateBalance();
    // Choosing the same tier again keeps the choice and judges it by the new balance. On the other
    // tabs this can wait, since ShowExchange chooses afresh.
    if (_chooseBtn == EChooseBtn::Exchange && _selectedDiamond) SelectDiamond(*_selectedDiamond);
}

}  // namespace gr
