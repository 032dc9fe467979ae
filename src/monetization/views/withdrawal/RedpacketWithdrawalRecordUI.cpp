/*
 * Lists past withdrawals from a static list that outlives each opening. Open asks the SDK for
 * records and draws what is already held; the answer comes in through the static
 * UpdateWithdrawRecordData, which replaces the list and redraws through the callback that Init has
 * set.
 */
#include "monetization/views/withdrawal/RedpacketWithdrawalRecordUI.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Recycler.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/views/withdrawal/RecordItem.h"
#include "shell/views/UIManager.h"

namespace gr {

DESCRIBE(RedpacketWithdrawalRecordUI, UIBase, RecordDataList, CloseBtn, content, RTListBG, Btn_Close,
         UpdateWithdrawRecordData, GetRecordData);

void RedpacketWithdrawalRecordUI::UpdateWithdrawRecordData(const WithdrawRecordResponse& response) {
    if (response.data.empty()) return;
    RecordDataList = response.data;
    UpdateContentListFunc();
}

void RedpacketWithdrawalRecordUI::FitList() {
    const float canvasHeight = Canvas::RootOf(object())->object().rect()->size().y;
    // The list fills the canvas but for 104 units, and is never lower than 920: a canvas of 1280
    // gives 1176, while one of 1000 would give 896 and gets 920.
    RTListBG->rect()->SetSize({RTListBG->rect()->size().x, std::max(920.0f, canvasHeight - 104)});
}

void RedpacketWithdrawalRecordUI::Init() {
    FitList();
    // Left as tall as it was, the list would cover the way back in a window that has been made shorter.
    Screen::Get().eventResized.Add(this, &RedpacketWithdrawalRecordUI::FitList);
    content->onShowRow = {this, &RedpacketWithdrawalRecordUI::UpdateItem};
    CloseBtn->onClick.Add(this, &RedpacketWithdrawalRecordUI::Btn_Close);
    UpdateContentListFunc = {this, &RedpacketWithdrawalRecordUI::UpdateContentList};
}

void RedpacketWithdrawalRecordUI::Open() {
    GetRecordData();
    UpdateContentList();
}

void RedpacketWithdrawalRecordUI::GetRecordData() {
    RedpacketSDKManager::Instance().getWithdrawRecord(0);
}

void RedpacketWithdrawalRecordUI::Btn_Close() {
    UIManager::Instance()->Close(NAME);
}

void RedpacketWithdrawalRecordUI::UpdateContentList() {
    // The rows then come back to UpdateItem by index, which is not checked there. So each change
    // of RecordDataList needs this reset, or a shorter list could be read past its end.
    content->Reset(static_cast<int>(RecordDataList.size()));
}

void RedpacketWithdrawalRecordUI::UpdateItem(SceneObject& row, int index) {
    row.Get<RecordItem>()->InitItem(RecordDataList[index]);
}

}  // namespace gr
