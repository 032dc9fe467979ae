#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "data/levels/CircleData.h"
#include "data/levels/NewLevelConfig.h"
#include "framework/SoundManager.h"
#include "framework/singleton/SingletonMono.h"
#include "play/rings/RingSet.h"

namespace gr {

class Animator;
class C3LevelPathItem;
class GameCenterItem;
class GamePropCube;
class Material;
class Mesh;
class Shader;

/// The level controller: owns the running big level's play state, rings, centres and glass materials, and takes each
/// small level from its record to play.
///
/// It is driven from outside. The in-game panel hands it a record (IniLevel); the camera's arrival places the centres
/// (IniCenter); the map moves to the current centre, where the rings are built; and the opening vortex, or for later
/// small levels the end of that move, opens them (OpenAllCircle) and starts play (CloseCreateEffect).
class NewCircleControl : public SingletonMono<NewCircleControl>, public RingSet {
public:
    // Indices of glass: of `material_model`, and of the colour control's attribute sets.
    static constexpr int kUnbreakableGlass = 0;
    static constexpr int kNormalGlass = 1;
    /// Followed by those of the other colour schemes.
    static constexpr int kFirstBulletGlass = 2;
    static constexpr int kGoldGlass = 6;

    /// Play was switched on or off.
    static inline Event<bool> eventUpdateGameState;
    /// The map sets out for another centre.
    static inline Event<> eventUpdateLevelProgress;
    /// A run of breaks has earned that word.
    static inline Event<HitType> eventContinueHit;

    Ref<SceneObject> obj_rotate;
    /// Its states "next" and "end" break the centre; see CenterBreak.
    Ref<Animator> animator_center;
    std::vector<std::shared_ptr<Material>> material_model;
    /// The planes that shards bounce off.
    std::vector<Ref<SceneObject>> allBoundryPanel;
    /// What the centres are copied from.
    Ref<SceneObject> obj_centeritem;
    /// Holds the current centre. Balls are fired at it.
    Ref<SceneObject> trans_centerparent;
    Ref<SceneObject> obj_Battery;
    /// Carries rings, launcher and camera along the level's path.
    Ref<SceneObject> mapmove;
    Ref<GamePropCube> propcube;
    /// What a burst of shards is copied from.
    Ref<SceneObject> eff_break;
    /// Breaks beyond these two are heard from that side.
    Ref<SceneObject> obj_left;
    Ref<SceneObject> obj_right;

    /// The factor on the rings' speed while the speed-up button is held.
    float expediteValue = 3;
    /// Seconds: of each of the two legs of a map move, before the rings open, and from one ring to the next.
    float center_movetime = 1;
    float opencircle_delaytime = 0.3f;
    float opencircletime = 0.2f;
    std::string sound_Level_Change = "Level_Change";

    // --- Play state

    bool isGamePlay = false;
    /// Some panel holds a pause.
    bool ispause = false;
    bool isexpedite = false;

    bool IsGamePlay() const { return isGamePlay && !ispause; }
    bool IsPause() const { return ispause; }
    /// Does not look at the pause.
    bool CanFire() const { return isGamePlay && !IsReplace(); }
    void SetGamePlay(bool state);
    void GameOver() { SetGamePlay(false); }
    /// The panels that pause the level. Each holds a pause of its own, and play goes on once none holds one: one
    /// panel's end of a pause does not end another's.
    enum class PauseBy { Level, Settings, Store, Guide };
    void HoldPause(PauseBy holder, bool state);
    /// The in-game panel's own pause.
    void eventGamePause(bool state) { HoldPause(PauseBy::Level, state); }
    void SetExpediteState(bool state) { isexpedite = state; }
    float Expedite() const { return isexpedite ? expediteValue : 1; }
    float GetPitch() const { return 1; }
    bool IsVeer() const { return BigLevelData.IsVeer; }
    /// The SmallLevelConfig row of the small level being played; 0 before the first.
    int CurSmallLevelId() const { return BigLevelData.LevelID; }
    CenterTypeEnum GetBigLevelCenterType() const { return BigLevelData.CenterType; }
    /// The current small level's point of the path, and that point's grid. Null before the first level.
    C3LevelPathItem* CurCenterPathItem() const;
    Animator* CurGrid() const;
    /// Whether this is the last centre of a level whose gold centre is not taken yet.
    bool CurIsGoldCenter() const;

    // --- Set-up

    /// Takes the record of small level `idx`. Without one, nothing will be built.
    void IniLevel(const CircleData* cdata, const LevelData& lvdata, int idx);
    /// Puts the map at the start of a path.
    void MapMoveRotate();
    void OpenFirstGrid();
    /// Starts the big level: loads the launcher, places the centres and goes to the first.
    void IniCenter();
    /// For the editing scene: one centre, without a record, rings or play.
    void EditorIniCenter();
    void NextCenter();
    void OpenAllCircle();
    void CloseCreateEffect();
    /// Builds and shows the rings one by one, from the outside in.
    Routine CreateExpansionCircle(float startwait);

    // --- The end of a small level

