/*
 * Describes the tutorial's steps and their table to reflection.
 */
#include "data/tables/GuideConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GuideValue, void, id, preid, note, des);
DESCRIBE(GuideConfig, void, dataMaps);

}  // namespace gr
