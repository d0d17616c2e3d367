// Scripted runs: parses input scripts (taps, drags, keys, waits by object name or at screen points,
// pointer moves) and feeds them to the engine one frame at a time.
#include "app/ScriptRunner.h"

#include "app/CommandLine.h"
#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/KeyNames.h"
#include "platform/input/PointerPath.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pw {

namespace {

// The error message for wait spells this limit out as 86400, so a change here needs the same
// change there; the message for frames is built from its constant.
constexpr double kMaxWaitSeconds = 24 * 3600;
constexpr long kMaxFrames = 100000000;

// The carriage return is stripped because std::getline cuts only at the newline, so a script with
// CRLF line ends would otherwise keep one at the end of each name or number. A blank string
// returns early, as substr() throws when its start is npos.
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits a line's arguments into words; a word in double quotes may hold spaces, and a backslash
// before a quote or a backslash keeps that character. False with a message when a quote is open.
bool tokenize(const std::string& text, std::vector<std::string>& out, std::string& error) {
    // One pass with i as the read position: "Tile (1)" Slot, with the quotes as written, gives the
    // two words Tile (1) and Slot. An empty pair of quotes gives an empty word, which the callers
    // have to refuse themselves.
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        // Blanks at the end of the text stop here; without this an empty word would be added after
        // the last real one.
        if (i >= n) break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                // A backslash before any other character is kept as it is. A name whose closing
                // quote follows a lone backslash counts as not closed, since that quote becomes
                // part of the word.
                if (text[i] == '\\' && i + 1 < n && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    word += text[i + 1];
                    i += 2;
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += text[i++];
                }
            }
            if (!closed) {
                error = "a quoted name is not closed";
                return false;
            }
            // Text that touches the closing quote is refused instead of being split off as a
            // second word.
            if (i < n && text[i] != ' ' && text[i] != '\t') {
                error = "a quoted name must be followed by a space";
                return false;
            }
        } else {
            while (i < n && text[i] != ' ' && text[i] != '\t') word += text[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

// The argument of a command that takes one name: the quoted word, or the rest of the line.
bool oneName(const std::string& rest, std::string& name, std::string& error) {
    // Without a leading quote the rest of the line is taken literally, so tap Tile (1) works with
    // its space unquoted and backslashes have no special meaning.
    if (!rest.empty() && rest[0] == '"') {
        std::vector<std::string> words;
        if (!tokenize(rest, words, error)) return false;
        if (words.size() != 1) {
            error = "expected one name, got " + std::to_string(words.size());
            return false;
        }
        name = words[0];
    } else {
        name = rest;
    }
    // Catches both a command with nothing after it and an empty pair of quotes.
    if (name.empty()) {
        error = "a name is missing";
        return false;
    }
    return true;
}

// Exactly count numbers (screen coordinates) in the text; false with a message otherwise.
bool numbers(const std::string& text, size_t count, std::vector<float>& out, std::string& error) {
    std::vector<std::string> words;
    if (!tokenize(text, words, error)) return false;
    out.clear();
    for (const std::string& w : words) {
        float v = 0.0f;
        const char* end = w.data() + w.size();
        auto [p, ec] = floatFromChars(w.data(), end, v);
        // The end check refuses trailing characters, as in 12px, which would otherwise be read as
        // 12. Negative and fractional values pass, up to a million either way.
        if (ec != std::errc() || p != end || !std::isfinite(v) || std::fabs(v) > 1e6f) {
            error = "'" + w + "' is not a screen coordinate";
            return false;
        }
        out.push_back(v);
    }
    if (out.size() != count) {
        error = "needs " + std::to_string(count) + " coordinates, got " + std::to_string(out.size());
        return false;
    }
    return true;
}

} // namespace

// Parsing is all or nothing: the first bad line empties out again, so a caller never gets the
// front part of a broken script.
bool ScriptRunner::parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the script.
        ++lineNumber;
        const std::string line = trim(raw);
        // A # starts a comment only as the first character of the trimmed line; later in a line it
        // belongs to the argument.
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
        ScriptCommand cmd;
        cmd.line = lineNumber;
        std::string why;
        std::vector<std::string> args;
        // Returns false in every case, so that a branch can report and leave parse() in one return
        // statement.
        auto bad = [&](const std::string& message) {
            error = "script line " + std::to_string(lineNumber) + ": " + message;
            out.clear();
            return false;
        };
        if (word == "frames") {
            cmd.kind = ScriptCommand::Kind::Frames;
            const char* end = rest.data() + rest.size();
            auto [p, ec] = std::from_chars(rest.data(), end, cmd.frames);
            if (rest.empty() || ec != std::errc() || p != end || cmd.frames < 0 || cmd.frames > kMaxFrames)
                return bad("frames needs a whole number 0.." + std::to_string(kMaxFrames) + ", got '" + rest + "'");
        } else if (word == "wait") {
            cmd.kind = ScriptCommand::Kind::Wait;
            const char* end = rest.data() + rest.size();
            auto [p, ec] = floatFromChars(rest.data(), end, cmd.seconds);
            // Written as a negated comparison so that NaN is refused as well; a test for less than
            // zero would let it through.
            if (rest.empty() || ec != std::errc() || p != end || !(cmd.seconds >= 0) || cmd.seconds > kMaxWaitSeconds)
                return bad("wait needs seconds 0..86400, got '" + rest + "'");
        } else if (word == "tap") {
            cmd.kind = ScriptCommand::Kind::Tap;
            if (!oneName(rest, cmd.target, why)) return bad("tap: " + why);
        } else if (word == "tap-if") {
            cmd.kind = ScriptCommand::Kind::TapIf;
            if (!oneName(rest, cmd.target, why)) return bad("tap-if: " + why);
        } else if (word == "drag" || word == "drag-if") {
            cmd.kind = word == "drag" ? ScriptCommand::Kind::Drag : ScriptCommand::Kind::DragIf;
            if (!tokenize(rest, args, why)) return bad(word + ": " + why);
            if (args.size() != 2 || args[0].empty() || args[1].empty())
                return bad(word + " needs two names (in double quotes when they hold spaces)");
            cmd.target = args[0];
            cmd.target2 = args[1];
        } else if (word == "tap-at" || word == "move" || word == "drag-at") {
            cmd.kind = word == "tap-at" ? ScriptCommand::Kind::TapAt
                       : word == "move" ? ScriptCommand::Kind::Move
                                        : ScriptCommand::Kind::DragAt;
            std::vector<float> xy;
            // numbers() succeeds only with exactly the count asked for, which is why xy[0] and
            // xy[1], and for drag-at xy[2] and xy[3], can be read without a further check.
            if (!numbers(rest, cmd.kind == ScriptCommand::Kind::DragAt ? 4 : 2, xy, why)) return bad(word + ": " + why);
            cmd.at = {xy[0], xy[1]};
            if (xy.size() == 4) cmd.to = {xy[2], xy[3]};
        } else if (word == "key") {
            cmd.kind = ScriptCommand::Kind::Key;
            std::string name;
            if (!oneName(rest, name, why)) return bad("key: " + why);
            if (!KeyNames::fromName(name, cmd.key)) return bad("key: '" + name + "' is neither a named key nor one character");
        } else if (word == "screenshot") {
            cmd.kind = ScriptCommand::Kind::Screenshot;
            if (!oneName(rest, cmd.target, why)) return bad("screenshot: " + why);
        } else if (word == "window") {
            cmd.kind = ScriptCommand::Kind::Window;
            if (!CommandLine::parseWindow(rest, cmd.width, cmd.height))
                return bad("window needs WIDTHxHEIGHT with sizes 1..16384, got '" + rest + "'");
        } else if (word == "quit") {
            cmd.kind = ScriptCommand::Kind::Quit;
            if (!rest.empty()) return bad("quit takes nothing after it");
        } else {
            return bad("unknown command '" + word + "'");
        }
        out.push_back(std::move(cmd));
    }
    return true;
}

