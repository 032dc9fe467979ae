/*
 * Looks at the running game and answers what it finds as JSON or plain values, without changing
 * the game. Panels come from the panel manager, the level and its rings from the scene, and the
 * launcher from its singleton. GameState replaces a part that isn't there with null, 0 or false,
 * so its keys are the same in any scene. LevelResult and SmallLevelsLeft both rest on
 * NewGamePanel, the first on its open panel and the second on its static level numbers.
 */
#include "playtest/GameState.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/ui/Image.h"
#include "play/NewCircleControl.h"
#include "play/hud/GameScore.h"
#include "play/hud/NewGamePanel.h"
#include "play/props/GameProp_Break.h"
#include "play/rings/CircleItem.h"
#include "playtest/bot/Watcher.h"
#include "shell/guide/GuidePanel.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/mesh/CircleMaker3D.h"

namespace gr {
namespace {

Json OpenPanels() {
    Json names = Json::array();
    for (const Ref<BasePanel>& panel : UIPanelManager::instance().openpanels())
        names.push_back(EnumName(panel->panel_name));
    return names;
}

Json ShownViews() {
    Json names = Json::array();
    // Without a UIManager the list stays empty. The manager's list may hold hidden views too, so
    // the active ones are picked out.
    if (const UIManager* views = UIManager::Instance())
        for (const Ref<UIBase>& view : views->UIList)
            if (view->object().active()) names.push_back(view->type().name);
    return names;
}

/// Null unless the panel is open.
template <class Panel>
Panel* Opened(PanelName name) {
    // The cast is unchecked, so `Panel` must be the class that belongs to `name`. Null passes
    // through it unchanged.
    return static_cast<Panel*>(UIPanelManager::instance().GetPanel(name));
}

double Rounded(double value) {
    // For example, -0.0004 becomes -0.4, rounds to -0 and would be written as "-0.0"; adding 0.0
    // turns it into plain 0.
    return std::round(value * 1000) / 1000 + 0.0;  // never -0
}

bool ShownBelow(const std::vector<SceneObject*>& objects, const std::string& suffix) {
    return std::ranges::any_of(objects, [&](const SceneObject* object) {
        // The slash put before the path makes whole names match: "/Ring" fits "Ring" and
        // "Top/Ring", but not "BigRing". An inactive object ends its branch, so active children
        // below it don't count as shown.
        return object->active() && (('/' + object->path()).ends_with(suffix) || ShownBelow(object->children(), suffix));
    });
}

}  // namespace

Result LevelResult() {
    const auto* panel = Opened<NewGamePanel>(PanelName::NewGamePanel);
    // The win screen is asked first and decides if both are active. A closed panel gives `none`.
    if (panel && panel->obj_success->active()) return Result::won;
    return panel && panel->obj_fail->active() ? Result::failed : Result::none;
}

int BallsInFlight() {
    // Uses the launcher without asking whether there is one; GameState tests instanceIsNull before
    // it calls this.
    return static_cast<int>(C3PlayerControl::instance().usedballs.size());
}

int SmallLevelsLeft() {
    const NewLevelValue* level = ConfigControl::instance().NewLevelConf().GetValueById(NewGamePanel::curBigLevel);
    // The index counts from 0: of 3 small levels, index 0 leaves 3 - 1 - 0 = 2 and index 2 leaves
    // 0. The size becomes an int before the subtraction, as an unsigned one would wrap round below
    // zero, and max() covers an empty list. An unknown level has none left.
    return level ? std::max(0, static_cast<int>(level->AllLevel().size()) - 1 - NewGamePanel::curlevelidx) : 0;
}

// A developer's scene may lack any of the game's parts, and looking must not create them.
Json GameState() {
    const auto* level = Scene::Find<NewCircleControl>();
    const auto* launcher = C3PlayerControl::instanceIsNull() ? nullptr : &C3PlayerControl::instance();
    const auto* panel = Opened<NewGamePanel>(PanelName::NewGamePanel);
    const auto* skillBar = panel ? panel->object().GetInChildren<GameProp_Break>(Search::All) : nullptr;
    const auto* guide = Opened<GuidePanel>(PanelName::GuidePanel);
    // Interpreter::Look finds plain keys in this object, so a key added here can be used in
    // `expect` and `until` at once, and a renamed one breaks the scripts that name it.
    return {{"panels", OpenPanels()},
            {"views", ShownViews()},
            {"level", NewGamePanel::curBigLevel},
            {"small_level", NewGamePanel::curlevelidx},
            {"playing", level && level->isGamePlay},
            {"paused", level && level->ispause},
            {"result", EnumName(LevelResult())},
            {"balls", launcher ? launcher->GetBallNum() : 0},
            {"in_flight", launcher ? BallsInFlight() : 0},
            {"score", panel ? panel->gameScore->curscore : 0},
            {"gold", PlayerData::instance().GetPlayerGold()},
            {"beans", PlayerData::instance().Beans},
            {"skill", skillBar ? Rounded(skillBar->img_prop->fillAmount) : 0.0},
            {"continuous", GameProp_Break::IsContinuous},
            {"guide", guide ? guide->GetCurGuideIdx() : 0},
            {"objects", Scene::Get().objectCount()},
            {"time", Rounded(Clock::Now())}};
}

bool ObjectShown(std::string_view end) {
    return ShownBelow(Scene::Get().roots(), fmt::format("/{}", end));
}

Json RingsJson() {
    Json rings = Json::array();
    const auto* level = Scene::Find<NewCircleControl>();
    // No level gives an empty array rather than null, so the number of rings can still be asked
    // for and is 0.
    if (!level) return rings;
    for (const Ref<CircleItem>& ring : level->allcircle) {
        // Rings without arcs are left out, so a ring's place in the array can differ from its own
        // index, which is why "ring" carries that.
        if (ring->allarc.empty()) continue;
        Json arcs = Json::array();
        for (const Ref<ArcItem>& arc : ring->allarc)
            arcs.push_back({{"kind", EnumName(KindOf(*arc))},
                            {"standing", arc->IsStanding()},
                            {"radius", Rounded(arc->circlemaker3d->layout().actualRadius())},
                            {"opacity", Rounded(arc->circlemaker3d->colorOptions->GetFloat("_Transparency"))}});
        // The speed is the product of the ring's own speed, its current factor and the level's, so
        // it changes while the ring's base speed stays the same.
        rings.push_back({{"ring", ring->CircleIdx()},
                         {"angle", Rounded(ring->object().localEulerAngles().z)},
                         {"speed", Rounded(ring->speed * ring->curSpeedAdd * level->Expedite())},
                         {"arcs", std::move(arcs)}});
    }
    return rings;
}

}  // namespace gr
