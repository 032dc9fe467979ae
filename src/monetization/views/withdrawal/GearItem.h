#pragma once

#include "engine/scene/SceneObject.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

class Image;
class Text;

/// The button of one withdrawal gear.
class GearItem : public Component {
public:
    Ref<SceneObject> flagIcon;
    Ref<Text> flagTxt;
    Ref<Text> amountTxt;
    Ref<Image> BGImage;
    Color ColorNomal = kWhite;
    Callback<const WithdrawData&> Event_Select;

    void InitItem(const WithdrawData& data);
    /// Redraws it, with the gear of that id as the chosen one.
    void UpdateBG(int id);
    void OnSelect();

private:
    WithdrawData _data;
};

}  // namespace gr