bool ScriptRunner::load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// The commands need not come from parse(): LayoutTour hands over a single tap built in code.
ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands)
    : engine_(engine), commands_(std::move(commands)) {}

// 0 stands for no current command, which is unambiguous because parse() numbers lines from 1. It
// is also the answer after a failure, since fail() moves the index to the end.
int ScriptRunner::currentLine() const { return index_ < commands_.size() ? commands_[index_].line : 0; }

// Failing is final: the stored message makes every later beforeFrame() return Failed, and no
// further command starts.
ScriptRunner::Status ScriptRunner::fail(const ScriptCommand& cmd, const std::string& message) {
    error_ = "script line " + std::to_string(cmd.line) + ": " + message;
    Log::error(error_);
    index_ = commands_.size();
    return Status::Failed;
}

// All the per-command state has to be reset together, as phase_ and elapsed_ mean different things
// for different commands and started_ makes beforeFrame() call start() for the new one.
void ScriptRunner::next() {
    ++index_;
    started_ = false;
    phase_ = 0;
    elapsed_ = 0;
    path_.clear();
}

bool ScriptRunner::resolve(const ScriptCommand& cmd, const std::string& name, Vector2& centre) {
    GameObject* object = EventSystem::of(engine_).findPressable(name);
    if (!object) {
        fail(cmd, engine_.find(name, true) ? "'" + name + "' is not active" : "no object named '" + name + "'");
        return false;
    }
    if (!EventSystem::of(engine_).isHitTestable(*object)) {
        fail(cmd, "'" + name + "' is not hit-testable (hidden, covered or not a pointer target)");
        return false;
    }
    centre = EventSystem::of(engine_).screenCenter(*object);
    return true;
}

