// Scene objects: hierarchy, activation, transform maths and the layout rectangle.
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>

namespace pw {

namespace {
// Counting starts at 1, so 0 is never handed out, and the atomic increment keeps ids distinct even
// when objects are constructed on several threads.
std::atomic<uint64_t> nextInstanceId{1};
} // namespace

GameObject::GameObject(std::string name) : id_(nextInstanceId++), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Handles to the object are empty from here on, before anything of it is freed.
    lifetime_.end();
    // Children go first so that a child's components never outlive the parent's.
    children_.clear();
    // Implicit destruction runs in reverse order of declaration and would free components_ before
    // children_, hence the explicit clears.
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Must be read before active_ changes, or activationChanged would see no difference and run no
    // hooks.
    bool was = activeInHierarchy();
    active_ = active;
    activationChanged(was);
}

void GameObject::activationChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    // Switching an object under an inactive parent changes only its own flag; no hook runs.
    if (wasActiveInHierarchy == now) return;
    if (!engine_) return;
    // Collect first: the hooks may change the hierarchy.
    std::vector<Component*> affected;
    visit([&](GameObject& o) {
        // A descendant that is itself inactive stays inactive in the hierarchy either way, so its
        // subtree is skipped. This object is exempt because on deactivation its own flag is
        // already false.
        if (&o != this && !o.active_) return false;
        for (auto& c : o.components_) affected.push_back(c.get());
        return true;
    });
    for (Component* c : affected) {
        // Checked at each turn, since an earlier hook may have marked this component destroyed.
        if (c->destroyed_) continue;
        if (now) {
            // A first activation goes through the engine's awake step; OnEnable is called directly
            // only on components already awoken.
            if (!c->awoken_) engine_->awakeComponent(*c);
            else if (c->enabled_) c->OnEnable();
        } else {
            c->StopAllCoroutines();
            if (c->awoken_ && c->enabled_) c->OnDisable();
        }
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    // Ownership is moved out before the erase; erasing a slot that still owned the object would
    // free it.
    auto self = std::move(*it);
    siblings.erase(it);
    siblings.push_back(std::move(self));
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::findChild(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        GameObject* first = nullptr;
        // Only the first direct child with the leading name is followed, with no retry on a later
        // namesake. The last path part is searched at any depth, so "A/B" also finds a grandchild
        // B of A.
        for (auto& c : children_)
            if (c->name_ == nameOrPath.substr(0, slash)) { first = c.get(); break; }
        return first ? first->findChild(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // Direct children are compared before any descent, so a near match wins over a deeper one
    // under an earlier sibling.
    for (auto& c : children_)
        if (c->name_ == nameOrPath) return c.get();
    for (auto& c : children_)
        if (auto* found = c->findChild(nameOrPath)) return found;
    return nullptr;
}

void GameObject::adoptDetachedChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    // The whole subtree gets the engine, but no activation hook runs here and no component is
    // awoken.
    child->attachEngine(engine_);
    children_.push_back(std::move(child));
}

void GameObject::attachEngine(Engine* engine) {
    visit([&](GameObject& o) {
        o.engine_ = engine;
        return true;
    });
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // An object cannot become its own ancestor.
    if (newParent == this || (newParent && newParent->isChildOf(this))) return;
    if (newParent && newParent == parent_) return;
    // World values are computed through parent_, so they are taken before the links change.
    Vector3 worldPos = position();
    Vector3 worldScale = lossyScale();
    Quaternion worldRot = rotation();
    // Without an engine this counts as inactive, so an object entering a scene in an active place
    // has its components awoken at the end.
    bool was = activeInHierarchy() && engine_;

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        if (it == siblings.end()) return;
        self = std::move(*it);
        siblings.erase(it);
    } else if (engine_) {
        self = engine_->releaseRoot(this);
    }
    if (!self) return;  // not owned by anything we know: refuse rather than leak or double-own

    Engine* engine = newParent ? newParent->engine_ : engine_;
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(std::move(self));
    else if (engine) engine->adoptRoot(std::move(self));
    attachEngine(engine);

    if (worldPositionStays) {
        setPosition(worldPos);
        // The local scale is the old world scale divided by the new parent's: 2 under a parent of
        // 0.5 gives 4. On an axis where the parent's scale is 0, the world value is used as it is.
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        setRotation(worldRot);
    }
    // Comes last so that hooks see the new parent and the final transform.
    if (engine_) activationChanged(was);
}

