/*
 * Passes lines from callers to one thread that appends them to a file. WriteLog queues under
 * `m_locker` and wakes Work, which takes the whole queue at once. The thread is started only if
 * the file opened, so `worker_` also tells WriteLog and Release whether there is anything to do.
 */
#include "framework/util/logging/LogWriter.h"

#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"

namespace gr {

LogWriter::LogWriter() {
    // The day is taken once, so lines after midnight still go to the file of the day the writer
    // was made.
    std::string day = DateTimeText(Clock::Calendar()).substr(0, 10);
    std::erase(day, '-');
    m_logFilePath = Engine::Get().config().dataFolder / "log" / fmt::format("log_{}.txt", day);
    if (!Files::CreateFolder(m_logFilePath.parent_path())) return;
    m_sw.open(m_logFilePath, std::ios::app);
    if (m_sw)
        worker_ = std::jthread([this](std::stop_token stop) { Work(std::move(stop)); });
    else
        Log::Error("Cannot open {}", m_logFilePath.string());
}

void LogWriter::WriteLog(std::string msg, LogLevel level, bool writeEditorLog) {
    using enum Log::Level;
    if (writeEditorLog) Log::Write(level <= LogLevel::INFO ? Info : level == LogLevel::WARNING ? Warning : Error, msg);
    if (!worker_.joinable()) return;
    const std::scoped_lock lock(m_locker);
    waiting_.push_back(std::move(msg));
    arrived_.notify_one();
}

void LogWriter::Work(std::stop_token stop) {
    std::unique_lock lock(m_locker);
    // After a stop, the wait is still true for as long as lines are waiting.
    while (arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const std::vector<std::string> lines = std::exchange(waiting_, {});
        // The lock is not held during the writes, so WriteLog need not wait for the disk.
        lock.unlock();
        for (const std::string& line : lines) m_sw << line << '\n';
        m_sw.flush();
        lock.lock();
    }
}

void LogWriter::Release() {
    if (!worker_.joinable()) return;
    // Assigning an empty jthread stops and joins the old one, so the waiting lines are out before
    // the file closes.
    worker_ = {};
    m_sw.close();
    // A failed write leaves the stream in a failed state, so this one test covers earlier writes
    // as well.
    if (!m_sw) Log::Error("Cannot write {}", m_logFilePath.string());
}

}  // namespace gr
