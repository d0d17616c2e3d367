// The peekword command line: options parsed into a struct, with clear messages for bad usage.
#include "app/CommandLine.h"

#include "platform/base/FloatChars.h"
#include "state/DailyDate.h"

#include <charconv>

namespace pw {

namespace {

// Turns the words of the command line into a Result with an action, the options and, on failure, a
// message. The argc form of parse drops the program name and hands over to the vector form, which
// walks the words once and stops at the first bad one. The small parsers here only report true or
// false, and parse adds the wording with the option's name. Numbers must fill the whole text: "12"
// passes, while "", " 12", "+12" and "12px" are refused, as is a value too large for the target
// type.
template <class T> bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Keeps the same whole-text rule as parseNumber, so "2.75x" is refused instead of being read as
// 2.75.
bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = floatFromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

// Splits at the first x of either case: "540x960" gives 540 and 960. "540x" fails on its empty
// second half, and "540x960x2" fails because "960x2" is not a whole number. On false, w and h may
// already have been overwritten, so they are usable only after true.
bool CommandLine::parseWindow(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}

// Accepts exactly four numbers in the order left, top, right, bottom. insets is assigned only once
// all four have passed, so a refused text leaves it as it was.
bool CommandLine::parseInsets(const std::string& text, Insets& insets) {
    float v[4];
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth piece runs to the end of the text, so a fifth number ends up inside it and
        // fails to parse. For "0,47,0,34" the pieces start at 0, 2, 5 and 7, and the last one ends
        // at 9. A missing comma shows up as npos for the first three.
        const size_t comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) return false;
        // The range is tested as "not inside" rather than "outside", because comparisons with NaN
        // are false and a NaN would slip past the second form.
        if (!parseFloat(text.substr(from, comma - from), v[i]) || !(v[i] >= 0.0f && v[i] <= 1000.0f)) return false;
        from = comma + 1;
    }
    insets = {v[0], v[1], v[2], v[3]};
    return true;
}

// NaN fails here too, as neither comparison holds for it. A number outside the range has already
// been stored in ratio when false is returned.
bool CommandLine::parsePixelRatio(const std::string& text, float& ratio) {
    return parseFloat(text, ratio) && ratio >= 0.25f && ratio <= 8.0f;
}

CommandLine::Result CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name; with no arguments the list is empty and
    // the options keep their defaults.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    CommandLineOptions& o = r.options;
    auto fail = [&](std::string message) {
        r.action = Action::Error;
        r.error = std::move(message);
        return r;
    };
    bool wantHelp = false;
    bool wantVersion = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            const size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        } else {
            return fail("unexpected argument '" + name + "'");
        }
        auto flag = [&]() {
            if (inlineValue) return false;
            return true;
        };
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                return false;
            }
            return true;
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            if (!flag()) return fail("option --help takes no value");
            wantHelp = true;
        } else if (name == "--version") {
            if (!flag()) return fail("option --version takes no value");
            wantVersion = true;
        } else if (name == "--editor") {
            if (!flag()) return fail("option --editor takes no value");
            o.editor = true;
        } else if (name == "--verbose") {
            if (!flag()) return fail("option --verbose takes no value");
            o.verbose = true;
        } else if (name == "--fullscreen") {
            if (!flag()) return fail("option --fullscreen takes no value");
            o.fullscreen = true;
        } else if (name == "--headless") {
            if (!flag()) return fail("option --headless takes no value");
            o.headless = true;
        } else if (name == "--data-dir" || name == "--resources" || name == "--lang" || name == "--screenshot" ||
                   name == "--script" || name == "--remote-config" || name == "--collector") {
            if (!value(v)) return fail("option " + name + " needs a value");
            if (v.empty()) return fail("option " + name + " needs a non-empty value");
            if (name == "--data-dir") o.dataDir = v;
            else if (name == "--resources") o.resourcesDir = v;
            else if (name == "--lang") o.language = v;
            else if (name == "--screenshot") o.screenshot = v;
            else if (name == "--remote-config") o.remoteConfig = v;
            else if (name == "--collector") o.collector = v;
            else o.script = v;
        } else if (name == "--window") {
            if (!value(v)) return fail("option --window needs a value (WIDTHxHEIGHT, for example 540x960)");
            if (!parseWindow(v, o.windowWidth, o.windowHeight))
                return fail("option --window: '" + v + "' is not WIDTHxHEIGHT with sizes 1..16384 (for example 540x960)");
        } else if (name == "--pixel-ratio") {
            if (!value(v)) return fail("option --pixel-ratio needs a value (for example 2.75)");
            if (!parsePixelRatio(v, o.pixelRatio)) return fail("option --pixel-ratio: '" + v + "' is not a number 0.25..8");
        } else if (name == "--safe-area") {
            if (!value(v)) return fail("option --safe-area needs a value (LEFT,TOP,RIGHT,BOTTOM, for example 0,47,0,34)");
            if (!parseInsets(v, o.safeArea))
                return fail("option --safe-area: '" + v + "' is not four CSS pixel sizes 0..1000 (LEFT,TOP,RIGHT,BOTTOM)");
        } else if (name == "--seed") {
            if (!value(v)) return fail("option --seed needs a value (a whole number)");
            uint32_t seed = 0;
            if (!parseNumber(v, seed)) return fail("option --seed: '" + v + "' is not a whole number 0..4294967295");
            o.seed = seed;
        } else if (name == "--today") {
            if (!value(v)) return fail("option --today needs a value (a date YYYY-MM-DD)");
            if (!parseIsoDate(v)) return fail("option --today: '" + v + "' is not a date YYYY-MM-DD");
            o.today = v;
        } else if (name == "--ads") {
            if (!value(v)) return fail("option --ads needs a value (for example fill=1,delay=0.5)");
            std::string why;
            if (!HouseAdOptions::parse(v, o.ads, why)) return fail("option --ads: " + why);
        } else if (name == "--frames") {
            if (!value(v)) return fail("option --frames needs a value (a whole number)");
            long frames = 0;
            if (!parseNumber(v, frames) || frames < 0 || frames > 100000000)
                return fail("option --frames: '" + v + "' is not a whole number 0..100000000");
            o.frames = frames;
        } else {
            return fail("unknown option '" + name + "'");
        }
    }
    if (wantHelp) r.action = Action::Help;
    else if (wantVersion) r.action = Action::Version;
    return r;
}

