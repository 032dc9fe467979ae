/*
 * Clones the template for each opening that has an argument, so toasts can overlap.
 */
#include "shell/feedback/UIAlertPanel.h"

#include "engine/core/reflect/Describe.h"
#include "shell/feedback/UIAlertItem.h"

namespace gr {

DESCRIBE(UIAlertPanel, BasePanel, obj_item);

void UIAlertPanel::OnOpenPanel(const PanelArgs& obj) {
    if (obj.empty()) return;
    SceneObject& toast = obj_item->Clone(obj_item->parent());
    toast.ResetLocalTransform();
    // Activated before SetValue starts the toast's countdown.
    toast.SetActive(true);
    toast.Get<UIAlertItem>()->SetValue(obj.Text(0));
}

}  // namespace gr
