// Component types by scene-file name: the table the scene loader builds components from.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/UiEvent.h"

#include <map>
#include <memory>
#include <string>

namespace pw {

class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class C> ComponentType& add() {
        ComponentType& t = types_[C::kTypeName];
        t.name = C::kTypeName;
        t.create = [] { return std::make_unique<C>(); };
        t.isInstance = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        return t;
    }
    const ComponentType* find(const std::string& name) const;
    // The first component on the object that is of the named type (or extends it).
    Component* componentOf(const GameObject& object, const std::string& typeName) const;
    // Calls a bound operation; logs and does nothing when it does not exist or the argument kind differs.
    void invoke(Component& target, const std::string& operation, const BindingArg& arg) const;
    // Re-points reference fields of a copied component.
    void remap(Component& component, const RefMap& map) const;

private:
    std::map<std::string, ComponentType> types_;
};

} // namespace pw
