/*
 * Hands each line first to the tap, if one is set, then to either the sink or a coloured console
 * on standard error. All three are function-local statics, so other files can log during static
 * initialisation. Fatal skips tap and sink, writes to the console and aborts.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <utility>

namespace gr::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

Sink& CurrentTap() {
    static Sink tap;
    return tap;
}

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T %^%l%$ %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by the value of Level, so its order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (const Sink& tap = CurrentTap()) tap(level, text);
    if (const Sink& sink = CurrentSink())
        sink(level, text);
    else
        Console().log(kLevels[static_cast<int>(level)], text);
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void SetTap(Sink tap) {
    CurrentTap() = std::move(tap);
}

void Fatal(std::string_view text) {
    Console().critical(text);
    std::abort();
}

}  // namespace gr::Log
