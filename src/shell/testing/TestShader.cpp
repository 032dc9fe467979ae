/*
 * Passes two reflected switches straight on to C3ColorControl, which activates or deactivates the
 * objects of its grid animations.
 */
#include "shell/testing/TestShader.h"

#include "engine/core/reflect/Describe.h"
#include "stage/colors/C3ColorControl.h"

namespace gr {

DESCRIBE(TestShader, Component, SetGrid, SetGridG);

void TestShader::SetGrid(bool state) {
    C3ColorControl::instance().SetGridState(state);
}

void TestShader::SetGridG(bool state) {
    C3ColorControl::instance().SetGridGState(state);
}

}  // namespace gr
