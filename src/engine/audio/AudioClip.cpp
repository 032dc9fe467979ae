/*
 * Load gives an empty clip if the resource exists, else logs and returns null.
 */
#include "engine/audio/AudioClip.h"

namespace gr {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (Resources::Has<AudioClip>(path)) return std::make_shared<AudioClip>();
    Log::Error("{}{} is missing", path, kExtension);
    return nullptr;
}

}  // namespace gr
