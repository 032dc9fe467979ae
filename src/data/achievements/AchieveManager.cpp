/*
 * Counts the player's deeds and completes achievements whose targets are reached. Initialize must
 * run first: it makes an entry for each table row and a counter for each type, with their stored
 * values. A reported deed changes a counter and marks its type as changed; Check then compares
 * progress with the targets, completes what is due and saves everything. The lists hold pointers
 * to the same entries, so a change of state shows in all of them.
 */
#include "data/achievements/AchieveManager.h"

#include "data/player/PlayerData.h"
#include "data/player/Stored.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/platform/Preferences.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

constexpr std::string_view KEY_FMT_STATE = "AchievementState_{0}";
constexpr std::string_view KEY_FMT_PROGRESS = "AchievementProgress_{0}";

std::string StateKey(std::string_view id) {
    return fmt::format(KEY_FMT_STATE, id);
}

// Named types are stored by name, so Signin gives AchievementProgress_Signin, while a type without
// a name uses its number. Renaming an enumerator therefore loses the progress saved under the old
// name.
std::string ProgressKey(int type) {
    const std::string_view name = EnumName(static_cast<AchievementType>(type));
    return name.empty() ? fmt::format(KEY_FMT_PROGRESS, type) : fmt::format(KEY_FMT_PROGRESS, name);
}

}  // namespace

DESCRIBE(AchieveManager, void, Initialize, TriggerEnter, GetCurFightChangeList, RefreshAchievementState,
         AddAchieveProgress, SetAchieveProgress, SetAchieveComplete, GetProgressByAchievementType, GetAchieveProgress,
         GetAchievementState, CanGetRewardCount, CompletedCount, TotalAchieveCount, SaveDatas, AchieveList,
         CompletedList, UncompletedList, CurFightShowList, _achStatisticList, _achieveRewardCount,
         _achieveProgressRewardCount, Uninitialize, GetOrAddAchStatistic, ChangeCanGetRewardCount, GetAchieveIconColor,
         ShowCompletedTip, TestCompletedTip, LoadAchievementState, LoadAchievementProgress, SaveAchievementState,
         SaveAchievementProgress);

void AchieveManager::Initialize() {
    _achieveRewardCount = _achieveProgressRewardCount = 0;
    _achStatisticList.clear();
    // Its values point to the counters just removed, so the two must be emptied together.
    _curFightChangeDic.clear();
    for (auto* list : {&AchieveList, &CompletedList, &UncompletedList, &CurFightShowList}) list->clear();

    // Entries of an earlier run stay in `entries_`: a screen may still point to them.
    for (const AchievementValue& row : ConfigControl::instance().AchievementConf().GetAllValue()) {
        // Rows of the same type share one counter.
        GetOrAddAchStatistic(row.type);
        // The entry keeps a pointer to the table row, so the table must outlive it. An id that is
        // no number gets uid 0, which matters only for sorting.
        entries_.push_back({&row, ParseUint(row.id).value_or(0), LoadAchievementState(row.id)});
        AchievementInfo& info = entries_.back();
        // The lists keep this address, so entries_ must not move its elements as it grows.
        AchieveList.push_back(&info);
        (info.IsCompleted == AchievementState::Uncompleted ? UncompletedList : CompletedList).push_back(&info);
        // Entries whose reward was taken are in CompletedList as well, but no longer count as
        // waiting.
        if (info.IsCompleted == AchievementState::Completed) ++_achieveRewardCount;
    }
}

// Only the cases named here use the number of the report; each other deed counts as 1.
void AchieveManager::TriggerEnter(AchievementType trigger, DeedValue param) {
    using enum AchievementType;
    const int type = static_cast<int>(trigger);
    switch (trigger) {
        case GoldGetNum:
        case GoldSpendNum:
        case AllStarNum:
            AddAchieveProgress(type, param.number);
            break;
        case Signin:
            // The number is a total, not an increase.
            SetAchieveProgress(type, param.number);
            break;
        case PassConstellation:
            // Here the number is the achievement's id, which is completed directly, without a
            // counter.
            SetAchieveComplete(std::to_string(param.number));
            break;
        default:
            // None and values outside the enumeration change no counter.
            if (trigger != None && !EnumName(trigger).empty()) AddAchieveProgress(type, 1);
    }
    GetCurFightChangeList();
}

