// The game's log: one text line per call, plain, of error severity or a spoiler (a line that names
// the answer of the level on screen), to an optional file and to stderr (errors only, unless
// verbose; spoilers only where asked for); text from outside cannot forge a line or a control code.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pw {

enum class LogSeverity { Plain, Error, Spoiler };

struct LogLine {
    LogSeverity severity;
    std::string text;
};

class Log {
public:
    // One line of plain severity.
    static void info(const std::string& text);
    // One line of error severity.
    static void error(const std::string& text);
    // A line that names the answer of the level being played: it goes to the log file (and test
    // captures), to stderr only when spoilers are shown there, so that neither the terminal nor the
    // browser's console gives the answer away.
    static void spoiler(const std::string& text);

    // Also write every line to this file (empty path: no file); fresh starts a new file.
    static void setFile(const std::string& path, bool fresh = false);
    // Silence stderr (tests and tools whose stdout/stderr carry data).
    static void setQuiet(bool quiet);
    // Show plain lines on stderr too; by default stderr shows only lines of error severity.
    static void setVerbose(bool verbose);
    // Show spoilers on stderr too, while verbose (the player asked for every line on a terminal).
    static void setSpoilersShown(bool shown);

    // The text as a line of the log shows it: control characters (C0, DEL, C1) as escapes
    // ("\n", "\t", "\x1b", "\u009b"), the line and paragraph separators and the bidirectional
    // controls (U+2028-202E, U+2066-2069) as "\u2028" and so on, each byte outside well-formed
    // UTF-8 as "\xHH", the rest (all other valid UTF-8 text) as it is.
    static std::string escaped(const std::string& text);

    // Keeps every line in memory while alive; tests read them back.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return lines_; }
        bool contains(const std::string& fragment) const;
        void clear() { lines_.clear(); }
    private:
        friend class Log;
        std::vector<LogLine> lines_;
        Capture* previous_ = nullptr;
    };

private:
    static void write(LogSeverity severity, const std::string& text);
};

} // namespace pw
