#pragma once

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace gr {

/// Each is one bit.
enum class LogLevel { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, EXCEPT = 16, CRITICAL = 32 };

/// Appends lines to the day's file, "log/log_20260131.txt" in the data folder, from a thread of its own. Without a file
/// it logs why and writes nothing.
class LogWriter {
public:
    LogWriter();
    ~LogWriter() { Release(); }

    /// Returns at once. `writeEditorLog` also sends the line to the engine log, which is for the main thread only.
    void WriteLog(std::string msg, LogLevel level, bool writeEditorLog);
    /// Writes all that is waiting and closes the file.
    void Release();

private:
    void Work(std::stop_token stop);

    std::filesystem::path m_logFilePath;
    std::ofstream m_sw;
    std::mutex m_locker;
    std::condition_variable_any arrived_;
    std::vector<std::string> waiting_;
    std::jthread worker_;
};

}  // namespace gr
