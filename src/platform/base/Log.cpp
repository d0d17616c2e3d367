// The game's log: writes each line to the log file, the active test capture and (errors, or every
// line when verbose, spoilers only when also shown) stderr.
#include "platform/base/Log.h"

#include <cstdio>
#include <fstream>

namespace pw {

namespace {
Log::Capture* activeCapture = nullptr;
std::string logFilePath;
std::ofstream logFile;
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
} // namespace

void Log::info(const std::string& text) { write(LogSeverity::Plain, text); }
void Log::error(const std::string& text) { write(LogSeverity::Error, text); }
void Log::spoiler(const std::string& text) { write(LogSeverity::Spoiler, text); }

void Log::setFile(const std::string& path, bool fresh) {
    if (logFile.is_open()) logFile.close();
    logFilePath = path;
    if (!path.empty()) logFile.open(path, fresh ? std::ios::trunc : std::ios::app);
}

void Log::setQuiet(bool quiet) { quietStderr = quiet; }
void Log::setVerbose(bool verbose) { verboseStderr = verbose; }
void Log::setSpoilersShown(bool shown) { spoilersOnStderr = shown; }

void Log::write(LogSeverity severity, const std::string& text) {
    if (activeCapture) activeCapture->lines_.push_back({severity, text});
    const char* prefix = severity == LogSeverity::Error ? "[error] " : "";
    if (!quietStderr && !activeCapture && toStderr(severity)) std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    if (logFile.is_open()) {
        logFile << prefix << text << '\n';
        logFile.flush();
    }
}

Log::Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Log::Capture::~Capture() { activeCapture = previous_; }

bool Log::Capture::contains(const std::string& fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace pw
