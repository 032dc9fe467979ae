#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The engine log. Lines go to standard error unless a sink is set.
namespace gr::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

/// Sends every line to `sink` (to standard error when it is empty) and returns the sink it replaces.
Sink SetSink(Sink sink);
/// Shows every line to `tap` as well, wherever it goes.
void SetTap(Sink tap);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program. For broken invariants of the code, never for bad input.
[[noreturn]] void Fatal(std::string_view text);

}  // namespace gr::Log
