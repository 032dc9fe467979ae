#pragma once

#include <vector>

#include "shell/panels/BasePanel.h"

namespace gr {

class Button;
class PointItem;
class RecyclingPages;

/// Base of the screens that show one group to a page, with an arrow on each side and a dot for each page.
class PagedPanel : public BasePanel {
public:
    Ref<RecyclingPages> grid;
    Ref<Button> btn_left;
    Ref<Button> btn_right;
    /// The hidden dot that is cloned.
    Ref<SceneObject> obj_pointItem;
    /// 0 until the pages are set up.
    int groupCount = 0;
    std::vector<Ref<PointItem>> points;

    void UpdateBtnState(int curidx);
    void UpdatePointState_CurChoose(int curidx);

protected:
    /// Makes that many dots, all unlocked.
    void IniPointItem(int num);
};

}  // namespace gr
