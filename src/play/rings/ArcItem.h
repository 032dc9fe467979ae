#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/levels/OneCircleData.h"
#include "data/levels/SectorData.h"
#include "engine/scene/SceneObject.h"
#include "framework/SoundManager.h"

namespace gr {

class C3Ball;
class CircleItem;
class CircleMaker3D;
class Material;
class Mesh;
class MeshCollider;
class OneLevel;

/// One glass arc of a ring. It runs what its type does from the moment it is active, judges each ball that touches it,
/// and pays for its break.
class ArcItem : public Component {
public:
    /// The middle radius of ring 1, the step to each next ring, the glass's thickness and depth, and the centre's
    /// radius.
    static constexpr float RADIUS_BASE = 0.8f;
    static constexpr float RADIUS_ADD = 0.4f;
    static constexpr float HEIGHT = 0.15f;
    static constexpr float RADIUS_CENTER = 0.6f;

    /// Any break, by any ball: the ring's number, and how many arcs broke.
    static inline Event<int, int> eventBreakGlass;
    // The rest are for plain balls only. The object marks the place, and may be one of the stage pool's markers.
    /// Normal glass broke on that ring.
    static inline Event<int> eventAddSkill;
    static inline Event<SceneObject&> eventHitEnergy;
    /// With the text of what was paid.
    static inline Event<SceneObject&, const std::string&> eventHitGold;
    static inline Event<SceneObject&, const std::string&> eventHitBullet;
    /// Glass of any kind broke.
    static inline Event<SceneObject&> eventHitRedpacket;

    Ref<CircleMaker3D> circlemaker3d;
    /// By ring number less one: along +x of a common parent, each at its ring's radius.
    std::vector<Ref<SceneObject>> obj_uipos;
    /// A prop's break: the glass swells by this factor, in this material.
    float changesize_rate = 2;
    std::shared_ptr<Material> mat_change;
    std::string sound_change = "change";
    std::string sound_boom1 = "crash";
    std::string sound_boom2 = "hit1";

    Ref<CircleItem> circleitem;

    /// The sector of ring `idx`; 0 is the centre's disc.
    static SectorData DealRadius(int idx, float angle);

    /// Takes an entry, without building anything.
    void BaseIni3D(int hitNum, ArcTypeEnum arcType, int levelId, int idx);
    /// Takes an entry and builds the glass. `segmentsnum` is the number of polygon sides that it covers.
    void SetValue3D(float angle, int hitNum, ArcTypeEnum arcType, int levelId, int idx, int segmentsnum);
    /// Builds it again over another angle.
    void UpdateArc3D(float angle) { Build(angle, 1); }
    /// Builds it again at its own ring's radius.
    void UpdateArcItem();
    /// Moves between the radii of two rings for as long as its own ring is expanding.
    Routine UpdateArc3D(float angle, int cidx, int endidx, float time_startwait);
    /// Takes it out of the ring without a break.
    void Remove();
    void ClearArc();

    void CollisionEnter(SceneObject& obj_collision);
    void UpdatePropBreak();

    /// A gap.
    bool IsNull() const { return ArcData.hitNum < 0; }
    bool IsStanding() const { return !IsNull() && !broken_; }
    bool IsNeedHit() const { return canhit && !broken_; }
    // What it is at this moment. Gold goes before the other two.
    bool CanHit() const { return canhit; }
    bool IsColor() const { return _iscolor; }
    bool IsGold() const { return _isgold; }
    void SetGold(bool state) { _isgold = state; }
    ArcTypeEnum GetArcType() const { return ArcData.arcType; }
    const SectorData& sector() const { return curdata; }
    static int GetMaterialsIdx(int hittime);

    /// A marker at the arc's middle. On a polygon it is the stage pool's, to be given back.
    SceneObject& GetCenterPos();
    SceneObject& GetStartPos() { return MarkerAt(curdata.angleDegree / 2); }
    SoundPos GetSoundPos();
    /// Empty without a nested level.
    std::vector<CircleItem*> GetOneLevelCircleExisting() const;
    std::shared_ptr<Mesh> selfmesh() const;
    MeshCollider* pcollider() const;

private:
    DESCRIBED

    void OnEnable() override;

    ShapeTypeEnum Shape() const;
    int EntryCount() const;
    int MaterialIdx() const;
    SceneObject& MeshObject() const;
    /// The ring's marker, turned that many degrees counter-clockwise from the arc's start.
    SceneObject& MarkerAt(float degrees);
    void Build(float angle, int segmentsnum);
    void BuildSector(const SectorData& sector, int segmentsnum);
    void UpdateMeshAngle();

    Routine UpdateAlpha();
    Routine UpdateColor();
    void OpenNestedLevel();

    void BallIsNomal(C3Ball& ball);
    void BallIsArc();
    void BallIsCircle();
    void PayReward();
    /// Raises an event at the arc's middle.
    template <class... Args>
    void Announce(Event<SceneObject&, const Args&...>& event, const Args&... args);
    void ShowEffCrazing();
    void ShowGoldBreak(int pieces);

    /// A fresh copy is plain glass until it is given its entry.
    ArcItemData ArcData{ArcItemData::kNormal};
    int circleidx = 0;
    bool canhit = true;
    bool _iscolor = false;
    bool _isgold = false;
    bool broken_ = false;
    SectorData curdata;
    std::shared_ptr<Material> curMaterial;
    Ref<OneLevel> onelevel;
};

}  // namespace gr
