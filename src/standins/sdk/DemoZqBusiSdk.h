#pragma once

#include <deque>
#include <map>

#include "engine/core/Random.h"
#include "framework/singleton/SingleInstance.h"
#include "standins/sdk/DemoAccount.h"
#include "standins/sdk/DemoTerms.h"

namespace gr {

/// Stands in for the SDK's business class: beans, offers, binding and payouts. It refuses what a real one would. A
/// record that is returned reaches the game as its JSON text.
class DemoZqBusiSdk : public SingleInstance<DemoZqBusiSdk> {
public:
    DemoTerms terms = DemoTerms::Load();

    void reportLevel(int level);
    int getBeansAmount() const { return account_.beans; }
    int getBallHitReward();

    std::optional<RedPacketReward> getRedPacketRewardConfig(int sourceId);
    void getRedPacketReward(const std::string& configId, bool playvideo);
    void onRedPacketOpen(const std::string& /*configId*/) {}
    void onRedPacketClosed(const std::string& /*configId*/) {}
    int64_t getAirdropRewardCD() const;
    int64_t getCDRewardCD() const;
    int64_t getAirFloatRewardCD() const;
    int64_t getRandomRewardCD() const;
    int64_t getRedBallRewardCD() const;

    /// Whether today's bonus is still to be had.
    bool isBonusShow() const;
    std::string getBonusAmount() const;
    void ClaimBonus();

    bool isWXBind() const { return account_.bound; }
    void wxBind();
    /// Whether the beans would pay for some gear.
    bool isWithdrawRedotShow() const;
    WithdrawConfigResponse getNewWithdrawConfig() const;
    void withdraw(int id);
    void diamondExchange(int id);
    /// The newest first; only those below `maxId`, unless that is 0.
    void getWithdrawRecord(int maxId) const;

    /// Changes the balance, saves the account and tells the game.
    void AddBeans(int amount);

private:
    struct SourceState {
        int requests = 0;
        /// Real time.
        double restsUntil = 0;
        /// The latest offers that have not been paid.
        std::deque<RedPacketReward> open;
    };

    int64_t CooldownOf(int sourceId) const;
    int Draw(std::array<int, 2> range) { return random_.Range(range[0], range[1] + 1); }
    std::optional<RedPacketReward> FindOffer(const std::string& configId) const;
    void Pay(const std::string& configId, bool watchedVideo);

    DemoAccount account_ = DemoAccount::Load();
    std::map<int, SourceState> sources_;
    int offersMade_ = 0;
    /// A stream of its own, so that the stand-in cannot change how a level plays.
    RandomStream random_{static_cast<uint64_t>(account_.beans)};
};

}  // namespace gr
