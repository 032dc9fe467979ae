/*
 * Hands out GAME_VERSION as a C string.
 */
#include "app/Version.h"

namespace gr {

const char* GameVersion() {
    return GAME_VERSION;
}

}  // namespace gr
