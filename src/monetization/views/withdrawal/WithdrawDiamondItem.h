#pragma once

#include "engine/scene/Component.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

class Image;
class Text;

/// The button of one exchange tier.
class WithdrawDiamondItem : public Component {
public:
    Ref<Image> BGImage;
    Ref<Text> Txt_Num;

    void InitItem(const DiamondConfigData& data, Callback<const DiamondConfigData&> onselect);
    /// Redraws it, with that tier as the chosen one.
    void UpdateBG(const DiamondConfigData& tier);
    void OnSelect() { Event_Select(_diamondData); }

private:
    Callback<const DiamondConfigData&> Event_Select;
    DiamondConfigData _diamondData;
};

}  // namespace gr
