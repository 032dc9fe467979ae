#pragma once

#include "shell/views/UIBase.h"

namespace gr {

class Button;

/// A notice about the limited-time event. It can only be read and closed.
class RedpacketLimitedTimeUI : public UIBase {
public:
    static constexpr std::string_view NAME = "RedpacketLimitedTimeUI";

    /// A layout may leave these three out: the event takes no sign-ups yet.
    Ref<Button> BtnSignUp;
    Ref<Button> BtnSignedUp;
    Ref<Button> BtnWithdrawal;
    Ref<Button> BtnClose;

    void Init() override;

    void OnClickClose();
    void SignUp() {}
    void SignedUp() {}
    void Withdrawal() {}
};

}  // namespace gr
