// A scene object: name, activity, parent and children, transform, layout rectangle and components.
#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pw {

class Component;
class Engine;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Unique, non-zero, never reused while the program runs.
    uint64_t instanceId() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. Objects are owned by their parent (roots by the engine).
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetAsLastSibling();
    // Makes this object a child of newParent (nullptr: a root of the scene). With
    // worldPositionStays the world position and scale are kept; otherwise the local values are.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool isChildOf(const GameObject* ancestor) const;
    // Takes a detached object (not yet in any scene) as the last child, keeping its local values.
    void adoptDetachedChild(std::unique_ptr<GameObject> child);
    // Direct or indirect child by name (depth-first), or by path "A/B".
    GameObject* findChild(const std::string& nameOrPath) const;

    // Transform. Positions are in the parent's space; world space is screen pixels, y up.
    Vector3 localPosition() const;
    void setLocalPosition(Vector3 p);
    Vector3 position() const;
    void setPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 lossyScale() const;
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q; }
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 localToWorld(Vector3 local) const;
    Vector3 worldToLocal(Vector3 world) const;

    // Layout rectangle, relative to the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    float positionZ = 0.0f;
    // The rectangle in this object's own space (around its pivot), in layout units.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vector3 out[4]) const;

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component* component);

    // Visits this object and its descendants depth-first; stops descending where f returns false.
    void visit(const std::function<bool(GameObject&)>& f);

    Engine* engine() const { return engine_; }
    // Destroy() has taken the object: set at the end of the frame, before its OnDestroy steps;
    // the object is freed right after them.
    bool isDestroyed() const { return destroyed_; }
    // The mark that handles to this object share (see Handle).
    std::shared_ptr<const bool> lifetimeMark() const { return lifetime_.mark(); }
    bool persistent() const { return persistent_; }

    // Static helpers on the current engine.
    static GameObject* Find(const std::string& name);
    static GameObject* FindIncludingInactive(const std::string& name);

private:
    friend class Engine;
    friend class Component;
    void activationChanged(bool wasActiveInHierarchy);
    void attachEngine(Engine* engine);
    Rect parentRect() const;
    Vector3 anchorReference() const;

    uint64_t id_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localScale_{1, 1, 1};
    Quaternion localRotation_;
    Lifetime lifetime_;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->visit([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return false;
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace pw
