#pragma once

#include "engine/core/reflect/ReadContext.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// Reads the fields of one object of a template, and resolves its references as Template.h describes.
class TemplateContext : public ReadContext {
public:
    TemplateContext(std::string_view file, SceneObject& object);

    /// An empty reference stands for the nearest component of the type.
    std::vector<Object*> Resolve(std::string_view reference, const TypeInfo& type) override;

private:
    SceneObject* FindObject(std::string_view reference, const TypeInfo* component);
    SceneObject* Nearest(const std::function<SceneObject*(SceneObject&)>& match, std::string_view reference);

    SceneObject& object_;
};

}  // namespace gr
