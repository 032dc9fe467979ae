/*
 * Exposes the three texts to reflection, on top of BaseConfig's description.
 */
#include "shell/testing/TestConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(TestConfig, BaseConfig, value1, value2, value3);

}  // namespace gr
