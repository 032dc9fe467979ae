/*
 * Cooks small source trees in a temporary folder and checks the files that come out, the count of
 * files made and the errors, then tests the parser of notes by itself. Put fills the input folder,
 * Outputs lists the output folder, and both work on the one `order`, so each later Cook call in a
 * test meets what the earlier ones left behind.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "cook/Cooker.h"
#include "cook/sound/Synthesiser.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/platform/Files.h"
#include "playtest/TemporaryFolder.h"

namespace gr {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class CookerTest : public testing::Test {
protected:
    void Put(const std::string& name, std::string_view text) {
        fs::create_directories((order.sources / name).parent_path());
        Files::Write(order.sources / name, text);
    }

    std::vector<std::string> Outputs() const {
        std::vector<std::string> names;
        // Folders are listed as well as files, so a test also notices a folder that stays behind
        // empty. The order of such a walk is unspecified, hence the sort.
        for (const fs::path& path : fs::recursive_directory_iterator(order.output))
            names.push_back(path.lexically_relative(order.output).string());
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder folder;
    cook::Order order{folder.path() / "in", folder.path() / "out"};
};

TEST_F(CookerTest, RedoesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    Put("Image/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="3"/>)");
    Put("beep.sound.json", R"({"seconds": 0.1, "tracks": [{"notes": ["A4"], "partials": [[1, 0, 0]]}]})");
    Put("table.json", "{}");
    Put("README.md", "");
    // Four sources, but only three are cooked: the README yields no output.
    EXPECT_EQ(cook::Cook(order).cooked, 3);
    EXPECT_THAT(Outputs(), ElementsAre("Image", "Image/dot.png", "beep.ogg", "table.json"));
    // The width in a PNG takes bytes 16 to 19, highest first, after the 8-byte signature and the
    // length and type of the first chunk. Byte 19 is thus its lowest: the drawing 5 wide comes out
    // 10 wide.
    EXPECT_EQ(Files::Read(order.output / "Image/dot.png")->at(19), 10) << "the width in pixels";
    const auto beep = SoundDecoder::FromBytes(Files::Read(order.output / "beep.ogg").value());
    ASSERT_TRUE(beep);
    // 0.1 seconds at 44100 frames a second.
    EXPECT_EQ(beep->frames(), 4410) << "as long as its recipe, to the sample";
    EXPECT_EQ(cook::Cook(order).cooked, 0);

    Put("table.json", "[]");
    // The changed file is dated an hour back, so a check that only looks for newer sources would
    // miss it.
    fs::last_write_time(order.sources / "table.json", fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::remove(order.sources / "Image/dot.svg");
    EXPECT_EQ(cook::Cook(order).cooked, 1);
    EXPECT_THAT(Outputs(), ElementsAre("beep.ogg", "table.json"));
    EXPECT_EQ(Files::Read(order.output / "table.json"), "[]");

    const std::optional<std::string> first = Files::Read(order.output / "beep.ogg");
    // A tool time ahead of the outputs makes only the sound stale; the table is not cooked again,
    // so the count is 1.
    order.toolTime = fs::file_time_type::clock::now() + std::chrono::hours(1);
    EXPECT_EQ(cook::Cook(order).cooked, 1) << "a new synthesiser makes the sounds again";
    EXPECT_TRUE(Files::Read(order.output / "beep.ogg") == first) << "to the same bytes";
}

TEST_F(CookerTest, NamesEachBadSourceEveryTimeAndLeavesNoOutputForIt) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.svg", "<svg", "rsvg-convert failed"},
        {"b.sound.json", R"({"tracks": [{"nots": []}]})", "unknown field /tracks/0/nots"},
        {"c.sound.json", R"({"tracks": [{"notes": ["H4"]}]})", "not a pitch"},
        {"d.sound.json", "{}", "silent"},
    };
    for (const auto& [name, text, problem] : cases) {
        Put(name, text);
        // The second run meets the same unchanged source and must report it again rather than take
        // it as done.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(cook::Cook(order).errors, ElementsAre(AllOf(HasSubstr(name), HasSubstr(problem))));
        EXPECT_THAT(Outputs(), ElementsAre());
        // Without this the next case would get this one's error too, and ElementsAre allows just
        // one.
        fs::remove(order.sources / name);
    }
}

TEST(RecipeTest, ReadsChordsHoldsAndRests) {
    std::vector<std::tuple<double, double, long>> notes;
    // With steps of 0.5 from 1, the chord starts at 1 and the hold stretches it to 1 second. The
    // bar takes no time. The rest and its hold fill 2 to 3, so Bb3 starts at 3, and the bare
    // number, a pitch in hertz, at 3.5.
    for (const cook::Note& note : cook::ParseNotes({.notes = {"A4+C#5 - | . -", "Bb3 100"}, .start = 1, .step = 0.5}))
        notes.emplace_back(note.start, note.seconds, std::lround(note.pitch));
    EXPECT_EQ(notes, (decltype(notes){{1, 1, 440}, {1, 1, 554}, {3, 0.5, 233}, {3.5, 0.5, 100}}));
}

}  // namespace
}  // namespace gr
