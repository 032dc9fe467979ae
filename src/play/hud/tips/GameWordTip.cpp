/*
 * Writes a randomly chosen text into a label on each enabling, or one fixed text on bonus levels.
 */
#include "play/hud/tips/GameWordTip.h"

#include "data/levels/BonusLevel.h"
#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "play/hud/NewGamePanel.h"

namespace gr {
namespace {

constexpr int kBonusText = 166;

}  // namespace

DESCRIBE(GameWordTip, Component, AllWord, text_word);

void GameWordTip::OnEnable() {
    if (!text_word) text_word = object().Get<Text>();
    if (!text_word || AllWord.empty()) return;
    // The upper bound is left out, so three ids give an index from 0 to 2. The list must not be
    // empty here.
    const int praise = AllWord[Random::Looks().Range(0, static_cast<int>(AllWord.size()))];
    text_word->text = LanguageManager::GetText(IsBonusLevel(NewGamePanel::curBigLevel) ? kBonusText : praise);
}

}  // namespace gr
