#include "standins/sdk/DemoZqBusiSdk.h"

#include "engine/core/DateTime.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "framework/Const.h"
#include "standins/sdk/DemoPost.h"
#include "standins/sdk/DemoZqAdSdk.h"

namespace gr {
namespace {

using namespace Const::RedpacketConst;

constexpr int kRefused = 1;
constexpr int kStatusPaid = 1;
/// More than the game can hold on to from one source.
constexpr size_t kOpenOffers = 8;

// Text that does not parse counts as another day.
bool IsToday(const std::string& time) {
    const std::optional<CalendarTime> parsed = ParseDateTime(time);
    return parsed && DayOf(*parsed) == DayOf(Clock::Calendar());
}

bool CanPay(const WithdrawData& gear) {
    return gear.type == WithdrawData::kNoLimit || gear.residue > 0;
}

// Refuses only a mismatch: a NoVideo offer after a video, or a Video offer without one. Other
// types pass both ways.
bool Allows(const RedPacketReward& offer, bool video) {
    return offer.type != (video ? ERedpacketADUIType::NoVideo : ERedpacketADUIType::Video);
}

}  // namespace

DESCRIBE(DemoZqBusiSdk, void, terms, reportLevel, getBeansAmount, getBallHitReward, getRedPacketRewardConfig,
         getRedPacketReward, onRedPacketOpen, onRedPacketClosed, getAirdropRewardCD, getCDRewardCD, getAirFloatRewardCD,
         getRandomRewardCD, getRedBallRewardCD, isBonusShow, getBonusAmount, isWXBind, wxBind, isWithdrawRedotShow,
         getNewWithdrawConfig, withdraw, diamondExchange, getWithdrawRecord, AddBeans);

void DemoZqBusiSdk::AddBeans(int amount) {
    // Taken before the balance changes, so that the red dot is sent only when this change makes a
    // gear affordable, not on every later gain.
    const bool couldWithdraw = isWithdrawRedotShow();
    // The sum is made in 64 bits because it could overflow an int. A balance of 10 with an amount
    // of -25 ends at 0, while the message still carries -25.
    account_.beans = static_cast<int>(std::clamp<int64_t>(int64_t{account_.beans} + amount, 0, INT32_MAX));
    account_.Save();
    DemoPost::Send(CallBackType::beans_add_sync, BeansAddData{amount, account_.beans});
    if (!couldWithdraw && isWithdrawRedotShow()) DemoPost::SendText(CallBackType::withdraw_redot);
}

void DemoZqBusiSdk::reportLevel(int level) {
    account_.levelsFinished = level;
    account_.Save();
}

int DemoZqBusiSdk::getBallHitReward() {
    const int beans = Draw(terms.hitBeans);
    AddBeans(beans);
    return beans;
}

std::optional<RedPacketReward> DemoZqBusiSdk::getRedPacketRewardConfig(int sourceId) {
    const DemoSource* source = terms.FindSource(sourceId);
    if (!source || account_.levelsFinished < source->afterLevels) return std::nullopt;
    SourceState& state = sources_[sourceId];
    // Rounded up, so that even 0.2 seconds left still refuse. A rest of 61.5 seconds becomes 62
    // and is shown as 1 and 2.
    if (const int wait = static_cast<int>(std::ceil(state.restsUntil - Clock::RealNow())); wait > 0) {
        DemoPost::Toast(Format(TextOf(DemoText::ComeBackLater), wait / 60, wait % 60));
        return std::nullopt;
    }
    // With `every` at 3, requests 3, 6 and 9 get an offer. Requests refused above are not counted.
    // The max keeps a configured 0 from dividing by zero.
    if (++state.requests % std::max(source->every, 1) != 0) return std::nullopt;

    const int beans = Draw(source->beans);
    // A ninth unpaid offer pushes out the oldest one of its source, whose ID is then refused as
    // gone.
    if (state.open.size() == kOpenOffers) state.open.pop_front();
    return state.open.emplace_back(RedPacketReward{.configId = fmt::format("demo-{}", ++offersMade_),
                                                   .value = beans,
                                                   .videovalue = beans * source->multiplier,
                                                   .sourceId = sourceId,
                                                   .type = source->type,
                                                   .rid = offersMade_,
                                                   .closeable = true,
                                                   .doublevalue = static_cast<double>(source->multiplier)});
}

// Returns a copy, so that Pay can go on using the offer after erasing it from the queue.
std::optional<RedPacketReward> DemoZqBusiSdk::FindOffer(const std::string& configId) const {
    for (const auto& [sourceId, state] : sources_)
        for (const RedPacketReward& offer : state.open)
            if (offer.configId == configId) return offer;
    return std::nullopt;
}

void DemoZqBusiSdk::getRedPacketReward(const std::string& configId, bool playvideo) {
    const std::optional<RedPacketReward> offer = FindOffer(configId);
    // A video plays only for an offer that may be paid with one. In the other cases Pay decides at
    // once, and it also sends the refusal for an unknown ID or a NoVideo offer.
    if (!playvideo || !offer || !Allows(*offer, true)) return Pay(configId, playvideo);
    DemoZqAdSdk::instance().PlayVideo({"redpacket", "reward_video", configId},
                                      {this, [this, configId] { Pay(configId, true); }});
}

// Looks the offer up afresh, since it may have been paid or pushed out while a video was playing.
void DemoZqBusiSdk::Pay(const std::string& configId, bool watchedVideo) {
    const std::optional<RedPacketReward> offer = FindOffer(configId);
    if (!offer || !Allows(*offer, watchedVideo))
        return DemoPost::Send(CallBackType::redpacket_got,
                              RedpacketGotData{kRefused, TextOf(DemoText::OfferGone), configId});

    SourceState& state = sources_[offer->sourceId];
    // Erasing the offer makes an ID pay once at most: a second claim no longer finds it.
    std::erase_if(state.open, [&](const RedPacketReward& each) { return each.configId == configId; });
    if (const DemoSource* source = terms.FindSource(offer->sourceId))
        state.restsUntil = Clock::RealNow() + source->rest;
    const int beans = watchedVideo ? offer->videovalue : offer->value;
    AddBeans(beans);
    DemoPost::Send(CallBackType::redpacket_got, RedpacketGotData{0, Format(TextOf(DemoText::Paid), beans), configId});
}

// A source that the terms lack gets the largest int, about 68 years in seconds.
int64_t DemoZqBusiSdk::CooldownOf(int sourceId) const {
    const DemoSource* source = terms.FindSource(sourceId);
    return source ? source->cooldown : INT32_MAX;
}

int64_t DemoZqBusiSdk::getAirdropRewardCD() const {
    return CooldownOf(REWARD_ID_AIRDROP);
}

int64_t DemoZqBusiSdk::getCDRewardCD() const {
    return CooldownOf(REWARD_ID_CD);
}

int64_t DemoZqBusiSdk::getAirFloatRewardCD() const {
    return CooldownOf(REWARD_ID_FLOAT);
}

int64_t DemoZqBusiSdk::getRandomRewardCD() const {
    return CooldownOf(REWARD_ID_RANDOM);
}

int64_t DemoZqBusiSdk::getRedBallRewardCD() const {
    return CooldownOf(REWARD_ID_REDBALL);
}

bool DemoZqBusiSdk::isBonusShow() const {
    return !IsToday(account_.bonusTime);
}

std::string DemoZqBusiSdk::getBonusAmount() const {
    return fmt::format("+{}", terms.dailyBonus);
}

void DemoZqBusiSdk::ClaimBonus() {
    if (!isBonusShow()) return DemoPost::Toast(TextOf(DemoText::NotAvailable));
    // Set before AddBeans, because that call saves the account. Set afterwards, the time would
    // miss that save, and a restart could offer the bonus again.
    account_.bonusTime = DateTimeText(Clock::Calendar());
    AddBeans(terms.dailyBonus);
    DemoPost::Toast(Format(TextOf(DemoText::Paid), terms.dailyBonus));
}

void DemoZqBusiSdk::wxBind() {
    account_.bound = true;
    account_.Save();
    DemoPost::Send(CallBackType::wxbind, WxbindData{0, TextOf(DemoText::Bound)});
}

bool DemoZqBusiSdk::isWithdrawRedotShow() const {
    return std::ranges::any_of(getNewWithdrawConfig().withdrawConfigs, [&](const WithdrawData& gear) {
        return CanPay(gear) && account_.beans >= gear.redBeans;
    });
}

// Works out what is left from the terms and the payouts at each call, so no remainder is stored. A
// daily gear with a residue of 3, two payouts today and four earlier ones has 1 left.
WithdrawConfigResponse DemoZqBusiSdk::getNewWithdrawConfig() const {
    WithdrawConfigResponse config{terms.gears, terms.tiers};
    for (WithdrawData& gear : config.withdrawConfigs) {
        const bool daily = gear.daysUp == 1;
        for (const DemoPayout& payout : account_.payouts)
            if (payout.gearId == gear.id && gear.residue > 0 && (!daily || IsToday(payout.time))) --gear.residue;
        // The field changes its meaning here. In the terms 1 marks a daily gear; in the result it
        // is 1 only when a daily gear has nothing left for today.
        gear.daysUp = daily && gear.residue == 0;
    }
    return config;
}

void DemoZqBusiSdk::withdraw(int id) {
    const auto refuse = [](DemoText reason, bool refresh = false) {
        DemoPost::Send(CallBackType::withdraw, WithdrawCallBackData{kRefused, TextOf(reason), refresh});
    };
    // Uses the computed config rather than the terms, so that a gear whose payouts are used up is
    // refused.
    const std::vector<WithdrawData> gears = getNewWithdrawConfig().withdrawConfigs;
    const auto gear = std::ranges::find(gears, id, &WithdrawData::id);
    if (gear == gears.end() || !CanPay(*gear)) return refuse(DemoText::NotAvailable, true);
    if (account_.beans < gear->redBeans) return refuse(DemoText::TooFewBeans);
    if (!account_.bound) return refuse(DemoText::BindFirst);

    // The payout is added first, so that the save inside AddBeans holds both it and the lower
    // balance.
    account_.payouts.push_back({id, gear->balance, DateTimeText(Clock::Calendar())});
    AddBeans(-gear->redBeans);
    DemoPost::Send(CallBackType::withdraw, WithdrawCallBackData{0, TextOf(DemoText::Withdrawn), true});
}

void DemoZqBusiSdk::diamondExchange(int id) {
    const auto tier = std::ranges::find(terms.tiers, id, &DiamondConfigData::id);
    if (tier == terms.tiers.end()) return DemoPost::Toast(TextOf(DemoText::NotAvailable));
    if (account_.beans < tier->costRedBeans) return DemoPost::Toast(TextOf(DemoText::TooFewBeans));
    // Changed before AddBeans, whose save then covers the diamonds too.
    account_.diamonds += tier->diamonds;
    AddBeans(-tier->costRedBeans);
    DemoPost::Toast(Format(TextOf(DemoText::Exchanged), account_.diamonds));
}

void DemoZqBusiSdk::getWithdrawRecord(int maxId) const {
    WithdrawRecordResponse response;
    // An ID is the payout's place counted from 1, so later payouts do not shift it. With five
    // payouts, a `maxId` of 0 lists 5 down to 1, and a `maxId` of 3 lists 2 and 1.
    for (int id = static_cast<int>(account_.payouts.size()); id > 0; --id) {
        const DemoPayout& payout = account_.payouts[id - 1];
        if (maxId == 0 || id < maxId)
            response.data.push_back({id, payout.time, payout.yuan, kStatusPaid, "", TextOf(DemoText::RecordInfo)});
    }
    DemoPost::Send(CallBackType::withdraw_record, response);
}

}  // namespace gr
