#pragma once

#include "engine/scene/Resources.h"

namespace gr {

/// A sound, as an Ogg Vorbis file. Its file is read when it is first heard, so a silent game reads none. A short one is
/// decoded once and kept; a long one, such as music, is decoded from its file while it plays. Only mono clips can be
/// panned.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace gr
