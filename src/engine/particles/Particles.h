#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace gr {

class ParticleSystem;

/// Advances every running particle system once a frame, after the late updates.
class Particles : public Service<Particles> {
public:
    void Add(ParticleSystem& system);
    void Step();

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace gr
