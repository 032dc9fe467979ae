/*
 * Feeds JSON texts to ParseJson and checks two results together: whether a value came back, and
 * exactly which lines were logged. The two must agree, since a text is accepted just when its
 * expected log is empty.
 */
#include "engine/core/Json.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using JsonTest = EngineFixture;

TEST_F(JsonTest, ReadsCommentsAndRefusesWhatIsBrokenOrTooDeep) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Many brackets but little depth: 201 elements follow one another, and the deepest point is 3
    // levels, array, array, object. It parses, so the limit of 100 counts levels open at once, not
    // brackets seen so far.
    std::string wide = "[{}";
    for (int row = 0; row < 200; ++row) wide += ", [{}]";
    wide += "]";
    const struct {
        std::string text;
        std::vector<std::string> log;
    } cases[] = {
        {"{\"rows\": [1, /* a note */ {\"a\": 2}]} // the end", {}},
        {nested(100), {}},
        {wide, {}},
        {nested(101), {"file: nested more than 100 deep"}},
        {"[" + nested(101) + ", 1", {"file: nested more than 100 deep"}},
        {"{\"a\": 1,}",
         {"file: parse error at line 1, column 9: syntax error while parsing object key - unexpected '}'; expected "
          "string literal"}},
        {"[1] 2",
         {"file: parse error at line 1, column 5: syntax error while parsing value - unexpected number literal; "
          "expected end of input"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text.substr(0, 40));
        EXPECT_EQ(ParseJson(each.text, "file").has_value(), each.log.empty());
        // TakeLog is compared on every pass, so lines of one case cannot leak into the next.
        EXPECT_EQ(TakeLog(), each.log);
    }
    EXPECT_EQ(ParseJson("[{\"a\": [1, 2]}, {}]", "file"), Json::parse(R"([{"a": [1, 2]}, {}])"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace gr
