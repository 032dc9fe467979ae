#pragma once

#include <string>
#include <vector>

#include "shell/panels/BasePanel.h"

namespace gr {

class StoreItem;
struct GoldStoreValue;

/// The gold store, which pauses a level while it shows. Its video gift gives gold on a daily ladder; its packs are for
/// show, as the game takes no money.
class StorePanel : public BasePanel {
public:
    static inline Event<bool> eventGamePause;
    /// False while the store is open.
    static inline Event<bool> eventUpdateAddBtnState;

    /// The hidden cell and row that are cloned, and where the rows go.
    Ref<SceneObject> obj_item;
    Ref<SceneObject> obj_group;
    Ref<SceneObject> trans_groupparent;
    Ref<StoreItem> item_ad;
    Ref<StoreItem> item_share;
    std::vector<Ref<StoreItem>> allstoreitem;

    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;

    /// Credits an offer `doubleNum` times: what a payment would end in. The amount is the row's, whatever `num` says.
    void UpdateGold(const GoldStoreValue& data, int doubleNum, int num = 0);

private:
    DESCRIBED

    void OnEnable() override;
    void IniValue();
    /// Starts a new row with these offers, four to a row.
    void AddRows(const std::vector<const GoldStoreValue*>& offers);
    void StoreItem_eventBuyGold(const GoldStoreValue& data);

    void UpdateAdBtnState();
    void UpdatePlayAdState();
    Routine AwardADCountDown();
    void GameADManager_eventAwardVideoCallBack(const std::string& msg);
};

}  // namespace gr
