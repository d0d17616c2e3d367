// Invokes an event's bound calls through the component registry, then its listeners.
#include "platform/core/UiEvent.h"

#include "platform/core/ComponentRegistry.h"

namespace pw {

int UiEvent::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void UiEvent::RemoveListener(int token) {
    std::erase_if(listeners_, [&](auto& p) { return p.first == token; });
}

void UiEvent::Invoke(std::optional<float> dynamicValue) const {
    auto callsCopy = calls;  // a call may rebuild the event it came from
    for (const auto& call : callsCopy) {
        if (!call.target) continue;
        BindingArg arg = call.argument;
        if (std::holds_alternative<std::monostate>(arg) && dynamicValue) arg = *dynamicValue;
        ComponentRegistry::instance().invoke(*call.target, call.operation, arg);
    }
    auto listenersCopy = listeners_;
    for (auto& [token, f] : listenersCopy) f();
}

} // namespace pw
