#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/reflect/Enum.h"

namespace gr {

enum class SystemLanguage { Chinese = 6, English = 10, Unknown = 42 };
BOOST_DESCRIBE_ENUM(SystemLanguage, Chinese, English, Unknown)

BOOST_DEFINE_ENUM_CLASS(PlatformKind, Linux, MacOS, Windows, Android, IOS)

/// What the game may ask about the machine. The defaults are a capable English desktop.
struct DeviceFacts {
    SystemLanguage language = SystemLanguage::English;
    PlatformKind platform = PlatformKind::Linux;
    int memoryMb = 8192;
    int processorMhz = 3000;
    bool online = true;
    std::string appVersion = "1.0.0";
    std::string packageId = "org.glassrings.game";
};

/// Asks the system. The application's version and package id keep their defaults.
DeviceFacts ReadDeviceFacts();
/// Any Chinese locale ("zh", "zh_TW.UTF-8") is Chinese; every other is English.
SystemLanguage LanguageOfLocale(std::string_view locale);
/// The user's own writable folder for this game; empty, with a log line, if the system has none to give.
std::filesystem::path UserDataFolder();

/// The facts that the engine was handed, and the settings that the window's loop obeys.
class Device : public Service<Device> {
public:
    explicit Device(DeviceFacts facts) : facts_(std::move(facts)) {}

    static DeviceFacts& Facts() { return Get().facts_; }

    /// Frames a second.
    int targetFrameRate = 30;
    bool screenMaySleep = true;

private:
    DeviceFacts facts_;
};

}  // namespace gr
