/*
 * Checks what the logger writes to its daily file and what it passes on to the engine's log. Each
 * test logs, takes the engine's lines and then releases the logger, after which the file can be
 * read whole. The clock is set to a fixed moment, so both the time stamps and the file's name are
 * known.
 */
#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "framework/util/logging/LoggerHelper.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LoggerHelperTest : public EngineFixture {
protected:
    void SetUp() override {
        Restart();
        Clock::Get().SetCalendar(*ParseDateTime("2026-01-31 12:00:00"));
    }
    std::string ReleasedFile() {
        // Release comes first because it finishes the writing; a read before it could find lines
        // still on their way.
        LoggerHelper::Release();
        return Files::Read(config.dataFolder / "log/log_20260131.txt").value_or("");
    }
};

// The class and method names end up in the log, as "Caller.Speak()".
struct Caller {
    static void Speak() { LoggerHelper::Info("hello"); }
    // Kept out of line so that it has a frame of its own in the call stack.
    [[gnu::noinline]] static void Complain() {
        LoggerHelper::Error("broken");
        Log::Warning("from the engine");
    }
};

TEST_F(LoggerHelperTest, FiltersByLevelAndByName) {
    Caller::Speak();
    LoggerHelper::Debug("first", false);
    // With a filter set, a debug line passes only under the matching name: the unnamed one and the
    // one for "ui" are dropped.
    LoggerHelper::DebugFilterStr = "net";
    LoggerHelper::Debug("unfiltered", false);
    LoggerHelper::Debug("ui", "other", false);
    LoggerHelper::Debug("net", "same", false);
    // The levels are a set, now holding ERROR alone, so the warning is dropped too.
    LoggerHelper::CurrentLogLevels = static_cast<int>(LogLevel::ERROR);
    LoggerHelper::Warning("off");
    EXPECT_EQ(TakeLog().size(), 3u);
    EXPECT_EQ(ReleasedFile(),
              "2026-01-31 12:00:00,000 [INFO]: Caller.Speak(): hello\n"
              "2026-01-31 12:00:00,000 [DEBUG]: first Index = 0\n"
              "2026-01-31 12:00:00,000 [DEBUG]: same\n");
}

TEST_F(LoggerHelperTest, KeepsCallStacksAndTheEnginesOwnLines) {
    Caller::Complain();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("[ERROR]: broken\n 0# "), "from the engine"));
    const std::string file = ReleasedFile();
    EXPECT_THAT(file, HasSubstr("[SYS_WARNING]: from the engine\n"));
    // The helper's error also goes to the engine's log and must not come back from there into the
    // file a second time.
    EXPECT_THAT(file, Not(HasSubstr("SYS_ERROR")));
}

TEST_F(LoggerHelperTest, ReleaseLosesNoLineAndTheNextWriterAppends) {
    // The second round logs after a Release, which starts a new writer on the same file: 3000
    // lines are kept and 3000 added.
    for (const int expected : {3000, 6000}) {
        for (int i = 0; i < 3000; ++i) LoggerHelper::Log("line", LogLevel::INFO, false);
        EXPECT_EQ(std::ranges::count(ReleasedFile(), '\n'), expected);
    }
}

}  // namespace
}  // namespace gr
