// Drives an engine on the null backend for tests: scenes, frames, pointer and key input by name.
#pragma once

#include "platform/backend/null/NullAudioBackend.h"
#include "platform/backend/null/NullRenderBackend.h"
#include "platform/backend/null/NullSystemBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <string>
#include <vector>

namespace pw {

class TestDriver {
public:
    explicit TestDriver(std::string resourcesDir, int width = 540, int height = 960);

    Engine& engine() { return engine_; }
    NullRenderBackend& render() { return render_; }
    NullAudioBackend& audio() { return audio_; }
    NullSystemBackend& system() { return system_; }
    const Log::Capture& log() const { return capture_; }

    // Loads a scene at once; fails the caller's expectations through the returned message.
    bool loadScene(const std::string& name, std::string* error = nullptr);
    void step(int frames = 1);
    void stepSeconds(float seconds);
    float frameTime = 1.0f / 60.0f;

    // Pointer input at screen points (origin bottom-left), or at the centre of a named object.
    void press(Vector2 p, int pointer = 0);
    void move(Vector2 p, int pointer = 0);
    void release(Vector2 p, int pointer = 0);
    // Press and release on an object (one frame each); false when it is missing or not hit-testable.
    bool tap(const std::string& objectName);
    // Press on one object, move in steps to another, release; false when either is missing.
    bool drag(const std::string& from, const std::string& to, int steps = 8);
    void key(const std::string& keyName, char32_t character = 0);
    // Presses at the first position, moves through the others, releases at the last; a frame each.
    void follow(const std::vector<Vector2>& path);

    GameObject* find(const std::string& name, bool includeInactive = true) { return engine_.find(name, includeInactive); }

private:
    Log::Capture capture_;
    Engine engine_;
    NullRenderBackend render_;
    NullAudioBackend audio_;
    NullSystemBackend system_;
};

} // namespace pw
