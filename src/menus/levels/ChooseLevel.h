#pragma once

#include <vector>

#include "engine/core/reflect/Enum.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class PageViewHorizontal;
class Text;
class Toggle;

BOOST_DEFINE_ENUM_CLASS(LevelConfigType, Nomal, Hard)
BOOST_DEFINE_ENUM_CLASS(GameType, CLASSIC, TERMINATION, EXPANSION, ROUND)

/// A page dot of the chapter chooser.
class ChooseLevelPageItem : public Component {
public:
    Ref<SceneObject> obj_choose;

    void SetState(bool chosen) { obj_choose->SetActive(chosen); }
};

/// Colours the label of the difficulty toggle beside it.
class ChooseLevelToggle : public Component {
public:
    Ref<Text> label;
    Color color_false{0.5f, 0.5f, 0.5f, 1};

    void OnValueChange();

private:
    void OnStart() override;
};

/// A chooser of chapters, one to a page, with a toggle for each difficulty. No screen has one at present.
class ChooseLevel : public Component {
public:
    Ref<PageViewHorizontal> pageView;
    Ref<Text> text_title;
    std::vector<Ref<ChooseLevelPageItem>> pageItems;
    /// In the order of LevelConfigType.
    std::vector<Ref<Toggle>> toggles;
    int groupCount = 0;
    LevelConfigType curConfigType = LevelConfigType::Nomal;
    GameType curGameType = GameType::CLASSIC;

    void SetValue(GameType gametype);
    void UpdateLevel() { ChangeConfigType(); }
    /// Follows the first toggle that is on.
    void ChangeConfigType();
    /// Fixes the difficulty, and hides the toggles.
    void ResetLevelConfigType(LevelConfigType type);
    LevelConfigType GetLevelConfigType() const { return curConfigType; }

    void UpdateChapterTitle(int idx);
    void UpdateCurPage(int page);

private:
    void OnEnable() override;
};

}  // namespace gr
