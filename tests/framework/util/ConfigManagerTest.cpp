/*
 * Turns tables of text into typed rows through reflection and checks what each of two converters
 * accepts. ParseData2Maps reads XML or JSON into maps, ParseToInstance makes a row from a map, and
 * Load does both for the tables in the config folder, after which rows are fetched by id.
 * String2Instance is a separate path with its own rules for lists and flags. Further tests search
 * the type registry and copy graphs of objects that refer to each other.
 */
#include "engine/core/reflect/Describe.h"
#include "framework/util/config/ConfigManager.h"
#include "framework/util/config/String2Instance.h"
#include "framework/util/reflection/ReflectionUtility.h"
#include "framework/util/reflection/ScriptableUtility.h"
#include "framework/util/reflection/TypeUtility.h"
#include "shell/testing/TestConfig.h"
#include "support/EngineFixture.h"

namespace gr {

// Defined by the macro so that the names of the values can be looked up at run time.
BOOST_DEFINE_ENUM_CLASS(SampleSide, Left, Right)

struct SampleRow : BaseConfigOf<SampleRow> {
    // Members of several kinds, so that one row exercises numbers, flags, vectors, lists and
    // enums.
    int count = 0;
    bool on = false;
    Vec3 place;
    std::vector<int> numbers;
    std::vector<Vec3> path;
    SampleSide side = SampleSide::Left;
};
// Reflection sees the members named here. JSON lists the base's members first and then these in
// this order.
DESCRIBE(SampleRow, BaseConfig, count, on, place, numbers, path, side);

struct SampleNode : DataAsset {
    // A link to another node or back to an earlier one, so nodes can form cycles.
    Ref<SampleNode> next;
    std::vector<Ref<SampleNode>> all;
};
DESCRIBE(SampleNode, DataAsset, next, all);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ConfigManagerTest = EngineFixture;

TEST_F(ConfigManagerTest, LoadsEveryTableAndKeepsTheLaterOfTwoRows) {
    // Both rows have id 1 and the later replaces the whole table entry with a log line. Keys are
    // matched whatever their case, and "other", which the class does not have, is passed over
    // silently.
    AddFile(
        "Config/Json/Config/a.json",
        R"({"class_name": "TestConfig", "dataMaps": [{"id": "1", "value1": "old"}, {"id": "1", "VALUE1": "new", "other": "x"}]})");
    // class_name chooses the type of the rows. "yes" counts as true, and the blank between the
    // commas of " 4, ,0 " is skipped while the 0 is kept.
    AddFile(
        "Config/Json/Config/b.json",
        R"({"class_name": "SampleRow", "dataMaps": [{"id": "1", "count": "7", "on": "yes", "place": "1,2,3", "numbers": " 4, ,0 "}]})");
    ConfigManager::Instance().Load();
    EXPECT_EQ(TestConfig::Get("1")->value1, "new");
    const SampleRow& row = *SampleRow::Get("1");
    EXPECT_EQ(
        ToJsonText(row),
        R"({"id":"1","name":"","count":7,"on":true,"place":[1.0,2.0,3.0],"numbers":[4,0],"path":[],"side":"Left"})");
    // Asking for "0" is quietly answered with null; asking for "2" is logged.
    EXPECT_FALSE(TestConfig::Get("0") || TestConfig::Get("2"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("配置表TestConfig中发现重复key:1,已经被新的value覆盖", "id = 2 不存在TestConfig"));

    Restart();
    // Loaded rows belong to one run of the engine and are gone after Restart().
    EXPECT_FALSE(TestConfig::Get("1"));
}

TEST_F(ConfigManagerTest, EachFaultGivesItsLine) {
    // Each case has a row, whether an instance still comes of it, and the line logged. An unknown
    // class, a class outside BaseConfig or an unreadable number gives null. A bad vector or an
    // absent id is only reported, and a place of "0" passes without complaint.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"(<Nothing id="1"/>)", false, "not find the sub class[Nothing] in [BaseConfig]"},
        {R"(<Canvas id="1"/>)", false, "not find the sub class[Canvas] in [BaseConfig]"},
        {R"(<SampleRow id="1" count="x"/>)", false, "读取配置失败 class = SampleRow,id = 1,key = count,value = x"},
        {R"(<SampleRow id="2" place="1,2"/>)", true, "parse to Vector3 error 1,2"},
        {R"(<SampleRow place="0"/>)", true, "[SampleRow]类配置id不能为null"},
    };
    for (const auto& [xml, made, line] : cases) {
        // The last argument picks the format, 0 for XML and 1 for JSON. Each element below the
        // root becomes one map.
        EXPECT_EQ(ConfigManager::ParseToInstance(ConfigManager::ParseData2Maps("<rows>" + xml + "</rows>", 0).at(0)) !=
                      nullptr,
                  made);
        EXPECT_THAT(TakeLog(), ElementsAre(line));
    }
    EXPECT_TRUE(ConfigManager::ParseData2Maps("<rows><a", 0).empty());
    // All three give an empty result, but only one of them leaves a line in the log.
    for (const char* json : {"{", "[]", R"({"dataMaps": 3})"})
        EXPECT_TRUE(ConfigManager::ParseData2Maps(json, 1).empty());
    EXPECT_FALSE(ConfigManager::LoadResourceConfig<TestConfig>("none"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("A table of texts is not XML"), HasSubstr("A table of texts: "),
                                       "没有读取到文件:Configs/none"));

    // A table read from a file is named by its path.
    AddFile("Configs/broken.json", R"({"dataMaps": [)");
    // A file that is there but cannot be parsed gives an empty table, whereas one that cannot be
    // found gives no value at all.
    EXPECT_THAT(ConfigManager::LoadResourceConfig<TestConfig>("broken").value(), testing::IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("Configs/broken: ")));
}

