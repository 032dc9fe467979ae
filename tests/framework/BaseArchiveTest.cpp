#include "data/levels/ScoreConfig.h"
#include "engine/platform/Files.h"
#include "framework/text/LanguageConfig.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct BaseArchiveTest : EngineFixture {
    static std::string Scores(int score) { return fmt::format(R"({{"dataMaps": [{{"id": 1, "score": {}}}]}})", score); }
    static int Load() { return ScoreConfig::LoadArchiveJson("Scores").OfRing(1).score; }
    std::filesystem::path Copy() const { return config.dataFolder / "Config/Json/Scores.json"; }
};

TEST_F(BaseArchiveTest, TheWritableCopyWinsAndIsMadeOnlyOnRequest) {
    AddFile("Config/Json/Scores.json", Scores(10));
    ScoreConfig::SetAutoWriteSingle(false);
    EXPECT_EQ(Load(), 10);
    EXPECT_FALSE(Files::Exists(Copy()));

    ScoreConfig::SetAutoWriteSingle(true);
    Load();
    EXPECT_EQ(Files::Read(Copy()), Scores(10));

    Files::Write(Copy(), Scores(20));
    EXPECT_EQ(Load(), 20);
}

TEST_F(BaseArchiveTest, AMissingTableIsWrittenEmptyAndThenHidesThePackagedOne) {
    EXPECT_EQ(ScoreConfig::LoadArchiveJson("Scores").GetCount(), 0);
    EXPECT_THAT(TakeLog(), ElementsAre("在Config/Json/Scores 中没有找到配置表"));
    AddFile("Config/Json/Scores.json", Scores(10));
    EXPECT_EQ(ScoreConfig::LoadArchiveJson("Scores").GetCount(), 0);
}

TEST_F(BaseArchiveTest, ABrokenCopyIsReportedLeftAloneAndPassedOver) {
    AddFile("Config/Json/Scores.json", Scores(10));
    for (const auto& [broken, problem] : {std::pair("{\"dataMaps\": [\n{oops", "line 2"), {"", "end of input"}}) {
        Archive::SaveText("Scores", broken);
        EXPECT_EQ(Load(), 10);
        EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(Copy().string()), HasSubstr(problem))));
        EXPECT_EQ(Files::Read(Copy()), broken);
    }
}

TEST_F(BaseArchiveTest, AFieldOfTheWrongTypeIsNamedAndReadsAsItsDefault) {
    Archive::SaveText("Scores", R"({"dataMaps": [{"id": 0}, {"id": 1, "score": "ten", "skillbar": 0.5, "note": 1}]})");
    const ScoreValue row = ScoreConfig::LoadArchiveJson("Scores").OfRing(1);
    EXPECT_EQ(row.score, 0);
    EXPECT_EQ(row.skillbar, 0.5f);
    EXPECT_THAT(TakeLog(), ElementsAre(testing::ContainsRegex("Scores.*dataMaps.*1.*score")));
}

TEST_F(BaseArchiveTest, AFolderThatCannotBeWrittenIsOneLogLine) {
    Files::Write(config.dataFolder / "Config", "a file in the folder's place");
    AddFile("Config/Json/Scores.json", Scores(10));
    EXPECT_EQ(Load(), 10);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(BaseArchiveTest, ARecordCanBeFilledFromCellsThatNoFileHolds) {
    LanguageConfig table;
    EXPECT_TRUE(table.Parse({{"ID", "7"}, {"Class_Name", "Texts"}, {"unknown", "x"}}));
    EXPECT_EQ(table.Key(), "7");
    EXPECT_EQ(ToJsonText(table), R"({"class_name":"Texts","dataMaps":[]})");

    LanguageConfig().Parse({{"name", "nameless"}});
    EXPECT_THAT(TakeLog(), ElementsAre("[LanguageConfig]类配置id不能为null"));
}

}  // namespace
}  // namespace gr
