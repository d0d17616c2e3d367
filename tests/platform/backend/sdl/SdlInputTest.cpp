// SDL input mapping: mouse and touch to pointer presses in bottom-left pixels, keys and text.
#include "platform/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pw {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event textInput(const char* text) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

void expectPointer(const std::vector<InputAction>& got, InputAction::Kind kind, int id, Vector2 at) {
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, kind);
    EXPECT_EQ(got[0].pointerId, id);
    EXPECT_FLOAT_EQ(got[0].position.x, at.x);
    EXPECT_FLOAT_EQ(got[0].position.y, at.y);
}

TEST(SdlInput, MouseMapsToBottomLeftPixels) {
    SdlInput input;
    input.setViewport(540, 960, 540, 960);
    expectPointer(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), InputAction::Kind::PointerDown,
                  SdlInput::kMousePointerId, {100, 760});
    expectPointer(input.translate(mouseMotion(110, 0)), InputAction::Kind::PointerMove, SdlInput::kMousePointerId,
                  {110, 960});
    expectPointer(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 120, 960)), InputAction::Kind::PointerUp,
                  SdlInput::kMousePointerId, {120, 0});
    EXPECT_TRUE(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)).empty());
}

TEST(SdlInput, MouseIsScaledToDrawablePixelsOnHighDpi) {
    SdlInput input;
    input.setViewport(270, 480, 540, 960);
    expectPointer(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), InputAction::Kind::PointerDown,
                  SdlInput::kMousePointerId, {200, 560});
}

TEST(SdlInput, ATapIsOnePressWithoutTheMouseEventsMadeFromIt) {
    SdlInput input;
    input.setViewport(270, 480, 540, 960);
    // What SDL sends for one tap: the finger, then mouse events marked as coming from touch.
    const SDL_Event tap[] = {
        finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
        mouseMotion(135, 120, SDL_TOUCH_MOUSEID),
        mouseButton(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 77, 0.5f, 0.25f),
        mouseButton(SDL_MOUSEBUTTONUP, 135, 120, SDL_TOUCH_MOUSEID),
    };
    std::vector<InputAction> all;
    for (const SDL_Event& e : tap)
        for (const InputAction& a : input.translate(e)) all.push_back(a);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].kind, InputAction::Kind::PointerDown);
    EXPECT_FLOAT_EQ(all[0].position.x, 270);
    EXPECT_FLOAT_EQ(all[0].position.y, 720);
    EXPECT_EQ(all[1].kind, InputAction::Kind::PointerUp);
    EXPECT_EQ(all[0].pointerId, all[1].pointerId);
    EXPECT_EQ(input.activeFingers(), 0u);
}

TEST(SdlInput, FingersGetTheLowestFreePointerIds) {
    SdlInput input;
    input.setViewport(100, 100, 100, 100);
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f))[0].pointerId, 0);
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 1002, 0.2f, 0.2f))[0].pointerId, 1);
    const auto moved = input.translate(finger(SDL_FINGERMOTION, 1002, 0.3f, 0.4f));
    expectPointer(moved, InputAction::Kind::PointerMove, 1, {30, 60});
    EXPECT_EQ(input.translate(finger(SDL_FINGERUP, 1001, 0.1f, 0.1f))[0].pointerId, 0);
    EXPECT_EQ(input.translate(finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f))[0].pointerId, 0);
    // A finger we never saw go down moves and lifts without effect.
    EXPECT_TRUE(input.translate(finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(input.translate(finger(SDL_FINGERUP, 999, 0.5f, 0.5f)).empty());
}

TEST(SdlInput, NamedKeysComeFromKeyPressesAndCharactersFromText) {
    SdlInput input;
    struct Case {
        SDL_Keycode sym;
        const char* key;
        char32_t character;
    };
    const Case named[] = {
        {SDLK_BACKSPACE, "Backspace", 0}, {SDLK_RETURN, "Return", 0}, {SDLK_KP_ENTER, "Return", 0},
        {SDLK_ESCAPE, "Escape", 0},       {SDLK_SPACE, "Space", U' '}, {SDLK_TAB, "Tab", 0},
        {SDLK_LEFT, "Left", 0},           {SDLK_RIGHT, "Right", 0},    {SDLK_UP, "Up", 0},
        {SDLK_DOWN, "Down", 0},
    };
    for (const Case& c : named) {
        const auto got = input.translate(keyDown(c.sym));
        ASSERT_EQ(got.size(), 1u) << c.key;
        EXPECT_EQ(got[0].kind, InputAction::Kind::Key);
        EXPECT_EQ(got[0].key.key, c.key);
        EXPECT_EQ(got[0].key.character, c.character) << c.key;
    }
    // Letter keys type through text input only, so they are not counted twice.
    EXPECT_TRUE(input.translate(keyDown(SDLK_a)).empty());

    const auto typed = input.translate(textInput("a\xC3\x98 "));  // "aØ " (the space came as "Space")
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].key.key, "a");
    EXPECT_EQ(typed[0].key.character, U'a');
    EXPECT_EQ(typed[1].key.key, "\xC3\x98");
    EXPECT_EQ(typed[1].key.character, U'\u00D8');
}

} // namespace
} // namespace pw
