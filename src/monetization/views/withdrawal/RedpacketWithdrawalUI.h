#pragma once

#include "monetization/sdk/SdkRecords.h"
#include "shell/views/UIBase.h"

namespace gr {

class Button;
class GearItem;
class Image;
class Sprite;
class Text;
class WithdrawDiamondItem;

BOOST_DEFINE_ENUM_CLASS(EChooseBtn, Novice, NoLimit, Exchange)

/// Where beans are turned into cash or diamonds, on three tabs. Every rule of payout is the SDK's: the view sends the
/// id of the chosen gear or tier and shows the answer.
class RedpacketWithdrawalUI : public UIBase {
public:
    static constexpr std::string_view NAME = "RedpacketWithdrawalUI";

    /// The tab of the next opening.
    static inline EChooseBtn DefaultOpenType = EChooseBtn::Novice;

    Ref<Button> CloseBtn, WithdrawalRecordBtn, WxBindBtn, WxBindedBtn;
    Ref<Text> CoinNum, RmbNum;
    /// A layout may leave these out: they only ever read "0".
    Ref<Text> Spend, Balance;

    Ref<Button> NoviceBtn, NoLimitBtn, ExchangeBtn;
    Ref<Image> ImgNovice, ImgNoLimit, ImgExchange;
    Ref<Text> TextNovice, TextNoLimit, TextExchange;
    std::shared_ptr<Sprite> Sprite_Choose, Sprite_NoChoose;
    Color Color_Choose, Color_NoChoose;
    Ref<SceneObject> NovicePanel, NoLimitPanel, ExchangePanel;

    /// The templates of the gears' and tiers' buttons, and where their clones go.
    Ref<SceneObject> NoviceGearItem, NolimitGearItem, DiamondItem;
    Ref<SceneObject> NoviceContent, NolimitContent, DiamondContent;

    Ref<Button> WithdrawalBtn;
    Ref<Image> WithdrawImg;
    /// Its caption for a novice gear, and for any other.
    Ref<SceneObject> FjbeansObj, WithdrawObj;

    Ref<Button> DoExchangeBtn;
    /// The rate, and what shows when there are no tiers.
    Ref<Text> TextExchangeTip, LockExchangeTip;

    void Init() override;
    void Open() override;
    void Close() override;

    void Btn_CloseUI();
    void Btn_WithdrawalRecord();
    void Btn_WxBind();
    void Btn_Novice();
    void Btn_NoLimit();
    void Btn_Exchange() { ShowExchange(); }
    void Btn_Withdrawal();
    void Btn_DoExchange();

    /// Forgets the gears and the choice among them.
    void ClearData();
    bool IsCanOnckick() const { return true; }

private:
    DESCRIBED

    struct GearTab {
        std::vector<WithdrawData> gears;
        /// Made as needed and never removed.
        std::vector<Ref<GearItem>> items;
        /// The position of the gear that was chosen last.
        size_t defaultIndex = 0;
    };

    void ClearUI();
    /// False if the SDK has no configuration to give.
    bool GetWithdrawConfig();
    void UpdateBalance();
    void UpdateWxBindState();
    void UpdateGearState();
    void UpdateCoupon();
    void SetBtnImg(EChooseBtn tab);

    void ShowNovice();
    void ShowNolimit();
    void ShowGears(GearTab& tab, const SceneObject& itemTemplate, SceneObject& parent);
    void OnSelect(const WithdrawData& data);

    void ShowExchange();
    void SelectDiamond(const DiamondConfigData& tier);

    void OnWithdrawCallBack(const WithdrawCallBackData& data);
    /// The gears as the SDK gives them now, with the choice of gear made again.
    void Refresh();
    void OnWxbindCallBack(const WxbindData& /*data*/);
    void UpdateBeans(int beans);
    /// Heard for the view's whole life.
    void EndWithdrawalHold(const WithdrawCallBackData& /*data*/);
    void EndWxBindHold(const WxbindData& /*data*/);
    void EndExchangeHold(int /*beans*/);

    EChooseBtn _chooseBtn = EChooseBtn::Novice;
    GearTab _novice;
    GearTab _nolimit;
    std::optional<WithdrawData> _currentWithdrawData;

    /// The tiers are read once in a run.
    std::vector<DiamondConfigData> _exchallengeDatas;
    std::vector<Ref<WithdrawDiamondItem>> _diamondItems;
    std::optional<DiamondConfigData> _selectedDiamond;
};

}  // namespace gr