TEST_F(ConfigManagerTest, TheOlderConverterHasRulesOfItsOwn) {
    // In this converter a number such as 2 switches a flag on. Zeros are dropped from lists, so
    // "4,0,5" becomes 4 and 5. Vectors are split at '#': the x in "1,x,3" reads as 0, the lone 0
    // is dropped, and the fourth number of "4,5,6,7" is ignored. The unknown key zz is logged and
    // the row is still made.
    const auto made = String2Instance::Table2Instance(TypeOf<SampleRow>(), {{"on", "2"},
                                                                            {"Numbers", "4,0,5"},
                                                                            {"path", "1,x,3# 0 #4,5,6,7"},
                                                                            {"side", "Right"},
                                                                            {"count", ""},
                                                                            {"zz", "1"}});
    EXPECT_EQ(
        ToJsonText(dynamic_cast<SampleRow&>(*made)),
        R"({"id":"","name":"","count":0,"on":true,"place":[0.0,0.0,0.0],"numbers":[4,5],"path":[[1.0,0.0,3.0],[4.0,5.0,6.0]],"side":"Right"})");
    EXPECT_FALSE(String2Instance::Set(*made, "side", "Up"));
    // The word true is no number to this converter, and such a value costs the whole instance, not
    // just the member.
    EXPECT_FALSE(String2Instance::Table2Instance(TypeOf<SampleRow>(), {{"on", "true"}}));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("[count]"), "Property [zz] function not exist in class SampleRow",
                                       "枚举gr::SampleSide 没有值Up",
                                       "Property [on] in class SampleRow cannot take true: it does not convert"));
}

TEST_F(ConfigManagerTest, TheRegistryIsSearchedThroughBases) {
    EXPECT_THAT(TypeUtility::GetSubTypeNames(TypeOf<BaseConfig>()),
                testing::UnorderedElementsAre("TestConfig", "SampleRow"));
    // A class's own members come before those of its base, the reverse of the order in JSON.
    EXPECT_THAT(ReflectionUtility::GetPropertyAndFieldNames(TypeOf<TestConfig>()),
                ElementsAre("Key", "value1", "value2", "value3", "id", "name"));
    EXPECT_THAT(ReflectionUtility::GetMethodNames(*TypeUtility::GetType("AudioSource")), ElementsAre("Play", "Stop"));
    // Names of enum values are matched whatever their case, and the result is the value's number.
    EXPECT_EQ(TypeUtility::GetValueByName<SampleSide>("RIGHT"), 1);
    EXPECT_FALSE(TypeUtility::GetValueByName<SampleSide>("Up"));
    EXPECT_THAT(TakeLog(), ElementsAre("node find Up in class gr::SampleSide"));
}

TEST_F(ConfigManagerTest, ADeepCopyKeepsSharingAndCycles) {
    SampleNode& root = *ScriptableUtility::CreateInstance<SampleNode>();
    SampleNode& leaf = *ScriptableUtility::CreateInstance<SampleNode>();
    leaf.name = "leaf";
    leaf.next = root;
    root.next = leaf;
    // The leaf is reached twice, here and through next, and root refers to itself. A copy that did
    // not remember what it had already copied would double the leaf or never end.
    root.all = {leaf, nullptr, root};

    SampleNode& copy = ScriptableUtility::Instantiate(root);
    EXPECT_NE(copy.next, root.next);
    // A new instance is named after its type, which is where "SampleNode" comes from.
    EXPECT_EQ(copy.name + copy.next->name, "SampleNodeleaf");
    // The way back from the copied leaf leads to the copy, not to the original root.
    EXPECT_EQ(copy.next->next.get(), &copy);
    // The null entry is dropped from the copied list, which holds two elements, while the original
    // keeps its three.
    EXPECT_EQ(copy.all, (std::vector<Ref<SampleNode>>{copy.next, copy}));
    EXPECT_EQ(root.all.size(), 3u);
}

}  // namespace
}  // namespace gr
