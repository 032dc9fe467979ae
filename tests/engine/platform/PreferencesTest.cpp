/*
 * Checks when preferences reach the disk and what survives restarts, damaged saves and failed
 * writes. Changes are held in memory and written together by a later frame or by shutting down, so
 * the tests compare the values the engine reports with what a separate SaveFile reads from the
 * same path. Failed writes are produced for real, by lowering the process's file size limit for
 * the life of one object.
 */
#include <sys/resource.h>
#include <csignal>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFile.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Values = Preferences::Values;

struct PreferencesTest : EngineFixture {
    std::filesystem::path Save() const { return config.dataFolder / Preferences::kFileName; }
    /// What a start after a kill at this moment would find.
    Values OnDisk() const { return SaveFile(Save()).Load(); }
};

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes up before the signal handler comes back, so no write can meet the limit
        // while the signal would end the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // A write over the limit raises SIGXFSZ, which by default kills the process. As a member
    // initializer this runs before the constructor's body lowers the limit, so the write fails
    // with an error instead.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, AFramesChangesReachTheDiskTogetherAndKeepTheirKinds) {
    // The length 3 keeps the zero byte inside the string. The text "12" must come back as text,
    // and 1.0f as a float, not as an int.
    const Values values{{"gold", 5}, {"it's; --", std::string("a\0b", 3)}, {"text", "12"}, {"volume", 1.0f}};
    for (const auto& [key, value] : values) Preferences::Set(key, value);
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_EQ(OnDisk(), Values());
    Frames();
    EXPECT_EQ(OnDisk(), values);

    Preferences::DeleteAll();
    Preferences::SetInt("new", 1);
    // No frame runs between the changes and the restart, so they have to survive the shutdown
    // itself.
    Restart();
    EXPECT_EQ(Preferences::All(), (Values{{"new", 1}}));
}

TEST_F(PreferencesTest, AValueOfAnotherKindReadsAsTheDefault) {
    Preferences::SetString("gold", "12");
    EXPECT_EQ(Preferences::GetInt("gold", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("gold", 7), 7);
    // Two mismatched reads of one key give one line.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("gold")));
}

TEST_F(PreferencesTest, EachUnreadableSaveIsSetAside) {
    for (const std::string number : {"1", "2"}) {
        // The engine has to be gone before the junk is written, or its own save could still touch
        // the file.
        engine.reset();
        const std::string junk = "no database at all, take " + number;
        ASSERT_TRUE(Files::Write(Save(), junk));
        Restart();
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("set aside")));
        // The number in the name rises, so a second unreadable save does not overwrite the first.
        EXPECT_EQ(Files::Read(Save() += ".unreadable-" + number), junk);
        Preferences::SetInt("gold", 1);
        Frames();
        EXPECT_EQ(OnDisk(), (Values{{"gold", 1}}));
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastGoodSaveAndIsTriedAgain) {
    Preferences::SetInt("gold", 500);
    Restart();
    {
        const FullDisk full;
        Restart();
        Preferences::SetInt("gold", 500);
        Run(1);
        EXPECT_THAT(TakeLog(), ElementsAre()) << "an unchanged value needs no write";

        Preferences::SetInt("gold", Preferences::GetInt("gold") - 400);
        Preferences::SetString("skins", "1,2,");
        Run(3);
    }
    // Three seconds of failure give one line, not one per attempt.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("try again")));
    EXPECT_EQ(OnDisk(), (Values{{"gold", 500}}));
    // A retry follows within about a second once writing works again, and it brings both changes
    // together.
    Run(1.1f);
    EXPECT_EQ(OnDisk(), (Values{{"gold", 100}, {"skins", "1,2,"}}));
}

TEST_F(PreferencesTest, AFileIsReplacedWholeOrNotAtAll) {
    const auto file = config.dataFolder / "table.json";
    ASSERT_TRUE(Files::Write(file, "old"));
    // The limit is lifted when the lambda returns, so the checks below run with a working disk.
    const bool written = [&] {
        const FullDisk full;
        return Files::Write(file, "new");
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("table.json")));
}

TEST(DeviceTest, EveryChineseLocaleIsChinese) {
    for (const char* locale : {"zh", "zh_CN.UTF-8", "zh-Hant"})
        EXPECT_EQ(LanguageOfLocale(locale), SystemLanguage::Chinese);
    // "zhx" shows that a bare prefix is not enough: the language code must end after "zh". Other
    // locales, the empty one included, fall back to English.
    for (const char* locale : {"", "C", "de_DE", "zhx"}) EXPECT_EQ(LanguageOfLocale(locale), SystemLanguage::English);
}

}  // namespace
}  // namespace gr
