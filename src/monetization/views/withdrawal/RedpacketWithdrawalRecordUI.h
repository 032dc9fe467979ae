#pragma once

#include "monetization/sdk/SdkRecords.h"
#include "shell/views/UIBase.h"

namespace gr {

class Button;
class RecyclingList;

/// The player's past withdrawals. The last list received shows at once, while a fresh one is asked for.
class RedpacketWithdrawalRecordUI : public UIBase {
public:
    static constexpr std::string_view NAME = "RedpacketWithdrawalRecordUI";

    static inline std::vector<WithdrawRecordData> RecordDataList;

    Ref<Button> CloseBtn;
    Ref<RecyclingList> content;
    Ref<SceneObject> RTListBG;

    /// An answer without records leaves the list as it is.
    static void UpdateWithdrawRecordData(const WithdrawRecordResponse& response);

    void Init() override;
    void Open() override;

    void Btn_Close();
    /// Asks the SDK for the records.
    void GetRecordData();

private:
    void FitList();
    void UpdateContentList();
    void UpdateItem(SceneObject& row, int index);

    static inline Callback<> UpdateContentListFunc;
};

}  // namespace gr
