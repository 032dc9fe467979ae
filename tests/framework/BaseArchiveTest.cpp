/*
 * Loads configuration tables through the game's record classes and checks both what a look-up
 * finds and what the log says about it. A table can come from a packaged file, which AddFile
 * provides, or from a writable copy in the data folder, which Archive::SaveText writes and which
 * is preferred when it can be read. The copy and the log are carried from one step to the next
 * within a test. TakeLog empties the log, so it has to follow the load it checks, and the next
 * check then starts afresh.
 */
#include "data/levels/ConstellationConfig.h"
#include "data/levels/NewLevelConfig.h"
#include "data/levels/ScoreConfig.h"
#include "data/levels/SmallLevelConfig.h"
#include "data/tables/DailyRewardConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GoldStoreConfig.h"
#include "engine/platform/Files.h"
#include "framework/text/LanguageConfig.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct BaseArchiveTest : EngineFixture {
    static std::string Scores(int score) {
        // Doubled braces are fmt's way to write single ones, so the score is the only part filled
        // in.
        return fmt::format(R"({{"dataMaps": [{{"id": 1, "score": {}, "skillbar": 1}}]}})", score);
    }
    static int Load() { return ScoreConfig::LoadArchiveJson("Scores").OfRing(1).score; }
    // Where the writable copy belongs, whether or not it exists yet.
    std::filesystem::path Copy() const { return config.dataFolder / "Config/Json/Scores.json"; }
};

TEST_F(BaseArchiveTest, TheWritableCopyWinsAndIsMadeOnlyOnRequest) {
    AddFile("Config/Json/Scores.json", Scores(10));
    // The switch belongs to the class and not to one loaded table, so it has to be set before the
    // load it is meant to affect.
    ScoreConfig::SetAutoWriteSingle(false);
    EXPECT_EQ(Load(), 10);
    EXPECT_FALSE(Files::Exists(Copy()));

    ScoreConfig::SetAutoWriteSingle(true);
    Load();
    // The copy is compared as text: it holds the packaged file unchanged, not a table written out
    // anew.
    EXPECT_EQ(Files::Read(Copy()), Scores(10));

    // Both files now exist with different scores, so the 20 can only come from the copy.
    Files::Write(Copy(), Scores(20));
    EXPECT_EQ(Load(), 20);
}

TEST_F(BaseArchiveTest, AMissingTableIsWrittenEmptyAndThenHidesThePackagedOne) {
    // Nothing is packaged yet, so this load leaves an empty table in the data folder. That copy is
    // valid, so the later load reads it and never gets to the packaged row.
    EXPECT_EQ(ScoreConfig::LoadArchiveJson("Scores").GetCount(), 0);
    EXPECT_THAT(TakeLog(), ElementsAre("在Config/Json/Scores 中没有找到配置表"));
    AddFile("Config/Json/Scores.json", Scores(10));
    EXPECT_EQ(ScoreConfig::LoadArchiveJson("Scores").GetCount(), 0);
}

TEST_F(BaseArchiveTest, ABrokenCopyIsReportedLeftAloneAndPassedOver) {
    const std::string fallback = "Scores: " + Copy().string() + " cannot be read, so the packaged table is used";
    AddFile("Config/Json/Scores.json", Scores(10));
    // One text breaks off on its second line and the other is empty. Either way two messages are
    // expected, the first naming the file and the problem and the second the fallback, and the
    // packaged score of 10 is found.
    for (const auto& [broken, problem] : {std::pair("{\"dataMaps\": [\n{oops", "line 2"), {"", "end of input"}}) {
        Archive::SaveText("Scores", broken);
        EXPECT_EQ(Load(), 10);
        EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(Copy().string()), HasSubstr(problem)), fallback));
        // The broken text must survive the load, so the fallback may not write the packaged table
        // over it.
        EXPECT_EQ(Files::Read(Copy()), broken);
    }
}

