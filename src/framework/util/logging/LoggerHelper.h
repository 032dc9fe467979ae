#pragma once

#include <memory>
#include <source_location>

#include "engine/core/Log.h"
#include "engine/core/reflect/TypeInfo.h"
#include "framework/util/logging/LogWriter.h"

namespace gr {

/// A logger that keeps dated lines in a file, and shows them in the engine log. From its first use until it is
/// released, or the engine shuts down, it copies the engine's own lines to that file too. Main thread only.
class LoggerHelper {
public:
    using Place = std::source_location;

    /// The bits of the levels that are written.
    static inline int CurrentLogLevels = 63;
    /// While it is set, only Debug lines with this filter are written.
    static inline std::string DebugFilterStr;

    // `isShowStack` puts the caller's name before the message.
    static void Debug(std::string_view message, bool isShowStack = true, Place caller = Place::current());
    static void Debug(std::string_view filter, std::string_view message, bool isShowStack,
                      Place caller = Place::current());
    static void Info(std::string_view message, bool isShowStack = true, Place caller = Place::current());
    static void Warning(std::string_view message, bool isShowStack = true, Place caller = Place::current());

    // Here it puts the call stack after it.
    static void Error(std::string_view message, bool isShowStack = true);
    static void Critical(std::string_view message, bool isShowStack = true);
    /// An exception carries no call stack, so that of the caller is written.
    static void Except(const std::exception& ex, std::string_view message = {});

    /// Writes the time and the message, whatever the levels.
    static void Log(std::string_view message, LogLevel level, bool writeEditorLog);
    /// Loses no line. The next line opens the file again.
    static void Release();

private:
    DESCRIBED
    static bool Wants(LogLevel level) { return (CurrentLogLevels & static_cast<int>(level)) != 0; }
    static void ProcessExceptionReport(gr::Log::Level type, std::string_view message);

    static inline std::unique_ptr<LogWriter> m_logWriter;
    /// Numbers the unfiltered Debug lines.
    static inline int64_t index = 0;
    /// The engine log is being shown one of this logger's own lines.
    static inline bool echoing_ = false;
};

}  // namespace gr
