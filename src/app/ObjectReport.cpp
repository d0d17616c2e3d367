// A named scene object as JSON for tools outside the program (the browser test drives the page by
// it): whether it exists, is active and takes presses, its centre on the screen and its text.
#include "app/ObjectReport.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

namespace pw {

namespace {

// The object's own label or, without one, the first one below it.
std::string labelOf(const GameObject& object) {
    const Text* label = object.GetComponent<Text>();
    if (!label) label = object.GetComponentInChildren<Text>(true);
    return label ? label->text : std::string();
}

// Place, state and text of one object.
nlohmann::json placeOf(Engine& engine, const GameObject& object) {
    const Vector2 centre = EventSystem::of(engine).screenCenter(object);
    return {{"name", object.name()},
            {"active", object.activeInHierarchy()},
            {"pressable", object.activeInHierarchy() && EventSystem::of(engine).isHitTestable(object)},
            {"x", centre.x},
            {"y", static_cast<float>(engine.screenHeight()) - centre.y},
            {"text", labelOf(object)}};
}

} // namespace

std::string ObjectReport::describe(Engine& engine, const std::string& name) {
    nlohmann::json out = {{"name", name}, {"found", false}};
    // Names and texts that are not valid UTF-8 come out with replacement characters.
    auto text = [&out] { return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
    GameObject* object = engine.find(name, true);
    if (!object) return text();
    out = placeOf(engine, *object);
    out["found"] = true;
    out["screenWidth"] = engine.screenWidth();
    out["screenHeight"] = engine.screenHeight();
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : object->children())
        if (child && !child->isDestroyed()) children.push_back(placeOf(engine, *child));
    out["children"] = std::move(children);
    return text();
}

} // namespace pw
