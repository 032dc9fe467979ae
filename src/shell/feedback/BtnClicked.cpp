#include "shell/feedback/BtnClicked.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/SoundManager.h"

namespace gr {

DESCRIBE(BtnClicked, Component, sound_click, OnClicked);

void BtnClicked::OnStart() {
    // As a lambda it has no name, so a button is known by what it does and not by its sound.
    if (Button* button = object().Get<Button>()) button->onClick.Add(this, [this] { OnClicked(); });
}

void BtnClicked::OnClicked() {
    SoundManager::PlayOnce(sound_click);
}

}  // namespace gr