// The rules stand, a missing or unreadable cell reads as its default and the first of two rows with one id is the one
// found, and each time the log names the row by its place and its id, and says what is used.
TEST_F(BaseArchiveTest, EachCellThatIsNotReadAndEachRowWhoseIdIsTakenIsToldOnce) {
    // One damaged or sparse table, the answer a look-up should give and the messages the load
    // should leave.
    struct Case {
        std::string_view note;
        // The name the table is saved and loaded under, which also opens each message about it.
        std::string_view file;
        std::string text;
        /// Loads the table and answers what the game would find in it.
        std::function<std::string()> find;
        // Answers are compared as text, so that numbers, counts and strings fit into one list.
        std::string found;
        // Compared whole and in order, so an unexpected extra message fails the case just as a
        // missing one does. An empty list means that the table loads in silence.
        std::vector<std::string> log;
    };
    // Gives back a function rather than a score, because the table is not saved until the loop
    // below reaches its case. The ring is copied into it, since this call is over by then.
    const auto score = [](int ring) {
        return [ring] { return std::to_string(ScoreConfig::LoadArchiveJson("Scores").OfRing(ring).score); };
    };
    // In the Tuning table with five rows, rows 2 to 4 have no readable id and are given "". Row 5
    // really holds "", so it alone is told as a copy, and the look-up finds row 2 with the value
    // "2". Rows that are not objects share a default id as well, without being told as copies. The
    // level whose chain ends at small_level_2 gets one message, though small_level_3 and
    // small_level_4 are absent too. The extra cell "note" in a Scores row brings none.
    const Case cases[] = {
        {"a missing cell",
         "Scores",
         R"({"dataMaps": [{"id": 1, "skillbar": 0.5}]})",
         score(1),
         "0",
         {"Scores, row 1 (id 1), score: missing, so 0 is used"}},
        {"a cell of the wrong type",
         "Scores",
         R"({"dataMaps": [{"id": 1, "score": "ten", "skillbar": 0.5, "note": 1}]})",
         score(1),
         "0",
         {R"(Scores, row 1 (id 1), score: expected a whole number, not "ten", so 0 is used)"}},
        {"a row whose id is taken",
         "Scores",
         R"({"dataMaps": [{"id": 1, "score": 10, "skillbar": 1}, {"id": 2, "score": 30, "skillbar": 1},
                          {"id": 1, "score": 20, "skillbar": 1}]})",
         score(1),
         "10",
         {"Scores, row 3 (id 1), id: row 1 has it already, so a look-up by it finds row 1"}},
        {"rows that are no rows, named by their places and no copies of each other",
         "Scores",
         R"({"dataMaps": [{"id": 1, "score": 10, "skillbar": 1}, 5, "six"]})",
         score(1),
         "10",
         {"Scores, row 2: expected an object, not number, so each of its cells is its default",
          "Scores, row 3: expected an object, not string, so each of its cells is its default"}},
        {"ids that are not read, which are no copies, though a look-up by the id they are given finds the first",
         "Tuning",
         R"({"dataMaps": [{"id": "A", "value": "1"}, {"id": 7, "value": "2"}, {"id": [8], "value": "3"},
                          {"value": "4"}, {"id": "", "value": "5"}]})",
         [] { return std::string(GameDataConfig::LoadArchiveJson("Tuning").GetValueById_String("")); },
         "2",
         {R"(Tuning, row 2, id: expected a text, not 7, so "" is used)",
          R"(Tuning, row 3, id: expected a text, not [8], so "" is used)",
          R"(Tuning, row 4, id: missing, so "" is used)",
          R"(Tuning, row 5 (id ""), id: row 2 has it already, so a look-up by it finds row 2)"}},
        {"a big level without its balls",
         "Levels",
         R"({"dataMaps": [{"id": 3, "small_level_1": 11, "small_level_2": 0, "small_level_3": 0, "small_level_4": 0,
                          "center_type": 0, "veer": "", "expand": "", "gold_center": 0}]})",
         [] { return std::to_string(NewLevelConfig::LoadArchiveJson("Levels").GetValueById(3)->bullet); },
         "0",
         {"Levels, row 1 (id 3), bullet: missing, so 0 is used"}},
        {"a big level's chain ended early, and the places after its end left out",
         "Levels",
         R"({"dataMaps": [{"id": 4, "small_level_1": 11, "center_type": 0, "bullet": 10, "veer": "", "expand": "",
                          "gold_center": 0}]})",
         [] { return std::to_string(NewLevelConfig::LoadArchiveJson("Levels").GetValueById(4)->AllLevel().size()); },
         "1",
         {"Levels, row 1 (id 4), small_level_2: missing, so 0 is used"}},
        {"a ring without its speed, and rings that are not there",
         "Rings",
         R"({"dataMaps": [{"id": 11, "num": 2, "c_1_hit": "1,1", "c_1_speed": 30, "c_2_hit": "1", "c_2_shape": "x"}]})",
         [] { return std::to_string(SmallLevelConfig::LoadArchiveJson("Rings").GetValueById(11)->c_2_speed); },
         std::to_string(0.0f),
         {R"(Rings, row 1 (id 11), c_2_shape: expected a whole number, not "x", so 0 is used)",
          "Rings, row 1 (id 11), c_2_speed: missing, so 0.0 is used"}},
        {"a product known by its ID, without the words that nothing reads, and another with its ID that the store "
         "still lists",
         "Products",
         R"({"dataMaps": [{"ID": 4, "productID": "a", "num": 5, "type": "1", "price": 6, "Icon": ""},
                          {"ID": 4, "productID": "b", "num": 50, "type": "1", "price": 60, "Icon": ""}]})",
         [] {
             // Kept in a variable because both the look-up and the list are read from it. The
             // look-up stops at the first of the two rows, with num 5, while the list still holds
             // both, which gives "5 of 2".
             const GoldStoreConfig products = GoldStoreConfig::LoadArchiveJson("Products");
             return fmt::format("{} of {}", products.GetValueById(4)->num, products.GetAllValue().size());
         },
         "5 of 2",
         {"Products, row 2 (id 4), ID: row 1 has it already, so a look-up by it finds row 1"}},
        {"rows under another name",
         "Scores",
         R"({"dataMap": [{"id": 1, "score": 10, "skillbar": 1}]})",
         [] { return std::to_string(ScoreConfig::LoadArchiveJson("Scores").GetCount()); },
         "0",
         {R"(Scores: the file has no "dataMaps", so the table has no rows)"}},
        {"a sign-in day without the words that nothing reads",
         "Days",
         R"({"dataMaps": [{"ID": 1, "Items": "0:50", "Icon": "gold_1", "DailyName": "2061"}]})",
         [] { return std::to_string(DailyRewardConfig::LoadArchiveJson("Days").GetValueById(1)->allItem().size()); },
         "1",
         {}},
        {"a page of the map with only what the map reads",
         "Pages",
         R"({"dataMaps": [{"id": 1, "name_CN": "a", "name_EN": "b", "levelID": "1,2"}]})",
         [] {
             // The cell "1,2" is split at its comma into two ids.
             return std::to_string(ConstellationConfig::LoadArchiveJson("Pages").GetValueById(1)->LevelIDs().size());
         },
         "2",
         {}},
        {"a tuning value without its note",
         "Tuning",
         R"({"dataMaps": [{"id": "LEVEL_MAX", "value": "100"}]})",
         [] { return std::string(GameDataConfig::LoadArchiveJson("Tuning").GetValueById_String("LEVEL_MAX")); },
         "100",
         {}},
        {"a text without its words",
         "Texts",
         R"({"class_name": "LanguageConfig", "dataMaps": [{"id": "7", "value": "a"}, {"id": "8"}, {"id": "7", "value": "b"}]})",
         [] { return LanguageConfig::LoadArchiveJson("Texts").GetTextById("7"); },
         "a",
         {R"(Texts, row 2 (id "8"), value: missing, so "" is used)",
          R"(Texts, row 3 (id "7"), id: row 1 has it already, so a look-up by it finds row 1)"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.note);
        // Replaces the copy left by an earlier case, as several cases share a file name.
        Archive::SaveText(each.file, each.text);
        // This must come before the log is taken, because the load happens inside the call.
        EXPECT_EQ(each.find(), each.found);
        EXPECT_EQ(TakeLog(), each.log);
    }
}

