// The engine's frame and object lifecycle: awake, start, update, routines, destruction, scene loads.
#include "platform/core/Engine.h"

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/UiPasses.h"
#include "platform/storage/AssetLoader.h"

#include <algorithm>

namespace pw {

namespace {
// The engines that live, in the order they were made; the last one is the current engine. An
// engine may go before one made after it, so each leaves the list wherever it stands.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

} // namespace

Engine::Engine(std::string resourcesDir)
    : resourcesDir_(std::move(resourcesDir)), assets_(std::make_unique<AssetLoader>(resourcesDir_)),
      mainThread_(std::make_shared<MainThreadQueue>()) {
    liveEngines().push_back(this);
    Time::reset();
}

Engine::~Engine() {
    for (auto& root : roots_) root->persistent_ = false;
    clearScene();
    std::erase(liveEngines(), this);
}

Engine* Engine::current() { return liveEngines().empty() ? nullptr : liveEngines().back(); }

// Copies depth first and records each source and copy pair, parent before children, for the later
// reference remapping. The persistent flag is not carried over, so a copy of a persistent object
// belongs to the scene.
std::unique_ptr<GameObject> Engine::copyTree(const GameObject& src,
                                             std::vector<std::pair<const GameObject*, GameObject*>>& map) {
    auto copy = std::make_unique<GameObject>(src.name());
    map.emplace_back(&src, copy.get());
    copy->active_ = src.active_;
    copy->anchorMin = src.anchorMin;
    copy->anchorMax = src.anchorMax;
    copy->pivot = src.pivot;
    copy->anchoredPosition = src.anchoredPosition;
    copy->sizeDelta = src.sizeDelta;
    copy->positionZ = src.positionZ;
    copy->localScale_ = src.localScale_;
    copy->localRotation_ = src.localRotation_;
    for (const auto& c : src.components()) copy->addComponent(c->clone());
    for (const auto& child : src.children()) {
        auto childCopy = copyTree(*child, map);
        // The links are set directly because the new tree has no engine yet; the caller attaches
        // the whole tree once it is complete.
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Engine::setScreenSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != screenWidth_ || height != screenHeight_) screenChanged_ = true;
    screenWidth_ = width;
    screenHeight_ = height;
}

void Engine::setPixelRatio(float ratio) {
    ratio = ratio > 0.0f ? ratio : 1.0f;
    if (ratio != pixelRatio_) screenChanged_ = true;
    pixelRatio_ = ratio;
}

void Engine::setSafeArea(Insets pixels) {
    auto clean = [](float v) { return v > 0.0f ? v : 0.0f; };
    const Insets safe{clean(pixels.left), clean(pixels.top), clean(pixels.right), clean(pixels.bottom)};
    if (safe != safeArea_) screenChanged_ = true;
    safeArea_ = safe;
}

int Engine::addScreenListener(std::function<void()> listener) {
    screenListeners_.push_back({++lastScreenListenerId_, std::move(listener)});
    return lastScreenListenerId_;
}

void Engine::removeScreenListener(int id) {
    std::erase_if(screenListeners_, [&](const ScreenListener& l) { return l.id == id; });
}

void Engine::tellScreenListeners() {
    if (!screenChanged_) return;
    screenChanged_ = false;
    // A listener may add or remove listeners: those present now are told, unless removed meanwhile.
    std::vector<int> ids;
    for (const ScreenListener& l : screenListeners_) ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(screenListeners_.begin(), screenListeners_.end(),
                               [&](const ScreenListener& l) { return l.id == id; });
        if (it == screenListeners_.end()) continue;
        std::function<void()> call = it->call;
        call();
    }
}

GameObject* Engine::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    // The object becomes a root first, so it has an owner and an engine by the time SetParent
    // moves it. No Awake runs here.
    adoptRoot(std::move(obj));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Engine::adoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->attachEngine(this);
    roots_.push_back(std::move(object));
}

// Hands ownership to the caller without running any hook. Returns null if the object is not a
// root, including when it sits under a parent.
std::unique_ptr<GameObject> Engine::releaseRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Engine::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // The flag is set before the call, so an Awake that leads back here for the same component
    // does not run it twice.
    c.awoken_ = true;
    c.Awake();
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (c.enabled_ && c.gameObject_ && c.gameObject_->activeInHierarchy()) c.OnEnable();
}