Rect GameObject::parentRect() const { return parent_ ? parent_->rect() : Rect{}; }

Rect GameObject::rect() const {
    Rect pr = parentRect();
    // The anchors take a share of the parent's size and sizeDelta adds to it: parent width 200,
    // anchors 0.25 to 0.75 and sizeDelta 20 give 120. With pivot 0.5 the rectangle then starts at
    // x = -60.
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 GameObject::anchorReference() const {
    Rect pr = parentRect();
    // The pivot picks a point between the two anchors, in the parent's space. With a parent
    // rectangle from -100 to 100 and anchors 0.25 and 0.75, pivot 0 gives -50 and pivot 0.5 gives
    // 0.
    float ax = pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    float ay = pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    return {ax, ay, 0.0f};
}

Vector3 GameObject::localPosition() const {
    Vector3 ref = anchorReference();
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, positionZ};
}

void GameObject::setLocalPosition(Vector3 p) {
    // Only the offset from the anchor reference is stored, so a later change of anchors, pivot or
    // parent size moves the object. Set the layout first, then the position.
    Vector3 ref = anchorReference();
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    positionZ = p.z;
}

Vector3 GameObject::localToWorld(Vector3 local) const {
    // Scale, then rotation, then translation; worldToLocal undoes them in the opposite order,
    // starting from the outermost parent.
    Vector3 q = localPosition() + localRotation_.rotate(Vector3::Scale(localScale_, local));
    return parent_ ? parent_->localToWorld(q) : q;
}

Vector3 GameObject::worldToLocal(Vector3 world) const {
    Vector3 pl = parent_ ? parent_->worldToLocal(world) : world;
    Vector3 d = pl - localPosition();
    // The conjugate is the inverse only for a unit quaternion, so rotations must stay normalized.
    Quaternion inv{-localRotation_.x, -localRotation_.y, -localRotation_.z, localRotation_.w};
    d = inv.rotate(d);
    // An axis scaled to 0 cannot be inverted and yields 0.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

Vector3 GameObject::position() const { return parent_ ? parent_->localToWorld(localPosition()) : localPosition(); }

void GameObject::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->worldToLocal(p) : p); }

Vector3 GameObject::lossyScale() const {
    Vector3 s = localScale_;
    // A plain product per axis; rotations between the levels play no part.
    for (const GameObject* o = parent_; o; o = o->parent_) s = Vector3::Scale(s, o->localScale_);
    return s;
}

Quaternion GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(Quaternion q) {
    if (!parent_) {
        localRotation_ = q;
        return;
    }
    Quaternion p = parent_->rotation();
    // Cancels the parent's rotation, so that rotation(), which multiplies it back in front,
    // returns q.
    localRotation_ = Quaternion{-p.x, -p.y, -p.z, p.w} * q;
}

void GameObject::worldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = localToWorld({r.xMin(), r.yMin(), 0});
    out[1] = localToWorld({r.xMin(), r.yMax(), 0});
    out[2] = localToWorld({r.xMax(), r.yMax(), 0});
    out[3] = localToWorld({r.xMax(), r.yMin(), 0});
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // Needs gameObject_ and ownership set beforehand. In an inactive object the component waits
    // until activationChanged awakes it.
    if (engine_ && activeInHierarchy()) engine_->awakeComponent(*c);
    return c;
}

void GameObject::removeComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::visit(const std::function<bool(GameObject&)>& f) {
    if (!f(*this)) return;
    // Index loop: f may add children to objects already visited.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f);
}

GameObject* GameObject::Find(const std::string& name) {
    Engine* e = Engine::current();
    return e ? e->find(name, false) : nullptr;
}

GameObject* GameObject::FindIncludingInactive(const std::string& name) {
    Engine* e = Engine::current();
    return e ? e->find(name, true) : nullptr;
}

} // namespace pw
