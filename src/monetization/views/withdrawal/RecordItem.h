#pragma once

#include "engine/scene/SceneObject.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

class Text;

/// One row of the withdrawal records.
class RecordItem : public Component {
public:
    Ref<Text> date;
    Ref<Text> amount;
    Ref<Text> msg;
    /// The marks of status 1, of status 6, and of every other.
    Ref<SceneObject> Status_1;
    Ref<SceneObject> Status_6;
    Ref<SceneObject> Status_2;

    std::string str_amount = "+{0}元";

    void InitItem(const WithdrawRecordData& data);
};

}  // namespace gr
