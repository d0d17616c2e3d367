// Keyboard focus: which controls can take it, how arrows and Tab move it, the ring that shows it.
#include "play/FocusNavigator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "state/TileName.h"

#include <cmath>
#include <limits>

namespace pw {

// Keeps the keyboard focus on the game screen and draws the ring around it. handleKey sends arrows
// to move, Tab to tab, and Enter or Space to press. They share focused_ and shown_, which focus
// sets together before placing the ring. A pointer press clears only shown_, so the place is
// remembered and the next arrow shows it again if it is still valid. The reachable controls are
// collected anew for each search, so an overlay that opens or closes needs no notice here.
int tileGridNeighbour(int n, const std::string& key) {
    if (n < 1 || n > 25) return 0;
    // Column and row count from 0. Tile 7 is column 1, row 1, so Left gives 6 and Up gives 2; tile
    // 5 is in column 4, so Right leaves the grid.
    int col = (n - 1) % 5, row = (n - 1) / 5;
    if (key == "Left") return col > 0 ? n - 1 : 0;
    if (key == "Right") return col < 4 ? n + 1 : 0;
    if (key == "Up") return row > 0 ? n - 5 : 0;
    if (key == "Down") return row < 4 ? n + 5 : 0;
    return 0;
}

int nearestInDirection(Vector2 from, const std::vector<Vector2>& candidates, const std::string& key) {
    // Any key other than Left, Right and Up is treated as Down.
    Vector2 dir = key == "Left" ? Vector2{-1, 0} : key == "Right" ? Vector2{1, 0} : key == "Up" ? Vector2{0, 1}
                                                                                        : Vector2{0, -1};
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        Vector2 d = candidates[i] - from;
        // The projection on the arrow's direction is the distance that way; the cross product
        // below is the distance to the side.
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1.0f) continue;  // not that way
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance counts double. For Right, a control 100 ahead in line scores 100,
        // while one 60 ahead and 30 aside scores 60 + 60 = 120 and loses.
        float score = along + 2.0f * across;
        // The strict comparison lets the earlier candidate win a tie.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

namespace {
std::vector<IPointerClickHandler*> clickHandlers(GameObject& o) {
    std::vector<IPointerClickHandler*> out;
    // The click interface is a second base of some components, so each one has to be asked with a
    // cast. Disabled components are left out.
    for (const auto& c : o.components())
        if (auto* h = dynamic_cast<IPointerClickHandler*>(c.get()); h && c->enabled()) out.push_back(h);
    return out;
}

// Whether a tap on the object would do something: it has a click handler, and a button on it
// takes presses now.
bool pressable(GameObject& o) {
    if (clickHandlers(o).empty()) return false;
    auto* button = o.GetComponent<Button>();
    return !button || button->IsInteractable();
}
} // namespace

bool FocusNavigator::isTile(const GameObject* o) const { return o && tilePanel && o->parent() == tilePanel; }

bool FocusNavigator::isValid(GameObject* o) const {
    if (!o || o->isDestroyed() || !o->activeInHierarchy()) return false;
    EventSystem& events = EventSystem::of(*gameObject()->engine());
    if (events.isHitTestable(*o)) return true;
    // An open tile keeps the focus while nothing covers the picture, so that arrows go on from it.
    if (isTile(o)) {
        GameObject* hit = events.raycast(events.screenCenter(*o));
        return !hit || hit == o || (tilePanel->parent() && hit->isChildOf(tilePanel->parent()));
    }
    return false;
}

GameObject* FocusNavigator::focused() const { return focused_.get(); }

std::vector<GameObject*> FocusNavigator::focusables() const {
    std::vector<GameObject*> out;
    Engine* engine = gameObject()->engine();
    if (!engine) return out;
    EventSystem& events = EventSystem::of(*engine);
    const std::vector<GameObject*> targets = events.hitTargets();
    engine->visitAll([&](GameObject& o) {
        if (&o == ring) return false;
        if (pressable(o) && events.isHitTestable(o, targets)) out.push_back(&o);
        return true;
    }, false);
    return out;
}

void FocusNavigator::focus(GameObject* o) {
    focused_ = o;
    shown_ = o != nullptr;
    placeRing();
}

bool FocusNavigator::handleKey(const KeyEvent& key) {
    if (!isActiveAndEnabled()) return false;
    const std::string& k = key.key;
    if (k == "Left" || k == "Right" || k == "Up" || k == "Down") {
        move(k);
        return true;
    }
    if (k == "Tab") {
        tab(key.shift);
        return true;
    }
    if (k == "Return" || k == "Space" || k == "KeypadEnter") {
        GameObject* o = focused();
        // Without a visible ring the key is reported as unused, so Enter cannot press a control
        // the player does not see marked.
        if (!shown_ || !isValid(o) || !pressable(*o)) return false;
        press(o);
        return true;
    }
    return false;
}

void FocusNavigator::move(const std::string& key) {
    GameObject* current = focused();
    if (!isValid(current)) {
        // The first arrow shows the focus on the first tile (or the first control while an
        // overlay covers the picture).
        GameObject* first = tilePanel && tilePanel->childCount() > 0 ? tilePanel->GetChild(0) : nullptr;
        if (!isValid(first)) {
            auto all = focusables();
            first = all.empty() ? nullptr : all.front();
        }
        focus(first);
        return;
    }
    if (!shown_) {
        focus(current);
        return;
    }
    if (isTile(current)) {
        int next = tileGridNeighbour(TileName::number(current->name()), key);
        if (next > 0 && next <= tilePanel->childCount()) {
            GameObject* tile = tilePanel->GetChild(next - 1);
            if (isValid(tile)) {
                focus(tile);
                return;
            }
        }
    }
    EventSystem& events = EventSystem::of(*gameObject()->engine());
    auto all = focusables();
    std::vector<GameObject*> others;
    std::vector<Vector2> centres;
    for (GameObject* o : all) {
        if (o == current || current->isChildOf(o)) continue;
        if (isTile(current) && isTile(o)) continue;  // inside the grid the grid decides
        others.push_back(o);
        centres.push_back(events.screenCenter(*o));
    }
    int i = nearestInDirection(events.screenCenter(*current), centres, key);
    if (i >= 0) focus(others[static_cast<size_t>(i)]);
    else focus(current);
}

void FocusNavigator::tab(bool backwards) {
    auto all = focusables();
    if (all.empty()) {
        focus(nullptr);
        return;
    }
    GameObject* current = focused();
    auto it = std::find(all.begin(), all.end(), current);
    // An open tile can hold the focus without being in the list; Tab then starts from the first
    // control, or from the last when going backwards.
    if (it == all.end() || !shown_) {
        focus(it != all.end() ? current : backwards ? all.back() : all.front());
        return;
    }
    size_t i = static_cast<size_t>(it - all.begin());
    size_t n = all.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with 5
    // controls, going back from 0 gives (0 + 4) % 5 = 4.
    focus(all[backwards ? (i + n - 1) % n : (i + 1) % n]);
}

void FocusNavigator::press(GameObject* o) {
    PointerEventData data;
    data.position = EventSystem::of(*gameObject()->engine()).screenCenter(*o);
    data.pressPosition = data.position;
    data.pointerPress = o;
    data.pointerEnter = o;
    for (IPointerClickHandler* h : clickHandlers(*o)) h->OnPointerClick(data);
}

void FocusNavigator::Update() {
    Engine* engine = gameObject()->engine();
    if (!engine) return;
    if (EventSystem::of(*engine).primaryPressedThisFrame()) shown_ = false;
    placeRing();
}

void FocusNavigator::placeRing() {
    if (!ring) return;
    GameObject* o = focused();
    bool show = shown_ && isValid(o);
    if (ring->activeSelf() != show) ring->SetActive(show);
    if (!show) return;
    Engine* engine = gameObject()->engine();
    GameObject* parent = ring->parent();
    float k = parent ? parent->lossyScale().x : 1.0f;
    if (k <= 0.0f) return;
    // The control's own size in pixels (a shrinking tile keeps the ring of its cell).
    Vector3 parentScale = o->parent() ? o->parent()->lossyScale() : Vector3{1, 1, 1};
    Vector2 size{o->width() * parentScale.x / k + 2.0f * ringPadding, o->height() * parentScale.y / k + 2.0f * ringPadding};
    Vector2 centre = EventSystem::of(*engine).screenCenter(*o);
    Vector2 screen{static_cast<float>(engine->screenWidth()), static_cast<float>(engine->screenHeight())};
    Vector2 pos{(centre.x - screen.x * 0.5f) / k, (centre.y - screen.y * 0.5f) / k};
    if (ring->anchoredPosition.x != pos.x || ring->anchoredPosition.y != pos.y) ring->anchoredPosition = pos;
    if (ring->sizeDelta.x != size.x || ring->sizeDelta.y != size.y) ring->sizeDelta = size;
}

} // namespace pw
