// The component type table: lookup, bound calls and re-pointing copied references.
#include "platform/core/ComponentRegistry.h"

#include "platform/base/Log.h"

namespace pw {

// Holds one table, built on first use, that ties a type name to its fields and operations. invoke
// and remap look up the component's own type name, so inherited entries work only if they were
// copied into that type's entry.
ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

Component* ComponentRegistry::componentOf(const GameObject& object, const std::string& typeName) const {
    const ComponentType* t = find(typeName);
    if (!t) return nullptr;
    // Components are tried in the object's order, so the first match wins.
    for (auto& c : object.components())
        if (t->isInstance(*c)) return c.get();
    return nullptr;
}

void ComponentRegistry::invoke(Component& target, const std::string& operation, const BindingArg& arg) const {
    const ComponentType* t = find(target.typeName());
    // The placeholder iterator is never compared, because !t is tested first below.
    auto it = t ? t->operations.find(operation) : decltype(t->operations.end()){};
    if (!t || it == t->operations.end()) {
        Log::info(std::string("no operation ") + target.typeName() + "." + operation);
        return;
    }
    it->second.call(target, arg);
}

void ComponentRegistry::remap(Component& component, const RefMap& map) const {
    const ComponentType* t = find(component.typeName());
    // A component of an unregistered type keeps its references as they are.
    if (!t) return;
    for (auto& [n, f] : t->fields)
        if (f.remap) f.remap(component, map);
}

} // namespace pw
