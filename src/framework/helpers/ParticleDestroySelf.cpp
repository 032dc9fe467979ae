/*
 * Describes the lifetime and the DestroySelf method, which OnStart schedules by name.
 */
#include "framework/helpers/ParticleDestroySelf.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(ParticleDestroySelf, Component, time, DestroySelf);

}  // namespace gr
