// Scripted runs: parses input scripts (taps, drags, keys, waits by object name or at screen points,
// pointer moves) and feeds them to the engine one frame at a time.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/input/PointerEventData.h"

#include <functional>
#include <string>
#include <vector>

namespace pw {

class Engine;

struct ScriptCommand {
    // TapIf and DragIf do nothing where their objects cannot be pressed; TapAt, DragAt and Move
    // give screen points (pixels from the top-left corner).
    enum class Kind { Frames, Wait, Tap, Drag, TapIf, DragIf, TapAt, DragAt, Move, Key, Screenshot, Window, Quit };
    Kind kind = Kind::Frames;
    int line = 0;
    long frames = 0;      // Frames
    double seconds = 0;   // Wait
    std::string target;   // Tap, Drag, TapIf, DragIf (from), Screenshot (path)
    std::string target2;  // Drag, DragIf (to)
    Vector2 at;           // TapAt, DragAt (from), Move
    Vector2 to;           // DragAt (to)
    KeyEvent key;         // Key
    int width = 0;        // Window
    int height = 0;
};

class ScriptRunner {
public:
    enum class Status { Running, Finished, Quit, Failed };
    // Pointer moves between press and release of a drag (one per frame).

    // Parses script text; false with "script line N: ..." in error on the first bad line.
    static bool parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    // Reads and parses a script file.
    static bool load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);

    ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands);
    // What a "window WxH" command calls to resize the window (or the headless screen).
    void setResize(std::function<void(int, int)> resize) { resize_ = std::move(resize); }

    // Called before each frame: queues this frame's input. Running means: run one frame, then
    // call again. Screenshots are taken here, of the frame drawn last.
    Status beforeFrame();
    // Runs the rest of the script, calling step() for each frame (step returns false to stop).
    Status run(const std::function<bool()>& step);

    const std::string& error() const { return error_; }
    // The script line of the command being run (0 before the first and after the last).
    int currentLine() const;

private:
    bool start(const ScriptCommand& cmd);
    bool resolve(const ScriptCommand& cmd, const std::string& name, Vector2& centre);
    // The centre of the named object when it can be pressed now (no failure otherwise).
    bool resolveIfPressable(const std::string& name, Vector2& centre) const;
    // A script point (top-left origin) as the engine's screen point (bottom-left origin).
    Vector2 screenPoint(Vector2 scriptPoint) const;
    Status fail(const ScriptCommand& cmd, const std::string& message);
    void next();

    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    size_t index_ = 0;
    bool started_ = false;
    long phase_ = 0;
    double elapsed_ = 0;
    std::vector<Vector2> path_;  // tap and drag: press, moves, release
    std::string error_;
    std::function<void(int, int)> resize_;
};

} // namespace pw
