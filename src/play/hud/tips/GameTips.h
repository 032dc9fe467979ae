#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/levels/LevelEnums.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class GameTipsItem;
class Sprite;

/// The layer of floating texts: combo words, what an arc or a cube has paid, and the beans that fly to their counter.
/// It also picks the hits at which a random red packet may be offered.
class GameTips : public Component {
public:
    /// What the tips of each kind are copied from; the copies are their siblings.
    Ref<SceneObject> obj_word;
    Ref<SceneObject> obj_color;
    Ref<SceneObject> obj_redpacket;
    std::shared_ptr<Sprite> spr_gold;
    std::shared_ptr<Sprite> spr_bullet;
    std::string redpacketNum = "+{0}";
    /// The least seconds between two tips of beans, and between two random red packets; the SDK decides the latter.
    float Interval = 0.5f;
    float RandomRewardCD = 100;
    /// In game time.
    double RandomRewardLastTime = 0;

    void OpenWord(const std::string& word);
    /// A tip of balls or of gold, over an object of the stage.
    void OpenColor(bool isbullt, const std::string& word, const SceneObject& objpos);

private:
    DESCRIBED

    /// Those that are hidden are free.
    using Pool = std::vector<Ref<GameTipsItem>>;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    static GameTipsItem& Add(Pool& pool, const SceneObject& original);
    static GameTipsItem& Show(Pool& pool, const SceneObject& original);
    void NewCircleControl_eventContinueHit(HitType hit);
    void ShowBeans(const SceneObject& objpos);
    void OfferRandomRedPacket();

    Pool wordlist;
    Pool colorlist;
    Pool redpacketlist;
    double _hitTime = 0;
};

}  // namespace gr
