/*
 * Checks the helpers that split packed lists and turn base64 text into a texture.
 */
#include "shell/CommonFunc.h"

#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;

using CommonFuncTest = EngineFixture;

TEST_F(CommonFuncTest, PackedListsLoseOnlyTheirLastEmptyPiece) {
    EXPECT_THAT(CommonFunc::ToStringList("a,,b,", ',').value(), ElementsAre("a", "", "b"));
    EXPECT_FALSE(CommonFunc::ToStringList("", ','));
    // Number lists differ from string lists: an empty piece in the middle is dropped too.
    EXPECT_THAT(CommonFunc::ToIntList("3,,4,", ','), ElementsAre(3, 4));
}

TEST_F(CommonFuncTest, ATextThatHoldsNoPictureGivesABlankOne) {
    EXPECT_EQ(
        CommonFunc::Base64StringToTexture2D(
            "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVQI12P8zwAFTDAGAwATKQEDO7FpHgAAAABJRU5ErkJggg==")
            ->size(),
        IVec2(3, 2));
    // The last one is valid base64, but its three bytes are no picture. Each failure logs once.
    for (const char* bad : {"", "not base64!", "AAAA"}) {
        EXPECT_EQ(CommonFunc::Base64StringToTexture2D(bad)->size(), IVec2(4));
        EXPECT_EQ(TakeLog().size(), 1u) << bad;
    }
}

}  // namespace
}  // namespace gr
