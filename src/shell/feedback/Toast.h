#pragma once

namespace gr {

/// Shows the language table's text with that id as a toast.
void ShowToast(int textId);

}  // namespace gr
