// The system side on SDL: preferred language, opening addresses, window size requests, sharing text.
#include "platform/backend/sdl/SdlSystem.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;
#endif

namespace pw {

namespace {

// The array size must equal the number of rows: a larger one would leave null codes at the end,
// which languageName would compare against a string. Several codes may share a name, as "he" and
// "iw" do.
constexpr std::array<std::pair<const char*, const char*>, 46> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"},
    {"en", "English"}, {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"},
    {"de", "German"}, {"el", "Greek"}, {"he", "Hebrew"}, {"iw", "Hebrew"}, {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

} // namespace

std::string SdlSystem::languageName(const std::string& code) {
    // Only the language part counts: "nb_NO", "pt-BR" and "en.UTF-8" name nb, pt and en.
    std::string lang;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [iso, name] : kLanguages)
        if (lang == iso) return name;
    return "Unknown";
}

std::string SdlSystem::systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    if (locales) {
        // SDL lists locales in order of preference and ends the array with a null language. The
        // first one found in the table wins, so "cy" followed by "fr" gives French.
        for (const SDL_Locale* l = locales; l->language; ++l) {
            name = languageName(l->language);
            if (name != "Unknown") break;
        }
        SDL_free(locales);
    }
    return name;
}

std::string SdlSystem::schemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool SdlSystem::needsRegisteredHandler(const std::string& scheme) {
    return scheme != "http" && scheme != "https" && scheme != "file";
}

bool SdlSystem::hasSchemeHandler(const std::string& scheme) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    int fds[2];
    if (::pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in the order added, so the pipe must be copied to standard
    // output before its original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-mime", query = "query", what = "default", type = "x-scheme-handler/" + scheme;
    char* argv[] = {program.data(), query.data(), what.data(), type.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string answer;
    if (spawned == 0) {
        char buf[256];
        // Reading ends only once no write end is open, which is why the parent closed its own copy
        // above. An interrupted read is retried.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
            if (n > 0) answer.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    if (spawned != 0) return false;  // no xdg-mime: no desktop opener either
    int status = 0;
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe would never
    // exit. It also reaps the child.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // Whitespace is removed so that a bare newline counts as no handler; a zero exit status alone
    // is not enough.
    answer.erase(std::remove_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isspace(c); }),
                 answer.end());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && !answer.empty();
#else
    (void)scheme;
    return true;  // the system's opener decides
#endif
}

bool SdlSystem::openURL(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) {
        Log::info("Not an address: " + url);
        return false;
    }
    // The order of the tests matters: "https" stops at the first one and starts no process.
    if (needsRegisteredHandler(scheme) && !hasSchemeHandler(scheme)) {
        Log::info("No application on this system opens " + scheme + ": addresses (" + url + ")");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::error("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlSystem::requestResolution(int width, int height, bool fullScreen) {
    if (!window_) {
        Log::info("Resolution request " + std::to_string(width) + "x" + std::to_string(height) +
                  " ignored without a window");
        return;
    }
    // Full screen here keeps the desktop's display mode, so width and height count only for a
    // windowed request.
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

std::string SdlSystem::defaultDataDir() {
    char* path = SDL_GetPrefPath("", "peekword");
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool SdlSystem::showMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void SdlSystem::shareText(const std::string& text, ShareDone done) {
    // In a page, SDL's clipboard is the program's own and reaches no other app: the page decides.
    if (pageShare_) {
        pageShare_(text, std::move(done));
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) == 0) {
        done(ShareResult::Copied);
        return;
    }
    Log::error(std::string("Could not put the text on the clipboard: ") + SDL_GetError());
    done(ShareResult::Failed);
}

} // namespace pw
