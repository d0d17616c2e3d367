// Helpers for engine tests: a recording component and loading scenes from inline JSON.
#pragma once

#include "platform/backend/null/TestDriver.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/EventSystem.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pw::testing {

// Appends "<object>.<Hook>" to a shared journal for every lifecycle step and pointer event.
class Recorder : public ComponentOf<Recorder>, public IPointerClickHandler, public IBeginDragHandler,
                 public IDragHandler, public IEndDragHandler, public IDropHandler, public IPointerDownHandler,
                 public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "Recorder";
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    GameObject* other = nullptr;  // a reference field, for copy tests
    int value = 0;
    void note(const std::string& what) { journal().push_back(gameObject()->name() + "." + what); }
    void Awake() override { note("Awake"); }
    void Start() override { note("Start"); }
    void Update() override { if (logUpdates) note("Update"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnPointerClick(PointerEventData&) override { note("Click"); }
    void OnPointerDown(PointerEventData&) override { note("Down"); }
    void OnPointerUp(PointerEventData&) override { note("Up"); }
    void OnBeginDrag(PointerEventData&) override { note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { note("Drag"); }
    void OnEndDrag(PointerEventData&) override { note("EndDrag"); }
    void OnDrop(PointerEventData&) override { note("Drop"); }
    void poke() { note("poke"); }
    void pokeWith(int n) { note("poke" + std::to_string(n)); }
    void pokeObject(GameObject* o) { note(std::string("poke:") + (o ? o->name() : "null")); }
    static inline bool logUpdates = false;

    static void registerType() {
        ComponentRegistry::instance()
            .add<Recorder>()
            .field("other", &Recorder::other)
            .field("value", &Recorder::value)
            .op("poke", &Recorder::poke)
            .op("pokeWith", &Recorder::pokeWith)
            .op("pokeObject", &Recorder::pokeObject);
    }
};

// Builds a scene from JSON and puts it in place; returns the error message (empty on success).
inline std::string loadJsonScene(Engine& engine, const nlohmann::json& doc, const std::string& name = "Test") {
    std::string error;
    auto scene = SceneLoader::build(engine, name, doc, &error);
    if (!scene) return error;
    SceneLoader::instantiate(engine, std::move(*scene));
    return "";
}

inline std::string sourceDir() { return PEEKWORD_SOURCE_DIR; }

} // namespace pw::testing
