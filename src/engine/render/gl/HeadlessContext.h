#pragma once

namespace gr {

/// Makes current an OpenGL ES 3.0 context that needs no display. It is made once and lasts as long as the process,
/// because starting the driver is slow. False, with a log line, if there can be none.
bool UseHeadlessContext();

}  // namespace gr
