#pragma once

#include "engine/platform/JavaBridge.h"

namespace gr {

/// The handles of the phone's vibration plug-in.
class VibrationPlugin {
public:
    /// Asks for its instance, unless there is one.
    void IniAnroid();
    /// A pulse of `time` milliseconds. Nothing happens without an instance.
    void StartShock(int64_t time, int amplitude) const;

private:
    JavaHandle jc;
    JavaHandle jo;
};

}  // namespace gr
