#pragma once

#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "framework/Const.h"
#include "framework/singleton/SingletonMono.h"

namespace gr {

/// A packaged JSON file, as text.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<TextAsset> Load(const std::string& path);

    std::string text;
};

/// Loads packaged assets by path and keeps them. A path stands for one asset: asked for as another type, it is null. A
/// missing one is logged every time.
class ResourceManager : public SingletonMono<ResourceManager> {
public:
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        if (const auto found = _loadeds.find(path); found != _loadeds.end())
            return std::dynamic_pointer_cast<T>(found->second);
        auto asset = Fetch<T>(path);
        Keep(path, asset);
        return asset;
    }

    std::shared_ptr<Template> LoadUI(std::string_view assetName) {
        return LoadIn<Template>(GlobalConst::PATH_UI, assetName);
    }
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view assetName) {
        return LoadIn<AudioClip>(GlobalConst::PATH_SOUND, assetName);
    }
    std::shared_ptr<Sprite> LoadSprite(std::string_view assetName) {
        return LoadIn<Sprite>(GlobalConst::PATH_IMAGE, assetName);
    }
    std::shared_ptr<Texture> LoadTexture(std::string_view assetName) {
        return LoadIn<Texture>(GlobalConst::PATH_IMAGE, assetName);
    }
    std::shared_ptr<TextAsset> LoadBytes(std::string_view assetName) {
        return LoadIn<TextAsset>(GlobalConst::PATH_CONFIG, assetName);
    }
    std::shared_ptr<Template> LoadEffectObj(std::string_view assetName) {
        return LoadIn<Template>(GlobalConst::PATH_EFFECT, assetName);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        return Resources::LoadAll<T>(path);
    }

    /// Calls `endcall` at once for a kept asset, in a later frame for another, and never if that path is under way.
    template <class T>
    void LoadAsync(const std::string& path, Callback<std::shared_ptr<T>> endcall) {
        if (_loadeds.contains(path))
            endcall(Load<T>(path));
        else if (_loadings.insert(path).second)
            StartRoutine(StartLoad<T>(path, std::move(endcall)));
    }

    void UnloadAsset(const std::string& path) { _loadeds.erase(path); }

private:
    template <class T>
    static std::shared_ptr<T> Fetch(const std::string& path) {
        return Resources::Has<T>(path) ? Resources::Load<T>(path) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> LoadIn(std::string_view prefix, std::string_view assetName) {
        const std::string path = std::string(prefix).append(assetName);
        auto asset = Load<T>(path);
        if (!asset) ReportMissing(path);
        return asset;
    }

    template <class T>
    Routine StartLoad(std::string path, Callback<std::shared_ptr<T>> endcall) {
        co_await NextFrame();
        const auto asset = Fetch<T>(path);
        _loadings.erase(path);
        endcall(asset);
        Keep(path, asset);
    }

    /// Reports a null asset instead.
    void Keep(const std::string& path, std::shared_ptr<Asset> asset);
    static void ReportMissing(const std::string& path);

    std::map<std::string, std::shared_ptr<Asset>> _loadeds;
    std::set<std::string> _loadings;
};

}  // namespace gr
