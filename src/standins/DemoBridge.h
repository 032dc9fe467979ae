#pragma once

#include "engine/platform/JavaBridge.h"

namespace gr {

/// The Java side off a phone. The Java class "a.b.Name" is played by the described class "DemoName", whose methods are
/// called by name. Nothing here touches the network or pays money.
class DemoBridge : public JavaBridge {
public:
    JavaValue Call(const JavaCall& call) override;
    void StartActivity(const JavaHandle& from, std::string_view action, std::string_view uri) override;
};

}  // namespace gr
