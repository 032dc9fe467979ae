/*
 * Steps the stored graphics quality and applies it. A click only writes the preference;
 * UpdateQuality() then reads it back through GetQualityData() and passes it to the label, the
 * images and the camera.
 */
#include "shell/settings/GameQuality.h"

#include "engine/core/reflect/Describe.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "shell/CommonFunc.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

namespace {

/// The names of the three qualities follow one another from here.
constexpr int kTextLow = 139;

}  // namespace

DESCRIBE(GameQuality, Component, img_quality, text_quility, curquality, GetQualityData, OnClickedQuality,
         UpdateQuality);

QualityEnum GameQuality::GetQualityData() {
    const QualityEnum fallback = CommonFunc::CheckPhone() ? QualityEnum::HIGHT : QualityEnum::LOW;
    const auto stored = static_cast<QualityEnum>(Preferences::GetInt(key_quality_bloom, static_cast<int>(fallback)));
    // A number outside the enum has no name: a stored 7 is reported and the fallback is used.
    if (!EnumName(stored).empty()) return stored;
    Preferences::ReportUnusable(key_quality_bloom, "not a quality");
    return fallback;
}

void GameQuality::OnClickedQuality() {
    // Goes from 0 to 1 to 2 and back to 0.
    Preferences::SetInt(key_quality_bloom, curquality == QualityEnum::HIGHT ? 0 : static_cast<int>(curquality) + 1);
    UpdateQuality();
}

void GameQuality::UpdateQuality() {
    curquality = GetQualityData();
    const int level = static_cast<int>(curquality);
    // MIDDLE is 1, so its label is text 140.
    text_quility->text = LanguageManager::GetText(kTextLow + level);
    for (int i = 0; i < std::ssize(img_quality); ++i) img_quality[i]->object().SetActive(i == level);
    C3CameraControl::instance().SetQuality(curquality);
}

}  // namespace gr
