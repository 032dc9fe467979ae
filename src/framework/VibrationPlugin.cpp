/*
 * Fetches the Java vibration object through its static getInstance and forwards pulses to it;
 * IniAnroid has to succeed before StartShock does anything.
 */
#include "framework/VibrationPlugin.h"

#include "engine/platform/Java.h"
#include "framework/JavaPlugins.h"

namespace gr {

void VibrationPlugin::IniAnroid() {
    if (jo) return;
    jc = Java::FindClass(JavaPlugins::kVibration);
    jo = Java::CallStaticObject(jc, "getInstance", jc.className, "Main");
}

void VibrationPlugin::StartShock(int64_t time, int amplitude) const {
    if (jo) Java::Call(jo, "StartShock", time, amplitude);
}

}  // namespace gr