// However damaged, one table says no more than a screenful, and the count of what it leaves out, which is an error
// when an error is among it, even if those told are only warnings. The next table has its own screenful.
TEST_F(BaseArchiveTest, ADamagedTableIsToldInAFewLinesAndACountOfTheRest) {
    std::vector<std::string> rows, told;
    // Rows 1 to 30 are objects without a value, and the other 970 are plain numbers. The first 20
    // problems are told one by one, which leaves 10 missing values and 970 rows that are no
    // objects: 980 for the closing line.
    for (int row = 1; row <= 1000; ++row) rows.push_back(row <= 30 ? fmt::format(R"({{"id": "A{}"}})", row) : "0");
    for (int row = 1; row <= 20; ++row)
        told.push_back(fmt::format(R"(Tuning, row {} (id "A{}"), value: missing, so "" is used)", row, row));
    told.push_back("Tuning: 980 more problems with its rows are not told");
    Archive::SaveText("Tuning", fmt::format(R"({{"dataMaps": [{}]}})", fmt::join(rows, ", ")));
    std::vector<Log::Level> levels;
    // The tap notes the level of each message, which the texts from TakeLog do not show. It refers
    // to a local list, so it has to be removed before the test returns, and also before the ASSERT
    // below, which can leave early.
    Log::SetTap([&](Log::Level level, std::string_view) { levels.push_back(level); });

    EXPECT_EQ(GameDataConfig::LoadArchiveJson("Tuning").GetCount(), 1000);
    EXPECT_EQ(TakeLog(), told);
    // A second load tells the same lines again in full, so the limit counts per load and is not
    // used up by the first.
    GameDataConfig::LoadArchiveJson("Tuning");
    EXPECT_EQ(TakeLog(), told);
    Log::SetTap(nullptr);
    // Two loads of 21 lines each. Entries 0 to 19 are the warnings told by the first load, and
    // entry 20 is its closing count, raised to an error by the rows that are no objects among
    // those left out.
    ASSERT_EQ(levels.size(), 42u);
    EXPECT_EQ(levels[19], Log::Level::Warning);
    EXPECT_EQ(levels[20], Log::Level::Error);
}