    /// Recalls the balls in flight.
    bool ShowNextCircle();
    void PlayNext() { PlayCenter("next"); }
    void PlayEnd() { PlayCenter("end"); }
    void CenterPlayEnd();
    void ClearCircle();
    /// For leaving the level, at any moment.
    void ClearAll();

    // --- Glass

    /// The current big level's colour scheme, 0 to 3.
    int GetColorIdx() const;
    static int GetColorByLevel(int levelid) { return (levelid % 4 + 4) % 4; }
    int GetMaterialIdx(bool iscolor, bool canhit, bool isgold) const;
    /// A material of the caller's own, until the rings are cleared.
    std::shared_ptr<Material> CreateMaterial(bool iscolor, bool canhit, bool isgold);
    /// The shared material of that kind.
    std::shared_ptr<Material> GetColorMaterial(bool iscolor, bool canhit, bool isgold) const;
    std::shared_ptr<Material> GetModelMaterial() const { return GetColorMaterial(true, true, false); }
    void UpdateQuality(const std::shared_ptr<Shader>& shader);

    // --- Hits and props

    /// Names the run of breaks so far, and raises `eventContinueHit` if there is a word for it.
    HitType SetHitCircle();
    /// How many of the noted hits lie within the last `time` seconds. Play notes none: a run has no time limit.
    int GetHitTimeByTime(float time) const;
    /// The side that a point of the screen, or of the stage, is heard from.
    SoundPos GetSoundPos(float x, float y) const;
    SoundPos SoundPosOf(const SceneObject& source) const;
    /// A burst of `pieces` shards from a mesh, which lies as `source` does.
    void ShowShards(const SceneObject& source, const std::shared_ptr<Mesh>& mesh,
                    const std::shared_ptr<Material>& material, int pieces);
    const std::vector<Ref<SceneObject>>& GetBoundryPanel() const { return allBoundryPanel; }

    /// The rings that a replace may pick, those of nested levels included.
    std::vector<CircleItem*> GetCircleExisting() const;
    bool GetCircleItemExisting(int idx) const;
    /// No ball can be fired from here until the ring has been replaced.
    void ReplaceCircle(CircleItem& item);
    /// The prop's flight has reached the ring.
    void ReplaceMoveCallBack(CircleItem& item);
    void CloseReplace() { isreplace = std::max(isreplace - 1, 0); }
    void ResetReplace() { isreplace = 0; }
    bool IsReplace() const { return isreplace > 0; }

    void ShowPropCube();
    void ClearPropCube();

    /// Lifts what a step of the tutorial talks about above its dimmed background, or puts it back.
    void Guide(int guideId, bool state);
    /// Whether the glass that the step of that id points at still stands: ball arcs for 7, unbreakable ones for 15;
    /// true for every other step.
    bool GuideGlassStands(int guideId) const;
    // What each step lifts: ring 1, the centre, bullet arcs, colour arcs, fading arcs, the centre again, the prop cube,
    // all rings with the centre, and gold arcs. No step lifts the unbreakable arcs of the last.
    void Guide1(bool state);
    void Guide3(bool state);
    void Guide7(bool state);
    void Guide8(bool state);
    void Guide9(bool state);
    void Guide10(bool state) { Guide3(state); }
    void Guide11(bool state);
    void Guide12(bool state);
    void Guide13(bool state);
    void Guide15(bool state);

private:
    DESCRIBED

    void OnStart() override;

    void IniGlassMaterial();
    /// Takes a free centre and puts it there, hidden.
    SceneObject& PlaceCenter(const C3LevelPathItem& point);
    void MoveCenter();
    void MoveToBattle(float movetime);
    void OnBattleReached();
    void BuildRing(int number);
    Routine OpenCircleByTime();
    void UpdateSizeByLevel();
    void OfferSkinTryOut(bool redBall);
    void PlayCenter(std::string_view state);
    void ClearCenter();
    void ClearCenterShow();
    void ClearMaterial();
    void ArcItem_eventBreakGlass(int ring, int count);
    void RunPolygonReplace(CircleItem& ring, SceneObject& effect);

    const CircleData* curlevelData = nullptr;
    LevelData BigLevelData;
    int curlevelIdx = 0;
    /// The level was left, and what is still under way must come to nothing.
    bool stopgame = false;
    /// Replaces that have not finished.
    int isreplace = 0;
    /// Counts the rings' openings, so that one overtaken by a restart leaves the next alone.
    int openings_ = 0;
    /// By PauseBy.
    std::bitset<4> pauseHolders_;
    /// In game time.
    std::vector<float> hittimelist;

    /// Free centres; and those of the running big level, the current one first.
    std::vector<Ref<GameCenterItem>> allcenter;
    std::vector<Ref<GameCenterItem>> usedcenter;
    /// One for each small level.
    std::vector<Ref<C3LevelPathItem>> centerpoint;
    Ref<C3LevelPathItem> _curcenterpathitem;

    std::vector<std::shared_ptr<Material>> unuseGlassMaterial;
    std::vector<std::shared_ptr<Material>> useGlassMaterial;
};

}  // namespace gr