int AchieveManager::AddAchieveProgress(int type, int factor) {
    AchStatistic* counter = NeedStatistic(type, "AddAchieveProgress");
    if (!counter) return 0;
    // Marks the type; a check of changed types skips those without a mark.
    _curFightChangeDic[type] = counter;
    return counter->AddProgress(factor);
}

void AchieveManager::SetAchieveProgress(int type, int progress) {
    AchStatistic* counter = NeedStatistic(type, "SetAchieveProgress");
    // Progress only rises here: with a counter at 5, a report of 3 changes nothing and leaves no
    // mark.
    if (!counter || counter->Progress >= progress) return;
    _curFightChangeDic[type] = counter;
    counter->SetProgress(progress);
}

// Complete takes entries out of UncompletedList, so this loop must not walk that list directly.
void AchieveManager::SetAchieveComplete(const std::string& id) {
    for (AchievementInfo* info : Candidates())
        if (info->IsCompleted == AchievementState::Uncompleted && info->ID() == id) Complete(*info);
}

AchStatistic& AchieveManager::GetOrAddAchStatistic(int type) {
    AchStatistic* counter = FindStatistic(type);
    return counter ? *counter : _achStatisticList.emplace_back(AchStatistic{type, LoadAchievementProgress(type)});
}

int AchieveManager::GetAchieveProgress(int type) {
    const AchStatistic* counter = NeedStatistic(type, "GetAchieveProgress");
    return counter ? counter->Progress : 0;
}

// True from completion on, whether or not the reward was taken.
bool AchieveManager::GetAchievementState(std::string_view aId) const {
    return std::ranges::find(CompletedList, aId, &AchievementInfo::ID) != CompletedList.end();
}

// Expects an entry that is Completed, as the state is not checked here. It changes before the gold
// is paid, so whatever the payment or the callback sets off already sees the reward as taken.
void AchieveManager::GetAchieveReward(AchievementInfo& info, const Callback<>& action) {
    info.IsCompleted = AchievementState::GotReward;
    PlayerData::instance().SetPlayerGold(info.Data->reward, true);
    action();
    SaveAchievementState(info.ID(), info.IsCompleted);
    ChangeCanGetRewardCount(-1, 0);
    eventUpdateAchievenProgress();
}

void AchieveManager::ChangeCanGetRewardCount(int achieveRewardDelta, int achievePorgressRewardDelta) {
    // Held at 0, so a surplus decrease cannot make the count negative.
    _achieveRewardCount = std::max(_achieveRewardCount + achieveRewardDelta, 0);
    _achieveProgressRewardCount = std::max(_achieveProgressRewardCount + achievePorgressRewardDelta, 0);
}

int AchieveManager::TotalAchieveCount() const {
    return ConfigControl::instance().AchievementConf().GetCount();
}

// Puts rewards that wait to be taken first, as false sorts before true, then orders by uid. With 7
// completed, 3 open and 5 already rewarded, the order is 7, 3, 5.
bool AchieveManager::SortAchievement(const AchievementInfo* data1, const AchievementInfo* data2) {
    const auto rank = [](const AchievementInfo* info) {
        return std::pair(info->IsCompleted != AchievementState::Completed, info->uid);
    };
    return rank(data1) < rank(data2);
}

Color AchieveManager::GetAchieveIconColor(int colorNum) {
    const Vec3 colors[] = {{180, 255, 180}, {182, 208, 255}, {211, 187, 255}, {255, 173, 112}};
    // Numbers count from 1: 1 gives the first colour, scaled from 180, 255, 180 to about 0.71, 1,
    // 0.71. Numbers outside 1 to 4 give white.
    return colorNum >= 1 && colorNum <= std::ssize(colors) ? Color(colors[colorNum - 1] / 255.0f, 1) : kWhite;
}

