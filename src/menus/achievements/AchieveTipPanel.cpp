/*
 * Plays queued achievements in a loop driven by tween callbacks. SetIcon takes the first entry and
 * slides it in, DisappearIcon slides it out and leads back to SetIcon, and the panel closes when
 * the queue is empty.
 */
#include "menus/achievements/AchieveTipPanel.h"

#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/SoundManager.h"
#include "menus/achievements/AchievementItem.h"

namespace gr {

namespace {

constexpr float kIconY = -130;

}  // namespace

DESCRIBE(AchieveTipPanel, BasePanel, Img_Icon, Img_Completed, Img_Lv, timer1, timer2, showTimer, hindPosX, showPosX,
         sound_achieve, showing, ShowIconList, ShowIcon);

void AchieveTipPanel::OnOpenPanel(const PanelArgs& obj) {
    if (const auto data = obj.GetRecord<AchievementValue>(0)) ShowIcon(*data);
}

void AchieveTipPanel::ShowIcon(const AchievementValue& data) {
    ShowIconList.push_back(data);
    // While an emblem is moving the new entry just waits, as the running loop will reach it.
    if (!showing) SetIcon();
}

void AchieveTipPanel::SetIcon() {
    showing = !ShowIconList.empty();
    if (!showing) return ClosePanel();
    ShowAchievementIcons(ShowIconList.front(), *Img_Icon, *Img_Lv);
    ShowIconList.pop_front();
    SoundManager::PlayOnce(sound_achieve);

    // The same images serve each emblem, so the fill and position left by the last one are reset.
    Img_Completed->fillAmount = 0;
    Img_Icon->object().rect()->SetAnchoredPosition({hindPosX, kIconY});
    tween::AnchoredMove(Img_Icon->object(), {showPosX, kIconY}, timer1).Ease(Ease::OutBack);
    // With the default times the fill runs from 0.3 to 0.5 seconds, the slide out starts at 2.5,
    // and the next emblem follows at 2.8.
    tween::Field(*Img_Completed, Img_Completed->fillAmount, 1, timer2)
        .Delay(timer1)
        .OnComplete(this, &AchieveTipPanel::DisappearIcon);
}

void AchieveTipPanel::DisappearIcon() {
    tween::AnchoredMove(Img_Icon->object(), {hindPosX, kIconY}, timer1)
        .Delay(showTimer)
        .OnComplete(this, &AchieveTipPanel::SetIcon);
}

}  // namespace gr
