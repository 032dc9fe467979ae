#pragma once

#include <vector>

#include "data/levels/OneCircleData.h"
#include "play/rings/ArcItem.h"

namespace gr {

/// Whether a ring is trading radii with another.
BOOST_DEFINE_ENUM_CLASS(ExtendRadiusState, Nomal, Extend)

/// One live ring: builds its arcs from a record, turns, and pulses its speed while its object is active. It is hidden
/// by scale zero.
class CircleItem : public Component {
public:
    using Arcs = std::vector<ArcItem*>;

    /// One for each entry of the record. Arc i is turned counter-clockwise by i times their common angle.
    std::vector<Ref<ArcItem>> allarc;
    /// Degrees a second, counter-clockwise, before the pulse and the speed-up.
    float speed = 0;
    float curSpeedAdd = 1;
    /// Seconds.
    float closetime = 0.2f;
    /// For the editing scene: the ring that is typed in, and its number, which -1 takes from the object's name.
    OneCircleData editorCircleData;
    int cid = -1;

    const OneCircleData& ArcData() const { return arcdata; }
    /// From 1, the innermost.
    int CircleIdx() const { return circleidx; }

    void CreateNewLevel(int cidx, const OneCircleData& data);
    /// Rebuilds the ring from `editorCircleData` and logs its arc string.
    void UpdateEditorCircleData();
    /// Back to hidden and empty.
    void ResetData();
    void ClearAllArc();
    void DoOpen() { object().SetLocalScale(Vec3(1)); }
    void DoClose() { object().SetLocalScale(Vec3(0)); }
    /// Shrinks the first arc and hides it.
    void DoClose_Center();
    /// Makes the glass invisible, and fades it in.
    void BeforePlayOpen();
    void OpenAllArcItem();

    void UpdateSpeed();
    void ChangeTurnTo();
    void SetRoundPlayerSpeed(float newSpeed) { speed = newSpeed; }

    /// After `waittime` seconds the arcs start moving to the radius of the pair's other ring, and back, over and over.
    void UpdateRadius(int smallidx, int bigidx, float waittime);
    void ResetRadiusState();
    ExtendRadiusState RadiusState() const { return _radiusstate; }

    /// Marks the ring as given to the replace prop.
    void SetReplace() { _isReplace = awaitsReplace_ = true; }
    /// Whether a ring prop has been used on it since it was built.
    bool IsReplace() const { return _isReplace; }
    /// From SetReplace until the ring is replaced, cleared or hidden.
    bool awaitsReplace() const { return awaitsReplace_; }
    /// Turns the ring into one whole arc of the best kind that still stands in it.
    void PropReplaceAllArc();
    void PropBreakAllArc();

    /// The standing arcs. A ring of polyhedra is no target for props, and answers none.
    Arcs GetCurArcExisting() const;
    /// The standing rings of the nested levels on its standing arcs.
    std::vector<CircleItem*> GetCurOneLevelExisting() const;
    /// The arcs that show.
    int GetAllArcCount() const;
    /// Hides the ring if nothing in it is left to break.
    bool IsHitAll();
    /// The unbreakable arcs.
    Arcs GetAll_0() const;
    Arcs GetAll_Bullet() const;
    Arcs GetAll_Gold() const;
    Arcs GetAll_Alpha() const;
    Arcs GetAll_Color() const;
    /// Pooled markers at the ring's corners, for the caller to give back.
    std::vector<SceneObject*> GetPoints() const;
    /// Null without arcs.
    SceneObject* GetFirstArcPos() const { return allarc.empty() ? nullptr : &allarc[0]->GetStartPos(); }

private:
    DESCRIBED

    void OnEnable() override { StartRoutine(UpdateSpeedByAdd()); }
    void OnDisable() override;
    void OnUpdate() override;

    int EntryCount() const { return static_cast<int>(arcdata.HitState.size()); }
    Arcs Select(bool (*wanted)(const ArcItem&)) const;
    void CreateArc(float angle, const ArcItemData& entry, float startangle);
    Routine UpdateSpeedByAdd();
    /// Lets the player fire again.
    void EndReplace();

    OneCircleData arcdata;
    int circleidx = 0;
    /// Turning as the record says, and not the other way.
    bool isleft = true;
    ExtendRadiusState _radiusstate = ExtendRadiusState::Nomal;
    bool _isReplace = false;
    bool awaitsReplace_ = false;
};

}  // namespace gr
