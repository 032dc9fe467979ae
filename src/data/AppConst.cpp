/*
 * Answers which language the game uses and where its files lie. The paths are built anew at each
 * call from the engine's configuration, so an engine must exist before they are asked for.
 */
#include "data/AppConst.h"

#include <md5.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

std::string InDataFolder(std::string_view name) {
    return (Engine::Get().config().dataFolder / name).string();
}

/// The game's own assets come last; folders before them override.
std::filesystem::path AssetFolder() {
    return Engine::Get().config().assetRoots.back();
}

}  // namespace

DESCRIBE(AppConst, void, language, gamename, WebUrl, CurLanguage, SetLanguage, DataPath, StreamAssetsWWWPath,
         AppContentPath, GetRelativePath, Url, PhotoPath, AppPhotoPath, md5file);

// The device's language is stored on the first call and stays until SetLanguage replaces it.
// Setting Unknown makes the next call ask the device again.
SystemLanguage AppConst::CurLanguage() {
    if (language == SystemLanguage::Unknown) language = Device::Facts().language;
    return language;
}

std::string AppConst::DataPath() {
    return InDataFolder(gamename) + '/';
}

std::string AppConst::StreamAssetsWWWPath() {
    return fmt::format("jar:file:///{}!/assets/", AssetFolder().parent_path().string());
}

std::string AppConst::AppContentPath() {
    return AssetFolder().string() + '/';
}

std::string AppConst::GetRelativePath() {
    const PlatformKind platform = Device::Facts().platform;
    // Phones read from the writable data folder, other platforms from the packaged assets.
    const bool mobile = platform == PlatformKind::Android || platform == PlatformKind::IOS;
    return mobile ? "file:///" + DataPath() : "file://" + AppContentPath();
}

std::string AppConst::Url() {
    const bool iphone = Device::Facts().platform == PlatformKind::IOS;
    // Platforms other than iOS, desktops included, get the android folder.
    return fmt::format("{}{}/{}/", WebUrl, iphone ? "ios" : "android", AssetDirname);
}

std::string AppConst::PhotoPath() {
    return InDataFolder("photo.png");
}

std::string AppConst::AppPhotoPath() {
    return InDataFolder("app.png");
}

std::optional<std::string> AppConst::md5file(const std::string& file) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    if (MD5File(file.c_str(), digest)) return digest;
    // MD5File returned null and left the reason in errno, so no call that could change errno may
    // come in between.
    Log::Error("md5file() fail, error:{}", std::strerror(errno));
    return std::nullopt;
}

}  // namespace gr
