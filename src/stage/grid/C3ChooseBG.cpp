/*
 * Works out one factor from the panel root's shape and applies it to the chosen axes.
 */
#include "stage/grid/C3ChooseBG.h"

#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(C3ChooseBG, Component, is2D, to_x, to_y, to_z, Max_One, Min_One, expand, UpdateSize);

void C3ChooseBG::UpdateSize() {
    const Vec2 root = UIPanelManager::instance().PanelParent().EnsureRect().size();
    // 0.5625 is 9 / 16, so a 900 by 1200 root gives 0.75 / 0.5625 = 1.33.
    const float ratio = root.x / root.y / 0.5625f;
    float factor = expand ? ratio : 1 / ratio;
    if (Max_One) factor = std::min(factor, 1.0f);
    if (Min_One) factor = std::max(factor, 1.0f);

    const Vec3 scale(to_x ? factor : 1, to_y ? factor : 1, to_z ? factor : 1);
    // The rectangle is multiplied, so each call builds on the last; the scale is replaced.
    if (is2D)
        object().EnsureRect().SetSize(object().EnsureRect().size() * Vec2(scale));
    else
        object().SetLocalScale(scale);
}

}  // namespace gr
