#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gr {

/// The material with which the camera on the same object covers its picture before it draws anything else.
class Skybox : public Component {
public:
    std::shared_ptr<Material> material;
};

}  // namespace gr
