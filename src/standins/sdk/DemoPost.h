#pragma once

#include <deque>

#include "framework/singleton/SingletonMono.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// What the stand-in says to the player, by row of the language table.
enum class DemoText {
    Paid = 3100,
    OfferGone,
    ComeBackLater,
    Bound,
    BindFirst,
    TooFewBeans,
    NotAvailable,
    Withdrawn,
    RecordInfo,
    Exchanged,
    NoStorePage,
};

const std::string& TextOf(DemoText text);

/// Sends the stand-in's messages to the game: in order, and a little later, as a server's answers would come.
class DemoPost : public SingletonMono<DemoPost> {
public:
    /// Real seconds.
    static constexpr double kDelay = 0.25;

    template <class Record>
    static void Send(std::string_view action, const Record& payload) {
        SendText(action, ToJsonText(payload));
    }
    static void SendText(std::string_view action, std::string_view payload = "{}");
    static void Toast(std::string msg) { Send(CallBackType::toast, ToastData{std::move(msg)}); }

private:
    struct Letter {
        double due;
        std::string text;
    };

    void OnUpdate() override;

    std::deque<Letter> letters_;
};

}  // namespace gr
