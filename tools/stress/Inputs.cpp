/*
 * Makes up input for stress runs: saves of several kinds, SDK messages, and damaged versions of
 * any JSON value. AnySave starts from one well-used save and changes it by kind, calling Spoil for
 * the damaged kind, and ToPreferences then keeps what can be stored. All chance comes from the
 * stream passed in, so the order of draws is part of the result: an added or moved draw changes
 * every later choice made from the same stream.
 */
#include "stress/Inputs.h"

namespace gr {
namespace {

constexpr int kLastGuide = 17;
constexpr int kLastLevel = 100;

/// A value under every kind of key.
constexpr std::string_view kWellUsedSave = R"({
    "key_playergold": 730, "key_freeprop": 2, "key_goldarcnum": 1, "key_propcubenum": 1, "key_propcubetype": "0,",
    "key_goldcenter3": 1, "key_double_product1": 1,
    "key_skin_bullet": 2, "key_skin_bullet_allunllock": "1,2,", "key_skineffect_bullet_allunllock": "2,",
    "key_needTipsIds": "_3", "key_skin_bullet_SkinID_2": 1,
    "key_gamevolume": 1.0, "key_gamebgm": 1.0, "key_vibrate": 1, "key_quality_bloom": 1,
    "key_lastLoginTime": "2026-03-01 09:00:00", "key_DailyReward_new": "2026-03-01 09:00:00_3",
    "key_OverDailyReward_new": 0,
    "key_AdTime": "2026-03-01 09:00:00", "key_AdCount": 2, "key_GetCoinAdNeedTime": 20,
    "key_ShopAdTime": "2026-03-02 09:00:00", "key_ShopAdCount": 1, "key_GetCoinShopAdNeedTime": 5,
    "AchievementState_10001": 1, "AchievementProgress_LevelPass": 4, "AchievementProgress_GoldGetNum": 990,
    "AchievementProgress_GoldSpendNum": 260, "AchievementProgress_AllStarNum": 8,
    "RedpacketMainUI_DailyBonus": 1,
    "DemoSdk_Account": "{\"beans\":90000,\"diamonds\":3,\"bound\":true,\"levelsFinished\":9,\"bonusTime\":\"2026-03-01 09:00:00\",\"payouts\":[{\"gearId\":1,\"yuan\":0.3,\"time\":\"2026-03-01 09:00:00\"}]}"
})";

// Each entry is a pair of action and data, which AnySdkMessage takes apart by position. The data
// may be a plain text instead of an object.
constexpr std::string_view kSdkMessages = R"([
    ["ad_play", {"ad_id": "free"}], ["ad_cd", {"ad_id": "free"}], ["withdraw_redot", ""], ["unheard_of", {}],
    ["ad_over", {"ad_id": "failed", "ad_type": "reward_video", "ad_source": "failed"}],
    ["ad_over", {"ad_id": "success"}], ["ad_over", {"ad_id": "tryout"}], ["ad_over", {"ad_id": "free"}],
    ["ad_over", {"ad_id": "signin"}], ["ad_over", {"ad_id": "gift"}], ["ad_over", {"ad_id": "shop"}],
    ["ad_error", {"ad_id": "failed"}], ["ad_error", {"ad_id": "signin"}],
    ["beans_add_sync", {"addAmount": 120, "userAmount": 45120}],
    ["redpacket_got", {"code": 0, "msg": "Got it", "configId": "1"}],
    ["redpacket_got", {"code": 1, "msg": "Too late", "configId": "2"}],
    ["withdraw", {"code": 0, "msg": "On its way", "refresh": true}], ["withdraw", {"code": 2, "msg": "Refused"}],
    ["withdraw_record", {"code": 0, "msg": "", "data": [
        {"id": 1, "date": "2026-03-01", "amount": 0.3, "status": 1, "msg": "Paid", "info": "Novice"},
        {"id": 2, "date": "2026-03-02", "amount": 50, "status": 6, "msg": "Refused", "info": ""}]}],
    ["withdraw_record", {"code": 3, "msg": "No network"}],
    ["wxbind", {"code": 0, "msg": "Bound"}], ["wxbind", {"code": 1, "msg": "Not bound"}],
    ["toast", {"msg": "<color=#FFC324>你好</color>, player"}]
])";

// Holds values on both sides of the limits of int, and one beyond float. ToPreferences drops those
// that fit neither, such as 4294967296 and 1e300.
constexpr std::string_view kOddNumbers =
    "[0, 1, -1, 2, 3, 4, 5, 7, 100, 10001, 65536, 1000000000, 2147483646, 2147483647, -2147483648, 4294967296, 0.5, "
    "-0.001, 1e-30, 1e9, 3e38, -3e38, 1e300]";
constexpr std::string_view kOddPieces[] = {
    ",",  ":",    "_",  "&",   "-",   "0",   "-1",   "1:1,", "0:2,",       "3:1,",        "3:2,",    "4,",
    "{0", "{0}",  "{",  "../", "nan", "1e9", "null", "\n",   "2147483647", "-2147483648", "99999",   "汉",
    "<",  "\x01", "\"", "%s",  " ",   "9",   "</",   "[",    "<size=999>", "</color>",    "<color=#"};

