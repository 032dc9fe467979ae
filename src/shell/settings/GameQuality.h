#pragma once

#include <vector>

#include "engine/core/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace gr {

class Image;
class Text;

BOOST_DEFINE_ENUM_CLASS(QualityEnum, LOW, MIDDLE, HIGHT)

/// The settings row that steps through the graphics qualities.
class GameQuality : public Component {
public:
    static constexpr std::string_view key_quality_bloom = "key_quality_bloom";

    /// One for each quality.
    std::vector<Ref<Image>> img_quality;
    Ref<Text> text_quility;
    QualityEnum curquality = QualityEnum::LOW;

    /// The stored quality; before any is stored, what the device can bear.
    static QualityEnum GetQualityData();

    void OnClickedQuality();
    void UpdateQuality();

private:
    void OnStart() override { UpdateQuality(); }
};

}  // namespace gr
