#pragma once

#include "shell/components/DragOnePage.h"

namespace gr {

/// The level map's pager, which announces its moves to all.
class LevelDrag : public DragOnePage {
public:
    static inline Event<> OnDragEnd;
    static inline Event<> OnMoveEnd;

private:
    void OnWake() override;
};

}  // namespace gr
