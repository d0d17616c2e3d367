// Maps SDL input events to the engine's raw pointer and key input (pixels, origin bottom-left).
#include "platform/backend/sdl/SdlInput.h"

#include "platform/input/EventSystem.h"
#include "platform/input/KeyNames.h"

#include <string>

namespace pw {

namespace {

// The engine name of a key that types no text (or whose text is handled here), or nullptr.
const char* namedKey(SDL_Keycode sym) {
    // Keys not listed give nullptr and yield nothing on key press; printable characters come in
    // through SDL_TEXTINPUT instead. Both Enter keys share one name.
    switch (sym) {
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_SPACE: return "Space";
        case SDLK_TAB: return "Tab";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_DELETE: return "Delete";
        default: return nullptr;
    }
}

} // namespace

// Each pair is taken over only when both of its values are positive, otherwise the last good size
// stays. This keeps the divisors in mouseToPixels from ever being zero.
void SdlInput::setViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    if (windowWidth > 0 && windowHeight > 0) {
        windowWidth_ = windowWidth;
        windowHeight_ = windowHeight;
    }
    if (pixelWidth > 0 && pixelHeight > 0) {
        pixelWidth_ = pixelWidth;
        pixelHeight_ = pixelHeight;
    }
}

// Scales first, then flips y. With a 540x960 window on 1080x1920 pixels, the mouse at (100, 200)
// becomes (200, 1520).
Vector2 SdlInput::mouseToPixels(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window from the top left, so the window size
// plays no part. On 540x960 pixels, (0.5, 0.25) becomes (270, 720).
Vector2 SdlInput::fingerToPixels(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

// Only a finger going down may allocate an id; for moves and releases an unknown finger gives -1
// and the caller drops the event.
int SdlInput::fingerPointerId(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;
    // The map is ordered by finger and not by id, so the scan starts over each time the candidate
    // turns out to be taken. With ids 0 and 2 in use, 0 is rejected and the second scan finds 1
    // free.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [f, used] : fingers_)
            if (used == id) { taken = true; ++id; break; }
    }
    fingers_[finger] = id;
    return id;
}

std::vector<InputAction> SdlInput::translate(const SDL_Event& event) {
    std::vector<InputAction> out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches already arrive as finger events, and buttons other than the left one produce
            // no action.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? InputAction::Kind::PointerDown
                                                             : InputAction::Kind::PointerUp,
                           kMousePointerId, mouseToPixels(event.button.x, event.button.y), {}});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Sent whether or not a button is held; this class does not track the button's state.
            out.push_back({InputAction::Kind::PointerMove, kMousePointerId,
                           mouseToPixels(event.motion.x, event.motion.y), {}});
            break;
        case SDL_FINGERDOWN: {
            const int id = fingerPointerId(event.tfinger.fingerId, true);
            out.push_back({InputAction::Kind::PointerDown, id, fingerToPixels(event.tfinger.x, event.tfinger.y), {}});
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = fingerPointerId(event.tfinger.fingerId, false);
            if (id < 0) break;  // a finger that went down before we started listening
            out.push_back({InputAction::Kind::PointerMove, id, fingerToPixels(event.tfinger.x, event.tfinger.y), {}});
            break;
        }
        case SDL_FINGERUP: {
            const int id = fingerPointerId(event.tfinger.fingerId, false);
            if (id < 0) break;
            // Frees the id for the next finger that goes down; the release below still uses the
            // copy taken above.
            fingers_.erase(event.tfinger.fingerId);
            out.push_back({InputAction::Kind::PointerUp, id, fingerToPixels(event.tfinger.x, event.tfinger.y), {}});
            break;
        }
        case SDL_KEYDOWN: {
            const char* name = namedKey(event.key.keysym.sym);
            KeyEvent key;
            // Both tests must pass: the key has a name here, and KeyNames knows that name. Shift
            // is set afterwards, on the key that fromName has filled in.
            if (name && KeyNames::fromName(name, key)) {
                key.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
                out.push_back({InputAction::Kind::Key, 0, {}, key});
            }
            break;
        }
        // One text event can carry several characters, and each becomes a key action of its own.
        case SDL_TEXTINPUT: {
            // The space bar arrives as the named key "Space" from the key press; skip its text.
            for (const KeyEvent& key : KeyNames::fromText(event.text.text))
                if (key.character != U' ') out.push_back({InputAction::Kind::Key, 0, {}, key});
            break;
        }
        default:
            break;
    }
    return out;
}

// Actions are delivered in the order given, so a press reaches the event system before its
// release. Key actions use only the key field; their pointer id and position are placeholders.
void SdlInput::apply(const std::vector<InputAction>& actions, EventSystem& events) {
    for (const InputAction& a : actions) {
        switch (a.kind) {
            case InputAction::Kind::PointerDown: events.pointerDown(a.pointerId, a.position); break;
            case InputAction::Kind::PointerMove: events.pointerMove(a.pointerId, a.position); break;
            case InputAction::Kind::PointerUp: events.pointerUp(a.pointerId, a.position); break;
            case InputAction::Kind::Key: events.keyDown(a.key); break;
        }
    }
}

} // namespace pw
