/*
 * Looks icons up by name through the resource manager and puts them on images.
 */
#include "shell/feedback/SpriteControl.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "framework/ResourceManager.h"

namespace gr {

DESCRIBE(SpriteControl, Component, GetIconByName);

std::shared_ptr<Sprite> SpriteControl::GetIconByName(std::string_view iconname) {
    return ResourceManager::instance().LoadSprite(iconname);
}

void SpriteControl::ShowIcon(Image& image, std::string_view iconname) {
    // The sprite goes in first because the native size comes from it.
    image.sprite = instance().GetIconByName(iconname);
    image.SetNativeSize();
    image.object().SetActive(image.sprite != nullptr);
}

}  // namespace gr
