#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class Animator;
class Text;

/// The gold counter in the top left corner. Every gold flight ends in its bar, and its number waits for the flight.
class GameGoldPanel : public BasePanel {
public:
    // Null until the panel has been opened.
    static inline Ref<SceneObject> GoldBarTrans;
    static inline Ref<SceneObject> GoldIconTrans;
    static inline Ref<Text> GoldText;

    Ref<Text> text_goldnum;
    /// A second copy of the number, which never counts up.
    Ref<Text> text_tempNum;
    Ref<Animator> animator_state;
    /// The change that waits for its flight; 0 when none does.
    int LastChangeGold = 0;

    /// Puts the bar at its rest position, which it returns.
    static Vec3 ResetTransBar();

    void OnOpenPanel(const PanelArgs& obj) override;
    /// Shows the stored gold.
    void UpdateGold();

private:
    DESCRIBED

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    void UpdateGoldNum(int num, bool isdelay);
    /// Counts up the change that waits, if one does, after `delay` seconds.
    void ShowGoldNumAnim(float delay);
    void NewGamePanel_eventUpdateGameGoldState(bool state);
    void ShowImmediately();
};

}  // namespace gr
