#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace gr {

class Component;
class SceneObject;

// What the menus that give gold have in common.

/// Flies coins for gold that has been credited, with a delayed display, from `origin` to the gold counter.
void FlyGoldToCounter(int count, Ref<SceneObject> origin);
/// Credits gold now and flies it in the next frame, when `screen` has settled.
void GiveGold(Component& screen, int count, Ref<SceneObject> origin);
/// The same for a step of a video ladder. A `count` of 0 means that today's are used up, which a toast says.
void GiveVideoGift(Component& screen, int count, Ref<SceneObject> origin);

/// "01:05" for 65.
std::string WaitText(int seconds);

}  // namespace gr
