/*
 * Makes a single call to the shared camera control on start and keeps no state.
 */
#include "play/editing/LevelEditor.h"

#include "engine/core/reflect/Describe.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(LevelEditor, Component);

void LevelEditor::OnStart() {
    C3CameraControl::instance().EditorMoveGame();
}

}  // namespace gr
