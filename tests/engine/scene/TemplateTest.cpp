/*
 * Spawns scenes from template files written by the tests and checks how includes, overrides,
 * repeats and references resolve. Loading does not stop the test on a mistake: it logs a line, so
 * the mistakes are checked by the log alone. The last test turns to the resource folder that
 * templates come from.
 */
#include "engine/scene/Template.h"

#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = EngineFixture;

TEST_F(TemplateTest, IncludesAreOverriddenAndClonesPointIntoThemselves) {
    AddFile("Lamp.template.json", R"({
        "Probe": {"number": 1, "color": "#FF000080", "other": "Bulb", "onPoke": "Probe.SetNumber"},
        "children": [{"name": "Bulb", "scale": 2, "Probe": {}}]})");
    SceneObject& row = Spawn(R"({"Probe": {"peers": "./*", "other": "@Lamp"}, "children": [
        {"name": "Lamp{n}", "repeat": 2, "include": "Lamp", "Probe": {"number": "{n}"},
         "override": {"Bulb": {"position": [0, 1, 0], "Probe": null}}}]})");

    SceneObject& copy = row.Clone(&row);
    Probe& second = *copy.Get<Probe>()->peers.at(1);
    EXPECT_EQ(&second.object(), copy.FindChild("Lamp2"));
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.color, Color(1, 0, 0, 128 / 255.0f));
    ASSERT_EQ(second.other.get(), copy.FindChild("Lamp2/Bulb"));
    EXPECT_EQ(second.other->localScale(), Vec3(2));
    EXPECT_EQ(second.other->localPosition().y, 1);
    EXPECT_EQ(second.other->Get<Probe>(), nullptr);
    // A reference to an asset lies outside the cloned branch, so the clone keeps pointing at the
    // same one.
    EXPECT_EQ(copy.Get<Probe>()->other.get(), &Resources::Load<Template>("Lamp")->root());

    second.onPoke.Add(&second, &Probe::SetNumber);
    second.onPoke(7);
    EXPECT_EQ(second.number, 7);
    // The handler from the template was bound anew to the clone, so the original lamp keeps its
    // number.
    EXPECT_EQ(row.Get<Probe>()->peers[1]->number, 2);
    EXPECT_THAT(second.onPoke.HandlerNames(), ElementsAre("Probe.SetNumber", "Probe.SetNumber"));
}

TEST_F(TemplateTest, EachMistakeIsOneLineThatSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "Probe": {"number": 1.5}}]})",
         ".template.json: A/B: Probe.number: expected a whole number, not 1.5"},
        {R"({"Probe": {"numbr": 1}})", "Probe.numbr: Probe has no such field"},
        {R"({"Prob": {}})", "there is no component Prob"},
        {R"({"Probe": {"peers": [".", "Gone"]}})", "Probe.peers[1]: no Probe at \"Gone\""},
        {R"({"Probe": {"other": "X"}, "children": [{"name": "X", "repeat": 2}]})", "\"X\" could be"},
        {R"({"Probe": {"onPoke": "Probe.Gone"}})", "is not a described Class.Method"},
        {R"({"override": {"Gone": {}}})", "nothing named \"Gone\""},
        {R"({"rect": {"size": [1]}})", "rect.size: expected 2 numbers"},
        {R"({"children": [3]})", "expected an object"},
        {R"({"include": "Loop"})", "includes itself"},
        {"{\n\"name\" 1}", "line 2"},
    };
    // This has to exist before the cases run, as one of them includes it.
    AddFile("Loop.template.json", R"({"children": [{"include": "Loop"}]})");
    int index = 0;
    for (const auto& [json, report] : cases) {
        // Each case has its own file name, so no earlier asset can answer for it.
        const std::string path = fmt::format("Case{}", index++);
        AddFile(path + ".template.json", json);
        Scene::Spawn(path);
        // Exactly one line is expected, so a mistake must not cause further complaints down the
        // line.
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(report))) << json;
    }
}

TEST_F(TemplateTest, ResourcesAreListedLoadedLaterAndKeptInsideTheirFolder) {
    AddFile("Set/a.template.json", "{}");
    AddFile("Set/Deep/b.template.json", "{}");
    AddFile("Settee/c.template.json", "{}");
    // Subfolders are searched too, and capitals sort first. "Settee" starts with the same letters
    // but is another folder.
    EXPECT_THAT(Resources::List("Set", Template::kExtension), ElementsAre("Set/Deep/b", "Set/a"));

    std::shared_ptr<Template> loaded;
    Resources::LoadLater<Template>("Set/a", {&Scene::Create("owner"), [&](auto asset) { loaded = asset; }});
    // The callback waits for a later frame, even for a small file, so callers cannot count on the
    // asset right after the call.
    EXPECT_FALSE(loaded);
    Frames();
    // Comparing the pointers shows that both ways of loading share one asset.
    EXPECT_EQ(loaded, Resources::LoadAll<Template>("Set").at(1));

    for (const char* path : {"/etc/passwd", "Set/../../../../bin/tests"}) {
        // An absolute path and one that climbs out with ".." are both refused before reading.
        EXPECT_FALSE(Resources::ReadFile(path, ""));
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("leads out")));
    }
    EXPECT_FALSE(Scene::Spawn("Gone"));
    EXPECT_FALSE(Scene::Spawn("Gone"));
    // The missing asset is remembered, so two attempts log one line.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no such asset")));
}

}  // namespace
}  // namespace gr