void AchieveManager::ShowCompletedTip(const AchievementValue& data) {
    UIPanelManager::instance().OpenPanel(PanelName::AchieveTipPanel, {data});
    eventShowCompleted(data);
}

void AchieveManager::SaveDatas() {
    for (const AchStatistic& counter : _achStatisticList)
        SaveAchievementProgress(counter.AchieveType, counter.Progress);
    for (const AchievementInfo* info : AchieveList) SaveAchievementState(info->ID(), info->IsCompleted);
}

AchievementState AchieveManager::LoadAchievementState(std::string_view id) {
    const auto state = static_cast<AchievementState>(
        Preferences::GetInt(StateKey(id), static_cast<int>(AchievementState::Uncompleted)));
    if (!EnumName(state).empty()) return state;
    // A stored number that is no known state is reported and read as Uncompleted; the next
    // SaveDatas overwrites it.
    Preferences::ReportUnusable(StateKey(id), "it is out of range");
    return AchievementState::Uncompleted;
}

int AchieveManager::LoadAchievementProgress(int type) {
    return StoredCount(ProgressKey(type));
}

void AchieveManager::SaveAchievementState(std::string_view id, AchievementState state) {
    Preferences::SetInt(StateKey(id), static_cast<int>(state));
}

void AchieveManager::SaveAchievementProgress(int type, int progress) {
    Preferences::SetInt(ProgressKey(type), progress);
}

AchStatistic* AchieveManager::FindStatistic(int type) {
    const auto found = std::ranges::find(_achStatisticList, type, &AchStatistic::AchieveType);
    return found == _achStatisticList.end() ? nullptr : &*found;
}

// Finds a counter without creating one. A missing one is logged, and the callers then change
// nothing or return 0.
AchStatistic* AchieveManager::NeedStatistic(int type, std::string_view operation) {
    AchStatistic* counter = FindStatistic(type);
    if (!counter) Log::Info("{} ERROR : {}", operation, type);
    return counter;
}

void AchieveManager::Check(bool changedOnly) {
    CurFightShowList.clear();
    // A completion can grant a skin, which is a deed and checks again from in here.
    for (AchievementInfo* info : Candidates()) {
        const int type = info->Data->type;
        if (changedOnly && !_curFightChangeDic.contains(type)) continue;
        const bool reached = GetProgressByAchievementType(type) >= info->Data->param;
        // The state is read right before completing, because a nested check may have completed
        // this entry since the loop began.
        if (!reached || info->IsCompleted != AchievementState::Uncompleted) continue;
        CurFightShowList.push_back(info);
        Complete(*info);
    }

    constexpr int kAllFinished = static_cast<int>(AchievementType::AllFinished);
    const AchievementInfo* last = UncompletedList.size() == 1 ? UncompletedList[0] : nullptr;
    // The state is tested as well, because Complete shows the tip before it takes the entry off
    // the list; a check started in between would otherwise report again.
    if (last && last->Data->type == kAllFinished && last->IsCompleted == AchievementState::Uncompleted) {
        // Each report would only lead to the next, up to the target.
        SetAchieveProgress(kAllFinished, SaturatingAdd(last->Data->param, -1));
        // Adds the missing 1: with a target of 30, the line above raises the counter to 29 and
        // this report brings it to 30.
        TriggerEnter(AchievementType::AllFinished);
    }

    SaveDatas();
    eventUpdateAchievenProgress();
}

void AchieveManager::Complete(AchievementInfo& info) {
    CompletedList.push_back(&info);
    // Must precede the tip: listeners of eventShowCompleted may start another check, which must
    // not complete this entry again. Until the erase below, the entry is in both lists.
    info.IsCompleted = AchievementState::Completed;
    ShowCompletedTip(*info.Data);
    std::erase(UncompletedList, &info);
    ChangeCanGetRewardCount(1, 0);
    PlayerData::instance().UpdateAllBullet();
}

}  // namespace gr
