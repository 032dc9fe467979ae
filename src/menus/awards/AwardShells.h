#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

// Screens for awards that the game does not give yet. They show what their templates hold, and no screen leads to them.

/// A button that opens OnlineAwardPanel.
class OnlineAward : public Component {
public:
    void OnClickedAward();
};

/// For an award for time spent in the game.
class OnlineAwardPanel : public BasePanel {};

/// For entering a gift code.
class CDKeyPanel : public BasePanel {
public:
    /// No code is valid.
    void OnClickedCDKEY() {}
};

}  // namespace gr
