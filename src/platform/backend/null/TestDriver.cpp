// The test driver: null backends, fixed frame time, input by object name.
#include "platform/backend/null/TestDriver.h"

#include "platform/EngineComponents.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerPath.h"

namespace pw {

// Runs an engine against null backends that the driver owns, so scenes, time and input work
// without a display. tap and drag look objects up by name, build a pointer path and hand it to
// follow, which runs one engine frame after each pointer event. press, move and release only pass
// the event on, so a caller using them directly steps the engine itself.
TestDriver::TestDriver(std::string resourcesDir, int width, int height) : engine_(std::move(resourcesDir)) {
    registerEngineComponents();
    engine_.setScreenSize(width, height);
    engine_.setRenderBackend(&render_);
    engine_.setAudioBackend(&audio_);
    engine_.setSystemBackend(&system_);
}

bool TestDriver::loadScene(const std::string& name, std::string* error) {
    std::string why;
    bool ok = engine_.loadSceneNow(name, &why);
    if (error) *error = why;
    return ok;
}

void TestDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.step(frameTime);
}

void TestDriver::stepSeconds(float seconds) {
    // Rounds to the nearest frame: at 1/60 s, 0.11 s gives 6.6 + 0.5, cut to 7. Even 0 seconds
    // runs one frame.
    int frames = static_cast<int>(seconds / frameTime + 0.5f);
    step(frames < 1 ? 1 : frames);
}

void TestDriver::press(Vector2 p, int pointer) { EventSystem::of(engine_).pointerDown(pointer, p); }
void TestDriver::move(Vector2 p, int pointer) { EventSystem::of(engine_).pointerMove(pointer, p); }
void TestDriver::release(Vector2 p, int pointer) { EventSystem::of(engine_).pointerUp(pointer, p); }

void TestDriver::follow(const std::vector<Vector2>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        if (i == 0) press(path[i]);
        else if (i + 1 == path.size()) release(path[i]);
        else move(path[i]);
        step();
    }
}

bool TestDriver::tap(const std::string& objectName) {
    GameObject* o = EventSystem::of(engine_).findPressable(objectName);
    if (!o || !EventSystem::of(engine_).isHitTestable(*o)) return false;
    follow(PointerPath::tap(EventSystem::of(engine_).screenCenter(*o)));
    return true;
}

bool TestDriver::drag(const std::string& from, const std::string& to, int steps) {
    GameObject* a = EventSystem::of(engine_).findPressable(from);
    GameObject* b = engine_.find(to);
    if (!a || !b || !EventSystem::of(engine_).isHitTestable(*a)) return false;
    follow(PointerPath::drag(EventSystem::of(engine_).screenCenter(*a), EventSystem::of(engine_).screenCenter(*b),
                             EventSystem::of(engine_).pixelDragThreshold, steps));
    return true;
}

void TestDriver::key(const std::string& keyName, char32_t character) {
    EventSystem::of(engine_).keyDown({keyName, character});
    step();
}

} // namespace pw
