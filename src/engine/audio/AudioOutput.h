#pragma once

namespace gr {

enum class AudioOutput {
    /// Nothing is opened, decoded or mixed.
    None,
    /// The system's sound device. Without one the game runs silent.
    Device,
    /// The mix is made on request, by Mixer::Render.
    Loopback,
};

}  // namespace gr
