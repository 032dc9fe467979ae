#pragma once

#include "framework/util/config/BaseConfig.h"

namespace gr {

/// A row of three texts, for trying ConfigManager out.
class TestConfig : public BaseConfigOf<TestConfig> {
public:
    std::string value1;
    std::string value2;
    std::string value3;
};

}  // namespace gr
