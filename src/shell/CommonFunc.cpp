/*
 * Offers static helpers that keep no state of their own. Break sounds go from a position to a
 * sound layer, and vibration passes the player's setting before it reaches the single plug-in
 * object. A picture in text form is decoded to bytes, unpacked by stb_image, premultiplied and
 * written into a texture row by row.
 */
#include "shell/CommonFunc.h"

#include <stb_image.h>

#include "data/ConstData.h"
#include "data/levels/NewLevelConfig.h"
#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "framework/PathE.h"
#include "framework/VibrationPlugin.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/singleton/SingleInstance.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/settings/GameVibrate.h"

namespace gr {
namespace {

constexpr std::string_view sound_break_collision = "break_collision";
constexpr int kBreakTakes = 4;
constexpr int64_t kPulseMilliseconds = 67;

/// The plug-in's handles, asked for once at the first pulse.
struct Vibrator : SingleInstance<Vibrator>, VibrationPlugin {
    Vibrator() { IniAnroid(); }
};

// Each digit adds 6 bits, and a byte is taken off as soon as 8 are waiting. For "TW" the digits
// are 19 and 22, the bits make 1238, and shifting off the 4 spare ones leaves 77, the letter M.
// Any other character, even a space or line break, gives nullopt, while empty text gives an empty
// list.
std::optional<std::vector<stbi_uc>> DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<stbi_uc> bytes;
    unsigned bits = 0;
    int pending = 0;
    // Reading ends at the first '='. Text without padding is read whole, since `substr` accepts
    // `npos` as a length.
    for (const char c : text.substr(0, text.find('='))) {
        const size_t digit = kDigits.find(c);
        if (digit == kDigits.npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // The cast keeps the low 8 bits, so older digits further up in `bits` do no harm. Fewer
        // than 8 bits left at the end are dropped.
        if ((pending += 6) >= 8) bytes.push_back(static_cast<stbi_uc>(bits >> (pending -= 8)));
    }
    return bytes;
}

}  // namespace

DESCRIBE(CommonFunc, void, StringIsNull, GetHitScoreByHitType, CenterIdxByType, PlaySoundBreak, SoundName_Break,
         CheckPhone, HandheldVibrate, ToStringList, ToIntList, GetStarNum, GetSoundLayer_SoundPos, StartVibrator);

SceneObject& CommonFunc::CreateObject(SceneObject* parentT, const SceneObject& itemO) {
    SceneObject& copy = itemO.Clone(parentT);
    copy.ResetLocalTransform();
    return copy;
}

void CommonFunc::ResetParent(SceneObject& obj, SceneObject* parent) {
    obj.SetParent(parent, Keep::Local);
    obj.ResetLocalTransform();
}

void CommonFunc::SetLayer(SceneObject& trans, int layer) {
    trans.ForEachInTree([layer](SceneObject& each) { each.layer = layer; });
}

// Empty text answers nullopt and not an empty list, so callers must test the result before using
// it.
std::optional<std::vector<std::string>> CommonFunc::ToStringList(std::string_view str, char factor) {
    return str.empty() ? std::nullopt : std::optional(CommonFunction::ToStringList(str, factor));
}

std::vector<int> CommonFunc::ToIntList(std::string_view str, char factor) {
    return CommonFunction::ToIntList(str, factor);
}

int CommonFunc::GetHitScoreByHitType(HitType hittype) {
    switch (hittype) {
        case HitType::Good:
            return ConstData::SCORE_GOOD();
        case HitType::Cool:
            return ConstData::SCORE_COOL();
        case HitType::Perfect:
            return ConstData::SCORE_PREFECT();
        default:
            return 0;
    }
}

// A lost level earns 0 and a won one at least 1. With thresholds of 100 and 200, a score of 99
// gives 1 star, 100 gives 2 and 200 gives 3.
int CommonFunc::GetStarNum(bool state, int score, const NewLevelValue& levelval) {
    if (!state) return 0;
    levelval.GetAllScore();
    if (score < levelval.two_star_score) return 1;
    return score >= levelval.three_star_score ? 3 : 2;
}

int CommonFunc::CenterIdxByType(CenterTypeEnum centerType) {
    switch (centerType) {
        case CenterTypeEnum::Triangular:
            return 1;
        case CenterTypeEnum::Cube:
            return 2;
        case CenterTypeEnum::Icosahedron:
            return 3;
        default:
            return 0;
    }
}

// Two sounds play together on the same layer: a randomly chosen break and a fixed collision sound.
void CommonFunc::PlaySoundBreak(SoundPos pos) {
    const SoundLayer layer = GetSoundLayer_SoundPos(pos);
    SoundManager::instance().PlayEffectOneShot(PathE::toSoundPath(SoundName_Break()), layer, false);
    SoundManager::instance().PlayEffectOneShot(PathE::toSoundPath(sound_break_collision), layer, false);
}

std::string CommonFunc::SoundName_Break() {
    return fmt::format("break{}", Random::Looks().Range(0, kBreakTakes));
}

// Every position other than left and right falls to the SoundOnce layer.
SoundLayer CommonFunc::GetSoundLayer_SoundPos(SoundPos pos) {
    if (pos == SoundPos::Right) return SoundLayer::SoundRight;
    return pos == SoundPos::Left ? SoundLayer::SoundLeft : SoundLayer::SoundOnce;
}

void CommonFunc::ShowFlyGold(int count, Ref<SceneObject> originalTrans, Ref<SceneObject> goldIcon,
                             Ref<SceneObject> goldBarTrans, Ref<Text> goldTxt) {
    // The panel's arguments go by position, and the bar comes before the icon here, unlike in this
    // function's own parameters.
    UIPanelManager::instance().OpenPanel(PanelName::GoldFlyPanel,
                                         {count, originalTrans, goldBarTrans, goldIcon, goldTxt});
}

bool CommonFunc::CheckPhone() {
    // Both limits are exclusive: 4096 MB at 2001 MHz passes, but 2000 MHz does not.
    return Device::Facts().memoryMb > 4095 && Device::Facts().processorMhz > 2000;
}

// The argument is ignored: each pulse has the same length and strength. A setting of 0 turns
// vibration off.
void CommonFunc::HandheldVibrate(int) {
    if (GameVibrate::GetVibrateData() != 0) StartVibrator(kPulseMilliseconds, 1);
}

void CommonFunc::StartVibrator(int64_t time, int amplitude) {
    Vibrator::instance().StartShock(time, amplitude);
}

uint64_t CommonFunc::GetDateTime(CalendarTime dt) {
    // Fractions of a second are cut off, so dtVal2Bcd gives the moment back only to the second.
    return std::chrono::duration_cast<std::chrono::seconds>(dt.time_since_epoch()).count();
}

CalendarTime CommonFunc::dtVal2Bcd(uint64_t dtVal) {
    return CalendarTime(std::chrono::seconds(dtVal));
}

// Never answers null: text that cannot be decoded is logged and yields a 4 by 4 texture.
std::shared_ptr<Texture> CommonFunc::Base64StringToTexture2D(std::string_view base64) {
    constexpr int kChannels = 4;
    const auto bytes = DecodeBase64(base64);
    IVec2 size;
    // Four channels are asked for whatever the picture holds, which is what makes the stride below
    // right. The pixels belong to stb_image and must go back through its own free function.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        bytes ? stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &size.x, &size.y, nullptr,
                                      kChannels)
              : nullptr,
        stbi_image_free);
    if (!pixels) {
        Log::Error("The text holds no picture: {}", bytes ? stbi_failure_reason() : "it is not base64");
        return std::make_shared<Texture>(IVec2(4));
    }

    auto texture = std::make_shared<Texture>(size);
    const size_t stride = static_cast<size_t>(size.x) * kChannels;
    for (int y = 0; y < size.y; ++y) {
        const std::span row(pixels.get() + y * stride, stride);
        // `i | 3` is the index of the same pixel's alpha: 4, 5 and 6 all lead to 7. A colour of
        // 200 at alpha 128 becomes 100. Alpha itself is left out, as the other three are scaled by
        // it.
        for (size_t i = 0; i < stride; ++i)
            if (i % kChannels != 3) row[i] = static_cast<stbi_uc>(row[i] * row[i | 3] / 255);  // premultiplies
        // stb_image gives the top row first, and the rows are written in reverse: in a picture 4
        // high, row 0 goes to y 3.
        texture->Write({0, size.y - 1 - y}, {size.x, 1}, row);
    }
    return texture;
}

}  // namespace gr
