/*
 * Reads tuning numbers from the game's data table by key. The accessors in the class pass their
 * own name as the key, so a renamed row needs the same change there.
 */
#include "data/ConstData.h"

#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(ConstData, void, SCORE_GOOD, SCORE_COOL, SCORE_PREFECT, SCORE_BULLET, PROPCUBE_LEVEL, PROPCUBE_NUM,
         GOLDARC_LEVEL, GOLDARC_NUM, GOLDCENTER_LEVEL, PRICE_REPLACE, GOLD_CUBEPROP, GOLD_CENTERCIRCLE, GOLD_ARC,
         BULLET_CUBEPROP, BULLET_ARC_COLOR, BULLET_ARC_REPLACE, CIRCLE_CHANGE_USE_TIME, CIRCLE_CHANGE_CONTINUED_TIME,
         CIRCLE_TRANSPARENT_USE_TIME, CIRCLE_TRANSPARENT_CONTINUED_TIME, ADD_SPEED_USE_TIME, ADD_SPEED_CONTINUED_TIME,
         CIRCLE_ZOOM_USE_TIME, CIRCLE_ZOOM_CONTINUED_TIME, STARSCORE_1, STARSCORE_2, STARSCORE_3, Share_coin_num,
         Share_limit, SUCCESS_DOUBLE, SIGIN_DOUBLE, LEVEL_MAX, LEVEL_LOOP);

int ConstData::Int(std::string_view key) {
    return ConfigControl::instance().GameDataConf().GetValueById_Int(key);
}

float ConstData::Float(std::string_view key) {
    return ConfigControl::instance().GameDataConf().GetValueById_Float(key);
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. After trunc the rounding only
// changes the type.
int ConstData::Truncated(std::string_view key) {
    return RoundToInt(std::trunc(Float(key)));
}

}  // namespace gr
