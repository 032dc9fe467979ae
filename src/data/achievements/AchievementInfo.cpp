/*
 * Reads a deed's number from a bare value, a text or the first item of a list, and writes it back
 * as a plain number.
 */
#include "data/achievements/AchievementInfo.h"

#include "engine/core/Json.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"

namespace gr {

DESCRIBE(AchStatistic, void, AchieveType, Progress);
DESCRIBE(AchievementInfo, void, Data, uid, IsCompleted);

void DeedValue::ReadJson(const Json& json, ReadContext& context) {
    // Null or an empty list leaves the number as it was.
    if (json.empty()) return;
    const Json& value = json.is_array() ? json.front() : json;
    if (const auto written = value.is_string() ? ParseInt(value.get<std::string>()) : std::nullopt)
        number = *written;
    else
        gr::ReadJson(number, value, context);
}

void DeedValue::WriteJson(Json& json) const {
    json = number;
}

}  // namespace gr
