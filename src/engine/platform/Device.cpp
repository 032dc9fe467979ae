/*
 * Gathers facts about the machine from SDL, the kernel's files and the network interfaces, and
 * finds the folder for the player's data. ReadDeviceFacts calls the readers afresh each time and
 * caches nothing. A reader that learns nothing falls back to a plain value: English, 0 MHz or
 * offline.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>

#include "engine/core/TextForms.h"

namespace gr {
namespace {

using SdlText = std::unique_ptr<char, void (*)(void*)>;

// SDL.h defines several of the macros tested here, so it has to be included first. A platform that
// matches none of them counts as Linux.
constexpr PlatformKind kPlatform =
#if defined(__ANDROID__)
    PlatformKind::Android;
#elif defined(__IPHONEOS__)
    PlatformKind::IOS;
#elif defined(__MACOSX__)
    PlatformKind::MacOS;
#elif defined(__WINDOWS__)
    PlatformKind::Windows;
#else
    PlatformKind::Linux;
#endif

SystemLanguage ReadLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL may return no list at all; the empty text then becomes English.
    return LanguageOfLocale(locales && locales->language ? locales->language : "");
}

/// The top frequency where the kernel tells it, else the present one, else 0.
int ReadProcessorMhz() {
    // The file gives kilohertz, so 3200000 becomes 3200.
    if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
        return kilohertz / 1000;
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.starts_with("cpu MHz")) return RoundToInt(ParseFloat(line.substr(line.find(':') + 1)).value_or(0));
    return 0;
}

/// Whether any interface but the loopback is up and has an internet address.
bool ReadOnline() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // The list is owned only once getifaddrs has succeeded, and is then freed on either return
    // below.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        const bool connected = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        // An interface without an address has a null `ifa_addr`.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    return {.language = ReadLanguage(),
            .platform = kPlatform,
            .memoryMb = SDL_GetSystemRAM(),
            .processorMhz = ReadProcessorMhz(),
            .online = ReadOnline()};
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Without a separator find_first_of gives npos, and the whole text is compared. Only the exact
    // part "zh" matches, so "zha" is English.
    return locale.substr(0, locale.find_first_of("_-.@")) == "zh" ? SystemLanguage::Chinese : SystemLanguage::English;
}

std::filesystem::path UserDataFolder() {
    // SDL allocates the text, so it is released with SDL_free once the path has been copied from
    // it.
    const SdlText folder(SDL_GetPrefPath("", "glassrings"), SDL_free);
    if (!folder) Log::Error("There is no folder for the player's data: {}", SDL_GetError());
    return folder ? folder.get() : "";
}

}  // namespace gr
