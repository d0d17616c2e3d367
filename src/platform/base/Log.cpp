// The game's log: writes each line to the log file, the active test capture and (errors, or every
// line when verbose, spoilers only when also shown) stderr, with control characters and malformed
// UTF-8 escaped.
#include "platform/base/Log.h"

#include "platform/base/RegularFile.h"
#include "platform/base/Utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pw {

namespace {
Log::Capture* activeCapture = nullptr;
int logFile = -1;
bool quietStderr = false;
bool verboseStderr = false;
bool spoilersOnStderr = false;

bool toStderr(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Error: return true;
    case LogSeverity::Plain: return verboseStderr;
    case LogSeverity::Spoiler: return verboseStderr && spoilersOnStderr;
    }
    return false;
}

void appendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static const char* hex = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xF];
}

// The line and paragraph separators (a viewer may start a new line at them) and the
// bidirectional embeddings, overrides and isolates (they reorder what follows them on screen).
bool breaksOrReordersALine(char32_t c) {
    return (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void writeWhole(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}
} // namespace

void Log::info(const std::string& text) { write(LogSeverity::Plain, text); }
void Log::error(const std::string& text) { write(LogSeverity::Error, text); }
void Log::spoiler(const std::string& text) { write(LogSeverity::Spoiler, text); }

std::string Log::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t pos = 0;
    while (pos < text.size()) {
        const uint8_t b = bytes[pos];
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
            ++pos;
            continue;
        }
        if (b < 0x80) {
            // C0 controls and DEL.
            switch (b) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: appendHex(out, "\\x", b, 2); break;
            }
            ++pos;
            continue;
        }
        const size_t start = pos;
        const std::optional<char32_t> c = utf8::decodeOne(bytes, text.size(), pos);
        if (!c) {
            // Not part of a well-formed sequence: the byte itself, escaped.
            appendHex(out, "\\x", b, 2);
            ++pos;
        } else if ((*c >= 0x80 && *c <= 0x9F) || breaksOrReordersALine(*c)) {
            // C1 controls (a terminal may take U+009B as the start of a control sequence), and the
            // characters a viewer may take for a line break or use to show text out of order.
            appendHex(out, "\\u", static_cast<unsigned>(*c), 4);
        } else {
            out.append(text, start, pos - start);
        }
    }
    return out;
}

void Log::setFile(const std::string& path, bool fresh) {
    if (logFile >= 0) ::close(logFile);
    logFile = -1;
    if (path.empty()) return;
    // Only a regular file of the folder's own: a FIFO or a device at the log's place must not hold
    // the program up, and a link there must not have a file elsewhere emptied and rewritten.
    std::string why;
    logFile = RegularFile::openUnlinked(path, O_WRONLY | O_CREAT | (fresh ? O_TRUNC : O_APPEND), &why);
    if (logFile < 0) info("cannot write the log file " + path + ": " + why + "; the log goes to the terminal only");
}

void Log::setQuiet(bool quiet) { quietStderr = quiet; }
void Log::setVerbose(bool verbose) { verboseStderr = verbose; }
void Log::setSpoilersShown(bool shown) { spoilersOnStderr = shown; }

void Log::write(LogSeverity severity, const std::string& raw) {
    // Text from outside (file names, keys, answers) must not start a line of its own or reach the
    // terminal as a control sequence: every line is escaped here, for every destination.
    const std::string text = escaped(raw);
    if (activeCapture) activeCapture->lines_.push_back({severity, text});
    const char* prefix = severity == LogSeverity::Error ? "[error] " : "";
    const std::string line = prefix + text + "\n";
    if (!quietStderr && !activeCapture && toStderr(severity)) std::fputs(line.c_str(), stderr);
    if (logFile >= 0) writeWhole(logFile, line);
}

Log::Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Log::Capture::~Capture() { activeCapture = previous_; }

bool Log::Capture::contains(const std::string& fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace pw
