#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace gr {

class Animator;
class GameMaxScore;
class Slider;
class StarItem;
class Text;
struct NewLevelValue;

/// Keeps the big level's score and shows it with the bar of stars. On the win screen it turns the balls that are left
/// into points, with icons that are its own children, and brings in the stars and the buttons.
class GameScore : public Component {
public:
    int curscore = 0;

    std::vector<Ref<Text>> text_score;
    std::vector<Ref<Text>> text_maxscore;
    Ref<Slider> slider_score;
    /// The bar's share up to the first star, and from each star to the next.
    float val_onestar = 0.4f;
    float val_twostar = 0.3f;
    /// One for each count of stars, from 1.
    std::vector<Ref<SceneObject>> eff_star;

    Ref<GameMaxScore> g_maxScore;
    Ref<StarItem> starItem;
    std::vector<Ref<SceneObject>> btns;
    /// Copies of `ritem` fly from the one to the other, through a random point within the offsets.
    Ref<Animator> ani_buttleFly;
    Ref<Text> text_targetScore;
    Ref<SceneObject> ritem;
    float offset_minX = -100;
    float offset_maxX = 100;
    float offset_minY = -100;
    float offset_maxY = 100;
    /// Seconds: to reveal three stars, from there to the first icon, of one icon's flight, and from icon to icon.
    float time_star = 2;
    float time_waitChange = 1;
    float time_fly = 0.5f;
    float flyInterval = 0.1f;

    void ClearData();
    /// What the balls in stock are worth.
    int BulletScore() const;
    /// The score the big level ends with: this one and what the balls in stock are worth.
    int FinalScore() const;
    /// Starts the win screen's count. `oldMaxScore` is the best score before this win.
    void BulletToScore(int oldMaxScore);

private:
    DESCRIBED

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { HideIcons(); }

    void AddBreakScore(int curidx, int num);
    void AddScore(int64_t points);
    void UpdateScore();
    int Stars() const;
    int StoredBest() const;

    Routine ShowBulletToScore();
    void FlyIcon(int index, int load);
    void HideIcons();

    const NewLevelValue* curlevelval = nullptr;
    std::vector<Ref<SceneObject>> bullet_items;
    Tween jump_;
};

}  // namespace gr
