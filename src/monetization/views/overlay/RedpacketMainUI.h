#pragma once

#include "shell/views/UIBase.h"

namespace gr {

class Button;
class RedpacketMainUI_AirdropControl;
class RedpacketMainUI_DailyBonus;
class RedpacketMainUI_LimitTime;
class RedpacketMainUI_Three;
class Text;

/// The red-packet layer over the home screen and the level: the bean counter, into which paid packets fly, the entries
/// of the other views, and four parts that make offers on clocks of their own.
class RedpacketMainUI : public UIBase {
public:
    static constexpr std::string_view NAME = "RedpacketMainUI";

    /// Where the bean tips of level play fly to. Null until the overlay has been shown.
    static inline Ref<SceneObject> FlyToTrans;
    /// A claim is pending. The counter holds its number until the packet arrives, so that it can count up then.
    static inline bool FlyPrepare = false;

    Ref<RedpacketMainUI_AirdropControl> AirdropControl;
    Ref<RedpacketMainUI_LimitTime> LimitTime;
    Ref<RedpacketMainUI_Three> BubbleThree;
    Ref<RedpacketMainUI_DailyBonus> DailyBonus;
    Ref<SceneObject> ObjRedPoint;
    Ref<Text> TextBeans;
    Ref<Button> BtnRedpacket2Yuan;
    Ref<Button> BtnRedpacketWithdrawal;
    Ref<Button> BtnRedLucky;
    Ref<SceneObject> Fly_Redpacket;
    Ref<SceneObject> Fly_From;
    Ref<SceneObject> Fly_To;
    /// Seconds.
    float Fly_Time = 0.5f;

    /// The pending claim was paid: a packet flies into the counter, which then counts up.
    static void FlyRedpacket() { FlyAction(); }
    /// The pending claim will not be paid: the counter follows the balance again.
    static void AbandonClaim();

    void Init() override;
    void Open() override;
    void Close() override;

    void UpdateBeans(int count);
    void UpdateRedPoint(bool state);
    void BtnEvt_RedLucky();
    void Redpacket2Yuan();
    void RedpacketWithdrawal();

private:
    DESCRIBED
    void PlayFlyRedpacket();
    void BeansTweenTo(int tonumber, float duration, float delay);
    void ShowBalance();

    static inline Callback<> FlyAction;
    static inline Callback<> RedrawAction;

    /// The balance last drawn.
    int curBeans = 0;
};

}  // namespace gr
