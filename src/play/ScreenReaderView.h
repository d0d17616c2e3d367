// What a screen reader is told of the game screen: every control a tap reaches now, in the order
// Tab runs through them, each with a label in the game's language and its place on the screen; and
// what to announce as the game goes (the level and its category, the reveals left, each letter
// placed or taken back, a wrong answer, a solve with its coins, each panel that opens). The picture
// itself is never described: that would give the answer away.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pw {

class Engine;
class GameObject;

class ScreenReaderView {
public:
    // One look at the screen after a frame.
    struct Update {
        // The controls, the page's language and whether an overlay is open, as JSON, when any
        // of them changed since the last look; empty otherwise.
        std::optional<std::string> controls;
        // What to announce, oldest first.
        std::vector<std::string> announcements;
    };

    // Looks at the engine's screen as the frame left it.
    Update look(Engine& engine);
    // Presses the control last given under that key, as a tap at its centre would; false when
    // it is gone or a tap would not reach it now.
    bool press(Engine& engine, const std::string& key);

    // The label of a control in the current language.
    static std::string labelOf(Engine& engine, GameObject& control);
    // The controls a tap reaches now, in Tab order, with the key each is pressed by.
    struct Control {
        std::string key;
        GameObject* object;
    };
    static std::vector<Control> controls(Engine& engine);

private:
    void announce(Engine& engine);
    std::string lastControls_;
    // What the last look saw, to announce what changed.
    bool seen_ = false;
    std::string level_;
    std::string reveals_;
    std::vector<std::string> slots_;
    bool wrong_ = false;
    std::vector<std::string> panels_;
    std::vector<std::string> pending_;
};

} // namespace pw
