// A reference to a scene object or a component that may outlive its target: it knows when the
// target is gone. Anything kept from one frame to a later one refers to its object through one.
#pragma once

#include <memory>

namespace pw {

class GameObject;

// Empty once the target is freed: at the end of the frame in which it was destroyed (after its
// OnDestroy), with its parent, or when its scene is replaced. Until then it gives the target, even
// while the target's OnDestroy runs (isDestroyed() tells that apart).
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), alive_(target ? target->lifetimeMark() : nullptr) {}

    // The target, or nullptr when there is none or it has been freed.
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

using ObjectHandle = Handle<GameObject>;

} // namespace pw