TEST_F(BaseArchiveTest, AFolderThatCannotBeWrittenIsOneLogLine) {
    // A plain file now has the name of the folder that the copy needs, so the copy cannot be made.
    // The packaged table is still read, and the failure costs one message and no more.
    Files::Write(config.dataFolder / "Config", "a file in the folder's place");
    AddFile("Config/Json/Scores.json", Scores(10));
    EXPECT_EQ(Load(), 10);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(BaseArchiveTest, ARecordCanBeFilledFromCellsThatNoFileHolds) {
    LanguageConfig table;
    // Cell names are matched without regard to case: "ID" fills the key and "Class_Name" the class
    // name. A name that the record does not know is passed over and does not make the parse fail.
    EXPECT_TRUE(table.Parse({{"ID", "7"}, {"Class_Name", "Texts"}, {"unknown", "x"}}));
    EXPECT_EQ(table.Key(), "7");
    // The key is not among the fields written out, and a table without rows is written with an
    // empty list.
    EXPECT_EQ(ToJsonText(table), R"({"class_name":"Texts","dataMaps":[]})");

    // With no id among the cells, the record reports the lack under its class name.
    LanguageConfig().Parse({{"name", "nameless"}});
    EXPECT_THAT(TakeLog(), ElementsAre("[LanguageConfig]类配置id不能为null"));
}

}  // namespace
}  // namespace gr
