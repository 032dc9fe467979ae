#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Device.h"

namespace gr {

/// The game's text language, and the places that a resource update would use.
class AppConst {
public:
    /// Unknown until it is set or first asked for.
    static inline SystemLanguage language = SystemLanguage::Unknown;

    static inline std::string gamename;
    static inline std::string WebUrl = "http://assets.example.invalid:8118/tolvane/";
    static constexpr std::string_view AssetDirname = "StreamingAssets";

    /// The device's, unless another was set.
    static SystemLanguage CurLanguage();
    static bool IsChinese() { return CurLanguage() == SystemLanguage::Chinese; }
    static void SetLanguage(SystemLanguage lg) { language = lg; }

    static std::string DataPath();
    static std::string StreamAssetsWWWPath();
    static std::string AppContentPath();
    static std::string GetRelativePath();
    static std::string Url();
    static std::string PhotoPath();
    static std::string AppPhotoPath();
    /// The file's digest in lowercase hexadecimal; nothing, with a log line, if it cannot be read.
    static std::optional<std::string> md5file(const std::string& file);
};

}  // namespace gr
