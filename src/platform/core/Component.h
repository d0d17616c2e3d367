// The base of every behaviour attached to a scene object, with its lifecycle hooks and routines.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

class GameObject;

class Component {
public:
    Component() = default;
    // A copy (made when a template is copied) belongs to no object and has not run any step yet.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle, in this order: Awake when the component first becomes active in a scene (for a
    // loaded scene: every Awake of the scene before any Start); Start once before its first
    // Update; Update every frame while active and enabled; OnDestroy when it goes away.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Starts a routine: its first step runs at once; the engine resumes it after each wait.
    // Routines end with the component and stop when its object is deactivated.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    size_t runningRoutines() const;

    template <class T> T* GetComponent() const;

    virtual std::unique_ptr<Component> clone() const = 0;
    // The registered type name (as used in scene files).
    virtual const char* typeName() const = 0;

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // The mark that handles to this component share (see Handle).
    std::shared_ptr<const bool> lifetimeMark() const { return lifetime_.mark(); }

private:
    friend class GameObject;
    friend class Engine;
    void resumeRoutines(double gameTime, double realTime);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<Routine> routines_;
    bool resuming_ = false;       // a routine of this component is running right now
    bool stopRequested_ = false;  // StopAllCoroutines was called from inside a routine
    Lifetime lifetime_;           // a copy gets its own (the copy constructor leaves it out)
};

// Gives a component type its copy and its scene-file name (T::kTypeName); Base is the class it
// extends (Component or another component type).
template <class T, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    const char* typeName() const override { return T::kTypeName; }
};

} // namespace pw

#include "platform/core/GameObject.h"

namespace pw {
template <class T> T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
} // namespace pw
