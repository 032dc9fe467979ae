#include "engine/particles/Particles.h"

#include "engine/core/Clock.h"
#include "engine/particles/ParticleSystem.h"

namespace gr {

void Particles::Add(ParticleSystem& system) {
    if (std::ranges::find(systems_, Ref<ParticleSystem>(system)) == systems_.end()) systems_.emplace_back(system);
}

void Particles::Step() {
    std::erase_if(systems_, [](const Ref<ParticleSystem>& system) { return !system || !system->running(); });
    // A system that ends may switch objects off, and their hooks may start others.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i] && systems_[i]->running()) systems_[i]->Advance(Clock::Delta());
}

}  // namespace gr