bool ScriptRunner::resolveIfPressable(const std::string& name, Vector2& centre) const {
    GameObject* object = EventSystem::of(engine_).findPressable(name);
    if (!object || !EventSystem::of(engine_).isHitTestable(*object)) return false;
    centre = EventSystem::of(engine_).screenCenter(*object);
    return true;
}

// Scripts count y from the top and the engine from the bottom: on a screen 800 high, a script y of
// 100 becomes 700.
Vector2 ScriptRunner::screenPoint(Vector2 scriptPoint) const {
    return {scriptPoint.x, static_cast<float>(engine_.screenHeight()) - scriptPoint.y};
}

bool ScriptRunner::start(const ScriptCommand& cmd) {
    path_.clear();
    const float threshold = EventSystem::of(engine_).pixelDragThreshold;
    Vector2 from;
    Vector2 to;
    switch (cmd.kind) {
    case ScriptCommand::Kind::Tap:
        if (!resolve(cmd, cmd.target, from)) return false;
        path_ = PointerPath::tap(from);
        break;
    case ScriptCommand::Kind::Drag:
        if (!resolve(cmd, cmd.target, from) || !resolve(cmd, cmd.target2, to)) return false;
        path_ = PointerPath::drag(from, to, threshold);
        break;
    case ScriptCommand::Kind::TapIf:
        if (resolveIfPressable(cmd.target, from)) path_ = PointerPath::tap(from);
        break;
    case ScriptCommand::Kind::DragIf:
        if (resolveIfPressable(cmd.target, from) && resolveIfPressable(cmd.target2, to))
            path_ = PointerPath::drag(from, to, threshold);
        break;
    case ScriptCommand::Kind::TapAt: path_ = PointerPath::tap(screenPoint(cmd.at)); break;
    case ScriptCommand::Kind::DragAt: path_ = PointerPath::drag(screenPoint(cmd.at), screenPoint(cmd.to), threshold); break;
    case ScriptCommand::Kind::Move: path_ = {screenPoint(cmd.at)}; break;
    default: break;
    }
    return true;
}

ScriptRunner::Status ScriptRunner::beforeFrame() {
    if (!error_.empty()) return Status::Failed;
    while (index_ < commands_.size()) {
        const ScriptCommand& cmd = commands_[index_];
        if (!started_) {
            if (!start(cmd)) return Status::Failed;
            started_ = true;
        }
        EventSystem& events = EventSystem::of(engine_);
        switch (cmd.kind) {
            case ScriptCommand::Kind::Frames:
                if (phase_ < cmd.frames) {
                    ++phase_;
                    return Status::Running;
                }
                break;
            case ScriptCommand::Kind::Wait: {
                if (phase_ > 0) {
                    const float dt = Time::unscaledDeltaTime();
                    elapsed_ += dt > 0.0f ? dt : 1.0 / 60.0;
                }
                if (elapsed_ + 1e-6 < cmd.seconds) {
                    ++phase_;
                    return Status::Running;
                }
                break;
            }
            case ScriptCommand::Kind::Move:
                if (phase_ == 0) {
                    events.pointerMove(0, path_[0]);
                    ++phase_;
                    return Status::Running;
                }
                break;
            case ScriptCommand::Kind::Tap:
            case ScriptCommand::Kind::Drag:
            case ScriptCommand::Kind::TapIf:
            case ScriptCommand::Kind::DragIf:
            case ScriptCommand::Kind::TapAt:
            case ScriptCommand::Kind::DragAt: {
                const auto i = static_cast<size_t>(phase_);
                if (i < path_.size()) {
                    if (i == 0) events.pointerDown(0, path_[i]);
                    else if (i + 1 == path_.size()) events.pointerUp(0, path_[i]);
                    else events.pointerMove(0, path_[i]);
                    ++phase_;
                    return Status::Running;
                }
                break;
            }
            case ScriptCommand::Kind::Key:
                if (phase_ == 0) {
                    events.keyDown(cmd.key);
                    ++phase_;
                    return Status::Running;
                }
                break;
            case ScriptCommand::Kind::Screenshot: {
                RenderBackend* render = engine_.renderBackend();
                if (!render) return fail(cmd, "no renderer to take a screenshot with");
                if (!render->saveScreenshot(cmd.target)) return fail(cmd, "could not save the screenshot " + cmd.target);
                break;
            }
            case ScriptCommand::Kind::Window:
                if (!resize_) return fail(cmd, "this run cannot resize its window");
                resize_(cmd.width, cmd.height);
                break;
            case ScriptCommand::Kind::Quit:
                next();
                index_ = commands_.size();
                return Status::Quit;
        }
        next();
    }
    return Status::Finished;
}

// A step that returns false ends the run with Quit, the same status the quit command gives, so a
// caller cannot tell the two apart from the result alone.
ScriptRunner::Status ScriptRunner::run(const std::function<bool()>& step) {
    for (;;) {
        const Status s = beforeFrame();
        if (s != Status::Running) return s;
        if (!step()) return Status::Quit;
    }
}

} // namespace pw
