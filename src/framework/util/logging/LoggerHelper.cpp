/*
 * Builds log lines and hands them to a LogWriter that is made when a line first needs it. The
 * method of each level tests its bit, adds the caller's name or the call stack, and ends in Log,
 * which puts the time in front. Log also taps the engine log, so that the engine's lines come
 * through ProcessExceptionReport into the same file. `echoing_` keeps this logger's own lines from
 * coming round that way a second time.
 */
#include "framework/util/logging/LoggerHelper.h"

#if __has_include(<backtrace.h>) && !defined(__clang__)
#define BOOST_STACKTRACE_USE_BACKTRACE
#endif
#include <boost/stacktrace.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

/// "Class.Method(): ", from the compiler's "void gr::Class::Method(int)".
std::string GetStackInfo(bool wanted, LoggerHelper::Place caller) {
    if (!wanted) return {};
    std::string_view name = caller.function_name();
    constexpr std::string_view kUnnamed = "(anonymous namespace)::";  // as clang spells it
    // The cut at the first `(` would fall on this spelling of an unnamed namespace, so everything
    // up to its end is removed beforehand.
    if (const size_t at = name.find(kUnnamed); at != name.npos && at == name.find('('))
        name.remove_prefix(at + kUnnamed.size());
    name = name.substr(0, name.find('('));
    // "void gr::Class::Method" becomes "gr::Class::Method" here. Without a space, rfind gives
    // npos, and npos + 1 is 0, so nothing is removed.
    name.remove_prefix(name.rfind(' ') + 1);
    const size_t last = name.rfind("::");
    if (last == name.npos) return fmt::format("{}(): ", name);
    const std::string_view owner = name.substr(0, last);
    return fmt::format("{}.{}(): ", owner.substr(owner.rfind(':') + 1), name.substr(last + 2));
}

/// From the logger's caller outward.
[[gnu::noinline]] std::string GetStacksInfo(bool wanted) {
    // The two are this function, which noinline keeps as a frame of its own, and the logger's
    // method that called it.
    constexpr size_t kOwnFrames = 2;
    constexpr size_t kDeepest = 64;
    return wanted ? to_string(boost::stacktrace::stacktrace(kOwnFrames, kDeepest)) : "";
}

}  // namespace

DESCRIBE(LoggerHelper, void, CurrentLogLevels, DebugFilterStr, index, Release);

void LoggerHelper::Debug(std::string_view message, bool isShowStack, Place caller) {
    // `index` moves on only for lines that are written, since the text is built after both tests.
    if (Wants(LogLevel::DEBUG) && DebugFilterStr.empty())
        Log(fmt::format(" [DEBUG]: {}{} Index = {}", GetStackInfo(isShowStack, caller), message, index++),
            LogLevel::DEBUG, true);
}

void LoggerHelper::Debug(std::string_view filter, std::string_view message, bool isShowStack, Place caller) {
    if (Wants(LogLevel::DEBUG) && (DebugFilterStr.empty() || DebugFilterStr == filter))
        Log(fmt::format(" [DEBUG]: {}{}", GetStackInfo(isShowStack, caller), message), LogLevel::DEBUG, true);
}

void LoggerHelper::Info(std::string_view message, bool isShowStack, Place caller) {
    if (Wants(LogLevel::INFO))
        Log(fmt::format(" [INFO]: {}{}", GetStackInfo(isShowStack, caller), message), LogLevel::INFO, true);
}

void LoggerHelper::Warning(std::string_view message, bool isShowStack, Place caller) {
    if (Wants(LogLevel::WARNING))
        Log(fmt::format(" [WARNING]: {}{}", GetStackInfo(isShowStack, caller), message), LogLevel::WARNING, true);
}

void LoggerHelper::Error(std::string_view message, bool isShowStack) {
    if (Wants(LogLevel::ERROR))
        Log(fmt::format(" [ERROR]: {}\n{}", message, GetStacksInfo(isShowStack)), LogLevel::ERROR, true);
}

void LoggerHelper::Critical(std::string_view message, bool isShowStack) {
    if (Wants(LogLevel::CRITICAL))
        Log(fmt::format(" [CRITICAL]: {}\n{}", message, GetStacksInfo(isShowStack)), LogLevel::CRITICAL, true);
}

void LoggerHelper::Except(const std::exception& ex, std::string_view message) {
    // The EXCEPT bit decides whether the line is written, though it goes on as ERROR; LogWriter
    // shows either level as Error in the engine log.
    if (Wants(LogLevel::EXCEPT))
        Log(fmt::format(" [EXCEPT]: {}{}{}\n{}", message, message.empty() ? "" : "\n", ex.what(), GetStacksInfo(true)),
            LogLevel::ERROR, true);
}

void LoggerHelper::Log(std::string_view message, LogLevel level, bool writeEditorLog) {
    if (!m_logWriter) {
        m_logWriter = std::make_unique<LogWriter>();
        // The tap is set after the writer is made: an error logged by LogWriter's constructor
        // would otherwise come back here while `m_logWriter` is still null.
        gr::Log::SetTap(ProcessExceptionReport);
        AtShutdown(Release);
    }
    const CalendarTime now = Clock::Calendar();
    echoing_ = true;
    // The remainder is padded to three digits, so 7 is written as 007.
    m_logWriter->WriteLog(fmt::format("{},{:03}{}", DateTimeText(now), now.time_since_epoch().count() % 1000, message),
                          level, writeEditorLog);
    echoing_ = false;
}

void LoggerHelper::ProcessExceptionReport(gr::Log::Level type, std::string_view message) {
    // By the engine's level.
    static constexpr std::pair<LogLevel, std::string_view> kLevels[] = {
        {LogLevel::DEBUG, "DEBUG"}, {LogLevel::WARNING, "WARNING"}, {LogLevel::ERROR, "ERROR"}};
    // The engine's lowest level counts as DEBUG, so that bit switches its lines on and off, and
    // DebugFilterStr has no say in it.
    const auto [level, name] = kLevels[static_cast<int>(type)];
    if (!echoing_ && Wants(level))
        Log(fmt::format(" [SYS_{}]: {}\n{}", name, message, GetStacksInfo(true)), level, false);
}

void LoggerHelper::Release() {
    // The tap goes first: closing the writer can log an error, which would otherwise come back to
    // Log and start a new writer.
    gr::Log::SetTap(nullptr);
    m_logWriter.reset();
}

}  // namespace gr
