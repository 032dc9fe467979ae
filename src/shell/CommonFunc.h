#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/levels/LevelEnums.h"
#include "engine/core/Clock.h"
#include "framework/SoundManager.h"

namespace gr {

class SceneObject;
class Text;
class Texture;
struct NewLevelValue;

/// Small helpers that screens, level and stage share.
class CommonFunc {
public:
    /// A clone of `itemO` at the parent's origin, with scale one.
    static SceneObject& CreateObject(SceneObject* parentT, const SceneObject& itemO);
    static void ResetParent(SceneObject& obj, SceneObject* parent);
    /// For the object and all below it.
    static void SetLayer(SceneObject& trans, int layer);

    /// Nothing for an empty text; otherwise the pieces, without the last if it is empty.
    static std::optional<std::vector<std::string>> ToStringList(std::string_view str, char factor);
    static std::vector<int> ToIntList(std::string_view str, char factor);
    /// How a table says "none".
    static bool StringIsNull(std::string_view str) { return str.empty() || str == "0"; }

    static int GetHitScoreByHitType(HitType hittype);
    /// 0 for a level that is not won, else 1 to 3.
    static int GetStarNum(bool state, int score, const NewLevelValue& levelval);
    /// The centre's place in the stage's tables of models.
    static int CenterIdxByType(CenterTypeEnum centerType);

    static void PlaySoundBreak(SoundPos pos);
    static std::string SoundName_Break();
    static SoundLayer GetSoundLayer_SoundPos(SoundPos pos);

    /// Flies coins for `count` gold from `originalTrans` to the gold counter.
    static void ShowFlyGold(int count, Ref<SceneObject> originalTrans, Ref<SceneObject> goldIcon,
                            Ref<SceneObject> goldBarTrans, Ref<Text> goldTxt);

    /// Whether the device is a strong one.
    static bool CheckPhone();
    /// One short pulse, if the player allows vibration.
    static void HandheldVibrate(int type = 0);
    /// A pulse of `time` milliseconds, whatever the setting.
    static void StartVibrator(int64_t time, int amplitude);

    /// To and from whole seconds since 1970.
    static uint64_t GetDateTime(CalendarTime dt);
    static CalendarTime dtVal2Bcd(uint64_t dtVal);
    /// The picture that the text holds; a blank one of 4 x 4, with a log line, if it holds none.
    static std::shared_ptr<Texture> Base64StringToTexture2D(std::string_view base64);
};

}  // namespace gr