void Engine::awakeTree(GameObject& object) {
    // Collect first: an Awake may create or re-parent objects.
    std::vector<Component*> pending;
    object.visit([&](GameObject& o) {
        if (!o.activeSelf()) return false;
        for (auto& c : o.components()) pending.push_back(c.get());
        return true;
    });
    // An active object under an inactive ancestor is left alone; nothing in its tree wakes now.
    if (!object.activeInHierarchy()) return;
    // The state is tested again for each component, because an earlier Awake in this loop may have
    // destroyed or deactivated it.
    for (Component* c : pending)
        if (!c->destroyed_ && c->gameObject_ && c->gameObject_->activeInHierarchy()) awakeComponent(*c);
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    std::vector<std::pair<const GameObject*, GameObject*>> map;
    auto copy = copyTree(original, map);
    GameObject* raw = copy.get();
    // The copy joins the scene first, so that its Awake steps see it in place.
    roots_.push_back(std::move(copy));
    raw->parent_ = nullptr;
    raw->attachEngine(this);
    if (parent) {
        // The local position is saved and written back, so the copy sits at the original's offset
        // under its new parent whatever SetParent does to it.
        Vector3 lp = raw->localPosition();
        raw->SetParent(parent, false);
        raw->setLocalPosition(lp);
    }
    // References are remapped before any Awake, so the hooks already see pointers into the copy
    // rather than into the original.
    SceneLoader::remapReferences(map);
    awakeTree(*raw);
    return raw;
}

GameObject* Engine::Instantiate(const GameObject& original, Vector3 worldPosition, GameObject* parent) {
    GameObject* copy = Instantiate(original, parent);
    // The position is set after Awake and OnEnable have run, so it overrides any placement they
    // made.
    copy->setPosition(worldPosition);
    return copy;
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        // The entry holds a handle and a due time: with the clock at 10 and a delay of 2.5, it
        // falls due at 12.5. A zero or negative delay joins this frame's queue instead.
        delayed_.push_back({object, Time::timeAsDouble() + delaySeconds});
        return;
    }
    // Repeated requests for one object are kept to a single entry, and the object stays usable
    // until endOfFrame.
    if (std::find(toDestroy_.begin(), toDestroy_.end(), object) == toDestroy_.end()) toDestroy_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component && !component->destroyed_) componentsToDestroy_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a root can outlive its scene: move the object to the top of the hierarchy.
    if (object->parent()) object->SetParent(nullptr, true);
    object->persistent_ = true;
}

void Engine::visitAll(const std::function<bool(GameObject&)>& f, bool includeInactive) const {
    // Indexing keeps the loop valid if the callback adds roots and the vector reallocates; roots
    // added this way are visited too. Destroyed objects are not passed to the callback.
    for (size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->visit([&](GameObject& o) {
            if (o.destroyed_) return false;
            if (!includeInactive && !o.activeSelf()) return false;
            return f(o);
        });
    }
}

GameObject* Engine::find(const std::string& name, bool includeInactive) const {
    GameObject* found = nullptr;
    visitAll([&](GameObject& o) {
        // Once something is found, later objects are turned away, so the first match in visiting
        // order is returned. Templates are not searched, since they live outside roots_.
        if (found) return false;
        if (o.name() == name) { found = &o; return false; }
        return true;
    }, includeInactive);
    return found;
}

GameObject* Engine::findByInstanceId(uint64_t id) const {
    GameObject* found = nullptr;
    // Zero means no object and is answered without a walk.
    if (id == 0) return found;
    visitAll([&](GameObject& o) {
        if (found) return false;
        if (o.instanceId() == id) { found = &o; return false; }
        return true;
    }, true);
    return found;
}

GameObject* Engine::findTemplate(const std::string& name) const {
    for (auto& t : templates_)
        if (t->name() == name) return t.get();
    return nullptr;
}

GameObject* Engine::addTemplate(std::unique_ptr<GameObject> object) {
    templates_.push_back(std::move(object));
    return templates_.back().get();
}

void Engine::step(float deltaSeconds) {
    ++frame_;
    const long sceneLoadsAtStart = sceneLoads_;
    Time::advance(deltaSeconds);
    tellScreenListeners();
    mainThread_->drain();
    if (input_) input_->process();
    startPending();
    updateAll();
    resumeRoutines();
    endOfFrame();
    if (UiPasses* ui = UiPasses::registered()) ui->layout(*this);
    // A scene loaded at the end of this frame has not started: drawing it would show (and decode
    // the pictures of) a screen its components have not set up yet. Its first frame draws it.
    const bool sceneReplaced = sceneLoads_ != sceneLoadsAtStart;
    if (render_ && !sceneReplaced) {
        DrawList list;
        buildDrawList(list);
        render_->render(list);
    }
}

void Engine::startPending() {
    std::vector<Component*> toStart;
    visitAll([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->awoken_ && !c->started_ && c->enabled_) toStart.push_back(c.get());
        return true;
    }, false);
    for (Component* c : toStart) {
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before Start, so it runs once. Since updateAll collects afterwards, a component gets
        // its first Update in the same frame, while one created during a Start waits for the next
        // frame.
        c->started_ = true;
        c->Start();
    }
}

void Engine::updateAll() {
    std::vector<Component*> toUpdate;
    visitAll([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->started_ && c->enabled_) toUpdate.push_back(c.get());
        return true;
    }, false);
    // An earlier Update may have disabled or destroyed a later component in the list, so each is
    // checked again just before its call.
    for (Component* c : toUpdate)
        if (c->isActiveAndEnabled()) c->Update();
}

