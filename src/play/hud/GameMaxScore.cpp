#include "play/hud/GameMaxScore.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"

namespace gr {
namespace {

constexpr int kTitleText = 46;
/// Units: the icon to the left of the title, and the space between the texts.
constexpr float kIconWidth = 33;
constexpr float kSpace = 10;

}  // namespace

DESCRIBE(GameMaxScore, Component, text_Title, text_score, trans_text, SetValue);

void GameMaxScore::SetValue(int score) {
    text_score->SetNumber(score);
    text_Title->text = LanguageManager::GetText(kTitleText);
    Center();
}

void GameMaxScore::Center() {
    const float width = kIconWidth + text_Title->Extent().size().x + kSpace + text_score->Extent().size().x;
    trans_text->rect()->SetAnchoredPosition({kIconWidth - width / 2, 0});
}

}  // namespace gr
