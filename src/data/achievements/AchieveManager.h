#pragma once

#include <deque>
#include <map>

#include "data/achievements/AchievementInfo.h"
#include "engine/core/Event.h"
#include "framework/singleton/SingleInstance.h"

namespace gr {

/// Counts the player's deeds, completes the achievements whose count is reached and pays their rewards.
class AchieveManager : public SingleInstance<AchieveManager> {
public:
    static inline Event<> eventUpdateAchievenProgress;
    static inline Event<const AchievementValue&> eventShowCompleted;

    // Screens may sort these lists at any time.
    std::vector<AchievementInfo*> AchieveList;
    /// Claimed or not.
    std::vector<AchievementInfo*> CompletedList;
    std::vector<AchievementInfo*> UncompletedList;
    /// Those that the latest check completed.
    std::vector<AchievementInfo*> CurFightShowList;

    /// Builds everything from the table and the store.
    void Initialize();
    void Uninitialize() { SaveDatas(); }

    /// Reports a deed. `param` is the amount of gold or stars, the sign-in's day, or the id that a constellation
    /// completes; other deeds count one.
    void TriggerEnter(AchievementType trigger, DeedValue param = {});
    /// Completes what the changed counters have reached, and saves.
    void GetCurFightChangeList() { Check(true); }
    /// The same for all counters.
    void RefreshAchievementState() { Check(false); }

    /// Returns the new count.
    int AddAchieveProgress(int type, int factor);
    /// Never lowers it.
    void SetAchieveProgress(int type, int progress);
    void SetAchieveComplete(const std::string& id);

    AchStatistic& GetOrAddAchStatistic(int type);
    int GetProgressByAchievementType(int type) { return GetOrAddAchStatistic(type).Progress; }
    int GetAchieveProgress(int type);
    /// Whether it is completed, claimed or not.
    bool GetAchievementState(std::string_view aId) const;

    /// Pays the reward, to be shown after the coin flight that `action` starts.
    void GetAchieveReward(AchievementInfo& info, const Callback<>& action = nullptr);
    int CanGetRewardCount() const { return _achieveRewardCount + _achieveProgressRewardCount; }
    void ChangeCanGetRewardCount(int achieveRewardDelta, int achievePorgressRewardDelta);
    int CompletedCount() const { return static_cast<int>(CompletedList.size()); }
    int TotalAchieveCount() const;

    /// Whether `data1` comes first: those with a reward to claim do, and otherwise the lower id.
    static bool SortAchievement(const AchievementInfo* data1, const AchievementInfo* data2);
    static Color GetAchieveIconColor(int colorNum);

    /// Opens AchieveTipPanel with that row.
    void ShowCompletedTip(const AchievementValue& data);
    void TestCompletedTip(const AchievementValue& data) { ShowCompletedTip(data); }

    void SaveDatas();
    static AchievementState LoadAchievementState(std::string_view id);
    static int LoadAchievementProgress(int type);
    static void SaveAchievementState(std::string_view id, AchievementState state);
    static void SaveAchievementProgress(int type, int progress);

private:
    DESCRIBED

    AchStatistic* FindStatistic(int type);
    /// The same, and logs that `operation` found none.
    AchStatistic* NeedStatistic(int type, std::string_view operation);
    void Check(bool changedOnly);
    /// The uncompleted entries, last first, in a list that nothing else changes.
    std::vector<AchievementInfo*> Candidates() const { return {UncompletedList.rbegin(), UncompletedList.rend()}; }
    void Complete(AchievementInfo& info);

    std::deque<AchievementInfo> entries_;
    std::deque<AchStatistic> _achStatisticList;
    /// The counters that have moved since the start, by type. Only they can complete anything.
    std::map<int, const AchStatistic*> _curFightChangeDic;
    int _achieveRewardCount = 0;
    int _achieveProgressRewardCount = 0;
};

}  // namespace gr