std::string CommandLine::versionText() { return std::string("peekword ") + PEEKWORD_VERSION; }

std::string CommandLine::helpText() {
    return R"HELP(Usage: peekword [options]

Plays the game in a window. Options:
  --data-dir DIR      folder for saved games, preferences and logs (default: the per-user data folder)
  --resources DIR     the game's resources folder (default: "resources" in the working folder or
                      next to the program)
  --editor            development mode
  --verbose           show every log line on the terminal (default: errors only; the whole log
                      is in peekword.log in the data folder)
  --window WxH        window size in pixels (default 540x960)
  --fullscreen        switch the window to full screen at start
  --pixel-ratio R     headless: device pixels per CSS pixel of the screen drawn (default 1), as a
                      phone's browser has; fingers need controls of 44 CSS pixels
  --safe-area L,T,R,B CSS pixels at the left, top, right and bottom edges that a notch, rounded
                      corners or a home indicator take (the browser page reports its own)
  --lang NAME         play in this language from now on ("English" or "Norwegian"); kept as the choice
  --seed N            seed of the shared random generator, for repeatable runs
  --today YYYY-MM-DD  play the daily picture of that day instead of today's
  --ads fill=F,delay=S  house adverts: the share F (0..1) of loads that are filled (default 1) and
                      the seconds S a load takes (default 0.5)
  --remote-config URL where the remote configuration is fetched from once the player has agreed to
                      data collection: http://, https://, file:// or a file path; the answer is a
                      JSON object of keys to numbers, e.g. {"levelList": 3} (default: none, the
                      built-in defaults apply)
  --collector URL     the makers' collector (http:// or https://) that the analytics records are
                      sent to while the player agrees (default: resources/analytics.json's
                      "collector"; empty: the records stay on this device)
  --headless          no window and no sound: draw offscreen with a fixed frame time of 1/60 s
  --frames N          stop after N frames (headless default: 1); with --script, N more frames
                      after the script ends (default 0)
  --screenshot PNG    save the last frame as a PNG when the run ends
  --script FILE       feed input from a script file (with or without --headless)
  --help              show this text
  --version           show the version

Script files: one command per line; lines starting with # are comments.
  frames N            run N frames
  wait SECONDS        run frames until SECONDS of game time have passed
  tap NAME            press and release at the centre of the named object (of several with
                      that name, the one that can be pressed); the rest of the line is the
                      name, or write it in double quotes
  drag NAME NAME      press on the first object, move in steps to the second, release there;
                      names with spaces in double quotes: drag "Letter (3)" "Slot (2)"
  key KEY             a named key (Backspace, Return, Escape, Space, Tab, Left, Right, Up, Down,
                      Delete) or one character
  screenshot PATH     save the current frame as a PNG
  window WxH          resize the window (headless: the screen drawn) to W x H pixels; the game is
                      laid out again for it in the next frame
  quit                end the run
An object that does not exist or cannot be pressed at that moment stops the run with an error
naming the script line. Headless runs end when the script ends.

Exit status: 0 done, 1 failure (missing resources, script error), 2 bad options.

Tools (with --data-dir DIR / --resources DIR before or after the words):
  peekword prefs dump                 the preferences as one JSON object
  peekword prefs set KEY TYPE VALUE   set a preference; TYPE is int, float or string
  peekword save dump FILE             a level save file as JSON (exit 2: no usable record)
  peekword save write JSON FILE       write a level save file from JSON (a file, - or the text)
  peekword levels [--check]           list the levels; --check runs the content checks
  peekword levels make-list           write a new shuffled resources/levelsRandom3.json
  peekword analytics                  summarise analytics.jsonl: records by name, levels reached,
                                      hints bought per level, where players stop
  peekword analytics --from STORE_URL [--install ID] [--plot FILE.svg]
                                      the same from the makers' store (scripts/collector's store
                                      URL), over every install or one, with the daily's
                                      participation; --plot draws levels reached per install
  peekword check-layout [--window WxH[@R]]... [--lang NAME] [--safe-area L,T,R,B]
                        [--text normal|large]
                                      bring up every screen of the game headless at each size (R:
                                      pixel ratio; default: the phone, tablet and desktop sizes
                                      the game is made for) in each language, at the text size
                                      given, and list every text outside its box, over another,
                                      under 12 CSS pixels or under 4.5:1 contrast (3:1 from 18
                                      px), control cut by the edge, under 44 CSS pixels or with an
                                      edge under 3:1, board smaller than the room; exit 1 on any
)HELP";
}

} // namespace pw
