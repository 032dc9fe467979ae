/*
 * Makes data assets from their descriptions and copies whole graphs of them. Instantiate0 gathers
 * every asset that can be reached, makes an empty copy of each, and only then fills the fields and
 * redirects their Refs to the copies.
 */
#include "framework/util/reflection/ScriptableUtility.h"

#include "engine/core/Service.h"
#include "engine/core/reflect/Describe.h"
#include "framework/util/reflection/ReflectionUtility.h"

namespace gr {

DESCRIBE(DataAsset, void, name);

namespace ScriptableUtility {
namespace {

void DropNullEntries(void* value, const ValueType& type) {
    const auto* list = dynamic_cast<const detail::ListBase*>(&type);
    const auto* ref = list ? dynamic_cast<const detail::RefBase*>(&list->Element()) : nullptr;
    if (!ref) return;
    // The targets are gathered before Reset changes the list. A list of A, null, B is reset to two
    // entries, which are then set to A and B.
    std::vector<Object*> targets;
    for (size_t i = 0; i < list->Size(value); ++i)
        if (Object* target = ref->Target(list->At(value, i))) targets.push_back(target);
    if (!list->Reset(value, targets.size())) return;
    for (size_t i = 0; i < targets.size(); ++i) ref->Set(list->At(value, i), targets[i]);
}

}  // namespace

DataAsset* CreateInstance(const TypeInfo& tp) {
    if (!tp.create || !tp.IsA(TypeOf<DataAsset>())) return nullptr;
    const std::shared_ptr<Object> made = tp.create();
    // The empty callback holds a shared pointer, and that is what keeps the asset alive until
    // shutdown.
    AtShutdown([made] {});
    auto* asset = static_cast<DataAsset*>(made.get());
    asset->name = tp.name;
    return asset;
}

DataAsset& Instantiate0(DataAsset& original) {
    std::vector<DataAsset*> sources{&original};
    ReflectionUtility::GetAllReferenceInstance(sources, &original, true);
    CloneMap copies;
    // All copies must exist before any Ref is redirected, since assets may refer to each other in
    // a cycle.
    for (DataAsset* source : sources) copies.Add(*source, *CreateInstance(Types::Get(typeid(*source))));

    for (DataAsset* source : sources) {
        Types::Get(typeid(*source)).ForEachField([&](const FieldInfo& field) {
            if (!field.assign) return;
            void* value = field.address(copies(source));
            // Assigning brings over the original's Refs, so Remap has to come after it.
            field.assign(value, field.address(source));
            field.type->Remap(value, copies);
            DropNullEntries(value, *field.type);
        });
    }
    return *copies(&original);
}

}  // namespace ScriptableUtility

}  // namespace gr