Json SaveAfter(int levels, RandomStream& random) {
    Json save = Json::parse(kWellUsedSave);
    save["key_new_curlevelid"] = save["key_levelfinish"] = levels;
    // Gives a state to the last four levels at most: after 10 levels these are 7 to 10, after 2
    // levels 1 and 2.
    for (int level = std::max(levels - 3, 1); level <= levels; ++level)
        save[fmt::format("key_levelstate_{}", level)] = fmt::format("{}_31000_{}_1", level, random.Range(50, 1500));
    for (int guide = 1; guide <= kLastGuide; ++guide) save[fmt::format("key_guide{}", guide)] = 1;
    return save;
}

// Lists the value itself first and then everything below it. The pointers lead into the value, so
// they hold only until it is changed, and Spoil therefore changes one part and uses the list no
// further.
void CollectParts(Json& value, std::vector<Json*>& parts) {
    parts.push_back(&value);
    if (value.is_structured())
        for (Json& part : value) CollectParts(part, parts);
}

std::string Mangled(std::string text, RandomStream& random) {
    const auto size = static_cast<int>(text.size());
    // The place may be the very end, where cutting leaves the text whole and replacing appends.
    const int at = random.Range(0, size + 1);
    switch (random.Range(0, 8)) {
        case 0:
            return text.substr(0, at);
        case 1:
            return text + ',' + text + ',' + text;
        case 2:
            return std::string(AnyOf(kOddPieces, random));
        default:
            // Replaces up to two bytes, or just inserts if the count is 0: in "abc", place 1 and
            // count 2 with the piece "0" give "a0". The default covers every draw above 2, so it
            // comes up more often than the others.
            return text.replace(at, random.Range(0, 3), AnyOf(kOddPieces, random));
    }
}

}  // namespace

Json AnySave(SaveKind kind, RandomStream& random) {
    if (kind == SaveKind::fresh) return Json::object();
    Json save =
        SaveAfter(kind == SaveKind::pastTheEnd ? kLastLevel + random.Range(0, 3) : random.Range(1, kLastLevel), random);
    if (kind == SaveKind::rich)
        save["key_playergold"] = AnyOf(std::array{50'000, std::numeric_limits<int>::max() - 100}, random);
    // Some steps of the tutorial wait for a prop or a kind of glass, and may come late.
    if (kind == SaveKind::midGame)
        for (int guide = random.Range(4, 30); guide <= kLastGuide; ++guide)
            save.erase(fmt::format("key_guide{}", guide));
    if (kind == SaveKind::damaged)
        for (Json& value : save)
            if (random.Unit() < 0.4f) Spoil(value, random);
    return save;
}

Preferences::Values ToPreferences(const Json& save) {
    Preferences::Values values;
    for (const auto& entry : save.items()) {
        const Json& value = entry.value();
        // For int, -most - 1 is exactly the lowest value. A Json of another type is ordered by its
        // type and fails one of the two comparisons, so null, booleans, arrays and objects are
        // left out as well.
        const auto fits = [&](auto most) { return value >= -most - 1 && value <= most; };
        if (value.is_string() || fits(std::numeric_limits<int>::max()) ||
            (value.is_number_float() && fits(std::numeric_limits<float>::max())))
            values[entry.key()] = ToPreference(value);
    }
    return values;
}

Json AnySdkMessage(RandomStream& random) {
    // Parsed at the first call and shared by later ones.
    static const Json messages = Json::parse(kSdkMessages);
    const Json& message = AnyOf(messages, random);
    return {{"action", message[0]}, {"jsonData", message[1]}};
}

// Changes one part at any depth, which may be the whole value.
void Spoil(Json& value, RandomStream& random) {
    static const Json oddNumbers = Json::parse(kOddNumbers);
    static const Json oddKinds = Json::parse(R"([null, true, "", "7", 7, 7.5, [], {}, [[]]])");
    std::vector<Json*> parts;
    CollectParts(value, parts);
    Json& part = *AnyOf(parts, random);

    // Null and empty arrays or objects have nothing to take away, so they end here, and the erase
    // at the bottom can count on at least one element.
    if (random.Unit() < 0.08f || part.empty() || part.is_boolean()) {
        part = AnyOf(oddKinds, random);
    } else if (part.is_number()) {
        part = AnyOf(oddNumbers, random);
    } else if (part.is_string()) {
        // A text may hold JSON of its own.
        Json inner = Json::parse(part.get<std::string>(), nullptr, false);
        // Spoiling the inner JSON and writing it back keeps the text readable as JSON, so the
        // damage reaches the code behind the parser.
        if (inner.is_structured()) Spoil(inner, random);
        part = inner.is_structured() ? DumpJson(inner) : Mangled(part, random);
    } else if (part.is_array() && random.Unit() < 0.5f) {
        // The copy is made before the array grows, since growing may move the element it is taken
        // from.
        part.push_back(Json(AnyOf(part, random)));
    } else {
        // Counts on Range leaving out its upper bound, as the end itself cannot be erased. For an
        // object this removes a key together with its value.
        part.erase(std::next(part.begin(), random.Range(0, static_cast<int>(part.size()))));
    }
}

}  // namespace gr
