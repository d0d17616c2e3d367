// The input floor's router as the engine's frame sees it: queued input is routed at the start of
// a frame and dropped with the scene. The router (the event system) installs itself on an engine
// the first time it is asked for, so that the core never includes it.
#pragma once

namespace pw {

class InputRouter {
public:
    virtual ~InputRouter() = default;
    // Routes the input queued since the last frame to the scene's objects.
    virtual void process() = 0;
    // Forgets pressed, dragged and hovered objects and queued input (a scene is replaced).
    virtual void reset() = 0;
    // Whether the primary pointer button went down during this frame.
    virtual bool primaryPressedThisFrame() const = 0;
};

} // namespace pw
