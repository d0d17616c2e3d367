// An event with calls bound in the scene file (component operation + argument) and code listeners.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pw {

class Component;
class GameObject;

// The argument a binding passes: none, a fixed value, or a scene object.
using BindingArg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

struct BoundCall {
    Component* target = nullptr;
    std::string operation;
    BindingArg argument;
};

class UiEvent {
public:
    std::vector<BoundCall> calls;

    int AddListener(std::function<void()> listener);
    void RemoveListener(int token);
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the bound calls in order, then the listeners. dynamicValue is passed to bound
    // operations that take a number and have no fixed argument (a slider's new value).
    void Invoke(std::optional<float> dynamicValue = std::nullopt) const;
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextToken_ = 1;
};

} // namespace pw
