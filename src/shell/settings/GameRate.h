#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gr {

/// The button that opens the game's page in the store.
class GameRate : public Component {
public:
    /// The review page of the iOS store, with "{0}" for the app's id there.
    std::string reviewLink;
    std::string appId;

    void OnClicked();

private:
    DESCRIBED
    void OpenReviewPage();
};

}  // namespace gr
