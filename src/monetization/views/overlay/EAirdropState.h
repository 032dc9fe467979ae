#pragma once

#include "engine/core/reflect/Enum.h"

namespace gr {

/// An entry of the overlay either shows its packet or waits out a cooldown.
BOOST_DEFINE_ENUM_CLASS(EAirdropState, Show, CD)

}  // namespace gr
