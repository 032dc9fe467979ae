#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

/// The first screen. Its clip calls LoadMain and fades away; the panel itself is never closed.
class LogoLoadingPanel : public BasePanel {
public:
    /// Brings up the music, the home screen and what lies over it.
    void LoadMain();
};

}  // namespace gr
