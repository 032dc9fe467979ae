#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/platform/JavaBridge.h"

namespace gr {

/// Notes every call that the game makes into Java, whichever bridge answers. Make it once the engine runs.
class JavaCallRecorder {
public:
    JavaCallRecorder();
    ~JavaCallRecorder();
    JavaCallRecorder(const JavaCallRecorder&) = delete;
    JavaCallRecorder& operator=(const JavaCallRecorder&) = delete;

    /// The calls since last asked: [{"method": "showAd", "args": ["..."]}].
    Json Take();

private:
    std::vector<std::pair<std::string, std::vector<JavaValue>>> calls_;
};

}  // namespace gr
