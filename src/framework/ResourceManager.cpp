/*
 * Turns a packaged JSON file into a text asset, and settles the result of a load: an asset is
 * stored under its path, a null is logged as missing.
 */
#include "framework/ResourceManager.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(ResourceManager, Component, LoadUI, LoadAudioClip, LoadSprite, LoadTexture, LoadEffectObj, UnloadAsset);

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    auto text = Resources::ReadFile(path, kExtension);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    return asset;
}

void ResourceManager::Keep(const std::string& path, std::shared_ptr<Asset> asset) {
    // A null is not stored, so the next request for that path tries the packaged resources again.
    if (asset)
        _loadeds[path] = std::move(asset);
    else
        ReportMissing(path);
}

void ResourceManager::ReportMissing(const std::string& path) {
    Log::Error("{} asset == null pls check the path", path);
}

}  // namespace gr
