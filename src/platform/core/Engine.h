// The engine: owns the scene's objects, runs the frame (input, start, update, routines, end of
// frame), loads scenes from data and hands each frame's drawing to the backend.
#pragma once

#include "platform/base/Insets.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector3.h"
#include "platform/core/DrawList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/InputRouter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pw {

class AssetLoader;
class AudioBackend;
class MainThreadQueue;
class RenderBackend;
class SystemBackend;

class Engine {
public:
    explicit Engine(std::string resourcesDir = "resources");
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that the static helpers (GameObject::Find, Time, ...) use: the last one created
    // that still lives.
    static Engine* current();

    // Backends; without them nothing is drawn or heard (tests), text is measured approximately.
    void setRenderBackend(RenderBackend* r) { render_ = r; }
    void setAudioBackend(AudioBackend* a) { audio_ = a; }
    void setSystemBackend(SystemBackend* s) { system_ = s; }
    RenderBackend* renderBackend() const { return render_; }
    AudioBackend* audioBackend() const { return audio_; }
    SystemBackend* systemBackend() const { return system_; }

    // Screen in pixels.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);
    // Device pixels per CSS pixel (a point): 1 in a desktop window, the page's devicePixelRatio in
    // a browser. Sizes meant for a finger are measured in CSS pixels.
    float pixelRatio() const { return pixelRatio_; }
    void setPixelRatio(float ratio);
    // The part of the screen that a notch, rounded corners or a home indicator leave free, as
    // insets in pixels from each edge.
    const Insets& safeArea() const { return safeArea_; }
    void setSafeArea(Insets pixels);
    // Listeners told of a new screen (whoever lays it out): after the size, the pixel ratio or the
    // safe area changed, each is called once, at the start of the next frame, so that a resize
    // that sets all three is one change. Called in the order they were added; the id removes one.
    int addScreenListener(std::function<void()> listener);
    void removeScreenListener(int id);

    // One frame: the screen listeners (after a change of the screen), the tasks handed to the main
    // thread, input, Start of new components, Update, routines, delayed destruction, pending scene
    // load; then the frame is drawn when a render backend is set (not when the scene was replaced
    // at its end: the new scene is drawn from its first frame on).
    void step(float deltaSeconds);
    long frame() const { return frame_; }

    // Objects.
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // A copy of the object with its components and children; the copy's components are awoken.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 worldPosition, GameObject* parent = nullptr);
    // Destroys the object (and children) at the end of this frame, or after a delay in seconds.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* find(const std::string& name, bool includeInactive = false) const;
    // The scene object with this instance id (active or not), or nullptr when it is gone.
    GameObject* findByInstanceId(uint64_t id) const;
    // Components of type T in the scene in hierarchy order (depth-first, roots in order).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    void visitAll(const std::function<bool(GameObject&)>& f, bool includeInactive) const;

    // Scenes. loadScene replaces the scene at the end of the current frame (objects made
    // persistent stay); loadSceneNow does it at once (start-up, tests).
    void loadScene(const std::string& name);
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    const std::string& sceneName() const { return sceneName_; }
    // How many scenes have been loaded so far (a frame that loads one does not draw it).
    long sceneLoads() const { return sceneLoads_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // The loader's message for the last scene load at the end of a frame that failed (the
    // current scene stays); empty while every such load has worked.
    const std::string& sceneLoadFailure() const { return sceneLoadFailure_; }
    // Templates of the current scene by name (inactive objects outside the hierarchy).
    GameObject* findTemplate(const std::string& name) const;
    GameObject* addTemplate(std::unique_ptr<GameObject> object);

    // The router of queued input (the event system installs itself here when first asked for);
    // nullptr while nothing has asked for one.
    InputRouter* inputRouter() const { return input_.get(); }
    void setInputRouter(std::unique_ptr<InputRouter> router) { input_ = std::move(router); }
    // Completions from other threads (service SDKs) reach the game through this queue; step()
    // runs its tasks at the start of every frame.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThread_; }
    AssetLoader& assets() { return *assets_; }
    const std::string& resourcesDir() const { return resourcesDir_; }

    // Builds the frame's draw list (also used by tests without a backend).
    void buildDrawList(DrawList& out);
    // Text measurement through the backend, or an approximation without one.
    Vector2 measureText(const std::string& font, float sizePx, const std::string& text) const;
    // Where a text command's glyphs land when drawn (wrapped and aligned in its rectangle), in
    // top-left pixels; through the backend, or approximated on one line without one.
    Rect textBounds(const DrawCommand& cmd) const;

    // Internal: object and component lifecycle.
    void adoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> releaseRoot(GameObject* object);
    void awakeTree(GameObject& object);
    void awakeComponent(Component& component);

private:
    void startPending();
    void updateAll();
    void resumeRoutines();
    void endOfFrame();
    void destroyNow(GameObject* object);
    void tellScreenListeners();
    void clearScene();
    static std::unique_ptr<GameObject> copyTree(const GameObject& src,
                                                std::vector<std::pair<const GameObject*, GameObject*>>& map);

    std::string resourcesDir_;
    std::unique_ptr<AssetLoader> assets_;
    RenderBackend* render_ = nullptr;
    AudioBackend* audio_ = nullptr;
    SystemBackend* system_ = nullptr;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
    float pixelRatio_ = 1.0f;
    Insets safeArea_;
    bool screenChanged_ = false;
    struct ScreenListener {
        int id;
        std::function<void()> call;
    };
    std::vector<ScreenListener> screenListeners_;
    int lastScreenListenerId_ = 0;
    long frame_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    // By handle: an object may be freed before its turn comes (with its parent, by a scene load),
    // and a component asked to go from an OnDestroy is freed with its object in the same frame.
    struct DelayedDestroy {
        ObjectHandle object;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<ObjectHandle> toDestroy_;
    std::vector<Handle<Component>> componentsToDestroy_;
    std::string sceneName_;
    std::string pendingScene_;
    std::string sceneLoadFailure_;
    long sceneLoads_ = 0;
    std::unique_ptr<InputRouter> input_;
    std::shared_ptr<MainThreadQueue> mainThread_;
};

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    visitAll([&](GameObject& o) {
        if (found) return false;
        if (auto* t = o.GetComponent<T>()) { found = t; return false; }
        return true;
    }, includeInactive);
    return found;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    visitAll([&](GameObject& o) {
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
    }, includeInactive);
    return out;
}

} // namespace pw