void Engine::resumeRoutines() {
    std::vector<Component*> owners;
    visitAll([&](GameObject& o) {
        for (auto& c : o.components())
            if (!c->routines_.empty()) owners.push_back(c.get());
        return true;
    }, false);
    // The component's enabled flag is not tested: its coroutines go on while it is disabled, and
    // pause only when its object is inactive in the hierarchy.
    for (Component* c : owners)
        if (!c->destroyed_ && c->gameObject_ && c->gameObject_->activeInHierarchy())
            c->resumeRoutines(Time::timeAsDouble(), Time::unscaledTime());
}

void Engine::destroyNow(GameObject* object) {
    if (!object) return;
    // Destruction hooks run for the whole tree before anything is freed.
    std::vector<Component*> comps;
    object->visit([&](GameObject& o) {
        o.destroyed_ = true;
        for (auto& c : o.components()) comps.push_back(c.get());
        return true;
    });
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        // Marked before the hook, so a nested request for the same component is ignored. OnDestroy
        // runs only for components that had their Awake.
        c->destroyed_ = true;
        c->StopAllCoroutines();
        if (c->awoken_) c->OnDestroy();
    }
    // Erasing the owning pointer frees the object and its whole subtree. The owner is the parent's
    // child list, the roots or the templates, tried in that order.
    if (GameObject* p = object->parent()) {
        auto& siblings = p->children_;
        std::erase_if(siblings, [&](auto& ptr) { return ptr.get() == object; });
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& ptr) { return ptr.get() == object; });
        if (it != roots_.end()) roots_.erase(it);
        else std::erase_if(templates_, [&](auto& ptr) { return ptr.get() == object; });
    }
}

void Engine::endOfFrame() {
    double now = Time::timeAsDouble();
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // The small tolerance lets a due time missed only by floating-point rounding count as
        // reached. The target joins toDestroy_, which is emptied further down, so it goes in this
        // same frame.
        if (now + 1e-9 >= it->at) {
            GameObject* target = it->object.get();
            it = delayed_.erase(it);
            // The object may be gone already (scene change, an earlier destroy).
            if (target && !target->isDestroyed()) Destroy(target);
        } else {
            ++it;
        }
    }
    // The queue is moved out before any hook runs. A component destroyed from an OnDestroy lands
    // in the fresh queue and waits for the next frame.
    auto comps = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (const Handle<Component>& h : comps) {
        Component* c = h.get();
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        c->StopAllCoroutines();
        if (c->awoken_) c->OnDestroy();
        if (c->gameObject_) c->gameObject_->removeComponent(c);
    }
    // OnDestroy hooks may queue more objects, so batches repeat until none are left and those
    // objects also go in this frame.
    while (!toDestroy_.empty()) {
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        // Parents first; a child of a destroyed parent goes with it.
        for (const ObjectHandle& h : batch) {
            GameObject* o = h.get();
            if (o && !o->isDestroyed()) destroyNow(o);
        }
    }
    if (!pendingScene_.empty()) {
        // The request is cleared before loading, so a loadScene made by the new scene's hooks is
        // kept for the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        std::string error;
        if (!loadSceneNow(name, &error)) {
            sceneLoadFailure_ = error;
            Log::error("scene \"" + name + "\" could not be loaded: " + error);
        }
    }
}

void Engine::clearScene() {
    // Doomed roots are listed first because destroyNow erases from roots_, which would break a
    // loop over it.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (GameObject* o : doomed) destroyNow(o);
    while (!templates_.empty()) destroyNow(templates_.back().get());
    // The queues are emptied last, which also drops requests that OnDestroy hooks made during the
    // clearing.
    delayed_.clear();
    toDestroy_.clear();
    componentsToDestroy_.clear();
}

// Only the last name requested in a frame is loaded, since each call overwrites the one before.
void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

bool Engine::loadSceneNow(const std::string& name, std::string* error) {
    std::string why;
    auto scene = SceneLoader::parse(*this, name, &why);
    if (!scene) {
        if (error) *error = why;
        return false;
    }
    clearScene();
    if (input_) input_->reset();
    sceneName_ = name;
    ++sceneLoads_;
    SceneLoader::instantiate(*this, std::move(*scene));
    return true;
}

void Engine::buildDrawList(DrawList& out) {
    out.screenWidth = screenWidth_;
    out.screenHeight = screenHeight_;
    if (UiPasses* ui = UiPasses::registered()) ui->build(*this, out);
}

Vector2 Engine::measureText(const std::string& font, float sizePx, const std::string& text) const {
    if (render_) return render_->measureText(font, sizePx, text);
    // Without a backend: an average glyph of 0.55 em, counting UTF-8 lead bytes only.
    size_t glyphs = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter counts
    // once. Three glyphs at size 20 measure 33 wide and 24 high.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return {static_cast<float>(glyphs) * sizePx * 0.55f, sizePx * 1.2f};
}

Rect Engine::textBounds(const DrawCommand& cmd) const {
    if (render_) return render_->textBounds(cmd);
    // Without a backend the box is built from the estimate of measureText, so both agree on the
    // size.
    return RenderBackend::approximateBounds(cmd, measureText(cmd.font, cmd.fontSize, cmd.text));
}

} // namespace pw
