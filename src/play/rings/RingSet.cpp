/*
 * Looks up, filters, reverses and resets the rings of one level for the classes built on it. The
 * loops take in entry 0 as well and test nothing for null, so every slot must be set.
 */
#include "play/rings/RingSet.h"

#include "engine/tween/Tween.h"
#include "play/rings/CircleItem.h"
#include "stage/props/GamePropReplaceEffect.h"

namespace gr {

CircleItem* RingSet::Ring(int number) const {
    return number >= 0 && number < std::ssize(allcircle) ? allcircle[number].get() : nullptr;
}

Vec3 RingSet::GetEulerAngles(int idx) const {
    return (Ring(idx) ? Ring(idx) : Ring(0))->object().eulerAngles();
}

std::vector<CircleItem*> RingSet::StandingRings() const {
    std::vector<CircleItem*> rings;
    for (const Ref<CircleItem>& ring : allcircle)
        if (!ring->IsReplace() && !ring->GetCurArcExisting().empty()) rings.push_back(ring.get());
    return rings;
}

void RingSet::ReverseRings() {
    for (const Ref<CircleItem>& ring : allcircle) ring->ChangeTurnTo();
}

void RingSet::ResetRings() {
    for (const Ref<CircleItem>& ring : allcircle) ring->ResetData();
    for (const Ref<GamePropReplaceEffect>& effect : effect_replace) effect->object().SetActive(false);
    for (const Ref<SceneObject>& effect : effect_replace_polygon) {
        // The tween is stopped before the effect is hidden, or it would go on changing a hidden
        // object.
        tween::Kill(*effect);
        effect->SetActive(false);
    }
}

}  // namespace gr
