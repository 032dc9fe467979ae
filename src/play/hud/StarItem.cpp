/*
 * Reveals a row of stars in a routine that waits between them, and switches the effects and
 * animators off when the row is disabled. SetValue enables the animators and then starts from the
 * first star through AddShowStar.
 */
#include "play/hud/StarItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace gr {

DESCRIBE(StarItem, Component, img_star, allAnmator, effect, SetValue, AddShowStar);

void StarItem::SetValue(int num, float time) {
    for (const Ref<Animator>& animator : allAnmator) animator->SetEnabled(true);
    AddShowStar(0, num, time);
}

void StarItem::AddShowStar(int startNum, int endNum, float time) {
    if (!running()) return;
    // An earlier reveal would go on to hide the stars that this one shows.
    StopAllRoutines();
    StartRoutine(Reveal(std::max(startNum, 0), endNum, time));
}

void StarItem::OnDisable() {
    for (const Ref<Animator>& animator : allAnmator) animator->SetEnabled(false);
    for (const Ref<SceneObject>& each : effect) each->SetActive(false);
}

// Visits the whole row, so that stars past `num` are hidden as well. With three stars and a time
// of 0.6, each star from `start` on is followed by a wait of 0.2 seconds; earlier ones pass
// without a wait, as do all when the time is zero.
Routine StarItem::Reveal(int start, int num, float time) {
    for (int i = 0; const Ref<SceneObject>& each : effect) each->SetActive(i++ < num);
    for (int i = 0; i < std::ssize(img_star); ++i) {
        img_star[i]->object().SetActive(i < num);
        if (time > 0 && i >= start) co_await Seconds(time / static_cast<float>(img_star.size()));
    }
}

}  // namespace gr
