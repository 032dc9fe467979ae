#pragma once

#include <map>
#include <memory>

#include "engine/core/JsonFwd.h"
#include "engine/platform/JavaBridge.h"

namespace gr {

/// A Java side for tests. It answers what it has been told to, else zero, and sends nothing by itself. A cooldown is an
/// hour unless it is told otherwise, so that no offer comes up unasked.
class ScriptedBridge : public JavaBridge {
public:
    /// What every method of that name answers from now on.
    void Answer(std::string method, const Json& value);

    JavaValue Call(const JavaCall& call) override;

private:
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> answers_;
};

}  // namespace gr
