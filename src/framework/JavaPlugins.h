#pragma once

#include <string_view>

/// The Java classes that an Android build of the game ships beside the SDK.
namespace gr::JavaPlugins {

/// static Vibration getInstance(String name); void StartShock(long milliseconds, int amplitude)
inline constexpr std::string_view kVibration = "com.glassrings.plugin.Vibration";

/// static void initialize(); static void adEvent(String action, String adType, String sdkName, String placement);
/// static void designEvent(String eventId, int value)
inline constexpr std::string_view kAnalytics = "com.glassrings.plugin.Analytics";

}  // namespace gr::JavaPlugins
