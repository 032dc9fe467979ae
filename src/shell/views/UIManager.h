#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/singleton/MonoSingleton.h"
#include "shell/views/UIBase.h"

namespace gr {

/// The registry of the red-packet views.
class UIManager : public MonoSingleton<UIManager> {
public:
    std::vector<Ref<UIBase>> UIList;

    /// A view was shown or hidden, after its hook ran.
    static inline Event<> eventShownChanged;

    /// Showing a view that shows, or hiding a hidden one, runs its hook again.
    void Open(std::string_view uiname);
    void Close(std::string_view uiname);
    bool IsOpening(std::string_view uiname) const;
    /// Whether any view shows but the one of that name.
    bool AnyShowingBut(std::string_view uiname) const;

private:
    DESCRIBED

    void Init() override;
    /// Logs a name that is not registered.
    UIBase* Find(std::string_view uiname) const;

    std::map<std::string, Ref<UIBase>, std::less<>> _uis;
    /// The views that have been shown at least once.
    std::vector<std::string> _openedList;
};

}  // namespace gr
