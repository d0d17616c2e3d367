// Builds a scene from resources/scenes/<Name>.json, validating every object, component, field and
// binding, and fixes references when a template is copied.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

class Engine;
class GameObject;

class SceneLoader {
public:
    struct Scene {
        std::string name;
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<std::unique_ptr<GameObject>> templates;
    };

    // Reads and builds the scene without touching the engine's current scene; nothing with a
    // message naming the scene, object, component and field or binding that does not resolve.
    static std::optional<Scene> parse(Engine& engine, const std::string& name, std::string* error);
    // The same from a JSON document (tests).
    static std::optional<Scene> build(Engine& engine, const std::string& name, const nlohmann::json& doc,
                                      std::string* error);
    // Puts a built scene in place: roots join the engine, templates are kept, every component of
    // the scene gets its creation step before any starts.
    static void instantiate(Engine& engine, Scene scene);
    // After a copy: references that pointed into the original tree now point into the copy.
    static void remapReferences(const std::vector<std::pair<const GameObject*, GameObject*>>& map);
};

} // namespace pw
