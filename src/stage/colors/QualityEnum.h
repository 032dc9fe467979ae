#pragma once

#include "engine/core/reflect/Enum.h"

namespace gr {

/// LOW has plain glass; MIDDLE adds refraction and smooth edges; HIGHT adds bloom.
BOOST_DEFINE_ENUM_CLASS(QualityEnum, LOW, MIDDLE, HIGHT)

}  // namespace gr
