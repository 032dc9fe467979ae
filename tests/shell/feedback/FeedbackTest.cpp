/*
 * Checks the short-lived messages laid over the game: toasts, the question dialog and the loading
 * cover. They are opened through the panel manager and judged by the texts on screen, the answers
 * called back or whether the panel counts as open.
 */
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSurvey.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

using testing::ElementsAre;

class FeedbackTest : public UiFixture {
protected:
    static UIPanelManager& panels() { return UIPanelManager::instance(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ShownText& shown : ShownTexts()) texts.push_back(shown.text);
        return texts;
    }
};

TEST_F(FeedbackTest, EachToastLastsTwoSeconds) {
    panels().OpenPanel(PanelName::Alert, {"first"});
    Run(1);
    panels().OpenPanel(PanelName::Alert, {2});
    Run(0.9f);
    // After 1.9 seconds both toasts show; at 2.1 the first is gone, as each keeps its own time.
    // The number 2 is shown as text.
    EXPECT_THAT(Texts(), ElementsAre("first", "2"));
    Run(0.2f);
    EXPECT_THAT(Texts(), ElementsAre("2"));
}

TEST_F(FeedbackTest, TheDialogAnswersOnceFromTheSideThatItsLayoutSays) {
    using Type = UITips::TipsType;
    using Answer = UITips::TipsBtnType;
    std::vector<Answer> answers;
    for (const Type type : {Type::Ok, Type::SureCancel, Type::CancelSure}) {
        panels().OpenTipPanel(type, {this, [&](Answer answer) { answers.push_back(answer); }}, "?");
        Frames();
        // The dialog is on screen, yet it does not count as an open panel.
        EXPECT_FALSE(panels().PanelIsOpen(PanelName::Tips));
        Tap({-60, -78});
        // The second tap hits the same spot after the dialog has gone and must not answer again.
        Tap({-60, -78});
        EXPECT_TRUE(Texts().empty());
    }
    EXPECT_THAT(answers, ElementsAre(Answer::Sure, Answer::Cancel));
}

TEST_F(FeedbackTest, LoadingEndsAtItsEarliestDeadlineAndForgetsTheOthers) {
    panels().OpenPanel(PanelName::Loading, {2});
    panels().OpenPanel(PanelName::Loading, {"3.5"});
    Run(2.1f);
    EXPECT_FALSE(panels().PanelIsOpen(PanelName::Loading));

    panels().OpenPanel(PanelName::Loading);
    // The unused 3.5-second deadline would have closed this one long ago.
    Run(29);
    EXPECT_TRUE(panels().PanelIsOpen(PanelName::Loading));
    // Text that is no number leaves no waiting time, so the cover closes within two frames.
    panels().OpenPanel(PanelName::Loading, {"soon"});
    Frames(2);
    EXPECT_FALSE(panels().PanelIsOpen(PanelName::Loading));
}

}  // namespace
}  // namespace gr
