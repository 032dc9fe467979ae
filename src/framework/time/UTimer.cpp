/*
 * Switches itself off when a tick uses up the last records; Awake switches it on again.
 */
#include "framework/time/UTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(UTimer, Component);

Timer& UTimer::Awake() {
    instance().SetEnabled(true);
    return timer();
}

void UTimer::OnUpdate() {
    if (!t.Update(Clock::Delta())) SetEnabled(false);
}

}  // namespace gr
