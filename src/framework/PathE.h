#pragma once

#include <string>
#include <string_view>

/// From a bare name to the resource path of its kind.
namespace gr::PathE {

inline std::string toSoundPath(std::string_view name) {
    return std::string("Sound/sfx/").append(name);
}
inline std::string toMusicPath(std::string_view name) {
    return std::string("Sound/bgm/").append(name);
}
inline std::string toPrefabPath(std::string_view name) {
    return std::string("Prefab/").append(name);
}
inline std::string toEffectDir(std::string_view name) {
    return std::string("Effects/").append(name);
}
inline std::string toCharactorDir(std::string_view name) {
    return std::string("Charactor/").append(name);
}

}  // namespace gr::PathE
